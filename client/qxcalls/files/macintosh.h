#pragma once

// Files as a Macintosh sees them. Servers of every type answer these calls for a volume that
// carries that name space; other volumes give kErrInvalidNameSpace.

#include "client/qxcalls/files/open_files.h"

struct MacEntryInfo {
    EntryNumber entryID = 0;
    EntryNumber parentID = 0;
    std::uint32_t dataForkLength = 0;
    std::uint32_t resourceForkLength = 0;
    FinderInfo finderInfo{};
    std::string macName;
    std::string dosName;
};

/// Succeeds when the volume carries the Macintosh name space.
QX_API ServerResult QXCheckMacNameSpaceOld(ConnectionHandle connection, VolumeNumber volume);
/// kMacintosh for an entry that was created there, else kDos.
QX_API ServerResult QXGetPathNameSpaceOld(ConnectionHandle connection, DirectoryHandle handle,
                                          std::string_view path, NameSpace& space);

/// Of the file or directory with that DOS path.
QX_API ServerResult QXGetMacEntryID(ConnectionHandle connection, DirectoryHandle handle,
                                    std::string_view path, EntryNumber& entryID);
QX_API ServerResult QXGetMacEntryInfo(ConnectionHandle connection, VolumeNumber volume,
                                      EntryNumber entryID, MacEntryInfo& information);
/// Makes an empty file; `name` is taken as it stands. `replace` works as kCreateOrReplace does.
QX_API ServerResult QXCreateMacFile(ConnectionHandle connection, VolumeNumber volume,
                                    EntryNumber directoryID, bool replace,
                                    const FinderInfo& finderInfo, std::string_view name,
                                    EntryNumber& entryID);
QX_API ServerResult QXDeleteMacEntry(ConnectionHandle connection, VolumeNumber volume,
                                     EntryNumber entryID);
/// `access` is kOpenRead, kOpenWrite or both.
QX_API ServerResult QXOpenMacFileFork(ConnectionHandle connection, VolumeNumber volume,
                                      EntryNumber entryID, Fork fork, std::uint16_t access,
                                      std::unique_ptr<File>& file);
