#pragma once

// The virtual list box shows a list of any length while it holds only the rows in view. The items
// stay with its owner, the parent window, which it asks for one at a time.

#include <string>
#include <string_view>

#include "platform/windows/control_messages.h"

inline constexpr char kVirtualListClass[] = "Virtual ListBox";

// Styles, beside LBS_NOTIFY, LBS_OWNERDRAWFIXED, LBS_HASSTRINGS, LBS_EXTENDEDSEL, LBS_MULTIPLESEL,
// LBS_WANTKEYBOARDINPUT and LBS_DISABLENOSCROLL.

/// Items are known by their data. So they are, too, when the owner cannot count them.
inline constexpr WindowStyle VLBS_DATAITEMS = 0x8000;
/// Moving the mouse with the button held starts a drag instead of selecting rows.
inline constexpr WindowStyle VLBS_DRAGSTART = 0x4000;

/// An item's index or, with VLBS_DATAITEMS, its data.
using VLBItem = LPARAM;
/// Also what a message answers when it fails.
inline constexpr VLBItem kNoItem = -1;

inline constexpr LRESULT kCountUnknown = -1;
inline constexpr LRESULT kNotInitialized = -2;
/// VLB_FindPos asks for a position from 0 to this.
inline constexpr int kLastPosition = 100;

enum class VLBStatus { kDone = 0, kFailed = -1 };

struct VLBRequest {
    /// The box's control id.
    int id = 0;
    /// A request that the owner leaves alone has failed.
    VLBStatus status = VLBStatus::kFailed;
    LPARAM data = 0;
    LPARAM index = 0;
    /// Only for items that have text, and for VLBR_GetText.
    std::string text;
    std::string_view findString;
    /// Only for VLBM_GetItemRect.
    Rect area;

    /// Answers with an item whose data is its index, or with a count.
    void Answer(LPARAM value) {
        status = VLBStatus::kDone;
        data = index = value;
    }
};

// Requests to the owner. lParam: the VLBRequest* to answer in. Where one names an item, that is in
// both `index` and `data`.

inline constexpr unsigned VLBR_FindString = 0x658;  ///< wParam: as the box was given it.
inline constexpr unsigned VLBR_FindStringExact = 0x659;
inline constexpr unsigned VLBR_SelectString = 0x65A;  ///< Reserved.
inline constexpr unsigned VLBR_GetItemData = 0x65B;
inline constexpr unsigned VLBR_GetText = 0x65C;
inline constexpr unsigned VLBR_GetTextLen = 0x65D;  ///< Answered by the message's result.
inline constexpr unsigned VLB_First = 0x65E;
/// The neighbour of the item with that index (-1 with VLBS_DATAITEMS) and data.
inline constexpr unsigned VLB_Prev = 0x65F;
inline constexpr unsigned VLB_Next = 0x660;
inline constexpr unsigned VLB_Last = 0x661;
inline constexpr unsigned VLB_FindItem = 0x662;
inline constexpr unsigned VLB_Range = 0x663;  ///< The count goes in `index`.
/// Only asked where items are known by their data.
inline constexpr unsigned VLB_FindPos = 0x664;

// Notices to the owner. It also gets WM_COMMAND, WM_MEASUREITEM, WM_DRAWITEM, WM_DELETEITEM,
// WM_VKEYTOITEM and WM_CHARTOITEM, as from any list: `itemId` is the row in the page, `itemData`
// the item's data. A row is drawn whole, over a fresh background; a further WM_DRAWITEM with
// ODA_FOCUS puts the drop mark on it.

inline constexpr unsigned VLB_FreeItem = 0x6BC;  ///< wParam: the id; lParam: an item that has left.
inline constexpr unsigned VLB_FreeAll = 0x6BD;   ///< wParam: the id.
inline constexpr unsigned VLB_DoubleClick = 0x626;
/// From the mouse, lParam is the point, and its row is selected. From the keyboard, wParam is the
/// box, lParam the height and the bottom of the caret's row, and the selection stays as it is.
inline constexpr unsigned VLB_RButtonDown = 0x627;
inline constexpr unsigned VLB_StartDrag = 0x784;  ///< The left button is still down.

// Messages to the box; VirtualListBox says what they do. "Request" stands for a VLBRequest* in
// lParam whose `index`, or with VLBS_DATAITEMS whose `data`, names the item.

inline constexpr unsigned VLBM_ResetContent = 0x5F4;
/// wParam: VLB_First, VLB_Last, or VLB_FindItem, VLB_Prev or VLB_Next with an item in lParam. An
/// lParam of kNoItem clears the selection first, and is answered with kNoItem.
inline constexpr unsigned VLBM_SetCurSel = 0x5F5;
inline constexpr unsigned VLBM_GetCurSel = 0x5F6;
inline constexpr unsigned VLBM_GetText = 0x5F7;     ///< Request. Fills `text`; answers its length.
inline constexpr unsigned VLBM_GetTextLen = 0x5F8;  ///< Request.
inline constexpr unsigned VLBM_GetCount = 0x5F9;
inline constexpr unsigned VLBM_SelectString = 0x5FA;   ///< Request, with `findString`.
inline constexpr unsigned VLBM_FindString = 0x5FB;     ///< Request, with `findString`.
inline constexpr unsigned VLBM_GetItemRect = 0x5FC;    ///< Request. Fills `area`.
inline constexpr unsigned VLBM_GetItemData = 0x5FD;    ///< Request.
inline constexpr unsigned VLBM_SetItemData = 0x5FE;    ///< Request. The row's data becomes `index`.
inline constexpr unsigned VLBM_SetItemHeight = 0x5FF;  ///< lParam: pixels.
inline constexpr unsigned VLBM_GetItemHeight = 0x600;
inline constexpr unsigned VLBM_FindStringExact = 0x601;  ///< Request, with `findString`.
inline constexpr unsigned VLBM_Initialize = 0x602;
inline constexpr unsigned VLBM_GetTopIndex = 0x604;
inline constexpr unsigned VLBM_SetTopIndex = 0x605;  ///< lParam: the item.
inline constexpr unsigned VLBM_GetHorizontalExtent = 0x606;
inline constexpr unsigned VLBM_SetHorizontalExtent = 0x607;  ///< wParam: pixels.
inline constexpr unsigned VLBM_Reload = 0x608;
inline constexpr unsigned VLBM_GetPageSize = 0x609;
inline constexpr unsigned VLBM_PageDown = 0x60A;  ///< wParam: rows more than a page; may be < 0.
inline constexpr unsigned VLBM_PageUp = 0x60B;
inline constexpr unsigned VLBM_GetVisibleLines = 0x60C;
inline constexpr unsigned VLBM_DropHighlight = 0x60D;  ///< lParam: the item.
inline constexpr unsigned VLBM_GetSelItem = 0x60E;     ///< lParam: which of the selected ones.
inline constexpr unsigned VLBM_GetCaretIndex = 0x628;
inline constexpr unsigned VLBM_SetCaretIndex = 0x629;  ///< wParam: bring into view; lParam: item.
inline constexpr unsigned VLBM_IsSelected = 0x62A;     ///< wParam: the item. Answers 1 or -1.
inline constexpr unsigned VLBM_SetSel = 0x62B;         ///< wParam: selected; lParam: the item.
inline constexpr unsigned VLBM_GetSelCount = 0x62C;
/// wParam: how many at most; lParam: std::vector<VLBItem>* to fill.
inline constexpr unsigned VLBM_GetSelItems = 0x62D;

/// For windows that are made by the name of the class. May be called again.
QX_API bool REGISTERVLISTBOX();
QX_API LRESULT VLISTBOXWNDPROC(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);
