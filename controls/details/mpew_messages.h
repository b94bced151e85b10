#pragma once

// How the parts of a details window pass the keyboard on. Each goes to the window.

#include "platform/windows/messages.h"

// wParam: the MpewPart that the key was pressed in; lParam: the id of a button, or 0.
inline constexpr unsigned WM_QXTABOUT = 0x500;
inline constexpr unsigned WM_QXBACKTABOUT = 0x501;
inline constexpr unsigned WM_QXNEXTPAGE = 0x502;
inline constexpr unsigned WM_QXPREVPAGE = 0x503;
// wParam: the id of the button that has the focus.
inline constexpr unsigned WM_QXNEXTBUTTON = 0x504;
inline constexpr unsigned WM_QXPREVBUTTON = 0x505;
// wParam: the character typed with Alt in the page list or on a button, which a field of the page
// may have as its mnemonic.
inline constexpr unsigned WM_QXMNEMONIC = 0x506;

enum MpewPart : WPARAM { kMpewPage = 100, kMpewButtons = 101, kMpewList = 102 };

inline constexpr char kMpewWindowClass[] = "OwlMpewWindowClass";
inline constexpr char kMpewDialogClass[] = "OwlMpewDialogClass";
