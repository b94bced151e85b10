/*
 * Runs a drag and drop in a message loop of its own, until the left button is released or the drag
 * is cancelled. DragObject captures the mouse for the source, Follow reads the messages, and
 * MoveTo keeps the position, row and target current. Finish then sends the drop or takes back the
 * target's selection. Windows learn of the drag only through messages that carry a DragInfo.
 */
#include "platform/windows/drag.h"

#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/core/window.h"
#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"

using namespace windows;

namespace {

int RowAt(HWND handle, Point screen) {
    const Point point = ScreenToClient(handle, screen);
    const Window* window = Window::Find(handle);
    if (!window || !(EqualsIgnoringCase(window->Class().name, kListBoxClass) ||
                     EqualsIgnoringCase(window->Class().base, kListBoxClass))) {
        // Stays -1, for no row, when the window leaves the query unanswered.
        int row = -1;
        SendMessage(handle, WM_QUERYDRAGROW, ToParam(&row), MakeLong(point.x, point.y));
        return row;
    }
    const LRESULT item = SendMessage(handle, LB_ITEMFROMPOINT, 0, MakeLong(point.x, point.y));
    // The item is counted from the top of the list, the row from the first visible item: item 12
    // with item 10 on top is row 2.
    return item == LB_ERR ? -1 : static_cast<int>(item - SendMessage(handle, LB_GETTOPINDEX));
}

// Stops at a top-level window, where GetParent could give the owner, which does not contain it.
HWND ContainerOf(HWND window) {
    return GetWindowStyle(window) & WS_CHILD ? GetParent(window) : HWND{};
}

class Drag {
public:
    Drag(HWND source, const Cursor& cursor) : source(source), cursor(cursor) {}

    /// Whether it ended with the button's release.
    bool Follow() {
        MoveTo(GetCursorPos());
        while (GetCapture() == source) {
            const std::optional<MSG> message = GetMessage();
            if (!message) break;
            switch (message->message) {
            case WM_MOUSEMOVE: MoveTo(message->point); break;
            case WM_LBUTTONUP: MoveTo(message->point); return true;
            case WM_RBUTTONDOWN: return false;
            case WM_KEYDOWN:
                // Any other key asks the target again at the same point, since its answer may
                // depend on keys such as Ctrl.
                if (message->wParam == VK_ESCAPE) return false;
                [[fallthrough]];
            case WM_KEYUP: MoveTo(screen); break;
            default:
                if (!message->input) DispatchMessage(*message);
            }
        }
        return false;
    }

    LRESULT Finish(bool released) {
        // The release itself went through MoveTo, so this is the target's answer for the very
        // point of the drop.
        if (released && accepted) return Tell(target, WM_DROPOBJECT);
        Tell(target, WM_DRAGSELECT, false);
        return 0;
    }

private:
    LRESULT Tell(HWND window, unsigned message, WPARAM wParam = 0) const {
        const DragInfo info{source, ScreenToClient(window, screen), row};
        return SendMessage(window, message, wParam, ToParam(&info));
    }

    HWND FindTarget(HWND under) const {
        if (!AcceptsInput(under)) return 0;
        // Goes outwards from the window under the pointer; the first to answer with nonzero
        // becomes the target.
        for (HWND window = under; window; window = ContainerOf(window)) {
            const bool onFrame = !GetClientRect(window).Contains(ScreenToClient(window, screen));
            if (Tell(window, WM_QUERYDROPOBJECT, onFrame)) return window;
        }
        return 0;
    }

    void MoveTo(Point point) {
        screen = point;
        const HWND under = WindowFromPoint(screen);
        // Counted in the window under the pointer, even when a container of it becomes the target.
        row = RowAt(under, screen);
        if (const HWND next = FindTarget(under); next != target) {
            Tell(std::exchange(target, next), WM_DRAGSELECT, false);
            Tell(target, WM_DRAGSELECT, true);
        }
        accepted = Tell(target, WM_DRAGMOVE) != 0;
        SetCursor(accepted ? cursor : Cursor{IDC_NO});
    }

    HWND source;
    const Cursor& cursor;
    Point screen;
    int row = -1;
    HWND target = 0;
    bool accepted = false;
};

}  // namespace

LRESULT DragObject(HWND source, const Cursor& cursor) {
    // With the button already up, the release that Follow waits for would never come.
    if (!IsWindow(source) || !IsKeyDown(VK_LBUTTON)) return 0;
    Drag drag(source, cursor);
    SetCapture(source);
    const bool released = drag.Follow();
    // Capture and cursor are given back before Finish, since the drop's handler may open a window
    // of its own.
    if (GetCapture() == source) ReleaseCapture();
    SetCursor({});
    return drag.Finish(released);
}
