/*
 * Keeps the workstation's attachments in a map from handle to server ID and login, and reads the
 * server's current state from the tables when a connection is asked for. Attaching, logging in and
 * detaching raise a counter. That counter, the revision of the watched tables and the directory's
 * caller together form a stamp, and the kept answers are dropped as soon as a call comes with a
 * different one. Code that alters an attachment therefore has to raise the counter too, or Get
 * goes on giving the old answer.
 */
#include "network/servers/connections.h"

#include "network/directory/directory.h"
#include "network/network.h"

namespace network {
namespace {

// Handles run from 1 to this value and then start over, so none is ever 0.
constexpr ConnectionHandle kHighestHandle = 0xFFFE;

/// What a connection, the workstation's attachments and its preferred server follow from.
const WatchedTables kConnectionTables({"servers", "tree", "logins"});

}  // namespace

Connections::Connections(Network& network) : network(network) {
    if (const std::optional<Server> server = PreferredServer()) Open(*server);
}

Connection Connections::Get(ConnectionHandle handle) const {
    const auto found = attachments.find(handle);
    Require(found != attachments.end(), kErrInvalidConnection);
    const Attachment& attachment = found->second;
    const Stamp now = Now();
    Answers& answers = KeptAt(now);
    if (const auto known = answers.connections.find(handle); known != answers.connections.end()) {
        return known->second;
    }
    Server server = Servers(network).Get(attachment.server);
    // A server that is down is refused before the insertion below, so a refusal is not kept.
    Require(server.reach != Reach::kDown, kErrNetworkReceive);
    Connection connection{handle, std::move(server), attachment.user, attachment.authenticated};
    answers.connections.insert_or_assign(handle, connection);
    return connection;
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
        // After 5 comes 6; after 0xFFFE the remainder is 0 and the next handle is 1. Handles in
        // use are passed over, and the loop ends because fewer than kSlots are taken.
        lastHandle = lastHandle % kHighestHandle + 1;
    } while (attachments.contains(lastHandle));
    attachments[lastHandle] = {.server = server.id};
    ++changes;
    return lastHandle;
}

ConnectionHandle Connections::Attach(std::string_view serverName) {
    Require(serverName.find_first_of("*?") == std::string_view::npos, kErrWildcardNotAllowed);
    const Server server = Servers(network).Get(serverName);
    // A server that does not advertise its name can be named here only while an attachment to it
    // exists.
    Require(server.reach == Reach::kByName || Find(server.id), kErrNoRouteToServer);
    const ConnectionHandle handle = Attach(server);
    // The stamp is taken after Attach, which may have raised the counter; an entry filed under the
    // earlier stamp would be dropped at the next look.
    KeptAt(Now()).attachments.insert_or_assign(std::string(serverName), handle);
    return handle;
}

Connection Connections::Open(const Server& server) {
    const ConnectionHandle handle = Attach(server);
    // An obstacle is no error here: the caller gets a connection without a login. A login that is
    // already there stays.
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
    const ConnectionHandle handle = Open(*server).handle;
    KeptAt(Now()).preferred = handle;
    return handle;
}

const Connection* Connections::Kept(ConnectionHandle handle) {
    const Answers& answers = KeptAt(Now());
    const auto found = answers.connections.find(handle);
    return found == answers.connections.end() ? nullptr : &found->second;
}

std::optional<ConnectionHandle> Connections::KeptAttachment(std::string_view serverName) {
    const Answers& answers = KeptAt(Now());
    const auto found = answers.attachments.find(serverName);
    if (found == answers.attachments.end()) return std::nullopt;
    return found->second;
}

std::optional<ConnectionHandle> Connections::KeptPreferred() {
    return KeptAt(Now()).preferred;
}

Connections::Stamp Connections::Now() const {
    return {network.GetStore().Revision(kConnectionTables), changes,
            network.GetDirectory().GetCaller().id};
}

Connections::Answers& Connections::KeptAt(const Stamp& now) const {
    // The exchange stores the new stamp and yields the old one, so the answers are cleared exactly
    // when the two differ.
    if (std::exchange(keptAt, now) != now) kept = {};
    return kept;
}

int Connections::ObstacleToAuthentication(const Server& server) const {
    if (!server.InTree()) return kErrFailedAuthentication;
    if (network.GetDirectory().GetCaller().loginName.IsRoot()) return kErrNotLoggedIn;
    return server.loginsEnabled ? kSuccess : kErrLoginsDisabled;
}

void Connections::Authenticate(ConnectionHandle handle) {
    const Connection connection = Get(handle);
    // Only the directory's word counts here; a login recorded by SetUser is replaced by the
    // directory's caller.
    if (connection.authenticated) return;
    if (const int obstacle = ObstacleToAuthentication(connection.server)) Refuse(obstacle);
    attachments.at(handle) = {connection.server.id, network.GetDirectory().GetCaller().id, true};
    ++changes;
}

void Connections::SetUser(ConnectionHandle handle, ObjectId user) {
    const ServerId server = Get(handle).server.id;
    // Leaves `authenticated` false, so a later Authenticate still takes effect.
    attachments.at(handle) = {server, user};
    ++changes;
}

void Connections::LogOutAll() {
    for (auto& [handle, attachment] : attachments) attachment = {.server = attachment.server};
    // Has to come before Open: with the old counter, Authenticate could get a kept connection that
    // is still marked authenticated and return without logging anybody in.
    ++changes;
    if (const std::optional<Server> server = PreferredServer()) Open(*server);
}

}  // namespace network
