#pragma once

// The frame's own menu. An item's text is the string that has the item's number.

namespace cmd {

inline constexpr int kObjectMenu = 40;
inline constexpr int kViewMenu = 49;
inline constexpr int kOptionsMenu = 45;
inline constexpr int kToolsMenu = 48;
inline constexpr int kWindowMenu = 50;
inline constexpr int kHelpMenu = 41;

// The separators of the Object menu, in their order. Views insert their items before them.
inline constexpr int kAfterCreate = 340;
inline constexpr int kAfterEdit = 343;
inline constexpr int kBeforeExit = 915;
inline constexpr int kExit = 39;

inline constexpr int kSaveSettingsOnExit = 65;
inline constexpr int kShowHints = 63;
inline constexpr int kConfirmOnDelete = 69;
inline constexpr int kBeforeAliasOptions = 1076;
inline constexpr int kAliasTrustees = 67;
inline constexpr int kAliasedObjectTrustees = 1003;

inline constexpr int kRemoteConsole = 46;

inline constexpr int kCascade = 37;
inline constexpr int kTile = 47;
inline constexpr int kArrangeIcons = 75;
inline constexpr int kCloseAll = 38;

inline constexpr int kNewFeatures = 71;
inline constexpr int kHelpContents = 42;
inline constexpr int kGlossary = 43;
inline constexpr int kErrorMessages = 44;
inline constexpr int kAbout = 36;

}  // namespace cmd

/// The strings that describe those items in the title bar.
namespace hint {

inline constexpr int kObjectMenu = 12;
inline constexpr int kViewMenu = 34;
inline constexpr int kOptionsMenu = 20;
inline constexpr int kToolsMenu = 33;
inline constexpr int kWindowMenu = 35;
inline constexpr int kHelpMenu = 13;
inline constexpr int kExit = 11;
inline constexpr int kSaveSettingsOnExit = 66;
inline constexpr int kShowHints = 64;
inline constexpr int kConfirmOnDelete = 70;
inline constexpr int kAliasTrustees = 68;
inline constexpr int kAliasedObjectTrustees = 1077;
inline constexpr int kRemoteConsole = 21;
inline constexpr int kCascade = 9;
inline constexpr int kTile = 32;
inline constexpr int kArrangeIcons = 76;
inline constexpr int kCloseAll = 10;
inline constexpr int kNewFeatures = 72;
inline constexpr int kHelpContents = 14;
inline constexpr int kGlossary = 15;
inline constexpr int kErrorMessages = 16;
inline constexpr int kAbout = 8;

// The commands of a window's own menu.
inline constexpr int kCloseWindow = 25;
inline constexpr int kMaximizeWindow = 26;
inline constexpr int kMinimizeWindow = 27;
inline constexpr int kMoveWindow = 28;
inline constexpr int kRestoreWindow = 29;
inline constexpr int kSizeWindow = 30;
inline constexpr int kTaskList = 31;

}  // namespace hint

/// What the frame shows until its menu has been built.
inline constexpr char kStartMenu[] = "QXSHELL_MENU";
