#pragma once

#include "network/network.h"
#include "network/servers/connections.h"

namespace qxcalls {

using network::Access;
using network::Connection;
using network::Network;
using network::Refuse;
using network::Require;

/// Runs `work(network, connection)` as one transaction on the connection's server.
template <typename Work>
ServerResult ServerCall(std::string_view name, ConnectionHandle handle, Access access,
                        Work&& work) {
    return ToServerResult(network::Call(name, access, [&](Network& network) {
        return work(network, network.Topic<network::Connections>().Get(handle));
    }));
}

}  // namespace qxcalls
