#include "network/servers/connections.h"

#include "network/directory/directory.h"
#include "network/network.h"

namespace network {
namespace {

constexpr ConnectionHandle kHighestHandle = 0xFFFE;

}  // namespace

Connections::Connections(Network& network) : network(network) {
    if (const std::optional<Server> server = PreferredServer()) Open(*server);
}

Connection Connections::Get(ConnectionHandle handle) const {
    const auto found = attachments.find(handle);
    Require(found != attachments.end(), kErrInvalidConnection);
    const Attachment& attachment = found->second;
    Server server = Servers(network).Get(attachment.server);
    Require(server.reach != Reach::kDown, kErrNetworkReceive);
    return {handle, std::move(server), attachment.user, attachment.authenticated};
}

std::vector<ConnectionHandle> Connections::All() const {
    std::vector<ConnectionHandle> handles;
    for (const auto& [handle, attachment] : attachments) handles.push_back(handle);
    return handles;
}

ConnectionHandle Connections::Find(ServerId server) const {
    for (const auto& [handle, attachment] : attachments) {
        if (attachment.server == server) return handle;
    }
    return kNoConnection;
}

ConnectionHandle Connections::Attach(const Server& server) {
    Require(server.reach != Reach::kDown, kErrNoRouteToServer);
    if (const ConnectionHandle existing = Find(server.id)) return existing;
    Require(attachments.size() < kSlots, kErrServerSlotsFull);
    do {
        lastHandle = lastHandle % kHighestHandle + 1;
    } while (attachments.contains(lastHandle));
    attachments[lastHandle] = {.server = server.id};
    ++changes;
    return lastHandle;
}

ConnectionHandle Connections::Attach(std::string_view serverName) {
    Require(serverName.find_first_of("*?") == std::string_view::npos, kErrWildcardNotAllowed);
    const Server server = Servers(network).Get(serverName);
    Require(server.reach == Reach::kByName || Find(server.id), kErrNoRouteToServer);
    return Attach(server);
}

Connection Connections::Open(const Server& server) {
    const ConnectionHandle handle = Attach(server);
    if (attachments.at(handle).user == kNoEntry && !ObstacleToAuthentication(server)) {
        Authenticate(handle);
    }
    return Get(handle);
}

Connection Connections::Open(std::string_view serverName) {
    return Open(Get(Attach(serverName)).server);
}

void Connections::Detach(ConnectionHandle handle) {
    Require(attachments.erase(handle) > 0, kErrInvalidConnection);
    ++changes;
}

std::optional<Server> Connections::PreferredServer() const {
    return Servers(network).FirstOfTreeUp();
}

ConnectionHandle Connections::Preferred() {
    const std::optional<Server> server = PreferredServer();
    Require(server.has_value(), kErrNoServerFound);
    return Open(*server).handle;
}

int Connections::ObstacleToAuthentication(const Server& server) const {
    if (!server.InTree()) return kErrFailedAuthentication;
    if (network.GetDirectory().GetCaller().loginName.IsRoot()) return kErrNotLoggedIn;
    return server.loginsEnabled ? kSuccess : kErrLoginsDisabled;
}

void Connections::Authenticate(ConnectionHandle handle) {
    const Connection connection = Get(handle);
    if (connection.authenticated) return;
    if (const int obstacle = ObstacleToAuthentication(connection.server)) Refuse(obstacle);
    attachments.at(handle) = {connection.server.id, network.GetDirectory().GetCaller().id, true};
    ++changes;
}

void Connections::SetUser(ConnectionHandle handle, ObjectId user) {
    const ServerId server = Get(handle).server.id;
    attachments.at(handle) = {server, user};
    ++changes;
}

void Connections::LogOutAll() {
    for (auto& [handle, attachment] : attachments) attachment = {.server = attachment.server};
    ++changes;
    if (const std::optional<Server> server = PreferredServer()) Open(*server);
}

}  // namespace network
