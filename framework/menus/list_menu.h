#pragma once

#include <functional>
#include <string_view>

#include "framework/containers/list.h"
#include "framework/menus/menu_item.h"

/// One level of a menu that is put together at run time. It owns the platform's menu that is built
/// from it; items that are added afterwards show once it is built again.
class QX_API NListMenu {
public:
    NListMenu();
    /// Takes the items of a platform menu, which stays its owner's.
    explicit NListMenu(HMENU source);
    /// Copies every level. The copy has not been built.
    NListMenu(const NListMenu& original);
    NListMenu& operator=(const NListMenu&) = delete;
    ~NListMenu();

    NMenuItem& Add(NSInitMenu item);
    /// A separator's id only marks a place for other items to go in front of.
    void AddSeparator(int id = 0, int beforeId = 0);
    /// Places what snap-ins have registered for this menu bar. Items whose parent is missing are
    /// left out; those without an id get the free ones from 80 up.
    void AddRegisteredItems(const NXList<const NSInitMenu>& registered);

    /// Makes the platform's menu, as a bar or a popup, in place of the one that was built before.
    HMENU BuildMenu();
    /// 0 until it has been built.
    HMENU Handle() const { return handle; }
    /// The level, of any menu, that was built as `handle`.
    static NListMenu* LocateMenu(HMENU handle);

    const NList<NMenuItem>& Items() const { return items; }
    /// In this level; -1 for an item of another.
    int GetPosition(const NMenuItem& item) const;

    // These search every level, each item before its sub-menu. No item has the id 0.
    NMenuItem* GetItem(int id) const;
    NMenuItem* GetItem(std::string_view text) const;
    NMenuItem* GetItemPopup(HMENU popup) const;
    /// False when there is no such item, or it is protected.
    bool ModifyMenu(int id, unsigned flags);
    bool Enable(int id, bool enabled);

private:
    NMenuItem* FindItem(const std::function<bool(const NMenuItem&)>& matches) const;
    NListMenu* ParentFor(const NSInitMenu& registered) const;

    NList<NMenuItem> items;
    HMENU handle = 0;
};
