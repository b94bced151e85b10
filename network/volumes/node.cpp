#include "network/volumes/node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "network/store/kept_answers.h"
#include "network/volumes/entry_name.h"
#include "network/volumes/entry_numbers.h"
#include "platform/system/text.h"

namespace network {
namespace {

// Each owner's totals are kept as entries are made, changed and removed, so that no call has to add
// a volume's files up: InsertNode counts a new entry, and the triggers the others.
const Tables kTables(R"(
    CREATE TABLE files (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        volume INTEGER NOT NULL REFERENCES volumes,
        parent INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        creator_space INTEGER NOT NULL,
        name TEXT NOT NULL DEFAULT '',
        attributes INTEGER NOT NULL,
        created INTEGER NOT NULL,
        owner INTEGER NOT NULL,
        archived INTEGER NOT NULL DEFAULT 0,
        archiver INTEGER NOT NULL DEFAULT 0,
        modified INTEGER NOT NULL,
        modifier INTEGER NOT NULL,
        accessed INTEGER NOT NULL,
        rights_mask INTEGER NOT NULL,
        space_limit INTEGER NOT NULL DEFAULT 0,
        size INTEGER NOT NULL DEFAULT 0,
        resource_size INTEGER NOT NULL DEFAULT 0,
        image_size INTEGER NOT NULL DEFAULT 0,
        units INTEGER NOT NULL DEFAULT 0,
        finder_info BLOB NOT NULL DEFAULT x'',
        deleted_at INTEGER NOT NULL DEFAULT 0,
        deletor INTEGER NOT NULL DEFAULT 0,
        saves INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX files_by_parent ON files (parent, kind);
    CREATE INDEX deleted_files ON files (volume, deleted_at) WHERE kind = 2;

    CREATE TABLE file_names (
        file INTEGER NOT NULL REFERENCES files ON DELETE CASCADE,
        name_space INTEGER NOT NULL,
        directory INTEGER,
        name TEXT NOT NULL,
        key TEXT NOT NULL,
        PRIMARY KEY (file, name_space),
        UNIQUE (directory, name_space, key)
    ) WITHOUT ROWID;

    CREATE TABLE volume_usage (
        volume INTEGER NOT NULL REFERENCES volumes,
        kind INTEGER NOT NULL,
        owner INTEGER NOT NULL,
        entries INTEGER NOT NULL,
        units INTEGER NOT NULL,
        PRIMARY KEY (volume, kind, owner)
    ) WITHOUT ROWID;
    CREATE TRIGGER count_removed_file AFTER DELETE ON files BEGIN
        UPDATE volume_usage SET entries = entries - 1, units = units - old.units
            WHERE volume = old.volume AND kind = old.kind AND owner = old.owner;
    END;
)");

// An entry that keeps its kind and owner, as a file does whose writing ends, moves only its units,
// in the row that it counts in: one statement, where the entry's move between two rows takes two.
const Tables kChangedUsageTables(R"(
    CREATE TRIGGER IF NOT EXISTS count_changed_usage AFTER UPDATE OF kind, owner, units ON files
    WHEN (old.kind, old.owner, old.units) != (new.kind, new.owner, new.units) BEGIN
        UPDATE volume_usage SET
            entries = entries - ((old.kind, old.owner) != (new.kind, new.owner)),
            units = units - old.units
                + iif((old.kind, old.owner) = (new.kind, new.owner), new.units, 0)
            WHERE volume = old.volume AND kind = old.kind AND owner = old.owner;
        INSERT INTO volume_usage SELECT new.volume, new.kind, new.owner, 1, new.units
            WHERE (old.kind, old.owner) != (new.kind, new.owner)
            ON CONFLICT DO UPDATE SET entries = entries + 1, units = units + new.units;
    END;
)",
                                 9,
                                 {.carryOver = "DROP TRIGGER IF EXISTS count_changed_file;"
                                               " DROP TRIGGER IF EXISTS count_new_file;"});

// A program of an earlier form counts a new entry in the volume's use by a trigger that has gone,
// and would go on making entries that nothing counts: the column of the name space that an entry
// was made in is renamed, so that its statement that makes one fails to prepare once the file is
// carried over, as every statement of its own on the entries' rows does. It costs no call anything.
const Tables kCreatorSpaceColumn("", 10,
                                 {.carryOver = "ALTER TABLE files"
                                               " RENAME COLUMN name_space TO creator_space;",
                                  // A write through it writes the file's own names, which the
                                  // file refuses as read-only, as it refuses any other write.
                                  .standIn = R"(
    CREATE TEMP VIEW files AS SELECT *, name_space AS creator_space FROM main.files;
    CREATE TEMP TRIGGER files_made INSTEAD OF INSERT ON files
        BEGIN DELETE FROM file_names WHERE 0; END;
    CREATE TEMP TRIGGER files_changed INSTEAD OF UPDATE ON files
        BEGIN DELETE FROM file_names WHERE 0; END;
    CREATE TEMP TRIGGER files_removed INSTEAD OF DELETE ON files
        BEGIN DELETE FROM file_names WHERE 0; END;
)"});

/// After so many tries, a derived name takes the entry's own number, which spares a long search.
constexpr std::uint32_t kSmallNumbers = 10;

/// The children last looked up by name, and whether each was there, for as long as nothing has been
/// written since, by this program or another: a file's copy asks for the same name as it lists its
/// directory, as it opens the file and as it makes it, and for each directory on its path at every
/// call.
/// Enough for the names of a few paths between two writes.
constexpr std::size_t kChildrenKept = 64;

/// By volume, directory, name space and the name's key.
struct ChildrenFound
    : KeptAnswers<ChildrenFound, std::tuple<std::int64_t, EntryNumber, NameSpace, std::string>,
                  std::optional<Node>, kChildrenKept> {};

std::uint32_t ToNumber(PackedDateTime stamp) {
    return std::uint32_t{stamp.date} << 16 | stamp.time;
}

PackedDateTime ToStamp(std::int64_t number) {
    return {static_cast<std::uint16_t>(number >> 16), static_cast<std::uint16_t>(number)};
}

std::optional<Node> FindNode(const VolumeSession& session, std::optional<EntryNumber> id) {
    return id ? network::FindNode(session, *id) : std::nullopt;
}

std::optional<EntryNumber> ChildId(const VolumeSession& session, EntryNumber directory,
                                   NameSpace space, std::string_view name) {
    return session.store.SelectOne<EntryNumber>(
        "SELECT file FROM file_names WHERE directory = ? AND name_space = ? AND key = ?", directory,
        space, NameKey(space, name));
}

std::string FreeNameLike(const VolumeSession& session, const Node& node, NameSpace space,
                         std::string_view name) {
    for (std::uint32_t tries = 0;; ++tries) {
        const std::uint32_t number = tries < kSmallNumbers ? tries : node.Id() + tries;
        std::string derived = DeriveName(space, name, number);
        if (!IsNameTaken(session, node, space, derived)) return derived;
    }
}

/// A node's columns, as ReadNode takes them.
std::string NodeColumns() {
    return "parent, " + std::string(kEntryColumns) +
           ", resource_size, image_size, units, finder_info, deleted_at, deletor";
}

/// Those columns, and after them the statement's others.
std::string NodeQuery(std::string_view rest) {
    return "SELECT " + NodeColumns() + std::string(rest);
}

Node ReadNode(const Query& row, EntryNumber id) {
    Node node;
    node.sequence = id;
    node.parent = row.Get<EntryNumber>(0);
    ReadEntry(row, node);
    node.resourceSize = row.Get<std::uint32_t>(14);
    node.imageSize = row.Get<std::uint32_t>(15);
    node.units = row.Get<std::uint32_t>(16);
    std::ranges::copy(row.Text(17).substr(0, node.finderInfo.size()), node.finderInfo.begin());
    node.deletedAt = row.Integer(18);
    node.deletorID = row.Get<ObjectId>(19);
    return node;
}

}  // namespace

void ReadEntry(const Query& row, QXENTRY_INFO& entry) {
    entry.nameSpace = row.Get<NameSpace>(1);
    entry.name = row.Text(2);
    entry.attributes = row.Get<std::uint32_t>(3);
    entry.created = ToStamp(row.Integer(4));
    entry.ownerID = row.Get<ObjectId>(5);
    entry.archived = ToStamp(row.Integer(6));
    entry.archiverID = row.Get<ObjectId>(7);
    entry.modified = ToStamp(row.Integer(8));
    entry.modifierID = row.Get<ObjectId>(9);
    entry.lastAccessDate = row.Get<std::uint16_t>(10);
    entry.inheritedRightsMask = row.Get<FileRights>(11);
    entry.maximumSpace = row.Get<std::uint32_t>(12);
    entry.size = row.Get<std::uint32_t>(13);
}

PackedDateTime PackedNow() {
    return PackDateTime(ToLocalTime(CurrentTime()));
}

std::optional<Node> FindNode(const VolumeSession& session, EntryNumber id) {
    static const std::string kSql = NodeQuery(" FROM files WHERE id = ? AND volume = ?");
    Query row = session.store.Select(kSql, id, session.volume.id);
    if (!row.Next()) return std::nullopt;
    return ReadNode(row, id);
}

Node GetNode(const VolumeSession& session, EntryNumber id, int code) {
    std::optional<Node> node = FindNode(session, id);
    Require(node && node->Kind() != NodeKind::kDeletedFile, code);
    return std::move(*node);
}

std::optional<Node> FindChild(const VolumeSession& session, EntryNumber directory, NameSpace space,
                              std::string_view name) {
    const std::string key = NameKey(space, name);
    return ChildrenFound::Find(session.store, {session.volume.id, directory, space, key}, [&] {
        // One statement, since each step of every path comes this way.
        static const std::string kSql = NodeQuery(
            ", id FROM files WHERE id = (SELECT file FROM file_names"
            " WHERE directory = ? AND name_space = ? AND key = ?) AND volume = ?");
        Query row = session.store.Select(kSql, directory, space, key, session.volume.id);
        std::optional<Node> child;
        if (row.Next()) child = ReadNode(row, row.Get<EntryNumber>(20));
        return child;
    });
}

std::optional<Node> NextChild(const VolumeSession& session, EntryNumber directory, NodeKind kind,
                              EntryNumber after) {
    return FindNode(session, session.store.SelectOne<EntryNumber>(
                                 "SELECT id FROM files WHERE parent = ? AND kind = ? AND id > ?"
                                 " ORDER BY id LIMIT 1",
                                 directory, kind, after == kScanStart ? 0 : after));
}

std::vector<Node> NextChildren(const VolumeSession& session, EntryNumber directory, NodeKind kind,
                               EntryNumber after, std::size_t count) {
    static const std::string kSql = NodeQuery(
        ", id FROM files WHERE parent = ? AND kind = ? AND id > ? AND volume = ?"
        " ORDER BY id LIMIT ?");
    std::vector<Node> children;
    for (Query row = session.store.Select(kSql, directory, kind, after == kScanStart ? 0 : after,
                                          session.volume.id, count);
         row.Next();) {
        children.push_back(ReadNode(row, row.Get<EntryNumber>(20)));
    }
    return children;
}

std::vector<Node> Lineage(const VolumeSession& session, const Node& node) {
    std::vector<Node> lineage{node};
    while (!lineage.back().IsRoot()) lineage.push_back(GetNode(session, lineage.back().parent));
    std::ranges::reverse(lineage);
    return lineage;
}

std::string PathOf(const VolumeSession& session, const Node& node) {
    std::string path;
    for (const Node& step : Lineage(session, node)) {
        if (!path.empty()) path += '\\';
        path += step.name;
    }
    return session.volume.name + ':' + path;
}

Node InsertNode(const VolumeSession& session, EntryNumber parent, NameSpace creator,
                std::uint32_t attributes, std::string_view dosName) {
    const bool old = session.volume.serverType == kServerType2x;
    const PackedDateTime now = PackedNow();
    // The other columns take their defaults, as a new Node has them. Given back by the insert, the
    // row would cost as much again as the insert itself.
    Node node;
    node.parent = parent;
    node.nameSpace = creator;
    node.name = dosName;
    node.attributes = attributes;
    node.created = node.modified = now;
    node.ownerID = node.modifierID = session.user.id;
    node.lastAccessDate = now.date;
    node.inheritedRightsMask = old ? kAllOldFileRights : kAllFileRights;
    node.sequence = session.store.Kept<EntryNumbers>().Next(session.store);
    session.store.Execute(
        "INSERT INTO files (id, volume, parent, kind, creator_space, attributes, created, owner,"
        " modified, modifier, accessed, rights_mask, name)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?7, ?8, ?9, ?10, ?11)",
        node.sequence, session.volume.id, parent, node.Kind(), creator, attributes, ToNumber(now),
        session.user.id, now.date, node.inheritedRightsMask, node.name);
    // Counted here rather than by a trigger, whose program costs a new entry as much again as
    // this statement: nothing else makes an entry.
    session.store.Execute(
        "INSERT INTO volume_usage VALUES (?, ?, ?, 1, 0)"
        " ON CONFLICT DO UPDATE SET entries = entries + 1",
        session.volume.id, node.Kind(), session.user.id);
    return node;
}

void SaveNode(const VolumeSession& session, const Node& node, NodePlace place) {
    const std::string finderInfo(node.finderInfo.begin(), node.finderInfo.end());
    // Setting a column of an index rewrites the entry's key even where it keeps its value, so the
    // place in its directory is set only when it moves: most saves leave it.
    if (place == NodePlace::kMayChange) {
        session.store.Execute(
            "UPDATE files SET parent = ?1, kind = ?2 WHERE id = ?3"
            " AND (parent != ?1 OR kind != ?2)",
            node.parent, node.Kind(), node.Id());
    }
    // Counting the saves makes each one a change, so that its commit always reaches the disk.
    session.store.Execute(
        "UPDATE files SET creator_space = ?, name = ?, attributes = ?,"
        " created = ?, owner = ?, archived = ?, archiver = ?, modified = ?, modifier = ?,"
        " accessed = ?, rights_mask = ?, space_limit = ?, size = ?, resource_size = ?,"
        " image_size = ?, units = ?, finder_info = ?, deleted_at = ?, deletor = ?,"
        " saves = saves + 1 WHERE id = ?",
        node.nameSpace, node.name, node.attributes, ToNumber(node.created), node.ownerID,
        ToNumber(node.archived), node.archiverID, ToNumber(node.modified), node.modifierID,
        node.lastAccessDate, node.inheritedRightsMask, node.maximumSpace, node.size,
        node.resourceSize, node.imageSize, node.units, Blob{finderInfo}, node.deletedAt,
        node.deletorID, node.Id());
}

void DeleteNode(const VolumeSession& session, const Node& node) {
    session.store.Execute("DELETE FROM files WHERE id = ?", node.Id());
}

void RequireNameSpace(const VolumeSession& session, NameSpace space) {
    Require(session.volume.Carries(space), kErrInvalidNameSpace);
}

std::string NameIn(const VolumeSession& session, const Node& node, NameSpace space) {
    RequireNameSpace(session, space);
    return NamesOf(session, node)[space];
}

EntryNames NamesOf(const VolumeSession& session, const Node& node) {
    EntryNames names;
    for (Query row = session.store.Select("SELECT name_space, name FROM file_names WHERE file = ?",
                                          node.Id());
         row.Next();) {
        names.emplace(row.Get<NameSpace>(0), row.Text(1));
    }
    return names;
}

bool IsNameTaken(const VolumeSession& session, const Node& node, NameSpace space,
                 std::string_view name) {
    return ChildId(session, node.parent, space, name).value_or(node.Id()) != node.Id();
}

void SetName(const VolumeSession& session, Node& node, NameSpace space, std::string_view name) {
    const std::string stored = StoredName(space, name);
    session.store.Execute(
        "INSERT INTO file_names VALUES (?1, ?2, ?3, ?4, ?5)"
        " ON CONFLICT (file, name_space) DO UPDATE SET directory = ?3, name = ?4, key = ?5",
        node.Id(), space, node.parent, stored, NameKey(space, stored));
    // The row keeps the DOS name too, unless it has it already, as a new one may.
    if (space != NameSpace::kDos || node.name == stored) return;
    node.name = stored;
    session.store.Execute("UPDATE files SET name = ? WHERE id = ?", stored, node.Id());
}

void SetAllNames(const VolumeSession& session, Node& node, NameSpace space, std::string_view name) {
    const std::string stored = StoredName(space, name);
    for (const NameSpace each : session.volume.NameSpaces()) {
        // The caller has found it free in its own name space, so where it is valid as it is
        // stored, FreeNameLike would give it back unchanged; only the names derived from it are
        // looked for.
        if (each == space && IsValidName(space, stored)) {
            SetName(session, node, each, stored);
            continue;
        }
        const bool lower = space == NameSpace::kDos && each == NameSpace::kNfs;
        SetName(session, node, each,
                FreeNameLike(session, node, each, lower ? ToLower(stored) : stored));
    }
}

void MoveNames(const VolumeSession& session, const Node& node) {
    session.store.Execute("UPDATE file_names SET directory = ? WHERE file = ?", node.parent,
                          node.Id());
}

void ReleaseNames(const VolumeSession& session, const Node& node) {
    session.store.Execute("UPDATE file_names SET directory = NULL WHERE file = ?", node.Id());
}

}  // namespace network
