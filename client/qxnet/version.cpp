/*
 * Returns the constant kClientVersion, needing neither a context nor a connection.
 */
#include "client/qxnet/version.h"

ClientVersion QXGetNetVersion() {
    return kClientVersion;
}
