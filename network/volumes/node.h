#pragma once

// The stored files and directories, and their names. Nothing here asks for a right.

#include <ctime>
#include <map>

#include "network/volumes/volume_session.h"

namespace network {

inline constexpr EntryNumber kNoParent = 0;

enum class NodeKind { kFile = 0, kDirectory = 1, kDeletedFile = 2 };

struct Node : QXENTRY_INFO {
    EntryNumber parent = kNoParent;
    std::uint32_t resourceSize = 0;
    /// Of the compressed image, if there is one.
    std::uint32_t imageSize = 0;
    /// The space that a file takes.
    std::uint32_t units = 0;
    FinderInfo finderInfo{};
    /// 0 unless it is a deleted file.
    std::time_t deletedAt = 0;
    ObjectId deletorID = 0;

    EntryNumber Id() const { return sequence; }
    bool IsRoot() const { return parent == kNoParent; }
    NodeKind Kind() const {
        if (deletedAt != 0) return NodeKind::kDeletedFile;
        return IsDirectory() ? NodeKind::kDirectory : NodeKind::kFile;
    }
};

using EntryNames = std::map<NameSpace, std::string>;

QX_API PackedDateTime PackedNow();

/// The columns of the files table that an entry's record holds, from its name space to its size.
inline constexpr std::string_view kEntryColumns =
    "creator_space, name, attributes, created, owner, archived, archiver, modified, modifier,"
    " accessed, rights_mask, space_limit, size";
/// Takes them from the row of a statement that selects them second to fourteenth.
QX_API void ReadEntry(const Query& row, QXENTRY_INFO& entry);

/// Deleted files are found too.
QX_API std::optional<Node> FindNode(const VolumeSession& session, EntryNumber id);
/// Refuses with `code` unless the entry is there and not deleted.
QX_API Node GetNode(const VolumeSession& session, EntryNumber id, int code = kErrNotFound);
QX_API std::optional<Node> FindChild(const VolumeSession& session, EntryNumber directory,
                                     NameSpace space, std::string_view name);
/// The directory's first entry of that kind after the number `after`, which may be kScanStart.
QX_API std::optional<Node> NextChild(const VolumeSession& session, EntryNumber directory,
                                     NodeKind kind, EntryNumber after = kScanStart);
/// The directory's entries of that kind after `after`, in order, up to `count` of them: what as
/// many calls of NextChild would give.
QX_API std::vector<Node> NextChildren(const VolumeSession& session, EntryNumber directory,
                                      NodeKind kind, EntryNumber after, std::size_t count);
/// The root, each directory on the way, and the entry itself.
std::vector<Node> Lineage(const VolumeSession& session, const Node& node);
/// "VOLUME:DIR\NAME".
QX_API std::string PathOf(const VolumeSession& session, const Node& node);

/// A new entry of the session's user, still without names: its row may be given its DOS name,
/// which SetName then finds there.
Node InsertNode(const VolumeSession& session, EntryNumber parent, NameSpace creator,
                std::uint32_t attributes, std::string_view dosName = {});
/// Whether a save may move the entry to another directory or make it another kind, or leaves both
/// as its row has them, as a change of what a file holds does.
enum class NodePlace : std::uint8_t { kMayChange, kAsStored };
QX_API void SaveNode(const VolumeSession& session, const Node& node,
                     NodePlace place = NodePlace::kMayChange);
/// Removes it for good, with all that belongs to it.
void DeleteNode(const VolumeSession& session, const Node& node);

QX_API void RequireNameSpace(const VolumeSession& session, NameSpace space);
QX_API std::string NameIn(const VolumeSession& session, const Node& node, NameSpace space);
EntryNames NamesOf(const VolumeSession& session, const Node& node);
/// Whether another entry of the node's directory has that name.
bool IsNameTaken(const VolumeSession& session, const Node& node, NameSpace space,
                 std::string_view name);
/// The name must be valid and free.
void SetName(const VolumeSession& session, Node& node, NameSpace space, std::string_view name);
/// The same, and gives the entry a free name like it in each other name space.
void SetAllNames(const VolumeSession& session, Node& node, NameSpace space, std::string_view name);
/// Files the names under the node's parent as it now stands.
void MoveNames(const VolumeSession& session, const Node& node);
/// Lets other entries take the names, which the node still remembers.
void ReleaseNames(const VolumeSession& session, const Node& node);

}  // namespace network
