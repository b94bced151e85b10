#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/menus/init_menu.h"

class NListMenu;

/// A command, popup or separator of an NListMenu, which makes and owns it.
class QX_API NMenuItem {
public:
    NMenuItem(NListMenu& owner, NSInitMenu description);
    /// With a copy of its sub-menu.
    NMenuItem(NListMenu& owner, const NMenuItem& original);
    ~NMenuItem();

    int Id() const { return entry.id; }
    unsigned Flags() const { return entry.flags; }
    const std::string& Text() const { return entry.text; }
    const std::string& Hint() const { return entry.hint; }
    /// Null unless it is a popup.
    NListMenu* SubMenu() const { return subMenu.get(); }

    // A change shows at once in a menu that has been built. A protected item refuses with false.
    bool ModifyMenu(unsigned flags);
    bool ModifyMenu(unsigned flags, int id, std::string_view text);
    bool SetHint(std::string_view hint);
    /// Changes even a protected item.
    void ModifyMenuOverride(unsigned flags);

    /// False when the item has no action. The action may destroy the menu.
    bool CallAction(TessarkConsoleWindow& console) const;
    /// Lets the item's action-valid procedure, if it has one, change its flags.
    void CallActionValid(TessarkConsoleWindow& console, const NSelection& selection);
    bool HasActionValid() const { return static_cast<bool>(entry.actionValid); }

private:
    friend class NListMenu;

    MenuItem ForPlatform() const;

    NListMenu& owner;
    NSInitMenu entry;
    std::unique_ptr<NListMenu> subMenu;
};
