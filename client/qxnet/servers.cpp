/*
 * Looks up, attaches and authenticates connections to servers, and tells how a server looks to the
 * directory. Most calls go through ConnectionsCall, which opens the network for reading, hands
 * over its Connections and turns the outcome into a DsResult. QXDSAuthenticate instead looks first
 * for a connection that is already authenticated. DirectoryServer is the gate for calls that make
 * sense only for a directory server.
 */
#include "client/qxnet/servers.h"

#include "client/qxnet/internal/call.h"
#include "network/servers/connections.h"
#include "platform/system/text.h"

using namespace qxnet;
using network::Connections;
using network::Network;
using network::Server;

namespace {

template <typename Work>
DsResult ConnectionsCall(std::string_view name, Work&& work) {
    return ToDsResult(network::Call(name, Access::kRead, [&](Network& network) {
        work(network, network.Topic<Connections>());
    }));
}

DsResult GetPreferred(std::string_view call, ConnectionHandle& connection) {
    return ConnectionsCall(
        call, [&](Network&, Connections& connections) { connection = connections.Preferred(); });
}

// Refuses a server whose type is below kServerTypeDirectory, before the caller's output is
// touched.
Server DirectoryServer(const Connections& connections, ConnectionHandle connection) {
    const Server server = connections.Get(connection).server;
    Require(server.type >= kServerTypeDirectory, kErrNoServerFound);
    return server;
}

}  // namespace

DsResult QXGetPreferredDSServer(ConnectionHandle& connection) {
    return GetPreferred(__func__, connection);
}

DsResult QXGetNearestDirectoryService(ConnectionHandle& connection) {
    return GetPreferred(__func__, connection);
}

DsResult QXDSGetMonitoredConnection(ConnectionHandle& connection) {
    return GetPreferred(__func__, connection);
}

bool QXIsDSServer(ConnectionHandle connection, std::string& treeName) {
    const DsResult result = ConnectionsCall(__func__, [&](Network&, Connections& connections) {
        // Cut before filling, as the subtraction is unsigned and would wrap for a longer name. A
        // tree name of 4 characters gets 28 underscores; one of 40 is cut to 32 and gets none.
        treeName = FirstCharacters(DirectoryServer(connections, connection).tree, kTreeNameLength);
        treeName.append(kTreeNameLength - CharacterCount(treeName), '_');
    });
    return result == kSuccess;
}

DsResult QXDSGetServerDN(ContextHandle context, ConnectionHandle connection, std::string& name) {
    return ConnectionsCall(__func__, [&](Network& network, Connections& connections) {
        const Server server = DirectoryServer(connections, connection);
        // Of another tree, no more is known than its name.
        name = ContextState::Of(context).Spell(
            server.InTree() ? network.GetDirectory().NameOf(server.object)
                            : network::Name({{"CN", server.name}, {"O", server.tree}}));
    });
}

DsResult QXDSGetConnectionSlot(std::string_view address, ConnectionHandle& connection) {
    return ConnectionsCall(__func__, [&](Network& network, Connections& connections) {
        // An address that belongs to no known server ends the call here, before anything is
        // attached.
        const std::optional<Server> server = network::Servers(network).AtAddress(address);
        Require(server.has_value(), kErrNoRouteToServer);
        connection = connections.Attach(*server);
    });
}

DsResult QXDSGetConnectionInfo(ConnectionHandle handle, std::uint8_t& flags) {
    return ConnectionsCall(__func__, [&](Network&, Connections& connections) {
        const network::Connection connection = connections.Get(handle);
        // Cleared first because the bits are added one by one; an authenticated connection to a
        // server in the tree gives 0x05.
        flags = 0;
        if (connection.server.InTree()) flags |= kConnectionInTree;
        if (connection.authenticated) flags |= kConnectionDsAuthenticated;
    });
}

DsResult QXDSAuthenticate(ConnectionHandle connection) {
    // Gives null for a connection that is not kept or not authenticated, which leaves the work to
    // Authenticate below.
    const auto authenticated = [&](Network& network) {
        const network::Connection* const kept = network.Topic<Connections>().Kept(connection);
        return kept && kept->authenticated ? kept : nullptr;
    };
    return ToDsResult(network::KeptOrCall(
        __func__, authenticated, [](const network::Connection&) {},
        [&](Network& network) { network.Topic<Connections>().Authenticate(connection); }));
}
