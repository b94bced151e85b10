#pragma once

// The templates, controls, strings and help topics of the pages and dialogs on rights in the file
// system.

#include <cstdint>

#include "resources/help_context.h"

namespace file_rights {

/// A right of a trustee assignment, and the control that shows it.
struct Right {
    int control;
    std::uint16_t bit;
};

inline constexpr int kRightCount = 8;

}  // namespace file_rights

namespace trustee_page {

inline constexpr char kTemplate[] = "FS_TRUSTEE_ASSIGN_DIALOG";

/// Also the column titles.
inline constexpr int kGrid = 703;
inline constexpr int kAdd = 704;
inline constexpr int kDelete = 705;
inline constexpr int kEffectiveRights = 714;
inline constexpr int kVolumes = 716;
inline constexpr int kFind = 717;
inline constexpr int kShow = 718;
inline constexpr int kHide = 719;

inline constexpr file_rights::Right kRights[file_rights::kRightCount] = {
    {706, 0x0100}, {707, 0x0001}, {708, 0x0002}, {709, 0x0008},
    {710, 0x0010}, {711, 0x0080}, {712, 0x0040}, {713, 0x0020},
};

}  // namespace trustee_page

namespace file_effective_rights {

inline constexpr char kTemplate[] = "FS_EFFECTIVE_TRUSTEE_RIGHTS_DIALOG";

inline constexpr int kEntry = 739;
inline constexpr int kBrowse = 740;
inline constexpr int kHelp = 741;

inline constexpr file_rights::Right kRights[file_rights::kRightCount] = {
    {731, 0x0100}, {732, 0x0001}, {733, 0x0002}, {734, 0x0008},
    {735, 0x0010}, {736, 0x0080}, {737, 0x0040}, {738, 0x0020},
};

}  // namespace file_effective_rights

namespace str {

inline constexpr int kOutOfMemoryInTrustees = 422;
inline constexpr int kAlreadyTrusteeOfFile = 415;
inline constexpr int kAlreadyTrusteeOfDirectory = 416;
inline constexpr int kVolumeAlreadyListed = 417;
inline constexpr int kSaveVolumeChanges = 418;
inline constexpr int kCannotChangeFileRights = 419;
inline constexpr int kCannotChangeDirectoryRights = 420;
inline constexpr int kRightsToFilesPage = 421;
inline constexpr int kCannotSaveFileRights = 423;
inline constexpr int kCannotDeleteAssignment = 424;
inline constexpr int kCannotAddAssignment = 426;
inline constexpr int kCannotHideVolume = 427;
inline constexpr int kCannotEnableButtons = 428;
inline constexpr int kCannotShowFileRights = 429;
inline constexpr int kCannotSetFileRights = 430;
inline constexpr int kVolumesLabel = 431;
inline constexpr int kFilesAndDirectoriesLabel = 432;
inline constexpr int kCannotGetTrusteeRights = 433;
inline constexpr int kCannotGetConnection = 434;
inline constexpr int kNoRightToViewFileRights = 435;
inline constexpr int kCannotOpenEffectiveRights = 436;
inline constexpr int kCannotGetTrusteeList = 438;

}  // namespace str

namespace help {

inline constexpr HelpContext kRightsToFiles{21711};
inline constexpr HelpContext kEffectiveFileRights{30010};

}  // namespace help
