/*
 * Stores the network's file servers in one table and derives their version, address and clock from
 * the stored row. Setting up a server also fills binderies: it gets a supervisor and an entry for
 * itself, and servers that advertise their names are entered in one another's binderies. Install
 * wraps Add for a server of the tree, making the directory object first and completing it once the
 * server's ID is known. Lookups read whole rows by column position, so the table, ReadServer and
 * the insertion in Add have to change together.
 */
#include "network/servers/servers.h"

#include <algorithm>

#include "network/directory/directory.h"
#include "network/network.h"
#include "network/servers/bindery.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "platform/system/time.h"

namespace network {
namespace {

// Deleting a directory entry empties the columns that refer to it, so a server whose object is
// deleted stays in the table but no longer counts as one of the tree.
const Tables kTables(R"(
    CREATE TABLE servers (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE,
        type INTEGER NOT NULL,
        tree TEXT NOT NULL,
        object INTEGER REFERENCES entries ON DELETE SET NULL,
        bindery_context INTEGER REFERENCES entries ON DELETE SET NULL,
        reach INTEGER NOT NULL,
        logins_enabled INTEGER NOT NULL,
        clock_offset INTEGER NOT NULL);
)");

struct Release {
    ClientVersion version;
    std::string_view date;
};

// The type itself is the index, so the rows have to stay in the numeric order of the type
// constants. A type outside the range takes the nearest end. The table is static, which keeps the
// returned reference valid.
const Release& ReleaseOf(int type) {
    static constexpr Release kByType[] = {{{2, 20, 0}, "1991-03-04"},
                                          {{3, 10, 0}, "1990-06-18"},
                                          {{3, 12, 0}, "1993-09-13"},
                                          {{3, 11, 0}, "1992-05-11"},
                                          {{4, 10, 0}, "1995-01-16"}};
    return kByType[std::clamp(type, kServerType2x, kServerTypeDirectory)];
}

Server ReadServer(const Query& row) {
    return {.id = row.Integer(0),
            .name = row.Get<std::string>(1),
            .type = row.Get<int>(2),
            .tree = row.Get<std::string>(3),
            .object = row.Get<EntryId>(4),
            .binderyContext = row.Get<EntryId>(5),
            .reach = row.Get<Reach>(6),
            .loginsEnabled = row.Get<bool>(7),
            .clockOffset = row.Get<int>(8)};
}

std::optional<Server> FirstServer(Query row) {
    if (!row.Next()) return std::nullopt;
    return ReadServer(row);
}

Server Existing(std::optional<Server> server) {
    Require(server.has_value(), kErrNoSuchObject);
    return std::move(*server);
}

// The columns refer to `entries`, so "no entry" has to be stored as NULL rather than as an ID that
// no entry has.
std::optional<EntryId> OrNull(EntryId id) {
    return id == kNoEntry ? std::nullopt : std::optional(id);
}

// A server that answers only at its address still counts as up.
std::int32_t StatusOf(const Server& server) {
    return server.reach == Reach::kDown ? kStatusDown : kStatusUp;
}

}  // namespace

ClientVersion Server::Version() const {
    return ReleaseOf(type).version;
}

// For ID 258, which is 0x0102, the network is 2A 10 01 02. The address is worked out from the ID,
// so it is fixed only once the server has been stored.
Net_Address_T Server::Address() const {
    // Each server is node 1 of an internal network of its own, and listens on socket 0x0451.
    const auto high = static_cast<char>(id >> 8);
    const auto low = static_cast<char>(id);
    return {kAddressIpx, {0x2A, 0x10, high, low, 0, 0, 0, 0, 0, 1, 0x04, 0x51}};
}

std::time_t Server::Now() const {
    return CurrentTime() + clockOffset;
}

// The minor number takes two digits: version 3.12 gives "Server 3.12", and a minor number of 5
// would show as "05".
std::string Server::Revision() const {
    return Format("Server %u.%02u", Version().major, Version().minor);
}

std::string_view Server::RevisionDate() const {
    return ReleaseOf(type).date;
}

std::string Server::Description() const {
    return Format("%s %s%s", kCompany, Revision(), InTree() ? "[DS]" : "");
}

Server Servers::Add(Server server) {
    server.name = ToUpper(server.name);
    Require(!Find(server.name), kErrObjectExists);
    // The row comes first because the binderies and the address below need the new ID.
    server.id = network.GetStore().Insert(
        "INSERT INTO servers VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)", server.name, server.type,
        server.tree, OrNull(server.object), OrNull(server.binderyContext), server.reach,
        server.loginsEnabled, server.clockOffset);

    Bindery(network, server).Add(kSupervisorName, BinderyType::kUser);
    Advertise(server, server);
    for (const Server& other : All()) {
        if (other.id == server.id) continue;
        // Each direction depends on the server being advertised, not on the listener. If A
        // advertises its name and B does not, A is entered in B's bindery but B is not entered in
        // A's.
        if (server.reach == Reach::kByName) Advertise(server, other);
        if (other.reach == Reach::kByName) Advertise(other, server);
    }
    return server;
}

Server Servers::Install(Server server, EntryId container) {
    Directory& directory = network.GetDirectory();
    server.type = kServerTypeDirectory;
    server.tree = directory.TreeName();
    // The object is made before the row, which refers to it, and the description below adds "[DS]"
    // only when the object is set.
    server.object = directory.Add(directory.NameOf(container).Child({.value = server.name}),
                                  "JWR Server", {{"Status", {StatusOf(server)}}});
    server = Add(std::move(server));
    directory.Put(server.object, "Version", server.Description());
    // Waits for Add, because the address contains the server's ID.
    directory.Put(server.object, "Network Address", server.Address());
    return server;
}

void Servers::Advertise(const Server& server, const Server& listener) {
    constexpr std::string_view kAddressProperty = "NET_ADDRESS";
    constexpr std::uint8_t kAnybodyReadsNobodyWrites = 0x40;

    Bindery bindery(network, listener);
    const ObjectId object = bindery.Add(server.name, BinderyType::kFileServer);
    // The segment starts zeroed, so the bytes after the 12 of the address are zero.
    PropertySegment address{};
    std::ranges::copy(server.Address().bytes, address.begin());
    bindery.CreateProperty(object, kAddressProperty, PropertyKind::kItem,
                           kAnybodyReadsNobodyWrites);
    bindery.Write(object, kAddressProperty, 1, address);
}

// Name, type, tree and object are not stored again. The directory object's "Status" is written
// along with the reach, so that the two agree.
void Servers::Update(const Server& server) {
    network.GetStore().Execute(
        "UPDATE servers SET bindery_context = ?, reach = ?, logins_enabled = ?, clock_offset = ? "
        "WHERE id = ?",
        OrNull(server.binderyContext), server.reach, server.loginsEnabled, server.clockOffset,
        server.id);
    if (server.InTree()) network.GetDirectory().Put(server.object, "Status", StatusOf(server));
}

std::vector<Server> Servers::All() const {
    std::vector<Server> servers;
    for (Query row = network.GetStore().Select("SELECT * FROM servers ORDER BY id"); row.Next();) {
        servers.push_back(ReadServer(row));
    }
    return servers;
}

// A NULL object is turned into kNoEntry, so one comparison leaves out the servers outside the
// tree. The lowest ID wins, so the choice holds until that server goes down or leaves the tree.
std::optional<Server> Servers::FirstOfTreeUp() const {
    return FirstServer(network.GetStore().Select(
        "SELECT * FROM servers WHERE ifnull(object, ?) != ? AND reach != ? ORDER BY id LIMIT 1",
        kNoEntry, kNoEntry, Reach::kDown));
}

// Names are stored in capitals, so capitalising the question makes the lookup ignore case.
std::optional<Server> Servers::Find(std::string_view name) const {
    return FirstServer(
        network.GetStore().Select("SELECT * FROM servers WHERE name = ?", ToUpper(name)));
}

// The address is not a column, so the servers are compared one by one.
std::optional<Server> Servers::AtAddress(std::string_view bytes) const {
    for (Server& server : All()) {
        if (server.Address().bytes == bytes) return std::move(server);
    }
    return std::nullopt;
}

std::optional<Server> Servers::ForObject(EntryId object) const {
    const std::optional<Server> installed =
        FirstServer(network.GetStore().Select("SELECT * FROM servers WHERE object = ?", object));
    // The link by ID goes first, so an installed server is found whatever its object is called.
    // The name serves objects that were made for a server outside the tree.
    if (installed) return installed;
    const std::optional<Entry> entry = network.GetDirectory().Find(object);
    return entry ? Find(entry->name.value) : std::nullopt;
}

Server Servers::Get(ServerId id) const {
    return Existing(
        FirstServer(network.GetStore().Select("SELECT * FROM servers WHERE id = ?", id)));
}

Server Servers::Get(std::string_view name) const {
    return Existing(Find(name));
}

}  // namespace network
