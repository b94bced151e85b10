#pragma once

#include "network/network.h"
#include "network/servers/connections.h"

namespace qxcalls {

using network::Access;
using network::Connection;
using network::Network;
using network::Refuse;
using network::Require;

/// The connection as this workstation keeps it (Connections::Kept), or as the server gives it.
inline Connection ConnectionOf(Network& network, ConnectionHandle handle) {
    auto& connections = network.Topic<network::Connections>();
    const Connection* const kept = connections.Kept(handle);
    return kept ? *kept : connections.Get(handle);
}

/// Runs `work(network, connection)` as one transaction on the connection's server.
template <typename Work>
ServerResult ServerCall(std::string_view name, ConnectionHandle handle, Access access,
                        Work&& work) {
    return ToServerResult(network::Call(name, access, [&](Network& network) {
        return work(network, ConnectionOf(network, handle));
    }));
}

/// The same for a call whose `work` only reads: while this workstation keeps the connection as
/// the server last gave it (Connections::Kept), without a transaction. The connection that `work`
/// is then given is the one kept, which lasts until the connections are asked again: a `work`
/// that asks them, or makes a call, copies it first.
template <typename Work>
ServerResult KeptServerCall(std::string_view name, ConnectionHandle handle, Work&& work) {
    Network* current = nullptr;
    const auto kept = [&](Network& network) {
        current = &network;
        return network.Topic<network::Connections>().Kept(handle);
    };
    const auto answer = [&](const Connection& connection) { return work(*current, connection); };
    return ToServerResult(network::KeptOrCall(name, kept, answer, [&](Network& network) {
        return work(network, ConnectionOf(network, handle));
    }));
}

}  // namespace qxcalls
