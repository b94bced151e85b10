/*
 * Adds the space limit to the dates and people that the base page handles. SetupOwn reads the
 * block size, the limit and the user's rights, from which EnableControls works out what may be
 * edited. The check box's own flag and the modified flag of the limit field record what the user
 * touched. StoreOwn goes by these two, so that an untouched limit is not passed to the directory
 * again.
 */
#include "pages/files/directory_facts_page.h"

#include "client/qxcalls/files/volumes.h"
#include "framework/messages.h"
#include "fsmodel/directory_model.h"
#include "platform/system/format.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_pages.h"
#include "resources/shared_strings.h"

using namespace directory_facts;

namespace qxpagesc {
namespace {

/// What message 515 names, in KB.
constexpr std::uint32_t kMaxLimit = 536'870'904;

constexpr NFSDlgFacts::Stamp kStamps[] = {
    NFSDlgFacts::CreatedDate(kCreatedDate),
    NFSDlgFacts::CreatedTime(kCreatedTime),
    NFSDlgFacts::ModifiedDate(kModifiedDate, kModifiedTime),
    NFSDlgFacts::ModifiedTime(kModifiedTime),
    NFSDlgFacts::ArchivedDate(kArchivedDate, kArchivedTime, false),
    NFSDlgFacts::ArchivedTime(kArchivedTime, false),
};

constexpr NFSDlgFacts::Person kPeople[] = {
    NFSDlgFacts::Owner(kOwner, kOwnerBrowse, str::kDirectoryOwnerGone, 137, 128),
    NFSDlgFacts::Archiver(kArchiver, kArchiverBrowse, str::kDirectoryArchiverGone, 138, 129),
};

constexpr NFSDlgFacts::Messages kMessages{
    str::kCannotInitDirectoryFacts,
    {str::kDirectoryUnreadable, str::kNoModifyRightsOnDirectory, str::kCannotSaveDirectoryFacts,
     133},
    13,
    true};

}  // namespace

NFSDlgDirFacts::NFSDlgDirFacts(TWindowsObject* parent, NModelFSDirectory& model)
    : NFSDlgFacts(parent, kTemplate, model, kStamps, kPeople, kMessages),
      directory(model),
      restrict(this, kRestrict),
      limit(this, kLimit, kLimitLength + 1) {
    OnChild(kRestrict, BN_CLICKED, &NFSDlgDirFacts::RestrictClicked);
}

// Bytes are turned into whole KB: 8 sectors of 512 bytes make 4096 bytes, hence 4. A block below 1
// KB gives 0, just as a failed call does, and StoreOwn then leaves the limit unrounded.
std::uint32_t NFSDlgDirFacts::VolumeBlockSize() const {
    std::uint32_t bytes = 0;
    const bool extended = directory.IsServerOfAtLeast(kServerTypeDirectory);
    directory.OnVolume([&](const NConnectionID& connection, VolumeNumber volume) {
        if (extended) {
            ExtendedVolumeInfo info;
            const ServerResult result = QXGetExtendedVolumeInfo(connection, volume, info);
            if (result == kSuccess) bytes = info.sectorSize * info.sectorsPerBlock;
            return result;
        }
        VolumeInfoWithNumber info;
        const ServerResult result = QXGetVolumeInfoWithNumber(connection, volume, info);
        // This call's result is used without a sector size, so 512 bytes are taken.
        if (result == kSuccess) bytes = 512U * info.sectorsPerBlock;
        return result;
    });
    return bytes / 1024;
}

bool NFSDlgDirFacts::SetupOwn() {
    blockSize = VolumeBlockSize();
    // The item's own text serves as the format into which the block size is put.
    SetItemText(kIncrements, Format(ItemText(kIncrements), blockSize));
    SetItemText(kAvailable, std::to_string(directory.CurrentSpaceAvailable()));
    const bool restricted = directory.IsRestricted();
    restrict.SetCheck(restricted ? BF_CHECKED : BF_UNCHECKED);
    limit.SetText(restricted ? std::to_string(directory.RestrictionLimit()) : "");
    // Must follow SetText, so that filling the field does not pass for an edit by the user.
    limit.ClearModify();
    restrictTouched = false;
    // Rights that cannot be read grant nothing; the limit is then only shown.
    if (!UserRights(kFileRightSupervisor) && directory.GetHoldersEffectiveRights(holdersRights)) {
        holdersRights = 0;
    }
    return true;
}

bool NFSDlgDirFacts::MaySetLimit() const {
    // The server takes a limit only from whoever supervises the directory or controls access to
    // the one that holds it, so that nobody lifts the limit of a home that is theirs to control.
    return CanEdit() &&
           (UserRights(kFileRightSupervisor) || (holdersRights & kFileRightAccessControl));
}

void NFSDlgDirFacts::EnableControls() {
    NFSDlgFacts::EnableControls();
    const bool maySetLimit = MaySetLimit();
    EnableItem(kRestrict, maySetLimit);
    EnableItems({kLimit, kLimitLabel, kKilobytesLabel, kIncrements},
                maySetLimit&& restrict.GetCheck() == BF_CHECKED);
}

bool NFSDlgDirFacts::IsChange(int control, int notification) const {
    return (control == kLimit && notification == EN_CHANGE) ||
           NFSDlgFacts::IsChange(control, notification);
}

void NFSDlgDirFacts::RestrictClicked() {
    // Clicks that arrive before the page is ready must not count as changes.
    if (!IsReady()) return;
    SetChanged();
    limit.SetText(restrict.GetCheck() == BF_CHECKED ? "0" : "");
    // Text set by the program needs the flag set by hand. Without it, StoreOwn would return early
    // and a newly checked box would set no limit.
    limit.SetModified();
    restrictTouched = true;
    EnableControls();
}

bool NFSDlgDirFacts::StoreOwn() {
    const bool restricted = restrict.GetCheck() == BF_CHECKED;
    // Removal needs a click: a directory that had no limit and was left alone is not touched.
    if (restrictTouched && !restricted) directory.RemoveRestrictionLimit();
    if (!restricted || !limit.IsModified()) return true;

    const std::string text = limit.Text();
    // An empty field passes this test and counts as 0 below.
    if (text.find_first_not_of("0123456789") != std::string::npos) {
        MessageBeep();
        ShowMessage(str::kLimitDigitsOnly, MB_OK | MB_ICONEXCLAMATION);
        limit.Focus();
        return false;
    }
    const std::uint64_t value = text.empty() ? 0 : std::stoull(text);
    // Tested before rounding, so that the sum below stays small and the final cast to 32 bits
    // loses nothing.
    if (value > kMaxLimit) {
        Report(str::kLimitTooLarge, 134, 0);
        limit.Focus();
        return false;
    }
    // A volume that cannot say how large its blocks are gets the value as it is.
    std::uint64_t rounded = value;
    if (blockSize) {
        // Rounds up to whole blocks: with 4 KB blocks, 10 becomes 13 / 4 * 4 = 12, and 8 stays 8.
        rounded = (value + blockSize - 1) / blockSize * blockSize;
        // Rounding up may pass the maximum, and then goes one block down. With 64 KB blocks,
        // 536870904 rises to 536870912 and is brought back to 536870848.
        if (rounded > kMaxLimit) rounded -= blockSize;
    }
    directory.SetRestrictionLimit(static_cast<std::uint32_t>(rounded));
    return true;
}

}  // namespace qxpagesc
