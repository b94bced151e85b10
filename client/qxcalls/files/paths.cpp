/*
 * Splits path text into server, volume and directory, and manages the directory handles that other
 * calls start from. Parse does the splitting for QXParsePath and QXMapPathToHandle and picks the
 * connection. Handles are allocated, freed and turned back into paths through a FileServer.
 */
#include "client/qxcalls/files/paths.h"

#include "client/qxcalls/connections.h"
#include "client/qxcalls/files/internal/file_server.h"
#include "client/qxcalls/files/internal/kept_places.h"
#include "network/store/faults.h"
#include "network/volumes/file_rights.h"

using namespace qxcalls;

namespace {

constexpr unsigned kLastDrive = 26;

// `call` is the public function's name, so a fault can be set for each caller separately.
ServerResult Parse(std::string_view call, std::string_view text, ParsedPath& parts) {
    if (const int fault = network::Fault::For(call)) return ToServerResult(fault);
    ServerPath path(text);
    parts = {.server = std::move(path.server),
             .volume = std::move(path.volume),
             .directory = path.Joined()};
    // A named server must yield a connection, or its error is returned with the text parts already
    // filled in. With no server named, a missing default connection is no error: the split
    // succeeds with kNoConnection.
    if (!parts.server.empty()) return QXGetConnectionHandle(parts.server, parts.connection);
    if (QXGetDefaultConnectionID(parts.connection) != kSuccess) parts.connection = kNoConnection;
    return kSuccess;
}

}  // namespace

ServerResult QXParsePath(std::string_view path, ParsedPath& parts) {
    return Parse(__func__, path, parts);
}

ServerResult QXMapPathToHandle(std::string_view path, ConnectionHandle& connection,
                               DirectoryHandle& base, std::string& rest) {
    ParsedPath parts;
    if (const ServerResult result = Parse(__func__, path, parts)) return result;
    if (parts.volume.empty()) return kErrInvalidPath;
    connection = parts.connection;
    base = kNoDirectoryHandle;
    // With no base handle, `rest` must start at the volume: "SYS" and "PUBLIC" give "SYS:PUBLIC".
    // The server's name is left out, as `connection` stands for it.
    rest = parts.volume + ':' + parts.directory;
    return kSuccess;
}

ServerResult QXAllocTemporaryDirectoryHandle(ConnectionHandle connection, DirectoryHandle base,
                                             std::string_view path, DirectoryHandle& handle,
                                             std::uint8_t* rights) {
    // The key below holds no base, so a path relative to a handle cannot use a kept place. Nor can
    // a call that wants rights, which need the session and node, not just a HandleTarget.
    if (base == kNoDirectoryHandle && !rights) {
        return KeptPlaceCall(
            __func__, {.connection = connection, .path = std::string(path)},
            [&](const FileServer& server) { return server.FindDirectory(base, path); },
            [&](const FileServer& server, HandleTarget directory) {
                // A kept place saves only the search; a handle is still allocated for each call.
                handle = server.Handles().Allocate(connection, directory);
            });
    }
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const auto [session, directory] = server.FindDirectory(base, path);
        // Worked out before Allocate, so a failure here leaves no handle behind.
        const FileRights effective = rights ? EffectiveRights(session, session.user, directory) : 0;
        handle = server.Handles().Allocate(connection, {session.volume.number, directory.Id()});
        if (rights) *rights = static_cast<std::uint8_t>(effective);
    });
}

ServerResult QXDeallocateDirectoryHandle(ConnectionHandle connection, DirectoryHandle handle) {
    return KeptServerCall(__func__, connection, [&](Network& network, Connection kept) {
        FileServer(network, std::move(kept)).Handles().Free(connection, handle);
    });
}

ServerResult QXGetDirectoryPath(ConnectionHandle connection, DirectoryHandle handle,
                                std::string& path) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const auto [session, directory] = server.Find(handle);
        // Built from the directory's entry, not from the text that the handle was allocated with.
        path = PathOf(session, directory);
    });
}

ServerResult QXGetDriveInformation(unsigned drive, DriveInformation&) {
    // No drive number succeeds: 1 to 26 give kErrLocalDrive, 0 and 27 kErrInvalidParameter. The
    // information is never written.
    return drive >= 1 && drive <= kLastDrive ? kErrLocalDrive : kErrInvalidParameter;
}
