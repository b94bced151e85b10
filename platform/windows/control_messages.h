#pragma once

// What the standard controls are told, and what they tell their parents. Text goes in as a
// const char* and comes out through a std::string*. A notification is the high word of the lParam
// of a WM_COMMAND. What the program changes notifies nobody, except the text of an edit.

#include <span>
#include <string>
#include <vector>

#include "platform/windows/drawing.h"
#include "platform/windows/messages.h"

// Controls that draw their own rows, read by a screen reader: as a list, or as a table where they
// have titles. A control that tells them answers true.

/// What the rows are. `titles` are those of the columns in the order shown; none for a list.
struct RowsTold {
    int count = 0;
    std::vector<std::string> titles;
    /// The row of the focus frame, or -1.
    int caret = -1;
    bool selectsMany = false;
};
/// One row, whose `index` is given: its cells in the order of the titles, or its one text.
struct RowTold {
    int index = 0;
    std::vector<std::string> cells;
    bool selected = false;
    /// In the client area; empty for a row out of view.
    Rect area;
};
inline constexpr unsigned WM_TELLROWS = 0x03A0;  ///< lParam: RowsTold* to fill.
inline constexpr unsigned WM_TELLROW = 0x03A1;   ///< lParam: RowTold* to fill.

// Edits. Positions count bytes of the text as it reads back, a line break being CR LF.

inline constexpr unsigned WM_CUT = 0x0300;
inline constexpr unsigned WM_COPY = 0x0301;
inline constexpr unsigned WM_PASTE = 0x0302;
inline constexpr unsigned WM_CLEAR = 0x0303;

inline constexpr unsigned EM_GETSEL = 0x0130;  ///< lParam: TextRange* to fill.
/// From wParam to lParam, where the caret goes; -1 is the end of the text.
inline constexpr unsigned EM_SETSEL = 0x0131;
/// The flag is set by the user's changes and by EM_REPLACESEL, and cleared by WM_SETTEXT.
inline constexpr unsigned EM_GETMODIFY = 0x0132;
inline constexpr unsigned EM_SETMODIFY = 0x0133;
/// wParam: how many characters the user may enter, 0 for any number. WM_SETTEXT ignores it.
inline constexpr unsigned EM_LIMITTEXT = 0x0134;
inline constexpr unsigned EM_SETREADONLY = 0x0135;
inline constexpr unsigned EM_REPLACESEL = 0x0412;  ///< lParam: the text.

inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
/// Sent at once, also for every WM_SETTEXT.
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_MAXTEXT = 0x0501;

struct TextRange {
    int start = 0;
    int end = 0;

    bool operator==(const TextRange&) const = default;
};

// Statics.

/// lParam: the const Bitmap* that an SS_ICON static shows from now on.
inline constexpr unsigned STM_SETICON = 0x0138;

// Buttons.

inline constexpr unsigned BM_GETCHECK = 0x0400;
inline constexpr unsigned BM_SETCHECK = 0x0401;  ///< wParam: BF_....
inline constexpr unsigned BM_SETSTATE = 0x013A;  ///< wParam: looks pressed.
/// wParam: BS_PUSHBUTTON or BS_DEFPUSHBUTTON; or, for a check box, another kind of check box.
inline constexpr unsigned BM_SETSTYLE = 0x013B;
/// Does what a click does, without taking the focus.
inline constexpr unsigned BM_CLICK = 0x013C;

inline constexpr int BF_UNCHECKED = 0;
inline constexpr int BF_CHECKED = 1;
inline constexpr int BF_GRAYED = 2;

/// Only the automatic kinds have changed their state by then.
inline constexpr int BN_CLICKED = 0;

// List boxes. wParam is an entry's index unless something else is said, and a bad one is answered
// with LB_ERR.

inline constexpr int LB_ERR = -1;

/// lParam: the text, or in an owner-drawn list without LBS_HASSTRINGS the item data. Answers the
/// index; a sorted list puts the entry behind its equals.
inline constexpr unsigned LB_ADDSTRING = 0x0180;
/// Does not sort; index -1 is the end.
inline constexpr unsigned LB_INSERTSTRING = 0x0181;
inline constexpr unsigned LB_DELETESTRING = 0x0182;  ///< Answers how many are left.
inline constexpr unsigned LB_RESETCONTENT = 0x0183;
inline constexpr unsigned LB_GETCOUNT = 0x0184;
inline constexpr unsigned LB_GETTEXT = 0x0185;  ///< lParam: std::string*. Answers its length.
inline constexpr unsigned LB_GETTEXTLEN = 0x0186;
inline constexpr unsigned LB_GETITEMDATA = 0x0187;
inline constexpr unsigned LB_SETITEMDATA = 0x0188;
/// One of the entries that LB_INSERTSTRINGS puts in.
struct ListBoxEntry {
    /// Read where the list has strings, as LB_INSERTSTRING reads its lParam.
    const char* text = nullptr;
    LPARAM data = 0;
};
/// Of this layer: puts in each entry of the lParam, a const std::span<const ListBoxEntry>*, one
/// after another from the index on (-1 is the end), as LB_INSERTSTRING and LB_SETITEMDATA would,
/// with the view brought up to date once. Does not sort. Answers the index of the first.
inline constexpr unsigned LB_INSERTSTRINGS = 0x01B8;

/// Looks for a text that starts with lParam, without regard to case: from behind the index to the
/// end, then from the top. A list without strings looks for that item data.
inline constexpr unsigned LB_FINDSTRING = 0x0410;
inline constexpr unsigned LB_FINDSTRINGEXACT = 0x0423;
/// Selects what LB_FINDSTRING finds.
inline constexpr unsigned LB_SELECTSTRING = 0x0189;

/// With multiple selection, the caret's entry.
inline constexpr unsigned LB_GETCURSEL = 0x018A;
/// For single selection; -1 selects nothing.
inline constexpr unsigned LB_SETCURSEL = 0x018B;
inline constexpr unsigned LB_GETSEL = 0x018C;
/// For multiple selection. wParam: selected; lParam: the index, or -1 for all. An entry that is
/// selected by its index also gets the caret and the anchor.
inline constexpr unsigned LB_SETSEL = 0x0406;
inline constexpr unsigned LB_GETSELCOUNT = 0x018D;
inline constexpr unsigned LB_GETSELITEMS = 0x018E;  ///< lParam: std::vector<int>* to fill.
inline constexpr unsigned LB_GETCARETINDEX = 0x018F;
/// -1 takes the caret away.
inline constexpr unsigned LB_SETCARETINDEX = 0x0190;
inline constexpr unsigned LB_GETANCHORINDEX = 0x0191;
inline constexpr unsigned LB_SETANCHORINDEX = 0x0192;

inline constexpr unsigned LB_GETTOPINDEX = 0x0193;
inline constexpr unsigned LB_SETTOPINDEX = 0x0418;
inline constexpr unsigned LB_GETITEMRECT = 0x0194;    ///< lParam: Rect*, in the client area.
inline constexpr unsigned LB_ITEMFROMPOINT = 0x0195;  ///< lParam: a point of the client area.
inline constexpr unsigned LB_GETITEMHEIGHT = 0x0196;
/// lParam: the height, of every entry unless the list has LBS_OWNERDRAWVARIABLE.
inline constexpr unsigned LB_SETITEMHEIGHT = 0x0197;
inline constexpr unsigned LB_GETHORIZONTALEXTENT = 0x0198;
/// wParam: the width in pixels over which the list scrolls sideways.
inline constexpr unsigned LB_SETHORIZONTALEXTENT = 0x0415;
inline constexpr unsigned LB_SETCOLUMNWIDTH = 0x0199;  ///< wParam: pixels.
/// wParam: how many; lParam: const int*, in quarters of a character's width. The last distance
/// repeats.
inline constexpr unsigned LB_SETTABSTOPS = 0x019A;

/// These two need LBS_NOTIFY.
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int LBN_SETFOCUS = 4;
inline constexpr int LBN_KILLFOCUS = 5;

/// To the parent of a list with LBS_WANTKEYBOARDINPUT, before the list acts. wParam: the key or the
/// character; lParam: MakeLong(list, caret). Answers an entry to go to, or one of the two below.
inline constexpr unsigned WM_VKEYTOITEM = 0x002E;
inline constexpr unsigned WM_CHARTOITEM = 0x002F;
inline constexpr LRESULT kListKeyDefault = -1;
inline constexpr LRESULT kListKeyHandled = -2;

/// A list sends itself this again and again while the mouse is held above or below it.
inline constexpr unsigned WM_AUTOSCROLL = 0x0118;

// Combo boxes. Each message is like the list box's of the same name.

inline constexpr int CB_ERR = LB_ERR;

inline constexpr unsigned CB_ADDSTRING = LB_ADDSTRING;
inline constexpr unsigned CB_INSERTSTRING = LB_INSERTSTRING;
inline constexpr unsigned CB_DELETESTRING = LB_DELETESTRING;
/// Also empties the text, except while the list is dropped down.
inline constexpr unsigned CB_RESETCONTENT = LB_RESETCONTENT;
inline constexpr unsigned CB_GETCOUNT = LB_GETCOUNT;
inline constexpr unsigned CB_GETLBTEXT = LB_GETTEXT;
inline constexpr unsigned CB_GETLBTEXTLEN = LB_GETTEXTLEN;
inline constexpr unsigned CB_GETITEMDATA = LB_GETITEMDATA;
inline constexpr unsigned CB_SETITEMDATA = LB_SETITEMDATA;
inline constexpr unsigned CB_FINDSTRING = LB_FINDSTRING;
inline constexpr unsigned CB_FINDSTRINGEXACT = LB_FINDSTRINGEXACT;
inline constexpr unsigned CB_SELECTSTRING = LB_SELECTSTRING;
inline constexpr unsigned CB_GETCURSEL = LB_GETCURSEL;
inline constexpr unsigned CB_SETCURSEL = LB_SETCURSEL;
inline constexpr unsigned CB_LIMITTEXT = EM_LIMITTEXT;
inline constexpr unsigned CB_SHOWDROPDOWN = 0x01A0;  ///< wParam: shown.
inline constexpr unsigned CB_GETDROPPEDSTATE = 0x01A1;

/// The text is already that of the new entry.
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_SETFOCUS = 3;
inline constexpr int CBN_KILLFOCUS = 4;
inline constexpr int CBN_EDITCHANGE = 5;
/// Sent before the list drops down.
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int CBN_CLOSEUP = 8;

// Owner drawing. Each goes to the parent, with the control's id and a pointer to its record.

/// A list only ever asks for whole entries (ODA_DRAWENTIRE), over a fresh background.
inline constexpr unsigned WM_DRAWITEM = 0x002B;
/// Once while a list with fixed rows is made; for each new entry of one with variable rows.
inline constexpr unsigned WM_MEASUREITEM = 0x002C;
/// For each entry that leaves an owner-drawn list, while it can still be read.
inline constexpr unsigned WM_DELETEITEM = 0x002D;
/// Orders a sorted list without strings. Answers below, at or above 0.
inline constexpr unsigned WM_COMPAREITEM = 0x0039;

inline constexpr unsigned ODT_LISTBOX = 2;
inline constexpr unsigned ODT_BUTTON = 4;

inline constexpr unsigned ODA_DRAWENTIRE = 0x1;
inline constexpr unsigned ODA_SELECT = 0x2;
inline constexpr unsigned ODA_FOCUS = 0x4;

inline constexpr unsigned ODS_SELECTED = 0x01;
inline constexpr unsigned ODS_DISABLED = 0x04;
inline constexpr unsigned ODS_FOCUS = 0x10;

struct DRAWITEMSTRUCT {
    unsigned controlType = ODT_LISTBOX;
    int controlId = 0;
    int itemId = 0;
    unsigned itemAction = ODA_DRAWENTIRE;
    unsigned itemState = 0;
    HWND control = 0;
    DeviceContext& context;
    Rect area;
    LPARAM itemData = 0;
};

struct MEASUREITEMSTRUCT {
    unsigned controlType = ODT_LISTBOX;
    int controlId = 0;
    int itemId = 0;
    /// Of a column, in a list with LBS_MULTICOLUMN.
    int itemWidth = 0;
    int itemHeight = 0;
    LPARAM itemData = 0;
};

struct DELETEITEMSTRUCT {
    unsigned controlType = ODT_LISTBOX;
    int controlId = 0;
    int itemId = 0;
    HWND control = 0;
    LPARAM itemData = 0;
};

struct COMPAREITEMSTRUCT {
    unsigned controlType = ODT_LISTBOX;
    int controlId = 0;
    HWND control = 0;
    LPARAM itemData1 = 0;
    LPARAM itemData2 = 0;
};
