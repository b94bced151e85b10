#pragma once

// The browser's small dialogs and their texts.

namespace str {

inline constexpr int kParentContextCaption = 393;
inline constexpr int kSelectedObjectsLabel = 810;
inline constexpr int kCannotGetClassList = 814;
inline constexpr int kCannotSaveSortDefault = 817;
inline constexpr int kSpoolerOutOfDisk = 933;
inline constexpr int kSpoolerOutOfMemory = 934;
inline constexpr int kPrintingPage = 935;

}  // namespace str

namespace add_dialog {

inline constexpr char kTemplate[] = "NBrwsAddDlg";
inline constexpr int kParent = 201;
inline constexpr int kClasses = 202;
inline constexpr int kHelp = 203;
inline constexpr int kContext = 209;

}  // namespace add_dialog

namespace set_context_dialog {

inline constexpr char kTemplate[] = "NBrwsSetDlg";
inline constexpr int kCurrent = 201;
inline constexpr int kCurrentGroup = 202;
inline constexpr int kHelp = 203;
inline constexpr int kNew = 206;
inline constexpr int kBrowse = 210;

}  // namespace set_context_dialog

namespace include_dialog {

inline constexpr char kTemplate[] = "NBrwsInclDlg";
inline constexpr int kClasses = 102;
inline constexpr int kHelp = 103;
inline constexpr int kNameFilter = 106;
inline constexpr int kFileFilter = 107;
inline constexpr int kSave = 108;
inline constexpr int kRestore = 109;

}  // namespace include_dialog

namespace sort_dialog {

inline constexpr char kTemplate[] = "BROWSER_SORT_DIALOG";
inline constexpr int kClasses = 101;
inline constexpr int kUp = 103;
inline constexpr int kDown = 104;
inline constexpr int kHelp = 105;
inline constexpr int kSave = 106;
inline constexpr int kRestore = 107;

}  // namespace sort_dialog

namespace not_found_dialog {

inline constexpr int kTemplateForOne = 1008;
inline constexpr int kTemplateForSeveral = 1009;
inline constexpr int kObjects = 101;
inline constexpr int kCopy = 102;
inline constexpr int kPrint = 103;
inline constexpr int kHelp = 104;
inline constexpr int kMayContinue = 105;

}  // namespace not_found_dialog
