#pragma once

// Server paths and directory handles.
//
// A call that takes a handle and a path finds the path below the handle's directory; an empty path
// is that directory itself, and one that names a volume is refused. With kNoDirectoryHandle the
// path is whole: "VOLUME:DIR\NAME", perhaps after "SERVER/" or "SERVER\", or
// "\\SERVER\VOLUME\DIR\NAME". The connection alone chooses the server. Case is ignored, "/" is as
// good as "\", and doubled, leading or trailing separators do not count. "." and ".." name nothing,
// so no path leaves its volume.
//
// Every such call may answer kErrInvalidConnection, kErrBadDirectoryHandle (also when the handle's
// directory has gone), kErrNoSuchVolume, or kErrInvalidPath when a directory on the way is missing.
// A call that fails changes nothing, its outputs included.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/common/connection_handle.h"
#include "client/common/file_records.h"
#include "client/common/results.h"
#include "platform/system/export.h"

/// A directory, as one connection refers to it. A connection has at most 255 at a time.
using DirectoryHandle = std::uint8_t;
inline constexpr DirectoryHandle kNoDirectoryHandle = 0;

struct ParsedPath {
    /// In capitals; empty if the path names none.
    std::string server;
    /// To that server; without one, the default connection. kNoConnection if there is none.
    ConnectionHandle connection = kNoConnection;
    /// In capitals, without the colon; empty if the path names none.
    std::string volume;
    /// The rest, joined by "\", with no separator at either end.
    std::string directory;
};

/// Splits a path of any form without asking a server; "C:\DIR" has the volume "C". Answers
/// kErrNoConnectionToServer, with the parts filled in, when the named server is not attached.
QX_API ServerResult QXParsePath(std::string_view path, ParsedPath& parts);

/// Gives the connection, kNoDirectoryHandle and "VOLUME:DIR\NAME". `rest` may be the path's string.
QX_API ServerResult QXMapPathToHandle(std::string_view path, ConnectionHandle& connection,
                                      DirectoryHandle& base, std::string& rest);

/// `rights` receives the low eight of the caller's rights to the directory.
QX_API ServerResult QXAllocTemporaryDirectoryHandle(ConnectionHandle connection,
                                                    DirectoryHandle base, std::string_view path,
                                                    DirectoryHandle& handle,
                                                    std::uint8_t* rights = nullptr);
/// kErrBadDirectoryHandle for one that is not allocated, kNoDirectoryHandle included.
QX_API ServerResult QXDeallocateDirectoryHandle(ConnectionHandle connection,
                                                DirectoryHandle handle);
/// Gives "VOLUME:DIR\DIR".
QX_API ServerResult QXGetDirectoryPath(ConnectionHandle connection, DirectoryHandle handle,
                                       std::string& path);

struct DriveInformation {
    ConnectionHandle connection = kNoConnection;
    DirectoryHandle handle = kNoDirectoryHandle;
    std::string path;
};

/// Drive 1 is A. This workstation maps no letters to servers, so every one is a kErrLocalDrive.
QX_API ServerResult QXGetDriveInformation(unsigned drive, DriveInformation& information);
