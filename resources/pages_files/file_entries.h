#pragma once

// The dialogs that create, copy, move and rename directories and files.

#include "resources/help_context.h"

namespace create_entry {

inline constexpr char kDirectoryTemplate[] = "NEWDIRDLG";
inline constexpr char kFileTemplate[] = "NEWPFILEDLG";

}  // namespace create_entry

namespace copy_entries {

inline constexpr char kTemplate[] = "COPYFSENTRYDLG";
inline constexpr int kOperation = 100;
inline constexpr int kCopy = 101;
inline constexpr int kMove = 102;
inline constexpr int kSources = 103;
inline constexpr int kDestination = 104;
inline constexpr int kBrowse = 105;
inline constexpr int kHelp = 120;
/// Of the destination, in characters.
inline constexpr int kDestinationLength = 255;

}  // namespace copy_entries

namespace rename_entry {

inline constexpr int kTemplate = 2022;
inline constexpr int kHelp = 101;
inline constexpr int kName = 102;
/// In characters.
inline constexpr int kNameLength = 48;

}  // namespace rename_entry

namespace str {

// The icons.
inline constexpr int kDirectoryNotConfirmed = 565;
inline constexpr int kFileNotConfirmed = 566;

// Creating.
inline constexpr int kCannotCreateDirectory = 1028;
inline constexpr int kNoRightsOnVolumeForDirectory = 1054;
inline constexpr int kNoRightsOnDirectory = 1055;
inline constexpr int kNoRightsOnVolumeForFile = 1025;

// Copying and moving.
inline constexpr int kCopyFailed = 548;
inline constexpr int kInvalidDestinationName = 549;
inline constexpr int kNoObjectsSelected = 551;
inline constexpr int kDestinationNotFound = 552;
inline constexpr int kNoDestination = 554;

// Renaming.
inline constexpr int kNoModifyRightOnFile = 985;
inline constexpr int kNoModifyRightOnDirectory = 986;
inline constexpr int kRenameInhibited = 989;
inline constexpr int kRenameReadOnly = 990;
inline constexpr int kRenameNamesExist = 1091;
inline constexpr int kRenameNameExists = 1092;
inline constexpr int kRenameAcrossVolumes = 1093;
inline constexpr int kRenameNoObjectRights = 1094;
inline constexpr int kRenameNoFileRights = 1095;
inline constexpr int kRenameFailed = 500;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreateDirectory{10102};
inline constexpr HelpContext kCreateFile{10103};
inline constexpr HelpContext kCopyEntries{13008};
inline constexpr HelpContext kRenameEntry{30012};

}  // namespace help
