#include "dirhelpers/tree.h"

#include "client/qxcalls/connections.h"
#include "client/qxcalls/server_info.h"
#include "client/qxnet/servers.h"

namespace {

bool IsAuthenticatedInTree(ConnectionHandle connection) {
    constexpr std::uint8_t kWanted = kConnectionInTree | kConnectionDsAuthenticated;
    std::uint8_t flags = 0;
    return QXDSGetConnectionInfo(connection, flags) == kSuccess && (flags & kWanted) == kWanted;
}

std::optional<DSCurrentTree> Describe(ConnectionHandle connection, bool authenticated) {
    const std::optional<std::string> tree = DSGetServerTree(connection);
    std::string server;
    if (!tree || QXGetFileServerName(connection, server) != kSuccess) return std::nullopt;
    return DSCurrentTree{connection, server, *tree, authenticated};
}

}  // namespace

std::optional<DSCurrentTree> DSGetCurrentTreeName() {
    std::vector<ConnectionHandle> connections;
    if (QXGetQXCallsState() != kSuccess || QXGetConnectionList(connections) != kSuccess) {
        return std::nullopt;
    }
    for (const ConnectionHandle connection : connections) {
        if (!IsAuthenticatedInTree(connection)) continue;
        if (auto tree = Describe(connection, true)) return tree;
    }
    ConnectionHandle preferred = kNoConnection;
    if (QXGetPreferredDSServer(preferred) != kSuccess) return std::nullopt;
    return Describe(preferred, false);
}

std::optional<std::string> DSGetServerTree(ConnectionHandle connection) {
    std::string name;
    if (!QXIsDSServer(connection, name)) return std::nullopt;
    return name.substr(0, name.find_last_not_of('_', kTreeNameLength - 1) + 1);
}

std::optional<std::string> DSGetServerTree(std::string_view serverName) {
    ConnectionHandle connection = kNoConnection;
    if (QXGetConnectionHandle(serverName, connection) != kSuccess) return std::nullopt;
    return DSGetServerTree(connection);
}
