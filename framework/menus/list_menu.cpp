/*
 * Keeps a menu as a tree of levels in memory and makes platform menus from it on request. Items
 * are added first; BuildMenu then creates the handles, and items that exist by then can be found
 * by id, text or popup handle through FindItem, which walks the tree. Every constructor enters its
 * level in listOfMenus and the destructor takes it out, which lets LocateMenu get from a bare
 * handle back to its level.
 */
#include "framework/menus/list_menu.h"

#include <algorithm>

namespace {

constexpr int kFirstFreeId = 80;

NXList<NListMenu> listOfMenus;

}  // namespace

NListMenu::NListMenu() {
    listOfMenus.push_back(this);
}

NListMenu::NListMenu(HMENU source) : NListMenu() {
    for (const MenuItem& read : GetMenuItems(source)) {
        NMenuItem& item =
            Add({.id = read.id, .text = read.text, .flags = read.flags & MF_SEPARATOR});
        // An item with nothing in its popup is kept as a plain item without a level below it.
        if (GetMenuItems(read.popup).empty()) continue;
        item.entry.flags |= MF_POPUP;
        item.subMenu = std::make_unique<NListMenu>(read.popup);
    }
}

// The copied items get this level as their owner, so changing one never touches the original's
// platform menu.
NListMenu::NListMenu(const NListMenu& original) : NListMenu() {
    for (const auto& item : original.items) {
        items.push_back(std::make_unique<NMenuItem>(*this, *item));
    }
}

NListMenu::~NListMenu() {
    std::erase(listOfMenus, this);
    if (handle) DestroyMenu(handle);
}

NMenuItem& NListMenu::Add(NSInitMenu item) {
    // An id that is not in this level makes the search end at items.end(), so it goes last just as
    // with beforeId 0. With items 10 and 20, beforeId 20 gives 10, new, 20.
    const auto place =
        item.beforeId ? std::ranges::find(items, item.beforeId, &NMenuItem::Id) : items.end();
    return **items.insert(place, std::make_unique<NMenuItem>(*this, std::move(item)));
}

void NListMenu::AddSeparator(int id, int beforeId) {
    Add({.id = id, .flags = MF_SEPARATOR, .beforeId = beforeId});
}

void NListMenu::AddRegisteredItems(const NXList<const NSInitMenu>& registered) {
    int freeId = kFirstFreeId;
    for (const NSInitMenu* record : registered) {
        NListMenu* parent = ParentFor(*record);
        if (!parent) continue;
        // The record is copied because the number is chosen for this bar alone; the registered one
        // keeps its 0.
        NSInitMenu item = *record;
        // The search covers all levels from here down, and each item is placed before the next
        // record is read. With 80 and 81 taken, the first gets 82 and the next 83.
        if (item.id == 0) {
            while (GetItem(freeId)) ++freeId;
            item.id = freeId;
        }
        parent->Add(std::move(item));
    }
}

NListMenu* NListMenu::ParentFor(const NSInitMenu& registered) const {
    const NMenuItem* tools = GetItem(cmd::kToolsMenu);
    if (!tools || !tools->SubMenu()) return nullptr;
    if (registered.parentId == cmd::kToolsMenu || registered.parentName == tools->Text()) {
        return tools->SubMenu();
    }

    // Help is looked up in the whole bar, any other popup only below Tools. Without a Tools popup
    // even Help's items are left out.
    const NListMenu& scope = registered.parentId == cmd::kHelpMenu ? *this : *tools->SubMenu();
    const NMenuItem* parent = registered.parentId ? scope.GetItem(registered.parentId)
                                                  : scope.GetItem(registered.parentName);
    return parent ? parent->SubMenu() : nullptr;
}

HMENU NListMenu::BuildMenu() {
    if (handle) DestroyMenu(handle);
    handle = CreateMenu();
    for (const auto& item : items) {
        // The level below is built first, because ForPlatform passes on the handle that it has by
        // then.
        if (item->subMenu) item->subMenu->BuildMenu();
        AppendMenu(handle, item->ForPlatform());
    }
    return handle;
}

NListMenu* NListMenu::LocateMenu(HMENU handle) {
    const auto found = std::ranges::find(listOfMenus, handle, &NListMenu::Handle);
    // Levels that are not built all have the handle 0, so a search for 0 must not answer one of
    // them.
    return handle && found != listOfMenus.end() ? *found : nullptr;
}

int NListMenu::GetPosition(const NMenuItem& item) const {
    // Compares addresses, since several items may share an id, as separators do with 0.
    const auto found = std::ranges::find(items, &item, &std::unique_ptr<NMenuItem>::get);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

NMenuItem* NListMenu::GetItem(int id) const {
    return FindItem([&](const NMenuItem& item) { return id != 0 && item.Id() == id; });
}

NMenuItem* NListMenu::GetItem(std::string_view text) const {
    return FindItem([&](const NMenuItem& item) { return !text.empty() && item.Text() == text; });
}

NMenuItem* NListMenu::GetItemPopup(HMENU popup) const {
    return FindItem([&](const NMenuItem& item) {
        return popup && item.SubMenu() && item.SubMenu()->Handle() == popup;
    });
}

bool NListMenu::ModifyMenu(int id, unsigned flags) {
    NMenuItem* item = GetItem(id);
    return item && item->ModifyMenu(flags);
}

bool NListMenu::Enable(int id, bool enabled) {
    NMenuItem* item = GetItem(id);
    return item &&
           item->ModifyMenu(enabled ? item->Flags() & ~MF_GRAYED : item->Flags() | MF_GRAYED);
}

NMenuItem* NListMenu::FindItem(const std::function<bool(const NMenuItem&)>& matches) const {
    for (const auto& item : items) {
        if (matches(*item)) return item.get();
        if (!item->subMenu) continue;
        // A whole sub-menu is searched before the next item of this level, so the first match in
        // that order wins when an id occurs twice.
        if (NMenuItem* below = item->subMenu->FindItem(matches)) return below;
    }
    return nullptr;
}
