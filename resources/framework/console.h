#pragma once

// The frame's messages and its small dialogs.

namespace str {

inline constexpr int kUnknownMode = 3;
inline constexpr int kEnhancedMode = 4;
inline constexpr int kStandardMode = 5;
inline constexpr int kPresent = 6;
inline constexpr int kNotPresent = 7;
inline constexpr int kUnknown = 866;
inline constexpr int kCannotCancelPrint = 930;
inline constexpr int kCannotStartPrint = 931;
inline constexpr int kSpoolerError = 932;
inline constexpr int kHelpFileNotFound = 1024;
inline constexpr int kAlreadyRunning = 1059;

}  // namespace str

namespace about_dialog {

inline constexpr char kTemplate[] = "QXCABOUT";
inline constexpr char kBannerTemplate[] = "QXCCOPYRIGHT";
inline constexpr int kVersion = 602;
inline constexpr int kMode = 603;
inline constexpr int kMemory = 604;
inline constexpr int kResources = 605;
inline constexpr int kCoprocessor = 606;
inline constexpr int kSystemVersion = 607;
inline constexpr int kUser = 608;
inline constexpr int kTree = 609;
inline constexpr int kRequesterVersion = 610;

}  // namespace about_dialog

namespace print_dialog {

/// Its one check box is what the console adds to the desktop's print dialog.
inline constexpr char kTemplate[] = "COMMONPRINTDIALOG";
inline constexpr int kTwoColumns = 1025;

inline constexpr char kAbortTemplate[] = "PRINTABORTDIALOG";
inline constexpr int kProgress = 100;

}  // namespace print_dialog

namespace cancel_dialog {

inline constexpr int kTemplate = 2025;
inline constexpr int kText = 101;

}  // namespace cancel_dialog
