#include "client/qxcalls/connections.h"

#include "client/qxcalls/internal/call.h"
#include "network/accounts/workstation.h"
#include "network/servers/bindery.h"

using namespace qxcalls;
using network::Bindery;
using network::Connections;
using network::Server;
using network::Servers;

namespace {

/// A server sees no other workstation, so this one has the first number.
constexpr std::uint16_t kOwnConnectionNumber = 1;

/// Runs `work(connections, servers)`.
template <typename Work>
ServerResult TableCall(std::string_view name, Work&& work) {
    return ToServerResult(network::Call(name, Access::kRead, [&](Network& network) {
        return work(network.Topic<Connections>(), Servers(network));
    }));
}

/// As TableCall, or `answer(handle)` without a transaction where `kept(network)` gives the handle
/// that an earlier call found.
template <typename Kept, typename Answer, typename Work>
ServerResult KeptTableCall(std::string_view name, Kept&& kept, Answer&& answer, Work&& work) {
    return ToServerResult(network::KeptOrCall(name, kept, answer, [&](Network& network) {
        return work(network.Topic<Connections>(), Servers(network));
    }));
}

/// What an earlier attachment to the server of that name gave, while it holds.
auto KeptAttachment(std::string_view serverName) {
    return [serverName](Network& network) {
        return network.Topic<Connections>().KeptAttachment(serverName);
    };
}

ConnectionHandle ExistingConnection(const Connections& connections,
                                    const std::optional<Server>& server) {
    Require(server && connections.Find(server->id), kErrNoConnectionToServer);
    return connections.Find(server->id);
}

}  // namespace

ServerResult QXCallsInit() {
    return TableCall(__func__, [](Connections&, const Servers&) {});
}

ServerResult QXGetQXCallsState() {
    return TableCall(__func__, [](Connections&, const Servers&) {});
}

ServerResult QXAttachToFileServer(std::string_view serverName, ConnectionHandle& connection) {
    const auto existing = [&](ConnectionHandle handle) {
        connection = handle;
        return kErrAlreadyAttached;
    };
    return KeptTableCall(__func__, KeptAttachment(serverName), existing,
                         [&](Connections& connections, const Servers&) -> int {
                             const std::size_t before = connections.All().size();
                             connection = connections.Attach(serverName);
                             return connections.All().size() == before ? kErrAlreadyAttached
                                                                       : kSuccess;
                         });
}

ServerResult QXDetachFromFileServer(ConnectionHandle connection) {
    return TableCall(__func__, [&](Connections& connections, const Servers&) {
        connections.Detach(connection);
    });
}

ServerResult QXGetConnectionHandle(std::string_view serverName, ConnectionHandle& connection) {
    return KeptTableCall(
        __func__, KeptAttachment(serverName), [&](ConnectionHandle handle) { connection = handle; },
        [&](Connections& connections, const Servers& servers) {
            connection = ExistingConnection(connections, servers.Find(serverName));
        });
}

ServerResult QXGetConnectionIDFromAddress(std::string_view address, ConnectionHandle& connection) {
    return TableCall(__func__, [&](Connections& connections, const Servers& servers) {
        connection = ExistingConnection(connections, servers.AtAddress(address));
    });
}

ServerResult QXGetDefaultConnectionID(ConnectionHandle& connection) {
    const auto kept = [](Network& network) { return network.Topic<Connections>().KeptPreferred(); };
    return KeptTableCall(
        __func__, kept, [&](ConnectionHandle handle) { connection = handle; },
        [&](Connections& connections, const Servers&) { connection = connections.Preferred(); });
}

ServerResult QXGetConnectionList(std::vector<ConnectionHandle>& handles) {
    return TableCall(
        __func__, [&](Connections& connections, const Servers&) { handles = connections.All(); });
}

std::size_t QXGetMaximumConnections() {
    return Connections::kSlots;
}

ServerResult QXGetConnectionStatus(ConnectionHandle handle, CONNECT_INFO& info) {
    return KeptServerCall(__func__, handle, [&](Network&, const Connection& connection) {
        info = {handle, 0, connection.server.name, connection.server.Address().bytes};
        if (connection.IsLoggedIn()) info.flags |= kConnectionLoggedIn;
        if (connection.authenticated) info.flags |= kConnectionAuthenticated;
    });
}

ServerResult QXGetConnectionNumber(ConnectionHandle handle, std::uint16_t& number) {
    return KeptServerCall(__func__, handle,
                          [&](Network&, const Connection&) { number = kOwnConnectionNumber; });
}

ServerResult QXGetConnectionInformation(ConnectionHandle handle, std::uint16_t number,
                                        BinderyObject& user) {
    const auto work = [&](Network& network, const Connection& connection) {
        const auto found = Bindery(network, connection.server).Describe(connection.user);
        Require(number == kOwnConnectionNumber && found, kErrNoSuchObject);
        user = *found;
    };
    return ServerCall(__func__, handle, Access::kRead, work);
}

ServerResult QXLoginToFileServer(ConnectionHandle handle, std::string_view name, BinderyType type,
                                 std::string_view password) {
    const auto work = [&](Network& network, const Connection& connection) {
        const Server& server = connection.server;
        Require(server.loginsEnabled, kErrLoginsDisabled);
        const std::optional<BinderyObject> user = Bindery(network, server).Find(name, type);
        Require(user.has_value(), kErrNotFound);

        const network::Account account(network, server, user->id);
        network::LoginAttempt attempt = network::Workstation(network).Attempt(account, password);
        attempt.now = server.Now();
        const ServerResult result = LogIn(account, attempt);
        if (network::IsAdmitted(result)) network.Topic<Connections>().SetUser(handle, user->id);
        return result;
    };
    return ServerCall(__func__, handle, Access::kWrite, work);
}
