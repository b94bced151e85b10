#pragma once

// Deleted files. A server keeps them until they are purged or their space is needed, unless they or
// a directory above them are flagged to be purged at once. Servers of types 0 and 3 keep none, and
// answer kErrNotSupported.

#include "client/qxcalls/files/paths.h"

/// Names a deleted file for as long as it is kept, whatever happens to the others.
struct SalvageLocation {
    std::uint32_t sequence = kScanStart;
    VolumeNumber volume = 0;
    EntryNumber directoryBase = 0;
};

/// Gives the next deleted file of the handle's directory and moves `location` to it. At the end the
/// answer is kErrNotFound, and `location` stays as it is.
QX_API ServerResult QXScanSalvageableFiles(ConnectionHandle connection, DirectoryHandle handle,
                                           SalvageLocation& location, QXDELETED_INFO& found);
/// Restores the file in the directory that keeps it, under a DOS name; under its old one it gets
/// its other names back too. kErrSalvageNameTaken, kErrOutOfDiskSpace, kErrNoCreateRights,
/// kErrNotFound.
QX_API ServerResult QXRecoverSalvageableFile(ConnectionHandle connection,
                                             const SalvageLocation& location,
                                             std::string_view newName);
/// kErrNoDeleteRights, kErrNotFound.
QX_API ServerResult QXPurgeSalvageableFile(ConnectionHandle connection,
                                           const SalvageLocation& location);
