// The spin control: two small arrows that send their parent one WM_VSCROLL for each step, with
// SB_LINEUP or SB_LINEDOWN and no other code. It never takes the focus.

#include <algorithm>
#include <array>

#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"

namespace {

constexpr int kRepeatTimer = 1;
constexpr int kFirstRepeatMilliseconds = 400;
constexpr int kRepeatMilliseconds = 80;

/// An arrow is known by the code that it sends.
using Arrow = WPARAM;

struct Press {
    HWND window = 0;
    Arrow arrow = SB_LINEUP;
    // Goes false while the pointer is dragged off the arrow: stepping pauses, but the timer runs
    // on and the press stays alive.
    bool pointerOnArrow = true;
};
/// There is one mouse, so all spin controls share this.
Press press;

// Cuts the client area at its middle: with a height of 21, the up arrow has rows 0 to 9 and the
// down arrow rows 10 to 20, so no row is shared or lost.
Rect AreaOf(HWND window, Arrow arrow) {
    Rect area = GetClientRect(window);
    const int middle = area.Center().y;
    (arrow == SB_LINEUP ? area.bottom : area.top) = middle;
    return area;
}

void DrawArrow(DeviceContext& dc, HWND window, Arrow arrow) {
    const Rect area = AreaOf(window, arrow);
    const bool enabled = IsWindowEnabled(window);
    const bool pressed = press.window == window && press.arrow == arrow && press.pointerOnArrow;
    dc.DrawButtonFace(area, {.pressed = pressed, .enabled = enabled});

    // For a half 16 wide and 10 high, reach is min(3, 3) = 3. The up arrow's base then lies one
    // row below the centre and its tip two rows above, which keeps the triangle centred.
    const int reach = std::max(2, std::min(area.Width() / 5, area.Height() / 3));
    const int rise = arrow == SB_LINEUP ? -reach : reach;
    const Point base = Point{area.left + (area.Width() - 1) / 2, area.Center().y - rise / 2};
    const std::array corners{base - Point{reach, 0}, base + Point{reach, 0}, base + Point{0, rise}};
    const Color color = dc.SysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    dc.Polygon(corners, color, color);
}

void Paint(HWND window) {
    PaintContext dc(window);
    DrawArrow(dc, window, SB_LINEUP);
    DrawArrow(dc, window, SB_LINEDOWN);
}

void Step(HWND window, Arrow arrow) {
    SendMessage(GetParent(window), WM_VSCROLL, arrow, MakeScrollParam(0, window));
}

// Step comes last because SendMessage runs the parent's handler before it returns. Should that
// handler disable the control, EndPress finds the press and its timer in place and clears them.
void BeginPress(HWND window, Point point) {
    SetCapture(window);
    press = {window, AreaOf(window, SB_LINEUP).Contains(point) ? SB_LINEUP : SB_LINEDOWN};
    SetTimer(window, kRepeatTimer, kFirstRepeatMilliseconds);
    InvalidateRect(window);
    Step(window, press.arrow);
}

void FollowPointer(HWND window, Point point) {
    if (press.window != window) return;
    press.pointerOnArrow = AreaOf(window, press.arrow).Contains(point);
    InvalidateRect(window);
}

// Setting the same timer id replaces the longer first wait, so steps fall at about 0, 400, 480 and
// 560 ms. It is set before Step, so that a handler that ends the press also kills this timer.
void Repeat(HWND window) {
    if (press.window != window) return;
    SetTimer(window, kRepeatTimer, kRepeatMilliseconds);
    if (press.pointerOnArrow) Step(window, press.arrow);
}

// Redraws even without a press, as WM_ENABLE changes the arrows' colour. The test then leaves a
// press on another spin control alone.
void EndPress(HWND window) {
    InvalidateRect(window);
    if (press.window != window) return;
    press = {};
    KillTimer(window, kRepeatTimer);
    if (GetCapture() == window) ReleaseCapture();
}

void Wheel(HWND window, int lines) {
    if (lines != 0) Step(window, lines > 0 ? SB_LINEUP : SB_LINEDOWN);
}

LRESULT SpinProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: Paint(window); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: BeginPress(window, PointOf(lParam)); break;
    case WM_MOUSEMOVE: FollowPointer(window, PointOf(lParam)); break;
    case WM_TIMER: Repeat(window); break;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
    case WM_ENABLE:
    case WM_DESTROY: EndPress(window); break;
    // The cast restores the sign: 0xFF88 becomes -120, a step down. Wheel uses the sign alone, so
    // one message gives at most one step.
    case WM_MOUSEWHEEL: Wheel(window, static_cast<std::int16_t>(HiWord(wParam))); break;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
    return 0;
}

}  // namespace

QX_ENTRY bool LibMain(HINSTANCE) {
    return RegisterClass({.name = kSpinClass,
                          .procedure = SpinProc,
                          .style = CS_HREDRAW | CS_VREDRAW,
                          .background = COLOR_BTNFACE});
}

QX_ENTRY void LibExit() {
    UnregisterClass(kSpinClass);
}
