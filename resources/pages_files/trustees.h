#pragma once

// The pages and dialogs on the trustees of files and directories, and on their effective rights.

#include <cstdint>

#include "resources/help_context.h"

namespace fs_rights {

/// A right, the control that shows it, and its bit on servers of type 1 and up and of type 0.
struct Right {
    int control;
    std::uint16_t bit;
    std::uint16_t oldBit;
};

inline constexpr int kRightCount = 8;

/// The names that servers of type 0 give the eight rights, in the order of the boxes.
inline constexpr int kOldRightNames = 520;

}  // namespace fs_rights

namespace fs_trustees {

/// As a page of a details window, and as a dialog of its own.
inline constexpr int kPageTemplate = 2009;
inline constexpr int kDialogTemplate = 2024;

inline constexpr int kTrusteesLabel = 101;
inline constexpr int kTrustees = 102;
inline constexpr int kAdd = 103;
inline constexpr int kDelete = 104;
inline constexpr int kHelp = 122;
inline constexpr int kEffectiveRights = 123;
inline constexpr int kFilterGroup = 124;

inline constexpr fs_rights::Right kRights[fs_rights::kRightCount] = {
    {106, 0x0100, 0x01}, {107, 0x0001, 0x02}, {108, 0x0002, 0x04}, {109, 0x0008, 0x08},
    {110, 0x0010, 0x10}, {111, 0x0080, 0x20}, {112, 0x0040, 0x40}, {113, 0x0020, 0x80},
};
/// The filter never holds back the Supervisor right, so its box only shows that.
inline constexpr int kFilterSupervisor = 114;
/// In the order of the names of kOldRightNames, from the second on.
inline constexpr fs_rights::Right kFilter[fs_rights::kRightCount - 1] = {
    {115, 0x0002, 0x02}, {116, 0x0001, 0x04}, {117, 0x0008, 0x08}, {118, 0x0010, 0x10},
    {119, 0x0080, 0x20}, {120, 0x0040, 0x40}, {121, 0x0020, 0x80},
};

}  // namespace fs_trustees

namespace fs_effective_rights {

inline constexpr int kDialogTemplate = 2012;
inline constexpr int kPageTemplate = 2015;

inline constexpr int kHelp = 2509;
inline constexpr int kTrustee = 2510;
inline constexpr int kBrowse = 2512;

inline constexpr fs_rights::Right kRights[fs_rights::kRightCount] = {
    {2501, 0x0100, 0x01}, {2502, 0x0001, 0x02}, {2503, 0x0002, 0x04}, {2504, 0x0008, 0x08},
    {2505, 0x0010, 0x10}, {2506, 0x0080, 0x20}, {2507, 0x0040, 0x40}, {2508, 0x0020, 0x80},
};

}  // namespace fs_effective_rights

namespace str {

inline constexpr int kDeleteTrustees = 460;
inline constexpr int kDeleteTrustee = 461;
inline constexpr int kAlreadyFileTrustee = 462;
inline constexpr int kNoRightToAddFileTrustees = 484;
inline constexpr int kNoRightToFileTrustees = 487;
inline constexpr int kCannotAddFileTrustees = 489;
inline constexpr int kCannotListFileTrustees = 491;
inline constexpr int kCannotGetFileTrusteeRights = 492;
inline constexpr int kCannotOpenFileEffectiveRights = 493;
inline constexpr int kCannotGetFileEffectiveRights = 494;
inline constexpr int kCannotSaveFileTrustees = 496;
inline constexpr int kCannotDeleteFileTrustee = 501;
inline constexpr int kCannotSetFileTrusteeRights = 502;
inline constexpr int kCannotReadFileTrustees = 504;
inline constexpr int kMaximumRightsFilter = 528;
inline constexpr int kFileTrusteeGone = 534;
inline constexpr int kDirectoryTrusteeGone = 535;
inline constexpr int kTrusteeDeletedElsewhere = 540;
inline constexpr int kNoLongerFileAccessControl = 545;
inline constexpr int kNoLongerDirectoryAccessControl = 546;

}  // namespace str

namespace help {

inline constexpr HelpContext kFileTrusteesDialog{30018};
inline constexpr HelpContext kFileTrusteesPage{30019};
inline constexpr HelpContext kFileEffectiveRights{30022};

}  // namespace help
