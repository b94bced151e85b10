#pragma once

// Who has which rights to a file or directory. An entry that is missing gives kErrInvalidPath.

#include <vector>

#include "client/qxcalls/files/paths.h"

inline constexpr std::size_t kTrusteesPerScan = 20;

/// Gives the next trustees in the order of their IDs. `sequence` starts at 0. When there are no
/// more, the answer is kErrInvalidPath.
QX_API ServerResult QXIntScanForTrustees(ConnectionHandle connection, DirectoryHandle handle,
                                         std::string_view path, std::uint32_t& sequence,
                                         std::vector<FileTrustee>& trustees);
/// Replaces the rights of an object that is a trustee already. kErrNotFound (0x89FF) without Access
/// Control; only one who has the Supervisor right may grant it or take it away. kErrNoSuchObject.
QX_API ServerResult QXAddTrustee(ConnectionHandle connection, DirectoryHandle handle,
                                 std::string_view path, ObjectId objectID, FileRights rights);
/// Needs the same rights; kErrNoSuchTrustee.
QX_API ServerResult QXDeleteTrustee(ConnectionHandle connection, DirectoryHandle handle,
                                    std::string_view path, ObjectId objectID);

/// The caller's rights, which may be none. The Supervisor right comes with all the others.
QX_API ServerResult QXGetEffectiveRightsOfEntry(ConnectionHandle connection, DirectoryHandle handle,
                                                std::string_view path, FileRights& rights);
/// Those of any object. Needs a server of type 2 or more; kErrNoSearchRights when the caller cannot
/// see the entry.
QX_API ServerResult QXGetObjectEffectiveRights(ConnectionHandle connection, ObjectId objectID,
                                               DirectoryHandle handle, std::string_view path,
                                               FileRights& rights);

/// Gives the next "VOLUME:DIR\NAME" of which the object is a trustee; at the end, success and an
/// empty path. `sequence` starts at kScanStart. Only the volume's supervisors may ask about an
/// object whose rights they do not have themselves; others get kErrNoObjectReadRights.
QX_API ServerResult QXScanObjectTrusteePaths(ConnectionHandle connection, ObjectId objectID,
                                             VolumeNumber volume, std::uint32_t& sequence,
                                             FileRights& rights, std::string& path);
