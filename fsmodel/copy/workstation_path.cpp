/*
 * Turns a path in the program's notation into one for the workstation's own file calls. A volume
 * part longer than one character gives a "\\SERVER\VOLUME" path. A single character is taken as a
 * drive letter and an empty volume as the current drive, and OnDrive then decides between a local
 * path and the server directory mapped to that drive. A mapped path goes through
 * BuildWorkstationPath a second time, with the mapping's connection.
 */
#include "fsmodel/copy/workstation_path.h"

#include "client/qxcalls/server_info.h"
#include "fsmodel/paths.h"
#include "platform/system/files.h"

using qxfiles::JoinPath;

namespace {

constexpr char kFirstDrive = 'A';

std::string Below(std::string root, std::string_view directory) {
    return directory.empty() ? root : JoinPath(root, directory);
}

ServerResult OnDrive(int drive, std::string_view directory, bool fromRoot, std::string& output) {
    DriveInformation mapped;
    if (QXGetDriveInformation(drive, mapped) != kSuccess) {
        // Drives count from 1: drive 3 gives 'A' + 3 - 1, hence "C:". Unless the path starts at
        // the root, the drive's current directory goes in between.
        const std::string root{static_cast<char>(kFirstDrive + drive - 1), ':'};
        output = Below(fromRoot ? root : Below(root, CurrentDirectory(drive)), directory);
        return kSuccess;
    }

    std::string root;
    if (mapped.handle != kNoDirectoryHandle) {
        if (const auto result = QXGetDirectoryPath(mapped.connection, mapped.handle, root)) {
            return result;
        }
    }
    return BuildWorkstationPath(mapped.connection, Below(Below(root, mapped.path), directory),
                                output);
}

}  // namespace

ServerResult BuildWorkstationPath(ConnectionHandle connection, std::string_view path,
                                  std::string& output) {
    ParsedPath parts;
    const ServerResult parsed = QXParsePath(path, parts);
    if (parsed != kSuccess && parts.server.empty()) return parsed;

    if (parts.volume.size() <= 1) {
        // A drive letter or a missing volume means something only without a connection and a
        // server name. This also keeps a mapped path, which arrives with its connection, from
        // going back to OnDrive.
        if (connection != kNoConnection || !parts.server.empty()) return kErrInvalidPath;
        if (parts.volume.empty()) {
            const bool fromRoot = path.starts_with('\\') || path.starts_with('/');
            return OnDrive(CurrentDrive(), parts.directory, fromRoot, output);
        }
        // The inverse of the sum in OnDrive: 'F' - 'A' + 1 is drive 6.
        return OnDrive(parts.volume.front() - kFirstDrive + 1, parts.directory, true, output);
    }

    if (parts.server.empty()) {
        if (const ServerResult result = QXGetFileServerName(connection, parts.server))
            return result;
    }
    output = Below("\\\\" + parts.server + '\\' + parts.volume, parts.directory);
    return kSuccess;
}
