/*
 * Answers from a constant, without a network call.
 */
#include "client/qxpsrv/version.h"

ClientVersion QXPSGetVersion() {
    return kClientVersion;
}
