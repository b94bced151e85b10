#pragma once

// Volumes, their space, and the limits of those who use it. A volume that is missing or not mounted
// gives kErrNoSuchVolume, and a call that the server is too old for kErrNotSupported.

#include <vector>

#include "client/qxcalls/files/paths.h"

/// The name is given without a colon.
QX_API ServerResult QXGetVolumeNumber(ConnectionHandle connection, std::string_view name,
                                      VolumeNumber& volume);
/// An unused slot gives success and an empty name.
QX_API ServerResult QXGetVolumeName(ConnectionHandle connection, VolumeNumber volume,
                                    std::string& name);

/// A large volume is described in larger blocks, so that its figures fit.
struct VolumeInfoWithNumber {
    std::string name;
    std::uint16_t totalBlocks = 0;
    std::uint16_t sectorsPerBlock = 0;
    std::uint16_t availableBlocks = 0;
    std::uint16_t totalDirEntries = 0;
    std::uint16_t availableDirEntries = 0;
    bool removable = false;
};

QX_API ServerResult QXGetVolumeInfoWithNumber(ConnectionHandle connection, VolumeNumber volume,
                                              VolumeInfoWithNumber& information);
/// Of the handle's directory, under every limit above it; with kNoDirectoryHandle, of the volume.
/// Needs a server of type 1 or more.
QX_API ServerResult QXGetDirSpaceInfo(ConnectionHandle connection, DirectoryHandle handle,
                                      VolumeNumber volume, DirSpaceInfo& information);
/// Needs a server of type 4 or more.
QX_API ServerResult QXGetExtendedVolumeInfo(ConnectionHandle connection, VolumeNumber volume,
                                            ExtendedVolumeInfo& information);

/// Both in units of 4 KB; an object without a limit has kNoObjectLimit.
QX_API ServerResult QXGetObjectVolumeRestriction(ConnectionHandle connection, VolumeNumber volume,
                                                 ObjectId objectID, std::uint32_t& limit,
                                                 std::uint32_t& inUse);
QX_API ServerResult QXGetObjectDiskUsage(ConnectionHandle connection, ObjectId objectID,
                                         VolumeNumber volume, ObjectDiskUsage& usage);
/// These need the Supervisor right to the volume's root, else kErrNoModifyRights.
QX_API ServerResult QXSetObjectVolumeRestriction(ConnectionHandle connection, VolumeNumber volume,
                                                 ObjectId objectID, std::uint32_t limit);
QX_API ServerResult QXRemoveObjectDiskRestriction(ConnectionHandle connection, VolumeNumber volume,
                                                  ObjectId objectID);

inline constexpr std::size_t kRestrictionsPerScan = 12;

/// Gives the next limits after the first `sequence` ones; none at the end.
QX_API ServerResult QXScanVolumeRestrictions(ConnectionHandle connection, VolumeNumber volume,
                                             std::uint32_t sequence,
                                             std::vector<ObjectRestriction>& restrictions);
