#pragma once

#include <functional>
#include <string>

#include "framework/node.h"
#include "platform/windows/menu.h"
#include "resources/framework/commands.h"

class TessarkConsoleWindow;

/// Carries a command out.
using MenuAction = std::function<void(TessarkConsoleWindow& console)>;
/// Asked whenever the item's menu opens; sets or clears MF_GRAYED and MF_CHECKED in `flags`.
using MenuActionValid = std::function<void(TessarkConsoleWindow& console,
                                           const NSelection& selection, unsigned& flags)>;

/// Describes a menu item: `{.id = kSalvage, .text = ..., .hint = ..., .action = Salvage}`.
struct NSInitMenu {
    /// With 0, a registered item is numbered when it is placed.
    int id = 0;
    std::string text;
    /// Shown in the frame's title while the item is selected.
    std::string hint;
    /// MF_ bits. MF_POPUP gives the item an empty sub-menu.
    unsigned flags = MF_ENABLED;
    /// Refuses ModifyMenu and SetHint.
    bool isProtected = false;
    /// Empty for a command that the console or a view knows by its id.
    MenuAction action;
    MenuActionValid actionValid;
    /// The item that it goes in front of; when its menu has none of that id, it goes last.
    int beforeId = 0;

    /// Where a registered item goes: into Tools, a popup inside Tools, or Help. The text of the
    /// popup counts when its id is 0.
    int parentId = cmd::kToolsMenu;
    std::string parentName;
};
