/*
 * Works out what a user may do with an entry from the trustee assignments on the path to it, and
 * reads and changes those assignments. EffectiveRights is the base: HasRights, RequireRights,
 * Supervises and IsVisible all judge by its result for the session's user. Nothing is cached, so a
 * changed assignment or mask counts from the next call, at the price of queries for the whole path
 * each time. The functions that change trustees check the caller's own rights first.
 */
#include "network/volumes/file_rights.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace network {
namespace {

const Tables kTables(R"(
    CREATE TABLE file_trustees (
        file INTEGER NOT NULL REFERENCES files ON DELETE CASCADE,
        object INTEGER NOT NULL,
        rights INTEGER NOT NULL,
        PRIMARY KEY (file, object)
    ) WITHOUT ROWID;
    CREATE INDEX file_trustees_by_object ON file_trustees (object, file);
)");

constexpr FileRights kRightsToReadOnlyVolume = kFileRightRead | kFileRightOpen | kFileRightFileScan;

bool HasOldRights(const VolumeSession& session) {
    return session.volume.serverType == kServerType2x;
}

FileRights AllRights(const VolumeSession& session) {
    return HasOldRights(session) ? kAllOldFileRights : kAllFileRights;
}

std::optional<FileRights> AssignedRights(const VolumeSession& session, const Node& node,
                                         ObjectId object) {
    return session.store.SelectOne<FileRights>(
        "SELECT rights FROM file_trustees WHERE file = ? AND object = ?", node.Id(), object);
}

// Walks the path with one running set of rights per identity, and relies on Lineage going from the
// root down to the node itself. Say an identity is assigned Read and Write on a directory: a mask
// of Read on the next step leaves it Read, and an assignment of Write further down leaves it Write
// alone.
FileRights RightsFromTrustees(const VolumeSession& session, const FileUser& user,
                              const Node& node) {
    const bool old = HasOldRights(session);
    std::vector<FileRights> held(user.identities.size());
    for (const Node& step : Lineage(session, node)) {
        // Asked once per step, which spares a query for each identity where the step has no
        // trustees.
        const bool hasTrustees =
            session.store.Exists("SELECT 1 FROM file_trustees WHERE file = ?", step.Id());
        for (std::size_t each = 0; each < held.size(); ++each) {
            // The mask comes before the assignment, so it filters what is inherited but not what
            // is assigned on the same step.
            if (!old) held[each] &= step.inheritedRightsMask;
            if (!hasTrustees) continue;
            held[each] = AssignedRights(session, step, user.identities[each]).value_or(held[each]);
            // Returning here keeps masks and assignments further down from reducing the Supervisor
            // right.
            if (held[each] & kFileRightSupervisor) return kAllFileRights;
        }
    }
    const FileRights sum = std::accumulate(held.begin(), held.end(), FileRights{}, std::bit_or<>());
    if (!old) return sum;
    // The old mask was not applied on the way down. It limits the sum once, and a file is limited
    // by the mask of its parent directory.
    return sum & (node.IsDirectory() ? node : GetNode(session, node.parent)).inheritedRightsMask;
}

std::optional<Assignment> FindAssignment(const VolumeSession& session, ObjectId object,
                                         EntryNumber after) {
    // SQLite keeps the order of a CROSS JOIN, so the trustees are read first, through the index by
    // object and file, and the search can stop at the first match. Erased files that can still be
    // salvaged are passed over.
    Query row = session.store.Select(
        "SELECT file, rights FROM file_trustees CROSS JOIN files ON files.id = file"
        " WHERE object = ? AND file > ? AND volume = ? AND deleted_at = 0 ORDER BY file LIMIT 1",
        object, after == kScanStart ? 0 : after, session.volume.id);
    if (!row.Next()) return std::nullopt;
    return Assignment{GetNode(session, row.Get<EntryNumber>(0)), row.Get<FileRights>(1)};
}

// Goes through the object's assignments on the volume and looks for the directory on the path to
// each, rather than searching the tree below it. An assignment of no rights does not count.
bool HasAssignmentBelow(const VolumeSession& session, ObjectId object, const Node& directory) {
    for (auto found = FindAssignment(session, object, kScanStart); found;
         found = FindAssignment(session, object, found->node.Id())) {
        const std::vector<Node> lineage = Lineage(session, found->node);
        const bool below = std::ranges::find(lineage, directory.Id(), &Node::Id) != lineage.end();
        if (below && found->rights != 0) return true;
    }
    return false;
}

/// Nobody hands out, or takes away, the Supervisor right without having it.
void RequireControl(const VolumeSession& session, const Node& node, FileRights touched) {
    RequireRights(session, node, kFileRightAccessControl | (touched & kFileRightSupervisor),
                  kErrNotFound);
}

}  // namespace

FileRights EffectiveRights(const VolumeSession& session, const FileUser& user, const Node& node) {
    const FileRights rights =
        user.isSupervisor ? AllRights(session) : RightsFromTrustees(session, user, node);
    // The read-only limit holds for supervisors too; only the system user is exempt.
    const bool readOnly = (session.volume.features & kVolumeReadOnly) && !user.IsSystem();
    return readOnly ? rights & kRightsToReadOnlyVolume : rights;
}

bool HasRights(const VolumeSession& session, const Node& node, FileRights rights) {
    return (EffectiveRights(session, session.user, node) & rights) == rights;
}

void RequireRights(const VolumeSession& session, const Node& node, FileRights rights, int code) {
    Require(HasRights(session, node, rights), code);
}

bool Supervises(const VolumeSession& session, const Node& node) {
    // On the oldest servers an assignment of all rights does not make a supervisor.
    if (HasOldRights(session) && !session.user.isSupervisor) return false;
    return HasRights(session, node, AllRights(session));
}

bool IsVisible(const VolumeSession& session, const Node& node) {
    const FileRights rights = EffectiveRights(session, session.user, node);
    if (!node.IsDirectory()) return rights & kFileRightFileScan;
    // The search below the directory is the costly part, so it comes last and runs only when the
    // user has no rights to a directory other than the root.
    return rights != 0 || node.IsRoot() ||
           std::ranges::any_of(session.user.identities, [&](ObjectId identity) {
               return HasAssignmentBelow(session, identity, node);
           });
}

std::vector<FileTrustee> Trustees(const VolumeSession& session, const Node& node, ObjectId after,
                                  std::size_t count) {
    Require(IsVisible(session, node) || HasRights(session, node, kFileRightAccessControl),
            kErrNoObjectReadRights);
    std::vector<FileTrustee> trustees;
    for (Query row = session.store.Select("SELECT object, rights FROM file_trustees"
                                          " WHERE file = ? AND object > ? ORDER BY object LIMIT ?",
                                          node.Id(), after, count);
         row.Next();) {
        trustees.push_back({row.Get<ObjectId>(0), row.Get<FileRights>(1)});
    }
    return trustees;
}

// A trustee with no rights left still keeps its row, because an assignment of nothing blocks what
// would otherwise be inherited. RemoveTrustee is what lets inheritance through again.
void SetTrustee(const VolumeSession& session, const Node& node, FileTrustee trustee) {
    const FileRights rights = trustee.rights & AllRights(session);
    const FileRights before = AssignedRights(session, node, trustee.objectID).value_or(0);
    // The exclusive or leaves the rights that change. Going from Supervisor and Read to Read
    // touches Supervisor and so needs it; going from Read to Write does not.
    RequireControl(session, node, rights ^ before);
    session.store.Execute("INSERT OR REPLACE INTO file_trustees VALUES (?, ?, ?)", node.Id(),
                          trustee.objectID, rights);
}

void RemoveTrustee(const VolumeSession& session, const Node& node, ObjectId object) {
    const std::optional<FileRights> rights = AssignedRights(session, node, object);
    // Control is checked before existence, so a caller without it cannot learn whether the object
    // is a trustee.
    RequireControl(session, node, rights.value_or(0));
    Require(rights.has_value(), kErrNoSuchTrustee);
    session.store.Execute("DELETE FROM file_trustees WHERE file = ? AND object = ?", node.Id(),
                          object);
}

// Inserts without replacing, so it fails if `to` already has one of these trustees.
void CopyTrustees(const VolumeSession& session, const Node& from, const Node& to) {
    session.store.Execute(
        "INSERT INTO file_trustees SELECT ?, object, rights FROM file_trustees WHERE file = ?",
        to.Id(), from.Id());
}

std::optional<Assignment> NextAssignment(const VolumeSession& session, ObjectId object,
                                         EntryNumber after) {
    const FileUser& user = session.user;
    // Users may ask about their own identities; asking about others takes a supervisor, of the
    // server or of the volume's root.
    Require(user.isSupervisor || std::ranges::count(user.identities, object) > 0 ||
                Supervises(session, GetNode(session, session.volume.root)),
            kErrNoObjectReadRights);
    return FindAssignment(session, object, after);
}

}  // namespace network
