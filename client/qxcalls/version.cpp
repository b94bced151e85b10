#include "client/qxcalls/version.h"

#include "network/network.h"

ClientVersion QXGetCallsVersion() {
    return kClientVersion;
}

ServerResult QXGetRequesterVersion(ClientVersion& version) {
    return ToServerResult(network::Call(__func__, network::Access::kRead,
                                        [&](network::Network&) { version = kClientVersion; }));
}
