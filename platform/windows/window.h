#pragma once

// Windows and their classes. Every call refuses a stale handle: it does nothing and answers
// false, 0 or an empty value.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/export.h"
#include "platform/system/library.h"
#include "platform/windows/drawing.h"
#include "platform/windows/messages.h"

/// Starts the window system and, at the end of its life, destroys the windows that are left.
class QX_API WindowSystem {
public:
    /// A toolkit that cannot start, as for a display that cannot be opened, is told of on the
    /// standard error, and ends the program with the status given. A display that goes away later
    /// ends it at once, with status 1: without a display, nothing more can be shown or asked.
    WindowSystem(int& argc, char** argv, int noDisplayStatus = 1);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    /// The program's arguments, without its name and those that the toolkit took.
    std::vector<std::string> Arguments() const;

    /// Whether a display has been named for the window system to open; without one, making a
    /// WindowSystem ends the program.
    static bool HasDisplay();

    /// Has the toolkit ask, on threads of their own, what it would otherwise ask the desktop for
    /// as the first window is laid out and shown, and then keeps: the system's fonts and their
    /// configuration, and, on the X desktop, the session bus that its accessibility bridge
    /// connects to; a bus that takes the connection and does not answer within two seconds is
    /// left out, and the bridge with it. The first layout of a window, a message box, or
    /// DesktopRead, waits for them. The font and
    /// bus libraries read the environment as they go: nothing may change it meanwhile. Called,
    /// as DesktopRead is, on the program's own thread while a WindowSystem lives.
    static void ReadDesktopAhead();
    /// Returns once what ReadDesktopAhead asked for is read; at once if it did not.
    static void DesktopRead();

private:
    struct Toolkit;

    std::unique_ptr<Toolkit> toolkit;
};

inline constexpr unsigned CS_VREDRAW = 0x1;
inline constexpr unsigned CS_HREDRAW = 0x2;
inline constexpr unsigned CS_DBLCLKS = 0x8;

struct WindowClass {
    /// Its case does not matter.
    std::string name;
    /// DefWindowProc when empty.
    WindowProc procedure;
    unsigned style = 0;
    std::optional<SystemColor> background = COLOR_WINDOW;
    Bitmap icon;
    Cursor cursor;
    /// A standard class, such as kDialogClass, whose widget the windows get and whose procedure
    /// is their default one.
    std::string base;
};

/// False when the name is taken.
/// Tells a screen reader, if one listens, that the focus frame of the control with the focus moved
/// to that row: see WM_TELLROWS.
QX_API void TellRowFocused(HWND control, int row);
QX_API bool RegisterClass(WindowClass windowClass);
QX_API bool UnregisterClass(std::string_view name);
QX_API bool IsClassRegistered(std::string_view name);

struct WindowParams {
    std::string className;
    std::string text;
    WindowStyle style = 0;
    /// In the parent's client area, or on the screen. Empty lets the layer place a top-level
    /// window.
    Rect bounds;
    /// The parent of a WS_CHILD window, the owner of any other. A child of an MDI client is an MDI
    /// child.
    HWND parent = 0;
    int id = 0;
    /// Where a static looks for its picture.
    HINSTANCE instance = 0;
    /// Runs as soon as the handle exists, before any message: the place to subclass.
    std::function<void(HWND)> attach;
};

/// 0 when the class is unknown or the window refused.
QX_API HWND CreateWindow(const WindowParams& params);
/// Also destroys its children and the windows that it owns. Safe inside the window's own handler.
QX_API bool DestroyWindow(HWND window);
QX_API bool IsWindow(HWND window);

QX_API LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
/// The message is dropped if the window is gone by its turn.
QX_API bool PostMessage(HWND window, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
/// What the window's widget does by itself; that depends on its standard class, if it has one.
QX_API LRESULT DefWindowProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);
/// Puts a procedure in front, and answers the one that it should pass messages on to.
QX_API WindowProc SubclassWindow(HWND window, WindowProc procedure);

// Family.

QX_API HWND GetParent(HWND window);
/// At any depth.
QX_API bool IsChild(HWND parent, HWND window);
/// In the order of their making.
QX_API std::vector<HWND> GetChildWindows(HWND parent);
/// A top-level window or MDI child of that class.
QX_API HWND FindWindow(std::string_view className);
QX_API HWND WindowFromPoint(Point screen);

// What a window holds.

QX_API std::string GetClassName(HWND window);
QX_API int GetDlgCtrlID(HWND window);
QX_API WindowStyle GetWindowStyle(HWND window);
QX_API void SetWindowStyle(HWND window, WindowStyle style);
QX_API std::string GetWindowText(HWND window);
QX_API void SetWindowText(HWND window, std::string_view text);
QX_API bool SetProp(HWND window, std::string_view name, LPARAM value);
QX_API LPARAM GetProp(HWND window, std::string_view name);
QX_API LPARAM RemoveProp(HWND window, std::string_view name);

// Showing and enabling.

enum ShowCommand {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_RESTORE = 9,
};

QX_API void ShowWindow(HWND window, ShowCommand command);
QX_API bool IsWindowVisible(HWND window);
QX_API bool IsIconic(HWND window);
QX_API bool IsZoomed(HWND window);
/// A disabled window and its children take no input; the windows that it owns still do.
QX_API void EnableWindow(HWND window, bool enable);
/// The window's own state, whatever its parent's.
QX_API bool IsWindowEnabled(HWND window);
/// A top-level window.
QX_API HWND GetActiveWindow();
QX_API void SetActiveWindow(HWND window);
QX_API void BringWindowToTop(HWND window);

// Place and size.

QX_API Rect GetClientRect(HWND window);
/// On the screen. The desktop's frame around a top-level window does not count.
QX_API Rect GetWindowRect(HWND window);
/// In the terms of MoveWindow.
QX_API Rect GetWindowBounds(HWND window);
/// In the parent's client area, or on the screen.
QX_API void MoveWindow(HWND window, const Rect& bounds);
/// Over its owner, or on the screen if it has none, and wholly on the screen.
QX_API void CenterWindow(HWND window);
QX_API Point ClientToScreen(HWND window, Point point);
QX_API Point ScreenToClient(HWND window, Point point);

/// In a placement's flags: minimized, it is restored maximized.
inline constexpr unsigned WPF_RESTORETOMAXIMIZED = 0x0002;
struct WindowPlacement {
    unsigned flags = 0;
    ShowCommand show = SW_SHOWNORMAL;
    Point minimized;
    Point maximized;
    Rect normal;
};
QX_API WindowPlacement GetWindowPlacement(HWND window);
/// A place that lies off the screen is brought back onto it.
QX_API void SetWindowPlacement(HWND window, const WindowPlacement& placement);

// Painting.

QX_API void InvalidateRect(HWND window, std::optional<Rect> area = {}, bool erase = true);
/// Sends WM_PAINT now if anything is invalid, and brings the result to the screen.
QX_API void UpdateWindow(HWND window);
/// Moves the pixels of the area and invalidates what they leave.
QX_API void ScrollWindow(HWND window, int dx, int dy, std::optional<Rect> area = {});

// Scroll bars: a window's own, or with SB_CTL a scroll bar control. They only report what the user
// asks for; the program moves the thumb.

enum ScrollBarKind { SB_HORZ, SB_VERT, SB_CTL };

struct ScrollRange {
    int min = 0;
    int max = 0;
    /// How much is in view, for the thumb's size.
    int page = 1;
    /// Otherwise an empty range hides a window's own bar.
    bool staysWhenEmpty = false;
};
QX_API void SetScrollRange(HWND window, ScrollBarKind bar, ScrollRange range);
QX_API ScrollRange GetScrollRange(HWND window, ScrollBarKind bar);
QX_API void SetScrollPos(HWND window, ScrollBarKind bar, int position);
QX_API int GetScrollPos(HWND window, ScrollBarKind bar);
QX_API void ShowScrollBar(HWND window, ScrollBarKind bar, bool show);

enum SystemMetric {
    SM_CXSCREEN,
    SM_CYSCREEN,
    SM_CXVSCROLL,
    SM_CYHSCROLL,
    SM_CYCAPTION,
    SM_CXBORDER,
    SM_CYBORDER,
    SM_CXFRAME,
    SM_CYFRAME,
    SM_CXICON,
    SM_CYICON,
    SM_CXCURSOR,
    SM_CYCURSOR,
    /// How far the mouse moves before a press becomes a drag.
    SM_CXDRAG,
};
QX_API int GetSystemMetrics(SystemMetric metric);
