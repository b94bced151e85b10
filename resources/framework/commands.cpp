#include "resources/framework/commands.h"

#include "platform/resources/define.h"

namespace {

const res::Strings kTexts{
    {cmd::kObjectMenu, "&Object"},
    {cmd::kViewMenu, "&View"},
    {cmd::kOptionsMenu, "O&ptions"},
    {cmd::kToolsMenu, "&Tools"},
    {cmd::kWindowMenu, "&Window"},
    {cmd::kHelpMenu, "&Help"},
    {cmd::kExit, "E&xit"},
    {cmd::kSaveSettingsOnExit, "&Save settings on exit"},
    {cmd::kShowHints, "Show &Hints"},
    {cmd::kConfirmOnDelete, "&Confirm On Delete"},
    {cmd::kAliasTrustees, "&Get Alias Trustees"},
    {cmd::kAliasedObjectTrustees, "Get &Aliased Object Trustees"},
    {cmd::kRemoteConsole, "&Remote Console..."},
    {cmd::kCascade, "&Cascade\tShift+F5"},
    {cmd::kTile, "&Tile\tShift+F4"},
    {cmd::kArrangeIcons, "&Arrange Icons"},
    {cmd::kCloseAll, "C&lose All"},
    {cmd::kNewFeatures, "&New Features"},
    {cmd::kHelpContents, "&Contents"},
    {cmd::kGlossary, "&Glossary"},
    {cmd::kErrorMessages, "&Error Messages"},
    {cmd::kAbout, "&About Tessark Administrator..."},
};

const res::Strings kHints{
    {hint::kObjectMenu, "Display the Object menu"},
    {hint::kViewMenu, "Display the View menu"},
    {hint::kOptionsMenu, "Display the options menu"},
    {hint::kToolsMenu, "Display the Tools menu"},
    {hint::kWindowMenu, "Display the Window menu"},
    {hint::kHelpMenu, "Display the Help menu"},
    {hint::kExit, "Close the Tessark Administrator"},
    {hint::kSaveSettingsOnExit, "Save Browser context, position and preferences on exit"},
    {hint::kShowHints, "Display hints for menu options in title bar"},
    {hint::kConfirmOnDelete, "Require confirmation when deleting objects"},
    {hint::kAliasTrustees, "Get the trustees of the alias itself."},
    {hint::kAliasedObjectTrustees, "Get the trustees of the object referenced by an alias."},
    {hint::kRemoteConsole, "Launch Remote Console in a window"},
    {hint::kCascade, "Overlap open Browser windows with all titles showing"},
    {hint::kTile, "Arrange open Browser windows side by side"},
    {hint::kArrangeIcons, "Arrange minimized window icons"},
    {hint::kCloseAll, "Close all Browser windows"},
    {hint::kNewFeatures, "Display help on the new features in this release"},
    {hint::kHelpContents, "Display the Contents of help topics"},
    {hint::kGlossary, "Display the terms used in the help topics"},
    {hint::kErrorMessages, "Display help for error messages"},
    {hint::kAbout, "Display copyright notices"},
    {hint::kCloseWindow, "Quit the Tessark Administrator application"},
    {hint::kMaximizeWindow, "Enlarge the Tessark Administrator Window to fill the screen"},
    {hint::kMinimizeWindow, "Reduce the Tessark Administrator window to an icon"},
    {hint::kMoveWindow, "Move the Tessark Administrator window"},
    {hint::kRestoreWindow, "Return the Tessark Administrator window to normal size"},
    {hint::kSizeWindow, "Change the Tessark Administrator window size"},
    {hint::kTaskList, "Switch to the task list"},
};

const res::Menu kMenu{kStartMenu, {{.text = "&Object", .items = {{"E&xit", cmd::kExit}}}}};

}  // namespace
