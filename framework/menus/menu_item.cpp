/*
 * Holds one item's description and keeps a built platform menu in step with it. The ModifyMenu
 * forms refuse a protected item and otherwise end in ModifyMenuOverride, which stores the flags
 * and rewrites the item in its owner's menu. CallActionValid goes there directly, so protection
 * does not stop it.
 */
#include "framework/menus/menu_item.h"

#include "framework/menus/list_menu.h"

NMenuItem::NMenuItem(NListMenu& owner, NSInitMenu description)
    : owner(owner), entry(std::move(description)) {
    entry.flags &= ~MF_OWNERDRAW;
    if (entry.flags & MF_POPUP) subMenu = std::make_unique<NListMenu>();
}

NMenuItem::NMenuItem(NListMenu& owner, const NMenuItem& original)
    : owner(owner), entry(original.entry) {
    if (original.subMenu) subMenu = std::make_unique<NListMenu>(*original.subMenu);
}

// Defined here, where NListMenu is complete, as the unique_ptr to it requires.
NMenuItem::~NMenuItem() = default;

bool NMenuItem::ModifyMenu(unsigned flags) {
    if (entry.isProtected) return false;
    ModifyMenuOverride(flags);
    return true;
}

bool NMenuItem::ModifyMenu(unsigned flags, int id, std::string_view text) {
    if (entry.isProtected) return false;
    // Id and text must be stored before the call below, which sends the whole entry to the
    // platform.
    entry.id = id;
    entry.text = text;
    return ModifyMenu(flags);
}

bool NMenuItem::SetHint(std::string_view hint) {
    if (entry.isProtected) return false;
    entry.hint = hint;
    return true;
}

void NMenuItem::ModifyMenuOverride(unsigned flags) {
    // MF_POPUP follows the item, not the caller: MF_GRAYED given to a popup leaves MF_POPUP |
    // MF_GRAYED.
    entry.flags = (flags & ~(MF_OWNERDRAW | MF_POPUP)) | (entry.flags & MF_POPUP);
    if (owner.Handle()) ::ModifyMenu(owner.Handle(), owner.GetPosition(*this), ForPlatform());
}

bool NMenuItem::CallAction(TessarkConsoleWindow& console) const {
    // A copy, because the action may destroy this item and with it the function that is running.
    const MenuAction action = entry.action;
    if (!action) return false;
    action(console);
    return true;
}

void NMenuItem::CallActionValid(TessarkConsoleWindow& console, const NSelection& selection) {
    if (!entry.actionValid) return;
    unsigned flags = entry.flags;
    entry.actionValid(console, selection, flags);
    if (flags != entry.flags) ModifyMenuOverride(flags);
}

MenuItem NMenuItem::ForPlatform() const {
    return {entry.text, entry.id, entry.flags, subMenu ? subMenu->Handle() : HMENU{}};
}
