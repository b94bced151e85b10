/*
 * Keeps bindery objects and their properties in the store, separately for each server, and shows
 * the entries of one directory container beside them. The ID tells the two kinds apart: from
 * kRootId upwards it belongs to the directory, below that to a stored row, which KeyOf finds.
 * Access to properties runs through GetProperty and Allows, which weigh the property's security
 * byte against the user given to the constructor. Supervisor rights in turn come from Equivalents,
 * that is, from the SECURITY_EQUALS set or the directory. Sets are stored as IDs packed one after
 * another in the property's value.
 */
#include "network/servers/bindery.h"

#include <algorithm>
#include <cstring>
#include <fnmatch.h>

#include "network/accounts/password.h"
#include "network/directory/directory.h"
#include "network/directory/removals.h"
#include "network/network.h"
#include "platform/system/text.h"

namespace network {
namespace {

// AUTOINCREMENT keeps the key of a deleted object from being used again, and so the ID that Add
// derives from it. The id column allows null because Add inserts the row before it knows the ID.
const Tables kTables(R"(
    CREATE TABLE bindery_objects (
        key INTEGER PRIMARY KEY AUTOINCREMENT,
        server INTEGER NOT NULL REFERENCES servers ON DELETE CASCADE,
        id INTEGER,
        type INTEGER NOT NULL,
        name TEXT NOT NULL,
        UNIQUE (server, id),
        UNIQUE (server, name, type));
    CREATE TABLE bindery_properties (
        key INTEGER PRIMARY KEY,
        object INTEGER NOT NULL REFERENCES bindery_objects ON DELETE CASCADE,
        name TEXT NOT NULL,
        kind INTEGER NOT NULL,
        security INTEGER NOT NULL,
        value BLOB NOT NULL DEFAULT x'',
        UNIQUE (object, name));
)");

constexpr ObjectId kFirstOrdinaryId = 0x02000000;
constexpr std::size_t kMaxPropertyNameBytes = 15;
constexpr std::size_t kSegmentSize = sizeof(PropertySegment);
constexpr std::size_t kMaxSegments = 255;

constexpr std::string_view kEquivalentsSet = "SECURITY_EQUALS";
constexpr std::string_view kMembersSet = "GROUP_MEMBERS";

// The numbers are stored, four bits each, in a property's security byte: reading in the low half,
// writing in the high half. 0x31 lets logged-in users read and supervisors write.
enum Level { kAnybody, kLoggedIn, kOwner, kSupervisor };
constexpr int kLevelBits = 4;
constexpr int kLevelMask = 0x0F;

/// The classes that a bindery context shows.
constexpr std::pair<std::string_view, BinderyType> kEmulatedClasses[] = {
    {"User", BinderyType::kUser},
    {"Group", BinderyType::kGroup},
    {"Queue", BinderyType::kQueue},
    {"Print Server", BinderyType::kPrintServer},
};

bool IsDirectoryId(ObjectId id) {
    return id >= kRootId;
}

bool IsOfType(const BinderyObject& object, BinderyType type) {
    return type == BinderyType::kAny || type == object.type;
}

// Only * and ? are wildcards, so the other characters special to fnmatch get a backslash: a[1*
// becomes A\[1* and matches A[1X. The pattern is put in capitals, and the name must be in capitals
// already.
bool Matches(std::string_view pattern, const std::string& name) {
    std::string plain;
    for (const char character : ToUpper(pattern)) {
        if (character == '[' || character == '\\') plain += '\\';
        plain += character;
    }
    return fnmatch(plain.c_str(), name.c_str(), 0) == 0;
}

/// The name in capitals.
std::string CheckedName(std::string_view name, std::size_t maxBytes) {
    // Wildcards are tested first, so that they get their own error even in a name that is also too
    // long.
    Require(name.find_first_of("*?") == std::string_view::npos, kErrWildcardNotAllowed);
    Require(!name.empty() && name.size() <= maxBytes && IsValidUtf8(name), kErrIllegalBinderyName);
    return ToUpper(name);
}

// Copies the bytes into a vector instead of casting the string, whose data need not be aligned for
// an ObjectId. Leftover bytes too few for a whole ID are dropped, and an empty set gives no
// members.
std::vector<ObjectId> MembersOf(std::string_view set) {
    std::vector<ObjectId> members(set.size() / sizeof(ObjectId));
    std::copy_n(set.begin(), members.size() * sizeof(ObjectId),
                reinterpret_cast<char*>(members.data()));
    return members;
}

std::optional<BinderyObject> Emulate(const Entry& entry) {
    for (const auto& [className, type] : kEmulatedClasses) {
        if (entry.objectClass->IsA(className)) return {{entry.id, type, ToUpper(entry.name.value)}};
    }
    return std::nullopt;
}

BinderyObject ReadObject(const Query& row) {
    return {row.Get<ObjectId>(0), row.Get<BinderyType>(1), row.Get<std::string>(2)};
}

}  // namespace

struct Bindery::Property {
    std::int64_t key;
    PropertyKind kind;
    std::string value;

    void Save(Store& store) const {
        store.Execute("UPDATE bindery_properties SET value = ? WHERE key = ?", Blob{value}, key);
    }
};

Bindery::Bindery(Network& network, Server server, ObjectId user)
    : network(network),
      store(network.GetStore()),
      directory(network.GetDirectory()),
      server(std::move(server)),
      user(user) {}

std::vector<ObjectId> Bindery::Equivalents(ObjectId id) const {
    if (!Knows(id)) return {};
    if (IsDirectoryId(id)) return directory.SecurityEquivalents(id);
    // Reads the set directly rather than through GetProperty, whose check in Allows can call
    // IsSupervisor and thus come back here without end. The ID itself is put in front of the
    // result, and groups within groups are not followed.
    const auto set = store.SelectOne<std::string>(
        "SELECT value FROM bindery_properties WHERE object = ? AND name = ?", KeyOf(id),
        kEquivalentsSet);
    std::vector<ObjectId> equivalents = MembersOf(set.value_or(""));
    equivalents.insert(equivalents.begin(), id);
    return equivalents;
}

// A bindery object is a supervisor if its equivalents include kSupervisorId, which covers the
// supervisor itself because Equivalents lists the object's own ID. A directory object needs the
// right to write the ACL of the server's object. Unknown IDs get false either way.
bool Bindery::IsSupervisor(ObjectId id) const {
    if (id == kSystemId) return true;
    if (!IsDirectoryId(id)) return std::ranges::count(Equivalents(id), kSupervisorId) > 0;
    return Knows(id) && (directory.EffectiveRights(id, server.object, kAcl) & kAttrWrite);
}

bool Bindery::Manages(ObjectId id) const {
    if (IsSupervisor(id)) return true;
    if (!IsDirectoryId(id) || !Knows(id)) return false;
    const std::vector<EntryId> operators = directory.References(server.object, "Operator");
    return std::ranges::any_of(Equivalents(id), [&](ObjectId equivalent) {
        return std::ranges::count(operators, equivalent) > 0;
    });
}

bool Bindery::Knows(ObjectId id) const {
    if (!IsDirectoryId(id)) return KeyOf(id) != 0;
    return server.InTree() && (id == kPublicId || directory.Find(id));
}

std::uint8_t Bindery::AccessLevel() const {
    if (IsSupervisor(user)) return kAccessSupervisor;
    return user == kNoEntry ? kAccessAnybody : kAccessObject;
}

// Only direct children of the bindery context are shown. The HasContext test matters when the
// context is kNoEntry, as an entry whose parent is kNoEntry would otherwise pass the comparison.
std::optional<BinderyObject> Bindery::FromContext(const std::optional<Entry>& entry) const {
    if (!entry || entry->parent != server.binderyContext || !HasContext()) return std::nullopt;
    const std::optional<BinderyObject> object = Emulate(*entry);
    return object && IsShown(*object) ? object : std::nullopt;
}

bool Bindery::HasContext() const {
    return server.InTree() && server.binderyContext != kNoEntry;
}

// File servers are visible even before login; everything else needs a user and, on a server in the
// tree, a bindery context.
bool Bindery::IsShown(const BinderyObject& object) const {
    if (object.type == BinderyType::kFileServer) return true;
    return user != kNoEntry && (!server.InTree() || HasContext());
}

std::optional<BinderyObject> Bindery::Find(ObjectId id) const {
    if (IsDirectoryId(id)) return FromContext(directory.Find(id));
    Query row = store.Select(
        "SELECT id, type, name FROM bindery_objects WHERE server = ? AND id = ?", server.id, id);
    if (!row.Next() || !IsShown(ReadObject(row))) return std::nullopt;
    return ReadObject(row);
}

// Stored objects take precedence over the context, and a stored one that is hidden ends the
// search. The type is compared literally, so kAny is no wildcard here as it is in Scan.
std::optional<BinderyObject> Bindery::Find(std::string_view name, BinderyType type) const {
    const std::string capitals = CheckedName(name, kMaxBinderyNameBytes);
    const auto id = store.SelectOne<ObjectId>(
        "SELECT id FROM bindery_objects WHERE server = ? AND name = ? AND type = ?", server.id,
        capitals, type);
    if (id) return Find(*id);
    if (!HasContext()) return std::nullopt;

    const Name inContext = directory.NameOf(server.binderyContext).Child({.value = capitals});
    const auto object = FromContext(directory.Find(inContext, Aliases::kKeep));
    return object && object->type == type ? object : std::nullopt;
}

// On a server in the tree this describes an entry wherever it stands, regardless of context and
// login, provided its class is one of the emulated ones.
std::optional<BinderyObject> Bindery::Describe(ObjectId id) const {
    const std::optional<Entry> entry = server.InTree() ? directory.Find(id) : std::nullopt;
    return entry ? Emulate(*entry) : Find(id);
}

BinderyObject Bindery::Get(std::string_view name, BinderyType type) const {
    const std::optional<BinderyObject> object = Find(name, type);
    Require(object.has_value(), kErrNoSuchObject);
    return *object;
}

// Returns the match with the lowest ID above `after`, so a caller lists everything by passing back
// the last ID. Stored objects come first, which fits because their IDs lie below those of the
// directory. The children are not assumed to be in order of ID, hence the search for the lowest.
std::optional<BinderyObject> Bindery::Scan(std::string_view pattern, BinderyType type,
                                           ObjectId after) const {
    if (after == kScanStart) after = 0;
    const auto isWanted = [&](const BinderyObject& object) {
        return object.id > after && IsOfType(object, type) && Matches(pattern, object.name);
    };
    Query row = store.Select(
        "SELECT id, type, name FROM bindery_objects WHERE server = ? AND id > ? ORDER BY id",
        server.id, after);
    while (row.Next()) {
        const BinderyObject object = ReadObject(row);
        if (IsShown(object) && isWanted(object)) return object;
    }
    if (!HasContext()) return std::nullopt;

    std::optional<BinderyObject> lowest;
    for (const Entry& entry : directory.Children(server.binderyContext)) {
        const std::optional<BinderyObject> object = FromContext(entry);
        if (object && isWanted(*object) && (!lowest || object->id < lowest->id)) lowest = object;
    }
    return lowest;
}

ObjectId Bindery::Add(std::string_view name, BinderyType type) {
    Require(IsSupervisor(user), kErrNoObjectCreateRights);
    // Find also checks the name for wildcards, length and encoding, which is why ToUpper is enough
    // below.
    Require(!Find(name, type), kErrObjectExists);
    const std::string capitals = ToUpper(name);
    const std::int64_t key =
        store.Insert("INSERT INTO bindery_objects (server, type, name) VALUES (?, ?, ?)", server.id,
                     type, capitals);
    const bool isUser = type == BinderyType::kUser;
    // The row's key makes the ID: key 3 gives 0x02000003. A user with the supervisor's name gets
    // the fixed kSupervisorId, on which IsSupervisor depends.
    const ObjectId id =
        isUser && capitals == kSupervisorName ? kSupervisorId : kFirstOrdinaryId + ObjectId(key);
    store.Execute("UPDATE bindery_objects SET id = ? WHERE key = ?", id, key);

    // CreateProperty finds the object by its ID, so it has to follow the update above.
    if (type == BinderyType::kGroup) CreateProperty(id, kMembersSet, PropertyKind::kSet);
    if (isUser) CreateProperty(id, kEquivalentsSet, PropertyKind::kSet);
    // On a server of the tree, a login without a password would be a way round the directory.
    if (isUser && !server.InTree()) Password(Account(network, server, id)).Store("");
    return id;
}

// The supervisor cannot be removed, not even by itself. An unknown ID, or one from the directory,
// has key 0, deletes no row and ends in kErrNoSuchObject.
void Bindery::Remove(ObjectId id) {
    Require(IsSupervisor(user) && id != kSupervisorId, kErrNoObjectDeleteRights);
    Require(store.Execute("DELETE FROM bindery_objects WHERE key = ?", KeyOf(id)) > 0,
            kErrNoSuchObject);
    Removals::Removed(store, server.id, id);
}

// Membership is recorded on both sides, since Equivalents reads the member's set and not the
// group's. The member needs a SECURITY_EQUALS property, which Add creates for users but not for
// other types.
void Bindery::AddToGroup(ObjectId group, ObjectId member) {
    AddToSet(group, kMembersSet, member);
    AddToSet(member, kEquivalentsSet, group);
}

std::int64_t Bindery::KeyOf(ObjectId id) const {
    return store
        .SelectOne<std::int64_t>("SELECT key FROM bindery_objects WHERE server = ? AND id = ?",
                                 server.id, id)
        .value_or(0);
}

// With security 0x31, a write takes 0x31 >> 4 = 3 and needs a supervisor, while a read takes 1 and
// needs a login. Levels above 3 are left to kSystemId alone.
bool Bindery::Allows(ObjectId object, std::uint8_t security, Use use) const {
    switch (use == Use::kWrite ? security >> kLevelBits : security & kLevelMask) {
    case kAnybody: return true;
    case kLoggedIn: return user != kNoEntry;
    case kOwner: return user == object || IsSupervisor(user);
    case kSupervisor: return IsSupervisor(user);
    default: return user == kSystemId;
    }
}

Bindery::Property Bindery::GetProperty(ObjectId object, std::string_view name, Use use) const {
    Query row = store.Select(
        "SELECT key, kind, value, security FROM bindery_properties WHERE object = ? AND name = ?",
        KeyOf(object), CheckedName(name, kMaxPropertyNameBytes));
    // An unknown object has key 0 and therefore also ends here, as a missing property.
    Require(row.Next(), kErrNoSuchProperty);
    Require(Allows(object, row.Get<std::uint8_t>(3), use),
            use == Use::kWrite ? kErrNoPropertyWriteRights : kErrNoPropertyReadRights);
    return {row.Integer(0), row.Get<PropertyKind>(1), row.Get<std::string>(2)};
}

void Bindery::CreateProperty(ObjectId object, std::string_view name, PropertyKind kind,
                             std::uint8_t security) {
    const std::int64_t owner = KeyOf(object);
    Require(owner != 0 && IsSupervisor(user), kErrNoPropertyCreateRights);
    const int added = store.Execute(
        "INSERT OR IGNORE INTO bindery_properties (object, name, kind, security) "
        "VALUES (?, ?, ?, ?)",
        owner, CheckedName(name, kMaxPropertyNameBytes), kind, security);
    // OR IGNORE turns a duplicate name into zero added rows, which is reported here instead of as
    // a database error.
    Require(added > 0, kErrPropertyExists);
}

void Bindery::DeleteProperty(ObjectId object, std::string_view name) {
    store.Execute("DELETE FROM bindery_properties WHERE key = ?",
                  GetProperty(object, name, Use::kWrite).key);
}

std::vector<std::string> Bindery::Properties(ObjectId object, std::string_view pattern) const {
    std::vector<std::string> names;
    Query row =
        store.Select("SELECT name, security FROM bindery_properties WHERE object = ? ORDER BY key",
                     KeyOf(object));
    while (row.Next()) {
        std::string name = row.Get<std::string>(0);
        if (Matches(pattern, name) && Allows(object, row.Get<std::uint8_t>(1), Use::kRead)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<PropertySegment> Bindery::Read(ObjectId object, std::string_view name) const {
    const std::string value = GetProperty(object, name, Use::kRead).value;
    // Rounds up to whole segments: if one holds 128 bytes, 130 bytes take two, the second filled
    // up with zeros. An empty value still gives one segment of zeros.
    const std::size_t count = (value.size() + kSegmentSize - 1) / kSegmentSize;
    std::vector<PropertySegment> segments(std::max<std::size_t>(count, 1));
    std::memcpy(segments.data(), value.data(), value.size());
    return segments;
}

void Bindery::Write(ObjectId object, std::string_view name, int segment,
                    const PropertySegment& value, bool more) {
    Property property = GetProperty(object, name, Use::kWrite);
    Require(property.kind == PropertyKind::kItem, kErrNotItemProperty);
    Require(segment >= 1 && std::size_t(segment) <= kMaxSegments, kErrNoSuchSegment);
    const std::size_t offset = (segment - 1) * kSegmentSize;
    // A segment may overwrite an existing one or follow directly on the end, but leave no gap:
    // with segments of 128 bytes, a value of 128 bytes accepts segment 2 at offset 128 and refuses
    // segment 3 at 256.
    Require(offset <= property.value.size(), kErrNoSuchSegment);

    // When more segments are to come, what lies behind this one stays; the last segment cuts off
    // the rest of the old value.
    property.value.replace(offset, more ? kSegmentSize : std::string::npos,
                           std::string(value.begin(), value.end()));
    property.Save(store);
}

void Bindery::AddToSet(ObjectId object, std::string_view name, ObjectId member) {
    Property set = GetProperty(object, name, Use::kWrite);
    Require(set.kind == PropertyKind::kSet, kErrNotSetProperty);
    Require(Knows(member), kErrNoSuchObject);
    Require(std::ranges::count(MembersOf(set.value), member) == 0, kErrMemberExists);

    // Appends the ID in the machine's own byte order, as MembersOf reads it back.
    set.value.append(reinterpret_cast<const char*>(&member), sizeof member);
    set.Save(store);
}

}  // namespace network
