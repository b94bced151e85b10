/*
 * Keeps the program-wide state of the mouse in globals: capture, held button, last position,
 * confinement and cursor. The cursor functions change a wanted cursor, and ShowCursor then brings
 * Qt's override cursor in line with it. No lock guards any of this.
 */
#include "platform/windows/core/pointer.h"

#include <QGuiApplication>

#include "platform/system/scope_guard.h"
#include "platform/windows/drawing/qt_drawing.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

HWND capture = 0;
HWND pressedWindow = 0;
unsigned cancellations = 0;
Point position;
std::optional<Rect> confinement;

/// The plain arrow stands for the cursors of Qt's own widgets.
Cursor chosen;
/// Takes its place while a WaitCursor lives.
Cursor busy{IDC_WAIT};
// What Qt was last told; a default Cursor means that no override has been set from here.
Cursor shown;
bool choosing = false;
int waitCursors = 0;
int waitCursorsAside = 0;

Cursor& CurrentCursor() {
    // One WaitCursor with one set aside gives 1 > 1, so the chosen cursor counts. While a window
    // answers WM_SETCURSOR, its SetCursor also lands in the chosen one.
    return waitCursors > waitCursorsAside && !choosing ? busy : chosen;
}

void ShowCursor() {
    const Cursor wanted = CurrentCursor();
    // While a window is choosing, nothing is shown, so the arrow set beforehand does not flash up.
    if (choosing || wanted == shown || !QGuiApplication::instance()) return;
    if (wanted == Cursor{}) {
        QGuiApplication::restoreOverrideCursor();
    } else if (shown == Cursor{}) {
        QGuiApplication::setOverrideCursor(ToQCursor(wanted));
    } else {
        QGuiApplication::changeOverrideCursor(ToQCursor(wanted));
    }
    shown = wanted;
}

}  // namespace

void NotePointer(Point screen) {
    position = screen;
}

Point Confine(Point screen) {
    if (!confinement || confinement->IsEmpty()) return screen;
    // The right and bottom edges are exclusive: an area from 0 to 100 allows 99 at most.
    return {std::clamp(screen.x, confinement->left, confinement->right - 1),
            std::clamp(screen.y, confinement->top, confinement->bottom - 1)};
}

void SetPressedWindow(HWND window) {
    pressedWindow = window;
}

void CancelMouseMode() {
    ++cancellations;
    confinement.reset();
    // Both handles are cleared before anything is sent, so a capture that a handler takes anew
    // survives.
    const HWND captor = std::exchange(capture, 0);
    const HWND pressed = std::exchange(pressedWindow, 0);
    SendMessage(captor, WM_CANCELMODE);
    if (pressed != captor) SendMessage(pressed, WM_CANCELMODE);
}

unsigned MouseCancellations() {
    return cancellations;
}

void ChooseCursor(Window* window, unsigned message) {
    chosen = {};
    if (window) {
        // The flag must drop before ShowCursor below, which does nothing while it is set.
        const ScopedValue once(choosing, true);
        window->Send(WM_SETCURSOR, window->Handle(), MakeLong(HTCLIENT, static_cast<int>(message)));
    }
    ShowCursor();
}

int WaitCursorCount() {
    return waitCursors;
}

int SetAsideWaitCursors(int count) {
    const int old = std::exchange(waitCursorsAside, count);
    ShowCursor();
    return old;
}

void ResetPointer() {
    confinement.reset();
    chosen = shown = {};
}

}  // namespace windows

using namespace windows;

HWND SetCapture(HWND window) {
    if (!IsWindow(window)) return 0;
    const HWND old = GetCapture();
    capture = window;
    return old;
}

void ReleaseCapture() {
    capture = 0;
}

HWND GetCapture() {
    // A captor that no longer exists counts as none.
    return IsWindow(capture) ? capture : 0;
}

Point GetCursorPos() {
    return Confine(position);
}

void ClipCursor(std::optional<Rect> area) {
    confinement = area;
}

Cursor SetCursor(const Cursor& cursor) {
    Cursor old = std::exchange(CurrentCursor(), cursor);
    ShowCursor();
    return old;
}

Cursor GetCursor() {
    return CurrentCursor();
}

WaitCursor::WaitCursor() {
    ++waitCursors;
    busy = {IDC_WAIT};
    ShowCursor();
}

WaitCursor::~WaitCursor() {
    --waitCursors;
    busy = {IDC_WAIT};
    ShowCursor();
}
