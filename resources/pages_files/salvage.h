/*
 * Numbers for the dialog that lists deleted files, for the one that asks for a new name, and for
 * their strings and help. salvage.cpp builds its layouts and string table from these values, so
 * changing one here moves both sides together once everything is compiled again.
 */
#pragma once

// The dialogs that list deleted files, salvage and purge them.

#include "resources/help_context.h"

namespace salvage {

inline constexpr int kTemplate = 2011;

/// Also the column titles.
inline constexpr int kGrid = 100;
inline constexpr int kSalvage = 101;
inline constexpr int kPurge = 102;
inline constexpr int kPattern = 103;
inline constexpr int kSortKey = 104;
inline constexpr int kSource = 105;
inline constexpr int kList = 106;
inline constexpr int kHelp = 107;
inline constexpr int kFoundLabel = 111;
inline constexpr int kFound = 150;

// Goes to the Chars call of the pattern edit in the layout, so changing it changes the dialog as
// well.
inline constexpr int kPatternLength = 24;

}  // namespace salvage

namespace salvage_name {

inline constexpr int kTemplate = 2021;

inline constexpr int kHelp = 108;
inline constexpr int kName = 109;

}  // namespace salvage_name

namespace str {

inline constexpr int kSortByFileName = 476;
inline constexpr int kSortByDeletor = 477;
inline constexpr int kSortByDeletionDate = 478;
inline constexpr int kSortByFileSize = 479;
inline constexpr int kSortByFileType = 480;
inline constexpr int kFromCurrentDirectory = 481;
inline constexpr int kFromDeletedDirectories = 482;
// The four purge questions aren't in one run: this one is 483, the other three are 894 to 896.
// Choose them by name, not by offset.
inline constexpr int kPurgeAllHere = 483;
inline constexpr int kSalvageHint = 486;
inline constexpr int kCannotSortSalvageable = 509;
inline constexpr int kCannotStartSalvage = 510;
inline constexpr int kCannotListSalvageable = 511;
inline constexpr int kCannotShowSalvageable = 512;
inline constexpr int kCannotSalvage = 513;
inline constexpr int kCannotPurge = 514;
inline constexpr int kFileNotRestored = 516;
inline constexpr int kSalvageTitle = 517;
inline constexpr int kNoSalvageableFiles = 518;
inline constexpr int kNoRightToVolumeForSalvage = 519;
inline constexpr int kDeletorGone = 536;
inline constexpr int kUpdaterGone = 537;
inline constexpr int kOwnerGone = 538;
inline constexpr int kArchiverGone = 539;
inline constexpr int kPurgeSelectedHere = 894;
inline constexpr int kPurgeAllDeletedDirectories = 895;
inline constexpr int kPurgeSelectedDeletedDirectories = 896;
inline constexpr int kSalvageFilesOn = 898;
inline constexpr int kSortingSalvageable = 905;
inline constexpr int kShowingSalvageable = 907;
inline constexpr int kPurgingHere = 909;
inline constexpr int kPurgingDeletedDirectories = 910;
inline constexpr int kNoRoomToSalvage = 928;
// This form has a %s for the volume's name; the next one says "current volume" and takes no
// argument.
inline constexpr int kSalvageToDeletedOf = 1062;
inline constexpr int kSalvageToDeletedHere = 1063;

}  // namespace str

namespace help {

inline constexpr HelpContext kSalvage{30020};
inline constexpr HelpContext kSalvageName{30021};

}  // namespace help
