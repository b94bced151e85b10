#pragma once

// Trustees, and the rights that follow from them.

#include "network/volumes/node.h"

namespace network {

/// Each of the user's identities inherits its rights through the filters, until an assignment of
/// its own replaces them; the user has the sum. Nothing takes the Supervisor right away. On the
/// oldest servers an entry's mask is instead a limit on all rights to that entry alone.
QX_API FileRights EffectiveRights(const VolumeSession& session, const FileUser& user,
                                  const Node& node);
/// Whether the session's user has all of these rights.
bool HasRights(const VolumeSession& session, const Node& node, FileRights rights);
QX_API void RequireRights(const VolumeSession& session, const Node& node, FileRights rights,
                          int code);
/// Whether the user has every right that the server knows, by an assignment or as its supervisor.
bool Supervises(const VolumeSession& session, const Node& node);
/// A file shows with the File Scan right; a directory with any right to it or to something below.
QX_API bool IsVisible(const VolumeSession& session, const Node& node);

/// Up to `count` of them, with IDs above `after`, in that order.
QX_API std::vector<FileTrustee> Trustees(const VolumeSession& session, const Node& node,
                                         ObjectId after, std::size_t count);
QX_API void SetTrustee(const VolumeSession& session, const Node& node, FileTrustee trustee);
QX_API void RemoveTrustee(const VolumeSession& session, const Node& node, ObjectId object);
void CopyTrustees(const VolumeSession& session, const Node& from, const Node& to);

struct Assignment {
    Node node;
    FileRights rights = 0;
};

/// The volume's first entry after `after` of which the object is a trustee.
QX_API std::optional<Assignment> NextAssignment(const VolumeSession& session, ObjectId object,
                                                EntryNumber after);

}  // namespace network
