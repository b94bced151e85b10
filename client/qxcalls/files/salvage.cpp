#include "client/qxcalls/files/salvage.h"

#include "client/qxcalls/files/internal/file_server.h"
#include "network/volumes/salvage.h"

using namespace qxcalls;

ServerResult QXScanSalvageableFiles(ConnectionHandle connection, DirectoryHandle handle,
                                    SalvageLocation& location, QXDELETED_INFO& found) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const auto [session, directory] = server.Find(handle);
        const std::optional<Node> file =
            NextDeletedFile(session, directory.Id(), location.sequence);
        Require(file.has_value(), kErrNotFound);
        location = {file->Id(), session.volume.number, directory.Id()};
        found = {*file, PackDateTime(ToLocalTime(file->deletedAt)), file->deletorID};
    });
}

ServerResult QXRecoverSalvageableFile(ConnectionHandle connection, const SalvageLocation& location,
                                      std::string_view newName) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        RecoverFile(server.Session(location.volume), location.sequence, newName);
    });
}

ServerResult QXPurgeSalvageableFile(ConnectionHandle connection, const SalvageLocation& location) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        PurgeFile(server.Session(location.volume), location.sequence);
    });
}
