/*
 * Fills a dialog with what a volume's model reports, and holds the two percentage calculations
 * behind it. SetupWindow runs five Show methods, which read the model, mostly through Read, and
 * write texts, list boxes and pies. Read turns an error into an empty optional, so a failed figure
 * leaves blank just its own item and what is worked out from it. Parts that the server type rules
 * out are hidden, while the labels of a feature that is switched off on the volume stay visible
 * but disabled.
 */
#include "pages/files/volume_statistics_page.h"

#include <optional>

#include "client/qxlocale/locale.h"
#include "fsmodel/volume_model.h"
#include "platform/windows/input.h"
#include "resources/pages_files/volume.h"

namespace qxpagesc {
namespace {

using namespace volume_statistics;

constexpr std::uint64_t kKilobytesPerMegabyte = 1024;

/// None when the server cannot tell.
template <typename Number>
std::optional<Number> Read(NModelFSVolume& volume,
                           Number (NModelFSVolume::*getter)(ServerResult*)) {
    // Starts as success, so a getter that leaves it untouched counts as having worked. Whatever a
    // failed getter returns is dropped.
    ServerResult error = kSuccess;
    const Number value = (volume.*getter)(&error);
    if (error != kSuccess) return std::nullopt;
    return value;
}

// Puts nothing between number and unit, so any space has to be part of the resource string.
std::string WithUnit(std::uint64_t value, int unit) {
    return QXStrNum(value) + ResourceString(unit);
}

}  // namespace

// The second test also keeps the unsigned subtraction from wrapping when more is free than there
// is in total. A total of 1000 with 250 free gives 750 * 100 / 1000 = 75. Dividing before
// multiplying would give 0 whenever anything is free.
int UsedPercent(std::uint64_t total, std::uint64_t free) {
    if (total == 0 || free >= total) return 0;
    return static_cast<int>((total - free) * 100 / total);
}

// The result is the part saved, not the part left: 400 before and 100 after give 300 * 100 / 400 =
// 75. Files that did not shrink give 0.
int CompressionSaving(std::uint64_t before, std::uint64_t after) {
    if (before == 0 || after >= before) return 0;
    return static_cast<int>((before - after) * 100 / before);
}

MyVolumeFactsDialog::MyVolumeFactsDialog(TWindowsObject* window, NModelFSVolume& volume)
    : MpewDialog(window, kTemplate),
      volume(volume),
      spacePie(this, kSpacePie),
      entriesPie(this, kEntriesPie),
      features(this, kFeatures),
      nameSpaces(this, kNameSpaces) {}

void MyVolumeFactsDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    const WaitCursor wait;
    // Each figure that cannot be read stays empty, and the others are shown all the same.
    if (const auto size = Read(volume, &NModelFSVolume::BlockSize)) {
        SetItemText(kBlockSize, QXStrNum(*size));
    }
    ServerResult error = kSuccess;
    // A failed call returns a bool too, so the error decides whether either text is shown.
    const bool removable = volume.IsRemovable(&error);
    if (error == kSuccess) {
        SetItemText(kRemovable,
                    ResourceString(removable ? str::kRemovableVolume : str::kFixedVolume));
    }
    ShowSpace();
    ShowEntries();
    ShowNameSpaces();
    ShowExtendedFigures();
    ShowDeletedSizes();
}

// The texts are cut to whole megabytes, so 2047 kilobytes read as 1. The pie is worked out from
// the uncut kilobytes and needs both figures.
void MyVolumeFactsDialog::ShowSpace() {
    const auto total = Read(volume, &NModelFSVolume::TotalSpace);
    const auto free = Read(volume, &NModelFSVolume::FreeSpace);
    if (total) SetItemText(kTotalSpace, WithUnit(*total / kKilobytesPerMegabyte, str::kMegabytes));
    if (free) SetItemText(kFreeSpace, WithUnit(*free / kKilobytesPerMegabyte, str::kMegabytes));
    if (total && free) spacePie.SetPercent(UsedPercent(*total, *free));
}

void MyVolumeFactsDialog::ShowEntries() {
    const auto total = Read(volume, &NModelFSVolume::TotalDirEntries);
    const auto free = Read(volume, &NModelFSVolume::AvailDirEntries);
    if (total) SetItemText(kTotalEntries, QXStrNum(*total));
    if (free) SetItemText(kFreeEntries, QXStrNum(*free));
    if (total && free) entriesPie.SetPercent(UsedPercent(*total, *free));
}

void MyVolumeFactsDialog::ShowNameSpaces() {
    // The label goes together with its list, and the server is not asked at all.
    if (volume.ServerType() < kServerType3x) {
        ShowItem(kNameSpacesLabel, false);
        ShowItem(kNameSpaces, false);
        return;
    }
    ServerResult error = kSuccess;
    const std::vector<std::string> names = volume.SupportedNameSpaces(&error);
    if (error != kSuccess) return;
    for (const std::string& name : names) nameSpaces.AddString(name);
}

void MyVolumeFactsDialog::ShowExtendedFigures() {
    // The count of deleted files is hidden here and, by a limit of its own, in ShowDeletedSizes.
    // It is seen only when the server type reaches both limits.
    if (volume.ServerType() < kServerTypeDirectory) {
        for (const int id : {kFeaturesLabel, kFeatures, kMigratedGroup, kMigratedCountLabel,
                             kMigratedCount, kMigratedSizeLabel, kMigratedSize, kCompressedGroup,
                             kCompressedCountLabel, kCompressedCount, kUncompressedSizeLabel,
                             kUncompressedSize, kCompressedSizeLabel, kCompressedSize,
                             kCompressionLabel, kCompression, kDeletedCountLabel, kDeletedCount}) {
            ShowItem(id, false);
        }
        return;
    }
    ServerResult error = kSuccess;
    const std::vector<std::string> installed = volume.InstalledFeatures(&error);
    if (error == kSuccess) {
        for (const std::string& name : installed) features.AddString(name);
    }
    if (const auto count = Read(volume, &NModelFSVolume::DeletedFilesCount)) {
        SetItemText(kDeletedCount, QXStrNum(*count));
    }

    // One bit for each feature. Without its bit, a feature's figures are not even read.
    const std::uint32_t on = volume.VolumeFeatures();
    if (on & kVolumeMigration) {
        if (const auto count = Read(volume, &NModelFSVolume::MigratedFilesCount)) {
            SetItemText(kMigratedCount, QXStrNum(*count));
        }
        if (const auto size = Read(volume, &NModelFSVolume::MigratedFilesSize)) {
            SetItemText(kMigratedSize, WithUnit(*size / kKilobytesPerMegabyte, str::kMegabytes));
        }
    } else {
        EnableItems({kMigratedGroup, kMigratedCountLabel, kMigratedSizeLabel}, false);
    }

    // This return ends the method, so a figure that has nothing to do with compression must be
    // handled before this test.
    if (!(on & kVolumeCompression)) {
        EnableItems({kCompressedGroup, kCompressedCountLabel, kCompressedSizeLabel,
                     kUncompressedSizeLabel, kCompressionLabel},
                    false);
        return;
    }
    if (const auto count = Read(volume, &NModelFSVolume::CompressedFilesCount)) {
        SetItemText(kCompressedCount, QXStrNum(*count));
    }
    const auto after = Read(volume, &NModelFSVolume::CompressedFilesCompressedSize);
    const auto before = Read(volume, &NModelFSVolume::CompressedFilesPreCompressedSize);
    if (after) SetItemText(kCompressedSize, WithUnit(*after, str::kKilobytes));
    if (before) SetItemText(kUncompressedSize, WithUnit(*before, str::kKilobytes));
    // Both sizes are in kilobytes, so the unit cancels out and they can be compared as they were
    // read.
    if (after && before) {
        SetItemText(kCompression, WithUnit(CompressionSaving(*before, *after), str::kPercent));
    }
}

// These sizes are shown in kilobytes as they are read, unlike the migrated size, which is divided
// down to megabytes.
void MyVolumeFactsDialog::ShowDeletedSizes() {
    if (volume.ServerType() < kServerType310) {
        for (const int id :
             {kDeletedGroup, kDeletedCountLabel, kDeletedCount, kUnpurgeableSizeLabel,
              kUnpurgeableSize, kPurgeableSizeLabel, kPurgeableSize}) {
            ShowItem(id, false);
        }
        return;
    }
    if (const auto size = Read(volume, &NModelFSVolume::UnpurgeableFilesSize)) {
        SetItemText(kUnpurgeableSize, WithUnit(*size, str::kKilobytes));
    }
    if (const auto size = Read(volume, &NModelFSVolume::PurgeableFilesSize)) {
        SetItemText(kPurgeableSize, WithUnit(*size, str::kKilobytes));
    }
}

}  // namespace qxpagesc
