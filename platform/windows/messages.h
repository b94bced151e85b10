#pragma once

// Window messages. Numbers from WM_USER up mean what the receiver's class says they mean.

#include <cstdint>
#include <functional>

#include "platform/resources/styles.h"
#include "platform/system/geometry.h"

/// An index into the table of windows; 0 is none. A stale one is refused, never followed.
using HWND = std::uint16_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

using WindowProc = std::function<LRESULT(HWND window, unsigned message, WPARAM, LPARAM)>;

constexpr std::uint16_t LoWord(LPARAM value) {
    return static_cast<std::uint16_t>(value);
}
constexpr std::uint16_t HiWord(LPARAM value) {
    return static_cast<std::uint16_t>(value >> 16);
}
constexpr LPARAM MakeLong(int low, int high) {
    return LoWord(low) | LPARAM{LoWord(high)} << 16;
}
constexpr Point PointOf(LPARAM value) {
    return {static_cast<std::int16_t>(LoWord(value)), static_cast<std::int16_t>(HiWord(value))};
}

template <typename T>
LPARAM ToParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}
template <typename T>
T* FromParam(LPARAM value) {
    return reinterpret_cast<T*>(value);
}

// Life of a window.
inline constexpr unsigned WM_NULL = 0x0000;
inline constexpr unsigned WM_NCCREATE = 0x0081;   ///< lParam: const WindowParams*. 0 refuses.
inline constexpr unsigned WM_CREATE = 0x0001;     ///< lParam: const WindowParams*. -1 refuses.
inline constexpr unsigned WM_DESTROY = 0x0002;    ///< The children still exist.
inline constexpr unsigned WM_NCDESTROY = 0x0082;  ///< The last message of all.
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUIT = 0x0012;
/// The session is ending: sent to each top-level window before any is asked to close, so that it
/// keeps what it can before a question of another window waits for its user.
inline constexpr unsigned WM_QUERYENDSESSION = 0x0011;
/// wParam: WM_CREATE or WM_DESTROY with MakeLong(child, id), or a button press with its point.
inline constexpr unsigned WM_PARENTNOTIFY = 0x0210;

// State. Each is sent at once, and only for a real change of the window's own state.
inline constexpr unsigned WM_MOVE = 0x0003;        ///< lParam: the client area's corner.
inline constexpr unsigned WM_SIZE = 0x0005;        ///< wParam: SIZE_...; lParam: the client size.
inline constexpr unsigned WM_ACTIVATE = 0x0006;    ///< wParam: active; lParam: the other window.
inline constexpr unsigned WM_NCACTIVATE = 0x0086;  ///< wParam: active.
inline constexpr unsigned WM_SETFOCUS = 0x0007;    ///< wParam: the window that had it.
inline constexpr unsigned WM_KILLFOCUS = 0x0008;   ///< wParam: the window that gets it.
inline constexpr unsigned WM_ENABLE = 0x000A;      ///< wParam: enabled.
inline constexpr unsigned WM_SHOWWINDOW = 0x0018;  ///< wParam: shown.
inline constexpr unsigned WM_SYSCOLORCHANGE = 0x0015;
inline constexpr unsigned WM_CANCELMODE = 0x001F;  ///< The capture was taken away.

inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;
inline constexpr WPARAM SIZE_MAXIMIZED = 2;

// Text and looks.
inline constexpr unsigned WM_SETREDRAW = 0x000B;
inline constexpr unsigned WM_SETTEXT = 0x000C;        ///< lParam: const char*.
inline constexpr unsigned WM_GETTEXT = 0x000D;        ///< lParam: std::string* to fill.
inline constexpr unsigned WM_GETTEXTLENGTH = 0x000E;  ///< In bytes.
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_ERASEBKGND = 0x0014;  ///< wParam: DeviceContext*. Non-zero if erased.
inline constexpr unsigned WM_SETFONT = 0x0030;     ///< wParam: a Font.
inline constexpr unsigned WM_GETFONT = 0x0031;

// Keyboard. wParam: the key, or a whole code point; lParam: a repeat count and the bits below.
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_CHAR = 0x0102;
inline constexpr unsigned WM_SYSKEYDOWN = 0x0104;  ///< With Alt held.
inline constexpr unsigned WM_SYSKEYUP = 0x0105;
inline constexpr unsigned WM_SYSCHAR = 0x0106;

inline constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;
inline constexpr LPARAM kKeyReleased = LPARAM{1} << 31;

// Mouse. wParam: MK_ bits; lParam: the point in the client area.
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;
inline constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
inline constexpr unsigned WM_MBUTTONDOWN = 0x0207;
inline constexpr unsigned WM_MBUTTONUP = 0x0208;
/// The high word of wParam is the signed number of lines, up being positive. By default it becomes
/// line steps of the window's scroll bar, or goes on to the parent.
inline constexpr unsigned WM_MOUSEWHEEL = 0x020A;
inline constexpr unsigned WM_SETCURSOR = 0x0020;  ///< wParam: the window; lParam: hit, message.
inline constexpr unsigned WM_NCHITTEST = 0x0084;  ///< lParam: a screen point. Answers HT....

inline constexpr WPARAM MK_LBUTTON = 0x01;
inline constexpr WPARAM MK_RBUTTON = 0x02;
inline constexpr WPARAM MK_SHIFT = 0x04;
inline constexpr WPARAM MK_CONTROL = 0x08;
inline constexpr WPARAM MK_MBUTTON = 0x10;

inline constexpr LRESULT HTNOWHERE = 0;
inline constexpr LRESULT HTCLIENT = 1;

// Commands.
/// wParam: the id. lParam: MakeLong(control, notification), 0 from a menu, or MakeLong(0, 1) from
/// an accelerator.
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_TIMER = 0x0113;  ///< wParam: the timer's id.
/// wParam: SB_...; lParam: the scroll bar control or 0 in its HiWord. See ScrollPosition.
inline constexpr unsigned WM_HSCROLL = 0x0114;
inline constexpr unsigned WM_VSCROLL = 0x0115;

inline constexpr WPARAM SB_LINEUP = 0;
inline constexpr WPARAM SB_LINEDOWN = 1;
inline constexpr WPARAM SB_PAGEUP = 2;
inline constexpr WPARAM SB_PAGEDOWN = 3;
inline constexpr WPARAM SB_THUMBPOSITION = 4;
inline constexpr WPARAM SB_THUMBTRACK = 5;
inline constexpr WPARAM SB_TOP = 6;
inline constexpr WPARAM SB_BOTTOM = 7;
inline constexpr WPARAM SB_ENDSCROLL = 8;

/// The thumb's position needs more than a word, so it rides above the control's handle.
constexpr LPARAM MakeScrollParam(int position, HWND control) {
    return LPARAM{position} << 32 | MakeLong(0, control);
}
constexpr int ScrollPosition(LPARAM value) {
    return static_cast<int>(value >> 32);
}

inline constexpr WPARAM SC_SIZE = 0xF000;
inline constexpr WPARAM SC_MOVE = 0xF010;
inline constexpr WPARAM SC_MINIMIZE = 0xF020;
inline constexpr WPARAM SC_MAXIMIZE = 0xF030;
inline constexpr WPARAM SC_CLOSE = 0xF060;
inline constexpr WPARAM SC_RESTORE = 0xF120;
inline constexpr WPARAM SC_TASKLIST = 0xF130;

// Dialogs.
/// wParam: the first tab stop, which gets the focus if the answer is not 0.
inline constexpr unsigned WM_INITDIALOG = 0x0110;
/// With lParam 0, wParam says backwards; otherwise wParam is the control to go to.
inline constexpr unsigned WM_NEXTDLGCTL = 0x0028;
/// lParam: the const MSG* in question, or null. Answers DLGC_ bits.
inline constexpr unsigned WM_GETDLGCODE = 0x0087;

inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

inline constexpr unsigned WM_USER = 0x0400;
