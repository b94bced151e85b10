#include "fsmodel/volume_model.h"

#include <algorithm>
#include <limits>

#include "client/qxcalls/bindery.h"
#include "client/qxcalls/files/entries.h"
#include "client/qxcalls/files/trustees.h"
#include "client/qxcalls/files/volumes.h"
#include "framework/resources.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/space_units.h"
#include "resources/fsmodel/strings.h"

using namespace qxfiles;

namespace {

constexpr std::uint32_t kTicksPerMinute = 1092;
constexpr std::uint32_t kSecondsPerMinute = 60;

constexpr std::pair<std::uint32_t, int> kFeatureNames[] = {
    {kVolumeSubAllocation, str::kFeatureSubAllocation},
    {kVolumeCompression, str::kFeatureCompression},
    {kVolumeMigration, str::kFeatureMigration},
    {kVolumeAuditing, str::kFeatureAuditing},
    {kVolumeReadOnly, str::kFeatureReadOnly},
};

/// Sectors of that many blocks, up to the most that the figure holds.
std::uint32_t Sectors(std::uint32_t blocks, std::uint32_t sectorsPerBlock) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(
        std::uint64_t{blocks} * sectorsPerBlock, std::numeric_limits<std::uint32_t>::max()));
}

/// What an older server's figures say.
template <typename Figures>
ExtendedVolumeInfo Extended(const Figures& figures) {
    return {.sectorSize = kSectorBytes,
            .sectorsPerBlock = figures.sectorsPerBlock,
            .totalBlocks = figures.totalBlocks,
            .freeBlocks = figures.availableBlocks,
            .totalDirEntries = figures.totalDirEntries,
            .availableDirEntries = figures.availableDirEntries};
}

}  // namespace

NModelFSVolume::NModelFSVolume(const NModelInit& init) : NModelFSDirectory(init) {}

NConnectionID NModelFSVolume::Connect() const {
    return NConnectionID(DSServerName().empty() ? ServerName() : DSServerName());
}

void NModelFSVolume::Clear() {
    NModelFSDirectory::Clear();
    volumeInfo.Drop();
}

// Figures.

const ExtendedVolumeInfo& NModelFSVolume::VolumeInfo(ServerResult* error) {
    return volumeInfo.Get(error, [this](ExtendedVolumeInfo& info) { return ReadVolumeInfo(info); });
}

ServerResult NModelFSVolume::ReadVolumeInfo(ExtendedVolumeInfo& info) {
    return OnVolume([&](ConnectionHandle connection, ::VolumeNumber volume) {
        if (IsServerOfAtLeast(kServerTypeDirectory)) {
            return QXGetExtendedVolumeInfo(connection, volume, info);
        }
        if (IsServerOfAtLeast(kServerType310)) {
            DirSpaceInfo figures;
            const auto result = QXGetDirSpaceInfo(connection, kNoDirectoryHandle, volume, figures);
            info = Extended(figures);
            info.purgeableSectors = Sectors(figures.purgeableBlocks, figures.sectorsPerBlock);
            info.notYetPurgeableSectors =
                Sectors(figures.notYetPurgeableBlocks, figures.sectorsPerBlock);
            return result;
        }
        VolumeInfoWithNumber figures;
        const ServerResult result = QXGetVolumeInfoWithNumber(connection, volume, figures);
        info = Extended(figures);
        return result;
    });
}

ServerResult NModelFSVolume::ReadSpace(DirSpaceInfo& figures) {
    return OnVolume([&](ConnectionHandle connection, ::VolumeNumber volume) {
        return QXGetDirSpaceInfo(connection, kNoDirectoryHandle, volume, figures);
    });
}

std::uint64_t NModelFSVolume::Kilobytes(std::uint32_t ExtendedVolumeInfo::*sectors,
                                        ServerResult* error) {
    const ExtendedVolumeInfo& info = VolumeInfo(error);
    return std::uint64_t{info.*sectors} * info.sectorSize / kKilobyte;
}

std::uint64_t NModelFSVolume::TotalSpace(ServerResult* error) {
    const ExtendedVolumeInfo& info = VolumeInfo(error);
    return std::uint64_t{info.totalBlocks} * info.sectorsPerBlock / kKilobyte * info.sectorSize;
}

std::uint64_t NModelFSVolume::FreeSpace(ServerResult* error) {
    const ExtendedVolumeInfo& info = VolumeInfo(error);
    const std::uint64_t blocks = std::uint64_t{info.freeBlocks} + info.subAllocationFreeableBlocks;
    return (blocks * info.sectorsPerBlock + info.purgeableSectors) / kKilobyte * info.sectorSize;
}

std::uint64_t NModelFSVolume::CurrentSpaceAvailable(ServerResult* error) {
    const DirSpaceInfo& figures = Space(error);
    return std::uint64_t{figures.availableBlocks / kSectorsPerKilobyte} * figures.sectorsPerBlock;
}

std::uint32_t NModelFSVolume::BlockSize(ServerResult* error) {
    const ExtendedVolumeInfo& info = VolumeInfo(error);
    return info.sectorsPerBlock * info.sectorSize;
}

std::uint32_t NModelFSVolume::TotalDirEntries(ServerResult* error) {
    return VolumeInfo(error).totalDirEntries;
}

std::uint32_t NModelFSVolume::AvailDirEntries(ServerResult* error) {
    return VolumeInfo(error).availableDirEntries;
}

std::uint32_t NModelFSVolume::MigratedFilesCount(ServerResult* error) {
    return VolumeInfo(error).migratedFiles;
}

std::uint64_t NModelFSVolume::MigratedFilesSize(ServerResult* error) {
    return Kilobytes(&ExtendedVolumeInfo::migratedSectors, error);
}

std::uint32_t NModelFSVolume::CompressedFilesCount(ServerResult* error) {
    return VolumeInfo(error).compressedFiles;
}

std::uint32_t NModelFSVolume::NonCompressibleFilesCount(ServerResult* error) {
    return VolumeInfo(error).notCompressibleFiles;
}

std::uint64_t NModelFSVolume::CompressedFilesPreCompressedSize(ServerResult* error) {
    return Kilobytes(&ExtendedVolumeInfo::sectorsBeforeCompression, error);
}

std::uint64_t NModelFSVolume::CompressedFilesCompressedSize(ServerResult* error) {
    return Kilobytes(&ExtendedVolumeInfo::sectorsAfterCompression, error);
}

std::uint32_t NModelFSVolume::DeletedFilesCount(ServerResult* error) {
    return VolumeInfo(error).deletedFiles;
}

std::uint32_t NModelFSVolume::OldestDeletedFileAge(ServerResult* error) {
    return VolumeInfo(error).oldestDeletedFileAge / kTicksPerMinute * kSecondsPerMinute;
}

std::uint64_t NModelFSVolume::PurgeableFilesSize(ServerResult* error) {
    return Kilobytes(&ExtendedVolumeInfo::purgeableSectors, error);
}

std::uint64_t NModelFSVolume::UnpurgeableFilesSize(ServerResult* error) {
    return Kilobytes(&ExtendedVolumeInfo::notYetPurgeableSectors, error);
}

bool NModelFSVolume::IsRemovable(ServerResult* error) {
    VolumeInfoWithNumber figures;
    const ServerResult result = OnVolume([&](ConnectionHandle connection, ::VolumeNumber volume) {
        return QXGetVolumeInfoWithNumber(connection, volume, figures);
    });
    if (error) *error = result;
    return figures.removable;
}

std::uint32_t NModelFSVolume::VolumeFeatures(ServerResult* error) {
    return VolumeInfo(error).features;
}

std::vector<std::string> NModelFSVolume::InstalledFeatures(ServerResult* error) {
    const std::uint32_t features = VolumeFeatures(error);
    std::vector<std::string> names;
    for (const auto& [feature, name] : kFeatureNames) {
        if (features & feature) names.push_back(ResourceString(name));
    }
    return names;
}

// Lists.

ServerResult NModelFSVolume::VolumeUsers(NList<NMFSObjectRestrictionInfo>& users) {
    const NConnectionID connection = Connect();
    if (!connection.IsValid()) return connection.Error();
    if (connection.ConnectionType() == LoginState::kAuthenticated) return kErrFailed;

    for (ObjectId user = kScanStart;;) {
        const ServerResult result = QXScanObject(connection, "*", BinderyType::kUser, user);
        if (result != kSuccess) return result == kErrNoSuchObject ? ServerResult{kSuccess} : result;
        users.push_back(std::make_unique<NMFSObjectRestrictionInfo>(*this, user));
    }
}

ServerResult NModelFSVolume::RestrictedObjects(NList<NMFSObjectRestrictionInfo>& objects) {
    return OnVolume([&](ConnectionHandle connection, ::VolumeNumber volume) {
        std::vector<ObjectRestriction> batch;
        for (std::uint32_t sequence = 0;; sequence += batch.size()) {
            const ServerResult result =
                QXScanVolumeRestrictions(connection, volume, sequence, batch);
            if (result != kSuccess || batch.empty()) return result;
            for (const ObjectRestriction& each : batch) {
                objects.push_back(
                    std::make_unique<NMFSObjectRestrictionInfo>(*this, each.objectID));
            }
        }
    });
}

ServerResult NModelFSVolume::GetObjectTrusteePaths(ObjectId objectID,
                                                   std::vector<Use<NModelFSEntry>>& entries,
                                                   NUpdate* parent) {
    return OnVolume([&](ConnectionHandle connection, ::VolumeNumber volume) {
        for (std::uint32_t sequence = kScanStart;;) {
            FileRights rights = 0;
            std::string path;
            ServerResult result =
                QXScanObjectTrusteePaths(connection, objectID, volume, sequence, rights, path);
            if (result != kSuccess || path.empty()) return result;

            DirectoryInformation unused;
            result = QXIntScanDirectoryInformation(connection, kNoDirectoryHandle, path, unused);
            const auto className = result == kSuccess ? classes::kDirectory : classes::kFile;
            const NMFSEntryInfoInit record = ChildRecord(GetDirPath(path), className, parent);
            auto model = NSnapin::CallSnapinFunc(kNewModel, record).As<NModelFSEntry>();
            if (!model) return kErrFailed;
            entries.push_back(std::move(model));
        }
    });
}
