#pragma once

#include <optional>
#include <string>

#include "framework/preferences/filter_prefs.h"
#include "platform/windows/window.h"

/// What one browser window shows.
struct QX_API BRWS_PREFS {
    /// Of the root of the tree, with the filter and the class order stored for that browser.
    explicit BRWS_PREFS(unsigned browser = kDefaultBrowser);

    /// Makes the named object or path the top one, and finds out its class.
    void SetContext(std::string name);

    /// The full name of the object at the top; empty for the root of the tree.
    std::string context;
    std::string rootClass;
    NBrowserFilterPrefs filter;
    /// Where a restored window opens.
    std::optional<WindowPlacement> placement;
};

namespace qxtree {

/// Gives the console's directory context the scope and confidence that QXSHELL.INI asks for.
void ApplyDirectoryPreferences();

}  // namespace qxtree
