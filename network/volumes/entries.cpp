/*
 * Finds, creates, replaces, changes, moves and deletes the entries of a directory. The searches
 * walk children in order of ID, so the last ID seen is all a scan needs to go on. The operations
 * that change entries make their checks of kind, name, rights, flags and open files before they
 * touch a node. They then work on a copy of the node, and the order of the steps matters where
 * names, trustees or space pass from one place to another.
 */
#include "network/volumes/entries.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "network/volumes/compression.h"
#include "network/volumes/contents.h"
#include "network/volumes/entry_name.h"
#include "network/volumes/file_lock.h"
#include "network/volumes/file_rights.h"
#include "network/volumes/salvage.h"
#include "network/volumes/space.h"

namespace network {
namespace {

constexpr std::uint32_t kNotReplaceable = kFileAttrReadOnly | kFileAttrDeleteInhibit;
// A transactional file can still be replaced through CreateOrReplaceFile, but EraseFile refuses
// it.
constexpr std::uint32_t kNotErasable = kNotReplaceable | kFileAttrTransactional;

std::optional<Node> NextOfKind(const VolumeSession& session, EntryNumber directory,
                               SearchAttributes attributes, EntryNumber after) {
    if (!(attributes & kSearchBothKinds)) {
        const bool directories = attributes & kSearchDirectories;
        return NextChild(session, directory, directories ? NodeKind::kDirectory : NodeKind::kFile,
                         after);
    }
    auto file = NextChild(session, directory, NodeKind::kFile, after);
    auto subdirectory = NextChild(session, directory, NodeKind::kDirectory, after);
    // Merges the two kinds into one order by taking the lower ID. With file 12 and directory 9
    // ahead, 9 comes first, and the call after 9 yields 12. If there is no file, the answer is the
    // subdirectory or nothing.
    return !file || (subdirectory && subdirectory->Id() < file->Id()) ? subdirectory : file;
}

std::uint32_t WritableAttributes(std::uint32_t attributes) {
    return attributes & ~kFileAttrKeptByServer;
}

// Works on its own copy of the node, so the caller can compare old and new before anything is
// saved. Fields whose bit is not in `mask` stay as they were.
Node WithChanges(const VolumeSession& session, Node node, std::uint32_t mask,
                 const QXENTRY_INFO& values) {
    const auto take = [mask](std::uint32_t bit, auto& field, auto value) {
        if (mask & bit) field = value;
    };
    // Bits under kFileAttrKeptByServer come from the node and the others from the caller, who can
    // thus neither set nor clear the kept ones.
    take(kChangeAttributes, node.attributes,
         (node.attributes & kFileAttrKeptByServer) | WritableAttributes(values.attributes));
    take(kChangeCreationDate, node.created.date, values.created.date);
    take(kChangeCreationTime, node.created.time, values.created.time);
    take(kChangeOwner, node.ownerID, values.ownerID);
    take(kChangeArchivedDate, node.archived.date, values.archived.date);
    take(kChangeArchivedTime, node.archived.time, values.archived.time);
    take(kChangeArchiver, node.archiverID, values.archiverID);
    take(kChangeModifyDate, node.modified.date, values.modified.date);
    take(kChangeModifyTime, node.modified.time, values.modified.time);
    take(kChangeModifier, node.modifierID, values.modifierID);
    take(kChangeLastAccessDate, node.lastAccessDate, values.lastAccessDate);
    if (node.IsDirectory()) take(kChangeMaximumSpace, node.maximumSpace, values.maximumSpace);

    // Except on a 2.x volume, the supervisor right is put into the new mask even if the caller
    // left it out, so that a mask can't filter it.
    const FileRights unfiltered =
        session.volume.serverType == kServerType2x ? 0 : kFileRightSupervisor;
    take(kChangeInheritedRights, node.inheritedRightsMask,
         static_cast<FileRights>((values.inheritedRightsMask & kAllOldFileRights) | unfiltered));
    return node;
}

// Each exchange puts the old value back into the copy `after` once its own right is dealt with.
// What still differs at the end calls for the modify right. Someone who changes only the owner
// therefore needs to supervise the entry, but isn't asked for kFileRightModify.
void RequireRightsToChange(const VolumeSession& session, const Node& before, QXENTRY_INFO after) {
    if (std::exchange(after.ownerID, before.ownerID) != before.ownerID) {
        Require(Supervises(session, before), kErrNoModifyRights);
    }
    if (std::exchange(after.inheritedRightsMask, before.inheritedRightsMask) !=
        before.inheritedRightsMask) {
        RequireRights(session, before, kFileRightAccessControl, kErrNoModifyRights);
    }
    // Control of the directory itself is not enough, or a user could lift their home's limit.
    if (std::exchange(after.maximumSpace, before.maximumSpace) != before.maximumSpace &&
        !Supervises(session, before)) {
        // The exchange stands first in the condition so that the field is put back for supervisors
        // too. The root has no directory above it, so its own rights count.
        RequireRights(session, before.IsRoot() ? before : GetNode(session, before.parent),
                      kFileRightAccessControl, kErrNoModifyRights);
    }
    if (after != before) RequireRights(session, before, kFileRightModify, kErrNoModifyRights);
}

// Doesn't look whether the name is taken; that is left to the callers.
void RequireCreatable(const VolumeSession& session, const Node& directory, NameSpace space,
                      std::string_view name) {
    Require(directory.IsDirectory(), kErrInvalidPath);
    RequireValidName(session, space, name);
    RequireRights(session, directory, kFileRightCreate, kErrNoCreateRights);
}

/// Once the name is known to be free.
Node MakeEntry(const VolumeSession& session, const Node& directory, NameSpace space,
               std::string_view name, std::uint32_t attributes) {
    RequireFreeEntry(session);
    // Added after WritableAttributes has done its stripping, so the kind stays whatever that
    // removes. New files start out as needing archiving, directories don't.
    const std::uint32_t kind =
        attributes & kFileAttrDirectory ? kFileAttrDirectory : kFileAttrNeedsArchiving;
    const std::string dosName = space == NameSpace::kDos ? StoredName(space, name) : "";
    Node node =
        InsertNode(session, directory.Id(), space, WritableAttributes(attributes) | kind, dosName);
    SetAllNames(session, node, space, name);
    return node;
}

}  // namespace

// A node that is hidden or system fits only if the search asks for that bit, and one that is both
// needs both. Asking for hidden entries doesn't shut out plain ones.
bool Fits(const Node& node, SearchAttributes attributes) {
    const bool kindFits = (attributes & kSearchBothKinds) ||
                          node.IsDirectory() == !!(attributes & kSearchDirectories);
    return kindFits && !(node.attributes & kSearchHiddenAndSystem & ~attributes);
}

std::optional<Node> Search(const VolumeSession& session, EntryNumber directory,
                           SearchAttributes attributes, std::string_view pattern,
                           EntryNumber after) {
    const auto shows = [&](const Node& node) {
        return Fits(node, attributes) && IsVisible(session, node);
    };
    if (!HasWildcards(pattern)) {
        auto node = FindChild(session, directory, NameSpace::kDos, pattern);
        // A plain name has one match at most, so a scan that goes on after that match's ID must
        // come back empty instead of finding it again.
        const bool ahead = node && (after == kScanStart || node->Id() > after);
        return ahead && shows(*node) ? node : std::nullopt;
    }
    const std::string key = NameKey(NameSpace::kDos, pattern);
    while (std::optional<Node> node = NextOfKind(session, directory, attributes, after)) {
        if (FitsDosPattern(key, node->name) && shows(*node)) return node;
        // Steps past a node that didn't match or may not be shown; without it the loop would fetch
        // the same node forever.
        after = node->Id();
    }
    return std::nullopt;
}

// Gives what repeated calls of Search would, but reads up to `count` children of each kind at a
// time and merges them by ID. A `count` of zero gives an empty result for a wildcard pattern.
std::vector<Node> SearchAhead(const VolumeSession& session, EntryNumber directory,
                              SearchAttributes attributes, std::string_view pattern,
                              EntryNumber after, std::size_t count) {
    if (!HasWildcards(pattern)) {
        std::optional<Node> node = Search(session, directory, attributes, pattern, after);
        return node ? std::vector{std::move(*node)} : std::vector<Node>();
    }
    std::vector<NodeKind> kinds{NodeKind::kDirectory, NodeKind::kFile};
    if (!(attributes & kSearchBothKinds)) {
        kinds = {attributes & kSearchDirectories ? NodeKind::kDirectory : NodeKind::kFile};
    }
    const std::string key = NameKey(NameSpace::kDos, pattern);
    std::vector<Node> found;
    for (bool more = true; more && found.size() < count;) {
        // Up to `read`, every entry of the directory is among the candidates.
        std::vector<Node> candidates;
        // Stays at the maximum when no batch was full, which means that all remaining children are
        // among the candidates.
        EntryNumber read = std::numeric_limits<EntryNumber>::max();
        more = false;
        for (const NodeKind kind : kinds) {
            std::vector<Node> some = NextChildren(session, directory, kind, after, count);
            // A full batch may have more behind it, so its kind is known only up to its last ID,
            // and the smaller of these limits holds for both. With `count` 2, directories 3 and 9
            // and files 4 and 20 give a limit of 9. File 20 has to wait for the next round, as a
            // directory 12 might come before it.
            if (some.size() == count) {
                read = std::min(read, some.back().Id());
                more = true;
            }
            std::ranges::move(some, std::back_inserter(candidates));
        }
        std::ranges::sort(candidates, {}, &Node::Id);
        for (Node& node : candidates) {
            if (node.Id() > read || found.size() == count) break;
            if (FitsDosPattern(key, node.name) && Fits(node, attributes) &&
                IsVisible(session, node)) {
                found.push_back(std::move(node));
            }
        }
        // Candidates beyond `read` were not looked at and are read again. If the inner loop
        // stopped because `found` is full, the outer one ends as well.
        after = read;
    }
    return found;
}

void RequireValidName(const VolumeSession& session, NameSpace space, std::string_view name) {
    RequireNameSpace(session, space);
    Require(!HasWildcards(name), kErrWildcardInName);
    Require(IsValidName(space, name), kErrInvalidFileName);
}

// An existing entry of either kind under that name, in that name space, makes this refuse.
Node CreateEntry(const VolumeSession& session, const Node& directory, NameSpace space,
                 std::string_view name, std::uint32_t attributes) {
    RequireCreatable(session, directory, space, name);
    Require(!FindChild(session, directory.Id(), space, name), kErrNotFound);
    return MakeEntry(session, directory, space, name, attributes);
}

// Leaves out the lookup that CreateEntry makes, so the caller must already know that the name is
// free.
Node CreateFreeEntry(const VolumeSession& session, const Node& directory, NameSpace space,
                     std::string_view name, std::uint32_t attributes) {
    RequireCreatable(session, directory, space, name);
    return MakeEntry(session, directory, space, name, attributes);
}

Node CreateOrReplaceFile(const VolumeSession& session, const Node& directory, NameSpace space,
                         std::string_view name, std::uint32_t attributes) {
    return CreateOrReplaceFile(session, directory, space, name,
                               FindChild(session, directory.Id(), space, name), attributes);
}

// `old` has to be what the directory holds under `name` now. Replacing asks for the write right on
// the old file, not for the create right on the directory, which only a new file needs.
Node CreateOrReplaceFile(const VolumeSession& session, const Node& directory, NameSpace space,
                         std::string_view name, const std::optional<Node>& old,
                         std::uint32_t attributes) {
    if (!old) return CreateEntry(session, directory, space, name, WritableAttributes(attributes));

    Require(!old->IsDirectory(), kErrNotFound);
    RequireRights(session, *old, kFileRightWrite, kErrNoWriteRights);
    Require(!(old->attributes & kNotReplaceable), kErrAllReadOnly);
    Require(!FileLock::IsOpen(session.store, old->Id()), kErrFileInUse);

    // Collected while the old file still has them. The new file keeps its names in the other name
    // spaces and takes the caller's spelling in this one.
    EntryNames names = NamesOf(session, *old);
    names[space] = name;
    Node file = InsertNode(session, directory.Id(), space,
                           WritableAttributes(attributes) | kFileAttrNeedsArchiving);
    file.inheritedRightsMask = old->inheritedRightsMask;
    // Has to come before Discard, while the old file is still in place to copy from.
    CopyTrustees(session, *old, file);
    Discard(session, *old);
    // The names are set only now, so that the old and the new file don't both claim them in one
    // directory.
    for (const auto& [each, text] : names) SetName(session, file, each, text);
    SaveNode(session, file);
    return file;
}

void EraseFile(const VolumeSession& session, const Node& file) {
    Require(!file.IsDirectory(), kErrNotFound);
    RequireRights(session, file, kFileRightErase, kErrNoDeleteRights);
    Require(!(file.attributes & kNotErasable), kErrAllReadOnly);
    Require(!FileLock::IsOpen(session.store, file.Id()), kErrAllFilesInUse);
    Discard(session, file);
}

void DeleteDirectory(const VolumeSession& session, const Node& directory) {
    Require(directory.IsDirectory(), kErrInvalidPath);
    RequireRights(session, directory, kFileRightErase, kErrNoDeleteRights);
    // The root and the volume's directory of deleted files stay, whatever rights the user has.
    Require(!directory.IsRoot() && directory.Id() != session.volume.deletedFilesDirectory &&
                !(directory.attributes & kFileAttrDeleteInhibit),
            kErrNoDeleteRights);
    // Asks NextOfKind and not Search, so entries that are hidden, or that this user can't see,
    // also count as content.
    Require(!NextOfKind(session, directory.Id(), kSearchBothKinds, kScanStart),
            kErrDirectoryNotEmpty);
    // Called while the directory's node still exists; DeleteNode comes last.
    ShelterDeletedFiles(session, directory);
    DeleteNode(session, directory);
}

void RenameEntry(const VolumeSession& session, Node node, NameSpace space, std::string_view name,
                 Renaming renaming) {
    // Whatever a name space lets its names hold, a new name is one name and not a path.
    Require(name.find_first_of("\\/") == std::string_view::npos, kErrInvalidFileName);
    RequireValidName(session, space, name);
    Require(!node.IsRoot(), kErrInvalidFileName);
    RequireRights(session, node, kFileRightModify, kErrNoRenameRights);
    Require(!(node.attributes & kFileAttrRenameInhibit) &&
                node.Id() != session.volume.deletedFilesDirectory,
            kErrAllReadOnly);
    Require(!FileLock::IsOpen(session.store, node.Id()), kErrAllFilesInUse);
    Require(!IsNameTaken(session, node, space, name), kErrAllNamesExist);

    // With kThisName the other name spaces keep their names and the node keeps its own name space.
    // Otherwise all names are made anew from this one, and `space` becomes the node's name space.
    if (renaming == Renaming::kThisName) return SetName(session, node, space, name);
    SetAllNames(session, node, space, name);
    node.nameSpace = space;
    SaveNode(session, node);
}

void MoveEntry(const VolumeSession& session, Node node, const Node& directory) {
    Require(directory.IsDirectory(), kErrInvalidPath);
    Require(!node.IsRoot(), kErrInvalidFileName);
    // Walks up from the target, because a directory moved beneath itself would form a loop cut off
    // from the root.
    for (const Node& above : Lineage(session, directory)) {
        Require(above.Id() != node.Id(), kErrInvalidPath);
    }
    // A move to where the entry already is succeeds without asking for rights or looking at flags
    // and locks.
    if (directory.Id() == node.parent) return;
    RequireRights(session, node, kFileRightModify, kErrNoRenameRights);
    RequireRights(session, directory, kFileRightCreate, kErrNoCreateRights);
    Require(!(node.attributes & kFileAttrRenameInhibit) &&
                node.Id() != session.volume.deletedFilesDirectory,
            kErrAllReadOnly);
    Require(!FileLock::IsOpen(session.store, node.Id()), kErrAllFilesInUse);
    // The entry takes its names in all its name spaces along, and one that is free in the first
    // may be taken in another.
    for (const auto& [space, name] : NamesOf(session, node)) {
        Require(!FindChild(session, directory.Id(), space, name), kErrAllNamesExist);
    }

    // The node still names its old parent here, so both ends of the move are known. MoveNames
    // below gets it with the new parent, after the save.
    MoveSpace(session, node, directory);
    node.parent = directory.Id();
    SaveNode(session, node);
    MoveNames(session, node);
}

void ModifyEntry(const VolumeSession& session, const Node& node, std::uint32_t mask,
                 const QXENTRY_INFO& values) {
    Node changed = WithChanges(session, node, mask, values);
    RequireRightsToChange(session, node, changed);
    // The new owner takes over the units the entry already holds, so their allowance must have
    // room for them before the change is saved.
    if (changed.ownerID != node.ownerID) RequireAllowance(session, changed.ownerID, node.units);
    SaveNode(session, changed);

    // Only attributes can ask for compression here. If they changed, the file may be compressed at
    // once, which alters its flags and imageSize, so its space is booked afresh and the node saved
    // a second time. A directory passes through CompressIfFlagged untouched.
    if (changed.attributes == node.attributes) return;
    CompressIfFlagged(session, changed);
    SaveWithSpace(session, changed);
}

}  // namespace network
