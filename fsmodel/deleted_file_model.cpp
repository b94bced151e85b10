/*
 * Models a salvageable file by its location, the sequence, volume and directory base copied from
 * the init record, and not by its name, which several deleted files can share. Recovering and
 * purging pass that location to the server once CheckServer has accepted the connection, while the
 * details come through a cached record.
 */
#include "fsmodel/deleted_file_model.h"

#include "fsmodel/directory_handle.h"

NMFSDeletedFile::NMFSDeletedFile(const NMFSDeletedFileInfoInit& init)
    : NModelFS(init, class_types::kDeletedFile),
      location{init.File().sequence, static_cast<VolumeNumber>(init.File().volume),
               init.File().directoryBase} {
    SetObjectTitle(init.File().fileName);
    // A listing hands in the record it has just scanned; without one, ReadInfo is the reader that
    // Info supplies.
    if (init.File().entry) record.Hold(*init.File().entry);
}

const QXDELETED_INFO& NMFSDeletedFile::Info(ServerResult* error) {
    return record.Get(error, [this](QXDELETED_INFO& info) { return ReadInfo(info); });
}

ServerResult NMFSDeletedFile::UnDeleteEntry(std::string_view name) {
    const NConnectionID connection = Connect();
    if (const ServerResult result = CheckServer(connection)) return result;
    return QXRecoverSalvageableFile(connection, location, name);
}

ServerResult NMFSDeletedFile::PurgeDeletedFile() {
    const NConnectionID connection = Connect();
    if (const ServerResult result = CheckServer(connection)) return result;
    return QXPurgeSalvageableFile(connection, location);
}

ServerResult NMFSDeletedFile::ReadInfo(QXDELETED_INFO& info) {
    const NDirectoryHandle handle(*this);
    ServerResult result = handle.Error();
    // Scans the holding directory from the start until the sequence matches, so info ends as the
    // last entry scanned. Running out of files ends the loop too, and that error is returned.
    for (SalvageLocation at; result == kSuccess && at.sequence != location.sequence;) {
        result = QXScanSalvageableFiles(handle.ConnID(), handle, at, info);
    }
    return result;
}

ServerResult NMFSDeletedFile::CheckServer(const NConnectionID& connection) {
    if (!connection.IsValid()) return connection.Error();
    const bool salvages = ServerType() != kServerType2x && ServerType() != kServerTypeHosted;
    return salvages ? ServerResult{kSuccess} : kErrFailed;
}
