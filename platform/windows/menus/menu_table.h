#pragma once

#include "platform/windows/menu.h"

namespace windows {

/// What stands behind a menu handle.
struct Menu {
    /// Null for a stale handle. Any message may destroy the menu, so keep the handle instead.
    static Menu* Find(HMENU handle);

    std::vector<MenuItem> items;
    /// The MDI client whose children are listed below the items.
    HWND listedClient = 0;
};

struct MenuPlace {
    HMENU menu = 0;
    int position = 0;
};

/// The items that lead from `menu` to the command, ending with its own; empty if it is not there.
std::vector<MenuPlace> PathToCommand(HMENU menu, int command);

}  // namespace windows
