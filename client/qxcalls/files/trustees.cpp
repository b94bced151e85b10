/*
 * Reads and changes trustee assignments and works out effective rights, with write access for the
 * two calls that change something and read access for the rest. Calls that take a handle and a
 * path first resolve them to a session and a node, and work on those. The two scans keep their
 * place in the caller's `sequence`, one as an object ID and the other as the ID of an entry.
 */
#include "client/qxcalls/files/trustees.h"

#include "client/qxcalls/files/internal/file_server.h"
#include "network/volumes/file_rights.h"

using namespace qxcalls;

ServerResult QXIntScanForTrustees(ConnectionHandle connection, DirectoryHandle handle,
                                  std::string_view path, std::uint32_t& sequence,
                                  std::vector<FileTrustee>& trustees) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const auto [session, node] = server.Find(handle, path, kErrInvalidPath);
        std::vector<FileTrustee> batch = Trustees(session, node, sequence, kTrusteesPerScan);
        // An empty batch is refused before either output is touched. With 45 trustees the calls
        // give 20, 20 and 5, and the fourth ends here.
        Require(!batch.empty(), kErrInvalidPath);
        // Has to come before the move below, which empties `batch`.
        sequence = batch.back().objectID;
        trustees = std::move(batch);
    });
}

ServerResult QXAddTrustee(ConnectionHandle connection, DirectoryHandle handle,
                          std::string_view path, ObjectId objectID, FileRights rights) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, node] = server.Find(handle, path, kErrInvalidPath);
        server.RequireObject(objectID);
        SetTrustee(session, node, {objectID, rights});
    });
}

ServerResult QXDeleteTrustee(ConnectionHandle connection, DirectoryHandle handle,
                             std::string_view path, ObjectId objectID) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, node] = server.Find(handle, path, kErrInvalidPath);
        // Unlike adding, this does not require the object to exist, so an ID whose object is gone
        // still gets as far as the removal.
        RemoveTrustee(session, node, objectID);
    });
}

ServerResult QXGetEffectiveRightsOfEntry(ConnectionHandle connection, DirectoryHandle handle,
                                         std::string_view path, FileRights& rights) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const auto [session, node] = server.Find(handle, path, kErrInvalidPath);
        rights = EffectiveRights(session, session.user, node);
    });
}

ServerResult QXGetObjectEffectiveRights(ConnectionHandle connection, ObjectId objectID,
                                        DirectoryHandle handle, std::string_view path,
                                        FileRights& rights) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        server.RequireType(kServerType3x);
        const auto [session, node] = server.Find(handle, path, kErrInvalidPath);
        // Checked before the object, so a caller who cannot see the entry gets this answer whether
        // or not the ID exists.
        Require(IsVisible(session, node), kErrNoSearchRights);
        server.RequireObject(objectID);
        rights = EffectiveRights(session, server.User(objectID), node);
    });
}

ServerResult QXScanObjectTrusteePaths(ConnectionHandle connection, ObjectId objectID,
                                      VolumeNumber volume, std::uint32_t& sequence,
                                      FileRights& rights, std::string& path) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const VolumeSession session = server.Session(volume);
        const auto assignment = NextAssignment(session, objectID, sequence);
        // The end is a success: `path` is emptied, while `sequence` and `rights` keep their former
        // values.
        if (!assignment) return path.clear();
        path = PathOf(session, assignment->node);
        // The entry's ID is the place from which the next call goes on.
        sequence = assignment->node.Id();
        rights = assignment->rights;
    });
}
