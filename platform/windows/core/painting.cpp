// Invalidating, updating and scrolling a window.

#include <QTimer>
#include <QWindow>

#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/window.h"

using namespace windows;

namespace {

constexpr int kExposureTimeoutMs = 250;

void Invalidate(Window& window, const QRect& area, bool erase) {
    // Marks the window, then the part of each visible child that the area covers, in that child's
    // own coordinates.
    window.GetSurface().Invalidate(area, erase);
    for (const HWND handle : window.Children()) {
        Window& child = *Window::Find(handle);
        if (!child.HasStyle(WS_VISIBLE)) continue;
        // A dialog's buttons kept in view stand beside its client, not within it.
        const QWidget& client = *window.Client();
        const QWidget& inner = *child.Client();
        const QPoint corner = client.isAncestorOf(&inner)
                                  ? inner.mapTo(&client, QPoint())
                                  : inner.mapToGlobal(QPoint()) - client.mapToGlobal(QPoint());
        // For an area of 50 x 50 at the origin and a 100 x 100 child at (10, 20), the shifted area
        // starts at (-10, -20), and the child's part is 40 x 30 at its own origin.
        const QRect part = area.translated(-corner) & child.Client()->rect();
        if (!part.isEmpty()) Invalidate(child, part, erase);
    }
}

void PaintWithChildren(HWND handle) {
    // Works by handle and looks each one up again, since painting a window can run code that
    // destroys others.
    if (Window* window = Window::Find(handle)) window->GetSurface().PaintIfInvalid();
    for (const HWND child : GetChildWindows(handle)) PaintWithChildren(child);
}

/// Nothing can be drawn on a window that was just shown until the desktop has put it up.
void AwaitExposure(const Window& topLevel) {
    const QWindow* native = topLevel.Widget()->windowHandle();
    // A minimized window is not waited for, as it is not exposed.
    if (!native || native->isExposed() || topLevel.Widget()->isMinimized()) return;
    QTimer timeout;
    timeout.setSingleShot(true);
    // The limit keeps the caller from hanging when the desktop never exposes the window. The timer
    // itself also wakes the wait.
    timeout.start(kExposureTimeoutMs);
    while (!native->isExposed() && timeout.isActive()) WaitForToolkit();
}

}  // namespace

void InvalidateRect(HWND handle, std::optional<Rect> area, bool erase) {
    Window* window = Window::Find(handle);
    if (window) Invalidate(*window, area ? ToQt(*area) : window->Client()->rect(), erase);
}

void UpdateWindow(HWND handle) {
    Window* window = Window::Find(handle);
    if (!window || !window->IsShown()) return;
    const CallScope scope;
    PaintWithChildren(handle);
    // Paint handlers have just run and may have hidden the window.
    if (!window->IsShown()) return;
    if (!window->Parent()) AwaitExposure(*window);
    // Qt paints a whole top-level window at a time, so a child is flushed through its root.
    FlushToScreen(*window->Root().Widget());
}

void ScrollWindow(HWND handle, int dx, int dy, std::optional<Rect> area) {
    Window* window = Window::Find(handle);
    if (!window) return;
    const QRect client = window->Client()->rect();
    // Without an area the whole client scrolls; a given one is cut to the client.
    window->GetSurface().Scroll({dx, dy}, area ? ToQt(*area) & client : client);
}
