/*
 * Lists, restores and purges the deleted files of a server. The scan gives ReadListing two
 * functions, one that identifies the directory behind the handle and one that reads a run of files
 * from it, and takes back a single file. The location it hands out is what the other two calls
 * need: they reach the volume through it and name the file by its sequence.
 */
#include "client/qxcalls/files/salvage.h"

#include <ctime>
#include <optional>

#include "client/qxcalls/files/internal/read_ahead.h"
#include "network/volumes/salvage.h"

using namespace qxcalls;

ServerResult QXScanSalvageableFiles(ConnectionHandle connection, DirectoryHandle handle,
                                    SalvageLocation& location, QXDELETED_INFO& found) {
    using Deleted = std::pair<SalvageLocation, QXDELETED_INFO>;
    // The handle may be freed and given out again for another directory meanwhile.
    const auto key = [&](Network& network) {
        const network::HandleTarget target =
            network.Topic<network::DirectoryHandles>().Get(connection, handle);
        return std::tuple(connection, target.volume, target.directory);
    };
    const auto read = [&](const FileServer& server, EntryNumber after, std::size_t count) {
        const auto [session, directory] = server.Find(handle);
        std::vector<Listed<Deleted>> files;
        files.reserve(count);
        // The zone is read once for all of them: the system looks at its file each time. Files
        // deleted together share their second, which is turned into the local time once.
        tzset();
        // Holds the last second converted and its result, so three neighbours deleted in the same
        // second cost one localtime_r call, while a different second in between means converting
        // again.
        std::optional<std::pair<std::time_t, PackedDateTime>> last;
        NextDeletedFiles(session, directory.Id(), after, count, [&](network::DeletedEntry&& file) {
            const SalvageLocation at{file.sequence, session.volume.number, directory.Id()};
            if (!last || last->first != file.deletedAt) {
                std::tm deleted{};
                localtime_r(&file.deletedAt, &deleted);
                last.emplace(file.deletedAt, PackDateTime(deleted));
            }
            const PackedDateTime when = last->second;
            // Copied out before the next line moves `file` away.
            const ObjectId deletor = file.deletorID;
            files.push_back({at.sequence, {at, {std::move(file), when, deletor}}});
        });
        return files;
    };
    Listed<Deleted> file;
    const ServerResult result =
        ReadListing(__func__, connection, location.sequence, file, key, read);
    // Both outputs change together and on success alone, so a caller at the end of the list can
    // scan again from the same location.
    if (result == kSuccess) std::tie(location, found) = std::move(file.entry);
    return result;
}

ServerResult QXRecoverSalvageableFile(ConnectionHandle connection, const SalvageLocation& location,
                                      std::string_view newName) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        // `directoryBase` plays no part here: the volume and sequence are enough to find the file.
        RecoverFile(server.Session(location.volume), location.sequence, newName);
    });
}

ServerResult QXPurgeSalvageableFile(ConnectionHandle connection, const SalvageLocation& location) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        PurgeFile(server.Session(location.volume), location.sequence);
    });
}
