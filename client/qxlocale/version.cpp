#include "client/qxlocale/version.h"

ClientVersion QXGetLocaleVersion() {
    return kClientVersion;
}
