/*
 * Holds every menu in one table by handle and carries out the calls that build, search, change and
 * destroy them. Items name their popups by handle, so each step down looks the handle up again and
 * a stale one simply leads nowhere. Calls that alter a menu already in the table finish the change
 * first and then call MenuView::Changed, which makes the views read the table again.
 */
#include "platform/windows/menus/menu_table.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/windows/menus/menu_view.h"

using namespace windows;

namespace {

std::unordered_map<HMENU, Menu>& Menus() {
    static std::unordered_map<HMENU, Menu> menus;
    return menus;
}

MenuItem* ItemAt(HMENU handle, int position) {
    Menu* menu = Menu::Find(handle);
    if (!menu || position < 0 || position >= std::ssize(menu->items)) return nullptr;
    return &menu->items[position];
}

// The recursion ends because Admit refuses any popup that leads back to its holder, and a new menu
// starts without items; PathToCommand and DestroyMenu rely on the same rule.
bool LeadsTo(HMENU from, HMENU to) {
    const Menu* menu = Menu::Find(from);
    if (!menu) return false;
    return from == to || std::ranges::any_of(menu->items, [to](const MenuItem& item) {
               return LeadsTo(item.popup, to);
           });
}

/// Refuses a popup that is stale, or that would come to hold itself.
bool Admit(HMENU menu, MenuItem& item) {
    if (item.popup && (!IsMenu(item.popup) || LeadsTo(item.popup, menu))) return false;
    item.flags = item.popup ? item.flags | MF_POPUP : item.flags & ~MF_POPUP;
    return true;
}

HMENU Build(const std::vector<MenuEntry>& entries) {
    const HMENU menu = CreateMenu();
    for (const MenuEntry& entry : entries) {
        // The popup is built before its item is appended, since Admit takes only handles that
        // exist.
        AppendMenu(menu, {.text = std::string(entry.text),
                          .id = entry.id,
                          .flags = entry.text.empty() ? MF_SEPARATOR : MF_ENABLED,
                          .popup = entry.items.empty() ? HMENU{} : Build(entry.items)});
    }
    return menu;
}

bool ChangeFlags(HMENU menu, int command, unsigned clear, unsigned set) {
    const std::vector<MenuPlace> path = PathToCommand(menu, command);
    if (path.empty()) return false;
    MenuItem& item = *ItemAt(path.back().menu, path.back().position);
    item.flags = (item.flags & ~clear) | set;
    MenuView::Changed(path.back().menu);
    return true;
}

}  // namespace

Menu* Menu::Find(HMENU handle) {
    const auto found = Menus().find(handle);
    return found == Menus().end() ? nullptr : &found->second;
}

// Searches depth first, and the first match wins. A command at position 2 of the popup at position
// 1 gives {menu, 1}, {popup, 2}. An item with a popup never matches by its own id, nor does a
// separator. ItemAt answers null past the last item and for a stale or zero handle, which ends the
// loop.
std::vector<MenuPlace> windows::PathToCommand(HMENU menu, int command) {
    for (int position = 0; const MenuItem* item = ItemAt(menu, position); ++position) {
        std::vector<MenuPlace> path = PathToCommand(item->popup, command);
        const bool isCommand = !(item->flags & (MF_POPUP | MF_SEPARATOR)) && item->id == command;
        if (path.empty() && !isCommand) continue;
        path.insert(path.begin(), {menu, position});
        return path;
    }
    return {};
}

HMENU CreateMenu() {
    // 0 is never given out, so with this many menus every handle is taken and the loop below would
    // not end.
    if (Menus().size() == std::numeric_limits<HMENU>::max()) return 0;
    // Handles go round, so that a stale one stays stale for long.
    static HMENU last = 0;
    do {
        ++last;
    } while (last == 0 || !Menus().try_emplace(last).second);
    return last;
}

HMENU LoadMenu(HINSTANCE library, const ResourceName& name) {
    const std::vector<MenuEntry>* entries = FindMenuTemplate(library, name);
    return entries ? Build(*entries) : 0;
}

bool DestroyMenu(HMENU menu) {
    // Taken out of the table first, so that the views find nothing under the handle and empty
    // themselves, while the node keeps the items alive for the loop. An item without a popup
    // passes 0, which is refused.
    const auto node = Menus().extract(menu);
    if (!node) return false;
    MenuView::Changed(menu);
    for (const MenuItem& item : node.mapped().items) DestroyMenu(item.popup);
    return true;
}

bool IsMenu(HMENU menu) {
    return Menus().contains(menu);
}

std::vector<MenuItem> GetMenuItems(HMENU handle) {
    const Menu* menu = Menu::Find(handle);
    return menu ? menu->items : std::vector<MenuItem>();
}

HMENU GetSubMenu(HMENU menu, int position) {
    const MenuItem* item = ItemAt(menu, position);
    return item ? item->popup : 0;
}

bool AppendMenu(HMENU handle, MenuItem item) {
    Menu* menu = Menu::Find(handle);
    if (!menu || !Admit(handle, item)) return false;
    menu->items.push_back(std::move(item));
    MenuView::Changed(handle);
    return true;
}

bool ModifyMenu(HMENU menu, int position, MenuItem item) {
    MenuItem* present = ItemAt(menu, position);
    if (!present) return false;
    const HMENU oldPopup = present->popup;
    // No popup in the new item means that the present one stays; a popup can be replaced here but
    // not removed.
    if (!item.popup) item.popup = oldPopup;
    if (!Admit(menu, item)) return false;
    *present = std::move(item);
    // Only after the item has let go of it, and only once the change has been admitted.
    if (present->popup != oldPopup) DestroyMenu(oldPopup);
    MenuView::Changed(menu);
    return true;
}

bool EnableMenuItem(HMENU menu, int command, bool enable) {
    return ChangeFlags(menu, command, MF_GRAYED | MF_DISABLED, enable ? MF_ENABLED : MF_GRAYED);
}

bool CheckMenuItem(HMENU menu, int command, bool check) {
    return ChangeFlags(menu, command, MF_CHECKED, check ? MF_CHECKED : 0);
}
