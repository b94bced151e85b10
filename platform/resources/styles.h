#pragma once

// What templates and windows share: style bits, standard ids, class names and key codes.

#include <cstdint>

using WindowStyle = std::uint32_t;

inline constexpr WindowStyle WS_POPUP = 0x80000000;
inline constexpr WindowStyle WS_CHILD = 0x40000000;
inline constexpr WindowStyle WS_MINIMIZE = 0x20000000;
inline constexpr WindowStyle WS_VISIBLE = 0x10000000;
inline constexpr WindowStyle WS_DISABLED = 0x08000000;
inline constexpr WindowStyle WS_MAXIMIZE = 0x01000000;
inline constexpr WindowStyle WS_BORDER = 0x00800000;
inline constexpr WindowStyle WS_CAPTION = 0x00400000;
inline constexpr WindowStyle WS_VSCROLL = 0x00200000;
inline constexpr WindowStyle WS_HSCROLL = 0x00100000;
inline constexpr WindowStyle WS_SYSMENU = 0x00080000;
inline constexpr WindowStyle WS_THICKFRAME = 0x00040000;
inline constexpr WindowStyle WS_GROUP = 0x00020000;
inline constexpr WindowStyle WS_TABSTOP = 0x00010000;
inline constexpr WindowStyle WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

// A button's kind is a number in the low bits, not a set of flags.
inline constexpr WindowStyle BS_PUSHBUTTON = 0x0;
inline constexpr WindowStyle BS_DEFPUSHBUTTON = 0x1;
inline constexpr WindowStyle BS_CHECKBOX = 0x2;
inline constexpr WindowStyle BS_AUTOCHECKBOX = 0x3;
inline constexpr WindowStyle BS_RADIOBUTTON = 0x4;
inline constexpr WindowStyle BS_3STATE = 0x5;
inline constexpr WindowStyle BS_AUTO3STATE = 0x6;
inline constexpr WindowStyle BS_GROUPBOX = 0x7;
inline constexpr WindowStyle BS_AUTORADIOBUTTON = 0x9;
inline constexpr WindowStyle BS_OWNERDRAW = 0xB;
inline constexpr WindowStyle BS_KIND = 0xF;

// So is a static's.
inline constexpr WindowStyle SS_LEFT = 0x0;
inline constexpr WindowStyle SS_CENTER = 0x1;
inline constexpr WindowStyle SS_RIGHT = 0x2;
/// Shows the icon or bitmap that its text names.
inline constexpr WindowStyle SS_ICON = 0x3;
inline constexpr WindowStyle SS_RULE = 0x4;
inline constexpr WindowStyle SS_KIND = 0xF;
/// Wraps its text and keeps it at the top. Without it, one line is centred vertically, and one
/// that is too long is shortened on screen and shown whole as a tool tip.
inline constexpr WindowStyle SS_WRAP = 0x10;
inline constexpr WindowStyle SS_BOLD = 0x20;
inline constexpr WindowStyle SS_NOPREFIX = 0x80;

inline constexpr WindowStyle ES_CENTER = 0x0001;
inline constexpr WindowStyle ES_RIGHT = 0x0002;
inline constexpr WindowStyle ES_MULTILINE = 0x0004;
inline constexpr WindowStyle ES_UPPERCASE = 0x0008;
inline constexpr WindowStyle ES_PASSWORD = 0x0020;
inline constexpr WindowStyle ES_READONLY = 0x0800;
inline constexpr WindowStyle ES_WANTRETURN = 0x1000;
/// A number: what the user enters over the limit is refused whole, not cut to another number.
inline constexpr WindowStyle ES_NUMBER = 0x2000;

inline constexpr WindowStyle LBS_NOTIFY = 0x0001;
inline constexpr WindowStyle LBS_SORT = 0x0002;
inline constexpr WindowStyle LBS_MULTIPLESEL = 0x0008;
inline constexpr WindowStyle LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr WindowStyle LBS_OWNERDRAWVARIABLE = 0x0020;
inline constexpr WindowStyle LBS_HASSTRINGS = 0x0040;
inline constexpr WindowStyle LBS_USETABSTOPS = 0x0080;
inline constexpr WindowStyle LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr WindowStyle LBS_MULTICOLUMN = 0x0200;
inline constexpr WindowStyle LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr WindowStyle LBS_EXTENDEDSEL = 0x0800;
inline constexpr WindowStyle LBS_DISABLENOSCROLL = 0x1000;

inline constexpr WindowStyle CBS_DROPDOWN = 0x0002;
inline constexpr WindowStyle CBS_DROPDOWNLIST = 0x0003;
inline constexpr WindowStyle CBS_KIND = 0x0003;
inline constexpr WindowStyle CBS_SORT = 0x0100;

inline constexpr WindowStyle SBS_VERT = 0x0001;

inline constexpr char kButtonClass[] = "Button";
inline constexpr char kComboBoxClass[] = "ComboBox";
inline constexpr char kDialogClass[] = "Dialog";
inline constexpr char kEditClass[] = "Edit";
inline constexpr char kListBoxClass[] = "ListBox";
inline constexpr char kMdiClientClass[] = "MDIClient";
inline constexpr char kScrollBarClass[] = "ScrollBar";
inline constexpr char kSpinClass[] = "microscroll";
inline constexpr char kStaticClass[] = "Static";

/// The id of a control that no code addresses.
inline constexpr int kNoId = -1;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

/// Letter and digit keys are their upper-case characters.
enum VirtualKey : unsigned {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    /// The key that opens the local menu.
    VK_APPS = 0x5D,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
};
