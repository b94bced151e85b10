#pragma once

// The section [Miscellaneous] of QXSHELL.INI.

#include <optional>
#include <string>

#include "platform/windows/window.h"

/// The tree in which the saved views were open, in the form of GetDSTreeName.
QX_API std::optional<std::string> GetLastDSTree();

/// What the Options menu sets.
struct ConsoleOptions {
    bool saveSettingsOnExit = true;
    bool showHints = true;
    bool confirmOnDelete = true;
    /// The trustee dialogs work on an alias itself, not on the object that it refers to.
    bool dereferenceAliasACL = true;
};

/// How the frame was shown at the last exit: maximized, or else normal.
QX_API ShowCommand GetInitialShowCommand();

namespace qxframe {

/// What is saved at exit besides the options.
struct ConsoleState {
    /// None leaves the stored value.
    std::optional<bool> viewsPresent;
    std::string treeName;
    WindowPlacement placement;
};

ConsoleOptions ReadOptions();
/// Whether a view was open at the last exit.
bool WereViewsPresent();
/// The stored one, or if that is missing, damaged or too small to use one that nearly fills the
/// screen.
WindowPlacement GetMainWindowPlacement();

/// With saving turned off, only that fact is stored. False when the user gave up on a failed write.
bool WriteSettings(const ConsoleOptions& options, const ConsoleState& state);

}  // namespace qxframe
