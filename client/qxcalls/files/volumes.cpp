/*
 * Answers questions about volumes and their space, and reads, sets and lifts the limits of objects
 * on them. Apart from the lookup by name, each call runs as one FileCall, which mostly opens a
 * session on the numbered volume and passes it to a function that does the work. The older volume
 * record has 16-bit fields, so its figures are scaled or capped here before they are stored.
 */
#include "client/qxcalls/files/volumes.h"

#include <algorithm>
#include <limits>

#include "client/qxcalls/files/internal/file_server.h"
#include "client/qxcalls/files/internal/kept_places.h"
#include "network/volumes/space.h"

using namespace qxcalls;

namespace {

constexpr std::uint32_t kLargestWord = std::numeric_limits<std::uint16_t>::max();

// Caps instead of cutting off the high bits: 70000 becomes 65535, where a bare cast would give
// 4464.
std::uint16_t ToWord(std::uint32_t figure) {
    return static_cast<std::uint16_t>(std::min(figure, kLargestWord));
}

}  // namespace

ServerResult QXGetVolumeNumber(ConnectionHandle connection, std::string_view name,
                               VolumeNumber& volume) {
    // The first function finds the volume by name and answers with the place of its root; the
    // second takes the volume's number from such a place, so the number is set there alone.
    return KeptPlaceCall(
        __func__,
        {.connection = connection, .asked = KeptPlaces::Asked::kVolume, .path = std::string(name)},
        [&](const FileServer& server) {
            const network::Volume found = server.Volumes().Get(name);
            return server.Find(found.number, found.root);
        },
        [&](const FileServer&, HandleTarget root) { volume = root.volume; });
}

ServerResult QXGetVolumeName(ConnectionHandle connection, VolumeNumber volume, std::string& name) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        // Find gives an optional, which lets an unused slot be a success with an empty name
        // instead of a refusal.
        const std::optional<network::Volume> found = server.Volumes().Find(volume);
        name = found ? found->name : "";
    });
}

ServerResult QXGetVolumeInfoWithNumber(ConnectionHandle connection, VolumeNumber volume,
                                       VolumeInfoWithNumber& information) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const VolumeSession session = server.Session(volume);
        const DirSpaceInfo space = SpaceOfVolume(session);
        // Doubles the block size until the total fits 16 bits. With 200000 blocks of 8 sectors the
        // scale becomes 4, which gives 50000 blocks of 32 sectors. The free blocks are divided by
        // the same scale, so they stay in proportion to the total; fractions are dropped.
        std::uint32_t scale = 1;
        while (space.totalBlocks / scale > kLargestWord) scale *= 2;
        const std::uint16_t entries = ToWord(space.totalDirEntries);
        // Entries are not scaled, so the used count is capped and the free count derived from it.
        // Of 100000 entries with 90000 free, 10000 are used, and the record shows 65535 in total
        // and 55535 free. Capping the free count directly would show 65535 free, as if nothing
        // were used.
        const std::uint16_t used = ToWord(space.totalDirEntries - space.availableDirEntries);
        information = {.name = session.volume.name,
                       .totalBlocks = ToWord(space.totalBlocks / scale),
                       .sectorsPerBlock = ToWord(space.sectorsPerBlock * scale),
                       .availableBlocks = ToWord(space.availableBlocks / scale),
                       .totalDirEntries = entries,
                       .availableDirEntries = ToWord(entries - used),
                       .removable = session.volume.removable};
    });
}

ServerResult QXGetDirSpaceInfo(ConnectionHandle connection, DirectoryHandle handle,
                               VolumeNumber volume, DirSpaceInfo& information) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        server.RequireType(kServerType310);
        // `volume` matters only in this branch; with a handle, the directory decides which volume
        // is meant.
        if (handle == kNoDirectoryHandle) {
            information = SpaceOfVolume(server.Session(volume));
            return;
        }
        const auto [session, directory] = server.Find(handle);
        information = SpaceOf(session, directory);
    });
}

ServerResult QXGetExtendedVolumeInfo(ConnectionHandle connection, VolumeNumber volume,
                                     ExtendedVolumeInfo& information) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        // Comes before the session is opened, so a server that is too old is reported ahead of a
        // missing volume.
        server.RequireType(kServerTypeDirectory);
        information = Statistics(server.Session(volume));
    });
}

ServerResult QXGetObjectVolumeRestriction(ConnectionHandle connection, VolumeNumber volume,
                                          ObjectId objectID, std::uint32_t& limit,
                                          std::uint32_t& inUse) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const VolumeSession session = server.Session(volume);
        limit = LimitOf(session, objectID);
        // The same figure as `units` in the record that QXGetObjectDiskUsage gives.
        inUse = UsageOf(session, objectID).units;
    });
}

ServerResult QXGetObjectDiskUsage(ConnectionHandle connection, ObjectId objectID,
                                  VolumeNumber volume, ObjectDiskUsage& usage) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        usage = UsageOf(server.Session(volume), objectID);
    });
}

ServerResult QXSetObjectVolumeRestriction(ConnectionHandle connection, VolumeNumber volume,
                                          ObjectId objectID, std::uint32_t limit) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        server.RequireObject(objectID);
        SetLimit(server.Session(volume), objectID, limit);
    });
}

ServerResult QXRemoveObjectDiskRestriction(ConnectionHandle connection, VolumeNumber volume,
                                           ObjectId objectID) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        // Lifting a limit is setting it to kNoObjectLimit. The object is not required to exist, so
        // a limit can be lifted after its object is gone.
        SetLimit(server.Session(volume), objectID, kNoObjectLimit);
    });
}

ServerResult QXScanVolumeRestrictions(ConnectionHandle connection, VolumeNumber volume,
                                      std::uint32_t sequence,
                                      std::vector<ObjectRestriction>& restrictions) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        // `sequence` is a count of limits to skip and is not advanced here; the caller adds the
        // number received. With 30 limits, 0, 12 and 24 give 12, 12 and 6, and 30 gives none.
        restrictions = Restrictions(server.Session(volume), sequence, kRestrictionsPerScan);
    });
}
