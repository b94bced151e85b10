#pragma once

// The section [Miscellaneous] of QXSHELL.INI.

#include <optional>
#include <string>

#include "platform/windows/window.h"

/// What the Options menu sets.
struct ConsoleOptions {
    bool saveSettingsOnExit = true;
    bool showHints = true;
    bool confirmOnDelete = true;
    /// The trustee dialogs work on an alias itself, not on the object that it refers to.
    bool dereferenceAliasACL = true;
};
