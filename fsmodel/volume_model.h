#pragma once

#include "fsmodel/directory_model.h"
#include "fsmodel/restriction_info.h"

/// The root directory of a volume, "SERVER/VOLUME:", with the figures of the whole volume. Sizes
/// are in KB, counted in 64 bits, since a large volume holds more than 4 TB. What an older server
/// does not report is 0.
class QX_API NModelFSVolume : public NModelFSDirectory {
public:
    explicit NModelFSVolume(const NModelInit& init);

    /// Through the server's object if that is known, so a server with only an address is reached.
    NConnectionID Connect() const override;
    /// Does nothing: the console never deletes a volume.
    int Remove() override { return kSuccess; }
    void Clear() override;

    const ExtendedVolumeInfo& VolumeInfo(ServerResult* error = nullptr);

    /// These two count in steps of 1024 sectors. What can be purged counts as free.
    std::uint64_t TotalSpace(ServerResult* error = nullptr);
    std::uint64_t FreeSpace(ServerResult* error = nullptr);
    std::uint64_t CurrentSpaceAvailable(ServerResult* error = nullptr) override;
    /// In bytes.
    std::uint32_t BlockSize(ServerResult* error = nullptr);
    std::uint32_t TotalDirEntries(ServerResult* error = nullptr);
    std::uint32_t AvailDirEntries(ServerResult* error = nullptr);

    std::uint32_t MigratedFilesCount(ServerResult* error = nullptr);
    std::uint64_t MigratedFilesSize(ServerResult* error = nullptr);
    std::uint32_t CompressedFilesCount(ServerResult* error = nullptr);
    std::uint32_t NonCompressibleFilesCount(ServerResult* error = nullptr);
    std::uint64_t CompressedFilesPreCompressedSize(ServerResult* error = nullptr);
    std::uint64_t CompressedFilesCompressedSize(ServerResult* error = nullptr);
    std::uint32_t DeletedFilesCount(ServerResult* error = nullptr);
    /// In seconds, rounded down to whole minutes.
    std::uint32_t OldestDeletedFileAge(ServerResult* error = nullptr);
    std::uint64_t PurgeableFilesSize(ServerResult* error = nullptr);
    std::uint64_t UnpurgeableFilesSize(ServerResult* error = nullptr);

    /// Asks the server every time.
    bool IsRemovable(ServerResult* error = nullptr);
    std::uint32_t VolumeFeatures(ServerResult* error = nullptr) override;
    /// By their names.
    std::vector<std::string> InstalledFeatures(ServerResult* error = nullptr);

    // These append to the list.

    /// Every user of the server's bindery; kErrFailed on a connection that the directory has
    /// authenticated.
    ServerResult VolumeUsers(NList<NMFSObjectRestrictionInfo>& users);
    /// Every object that has a limit here.
    ServerResult RestrictedObjects(NList<NMFSObjectRestrictionInfo>& objects);
    /// Every directory and file here of which the object is a trustee. `parent` hears of their
    /// changes.
    ServerResult GetObjectTrusteePaths(ObjectId objectID, std::vector<Use<NModelFSEntry>>& entries,
                                       NUpdate* parent = nullptr);

protected:
    ServerResult ReadSpace(DirSpaceInfo& figures) override;

private:
    ServerResult ReadVolumeInfo(ExtendedVolumeInfo& info);
    std::uint64_t Kilobytes(std::uint32_t ExtendedVolumeInfo::*sectors, ServerResult* error);

    Cached<ExtendedVolumeInfo> volumeInfo;
};
