#pragma once

// Windows inside a frame. The frame has one child of kMdiClientClass; a window that is made with
// the client as its parent is an MDI child, and becomes the active one when it is shown.

#include "platform/windows/menu.h"

/// To the client, wParam is the child to activate. To a child, which also gets WM_NCACTIVATE,
/// wParam says whether it is now active and lParam is MakeLong(the new one, the old one).
inline constexpr unsigned WM_MDIACTIVATE = 0x0222;

// To the client.
inline constexpr unsigned WM_MDINEXT = 0x0224;  ///< lParam: backwards.
inline constexpr unsigned WM_MDITILE = 0x0226;
inline constexpr unsigned WM_MDICASCADE = 0x0227;
inline constexpr unsigned WM_MDIICONARRANGE = 0x0228;
inline constexpr unsigned WM_MDIGETACTIVE = 0x0229;  ///< Answers the active child, or 0.
/// lParam: MakeLong(the frame's new bar, the popup that lists the children); a 0 for the bar keeps
/// it. The list is not among the popup's items, and choosing from it sends no command.
inline constexpr unsigned WM_MDISETMENU = 0x0230;
/// Only in WM_MENUSELECT: the item is a child in that list, and wParam is the child.
inline constexpr unsigned MF_MDICHILD = 0x4000;

/// A frame's default procedure: the client fills it, and its focus goes to the active child.
QX_API LRESULT DefFrameProc(HWND frame, HWND client, unsigned message, WPARAM wParam,
                            LPARAM lParam);
/// An MDI child's default procedure.
QX_API LRESULT DefMDIChildProc(HWND child, unsigned message, WPARAM wParam, LPARAM lParam);

/// Where the window lies in an MDI child, scrolls the frame's client so that the part of the
/// window's client area is seen, as far as the client's room allows. Elsewhere does nothing.
QX_API void ScrollIntoView(HWND window, const Rect& part);

/// Ctrl+F4 closes the active child; Ctrl+F6 and Ctrl+Tab go to the next, with Shift backwards.
/// False for any other message, and for one that is not for the client's frame or its children.
QX_API bool TranslateMDISysAccel(HWND client, const MSG& message);
