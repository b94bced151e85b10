#pragma once

// Menu bars, popups and accelerators. A change shows at once, also while its menu is opening.
// Every call refuses a stale handle.

#include <string>
#include <vector>

#include "platform/resources/catalog.h"
#include "platform/windows/message_loop.h"

/// An index into the table of menus; 0 is none.
using HMENU = std::uint16_t;

inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_OWNERDRAW = 0x0100;
inline constexpr unsigned MF_SEPARATOR = 0x0800;
/// Only in WM_MENUSELECT: the item is an SC_ command of a window's own menu.
inline constexpr unsigned MF_SYSMENU = 0x2000;

/// The user has gone into a menu. wParam: the bar, or the popup given to TrackPopupMenu.
inline constexpr unsigned WM_INITMENU = 0x0116;
/// A popup is about to open. wParam: the popup; lParam: its position in the menu above.
inline constexpr unsigned WM_INITMENUPOPUP = 0x0117;
/// wParam: the item's id, or with MF_POPUP its popup; lParam: MakeLong(its flags, its menu). When
/// the user leaves the menus, the flags are kMenuClosed.
inline constexpr unsigned WM_MENUSELECT = 0x011F;
inline constexpr unsigned kMenuClosed = 0xFFFF;

struct MenuItem {
    /// "&" marks the item's key; what follows a tab names its accelerator.
    std::string text;
    int id = 0;
    /// MF_POPUP follows `popup` by itself.
    unsigned flags = MF_ENABLED;
    /// Belongs to the menu that holds the item.
    HMENU popup = 0;
};

/// An empty menu, which can serve as a bar or as a popup.
QX_API HMENU CreateMenu();
/// 0 when there is no such resource.
QX_API HMENU LoadMenu(HINSTANCE library, const ResourceName& name);
/// Also destroys its popups. It may be open, or be a window's bar, which is then left empty.
QX_API bool DestroyMenu(HMENU menu);
QX_API bool IsMenu(HMENU menu);

QX_API std::vector<MenuItem> GetMenuItems(HMENU menu);
QX_API HMENU GetSubMenu(HMENU menu, int position);
QX_API bool AppendMenu(HMENU menu, MenuItem item);
/// An item that opens a popup keeps it, unless another is given.
QX_API bool ModifyMenu(HMENU menu, int position, MenuItem item);
// These find the command at any depth.
QX_API bool EnableMenuItem(HMENU menu, int command, bool enable);
QX_API bool CheckMenuItem(HMENU menu, int command, bool check);

/// Gives a top-level window its bar, or with 0 none. The window gets the menu's messages, and the
/// chosen command is posted to it. The menu that it had before lives on.
QX_API bool SetMenu(HWND window, HMENU menu);
QX_API HMENU GetMenu(HWND window);

/// Opens a popup at a point of the screen and returns when it has closed. `owner` gets its
/// messages, and the chosen command is posted to it. Where the popup has no room below the point,
/// it opens above `keepClear`, an area of the screen that it is for, rather than over it.
QX_API bool TrackPopupMenu(HMENU menu, Point screen, HWND owner, const Rect& keepClear = {});

/// Sends the window the command of a key that is in the table, and answers whether it is. The
/// popups that lead to the command's item are first told that they open; a grayed item beeps.
QX_API bool TranslateAccelerator(HWND window, const AcceleratorTable& table, const MSG& message);
