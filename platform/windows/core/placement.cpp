// Place and size of windows.

#include "platform/windows/core/placement.h"

#include <QApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "platform/system/scope_guard.h"
#include "platform/windows/core/focus.h"
#include "platform/windows/core/modal.h"

namespace windows {
namespace {

// The share of the room, in each direction, for a window created without bounds.
constexpr qreal kDefaultShare = 0.75;
constexpr int kPictureSize = 32;
constexpr int kFramePoll = 20;

QRect WorkAreaAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    // A point on no screen, such as one saved with a monitor that is now gone, falls back to the
    // primary screen.
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

// Left and top are settled last, so a rectangle that is too large keeps its top left corner in
// view. On a screen spanning 0 to 999, a window 300 wide at 900 moves to 700; one 1200 wide is
// first pulled to -200, then put back at 0, and sticks out on the right.
QRect OnScreen(QRect bounds, const QRect& screen) {
    bounds.moveRight(std::min(bounds.right(), screen.right()));
    bounds.moveBottom(std::min(bounds.bottom(), screen.bottom()));
    bounds.moveLeft(std::max(bounds.left(), screen.left()));
    bounds.moveTop(std::max(bounds.top(), screen.top()));
    return bounds;
}

/// No larger than the screen's work area, so that none of it lies out of reach.
QRect CenteredOn(QSize size, QPoint center) {
    const QRect room = WorkAreaAt(center);
    QRect bounds({}, size.boundedTo(room.size()));
    bounds.moveCenter(center);
    return OnScreen(bounds, room);
}

/// What the window manager adds round a top-level window: nothing before it has framed it.
QMargins FrameMargins(const QWidget& widget) {
    // A child has no such frame. Callers also read null margins of a top-level window as "not
    // framed yet".
    if (!widget.isWindow()) return {};
    const QRect frame = widget.frameGeometry();
    const QRect inner = widget.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

/// A top-level window is placed by its frame, title bar included; a child by itself.
QRect OuterBounds(const QWidget& widget) {
    return widget.geometry().marginsAdded(FrameMargins(widget));
}

QRect ScreenBounds(const QWidget& widget) {
    if (widget.isWindow()) return OuterBounds(widget);
    // A child's geometry is relative to its parent, so its corner has to be mapped to the screen.
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

/// A top-level window's bounds are its frame's once the window manager has framed it. Before,
/// only the frame's corner is, and the size is its frame's only if `isFrameSize`.
void SetBounds(Window& window, QRect bounds, bool isFrameSize = false) {
    // A negative width or height becomes 0.
    bounds.setSize(bounds.size().expandedTo({0, 0}));
    QWidget& widget = *window.Widget();
    const QMargins margins = FrameMargins(widget);
    if (widget.isWindow()) window.unframed.reset();
    // Kept for SettleFrame, which places the window again once the margins are known. A later call
    // replaces the wish, or drops it if the frame is there by then.
    if (widget.isWindow() && margins.isNull()) window.unframed = {bounds, isFrameSize};
    // With margins of 4 left, right and below and 30 above, bounds of 400 x 300 leave 392 x 266
    // for the widget. Null margins leave the bounds unchanged.
    const QRect inner = bounds.marginsRemoved(margins);
    // Without a sizing border the user must not resize the window. The fixed size has to be
    // renewed before each setGeometry, which would otherwise be held to the old one.
    if (!window.Parent() && !window.HasStyle(WS_THICKFRAME)) widget.setFixedSize(inner.size());
    widget.setGeometry(inner);
    window.SyncGeometry();
}

/// Qt puts off the layout of a hidden widget until it is shown.
void LayOutDownTo(QWidget& inner, const QWidget& outermost) {
    // Outermost first, since a parent's layout decides the size that the inner widget then lays
    // out.
    if (&inner != &outermost && inner.parentWidget())
        LayOutDownTo(*inner.parentWidget(), outermost);
    if (inner.layout()) inner.layout()->activate();
    if (!inner.testAttribute(Qt::WA_PendingResizeEvent)) return;
    // Qt would deliver the resize only when the widget is shown, so it is sent now for its
    // handlers to see the present size.
    QResizeEvent event(inner.size(), {});
    QApplication::sendEvent(&inner, &event);
}

/// Where a new MDI child goes: a caption lower and further right than the last one shown, or back
/// in the corner when it would not fit. The toolkit's own choice may lie outside the client.
QPoint CascadedCorner(const Window& child, const Window& parent) {
    const int step = GetSystemMetrics(SM_CYCAPTION);
    QPoint corner;
    for (const HWND handle : parent.Children()) {
        const Window* sibling = Window::Find(handle);
        if (!sibling || sibling == &child || !sibling->HasStyle(WS_VISIBLE)) continue;
        // Each visible sibling that is not minimized overwrites the corner, so the last one in the
        // list counts. With none the corner stays at the origin.
        if (!sibling->Widget()->isMinimized())
            corner = sibling->Widget()->pos() + QPoint(step, step);
    }
    const QRect room = parent.Client()->rect();
    // With a step of 24 in a client of 400 x 300, a child of 300 x 225 still fits at (72, 72), as
    // it ends at 372 and 297. At (96, 96) it would end at 321 downward, so it goes back to the
    // corner.
    return room.contains(QRect(corner, child.Widget()->size())) ? corner : room.topLeft();
}

WPARAM SizeState(const QWidget& widget) {
    // Asked first, because a minimized widget can carry the maximized state too.
    if (widget.isMinimized()) return SIZE_MINIMIZED;
    return widget.isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

}  // namespace

void PlaceNewWindow(Window& window, const Rect& bounds) {
    // Bounds that are not empty are taken as given. A window without a frame gets even empty ones
    // and never a default size.
    if (!bounds.IsEmpty() || !window.IsFramed()) return SetBounds(window, ToQt(bounds));
    if (const Window* parent = window.Parent()) {
        window.Widget()->resize(parent->Client()->size() * kDefaultShare);
        window.Widget()->move(CascadedCorner(window, *parent));
        return window.SyncGeometry();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a work area of 1920 x 1080 this gives 1440 x 810, meant to include the frame.
    SetBounds(window, CenteredOn(screen.size() * kDefaultShare, screen.center()), true);
}

QRect FittedInto(const QRect& bounds, const QRect& room) {
    return OnScreen({bounds.topLeft(), bounds.size().boundedTo(room.size())}, room);
}

void Window::SettleFrame(int triesLeft) {
    // Nothing to do once the wish has been met or dropped, so extra calls do no harm.
    if (!unframed || !widget->isVisible()) return;
    // The window manager tells the frame's size a while after the window has been shown.
    const QMargins margins = FrameMargins(*widget);
    if (margins.isNull()) {
        if (triesLeft > 0) {
            // The widget is the timer's context, so the call is dropped if the widget is deleted
            // first. When the tries run out, `unframed` stays set.
            QTimer::singleShot(kFramePoll, widget,
                               [this, triesLeft] { SettleFrame(triesLeft - 1); });
        }
        return;
    }
    // Taken out before anything moves. A window that has been maximized or minimized meanwhile is
    // not moved, and the wish is dropped.
    const Unframed wanted = *std::exchange(unframed, std::nullopt);
    if (widget->isMaximized() || widget->isMinimized()) return;
    // With the margins of 4, 30, 4 and 4, a window asked for as 400 x 300 without its frame
    // settles at 408 x 334 outside; asked for as a frame size, it stays 400 x 300 outside and the
    // widget shrinks.
    const QSize size = wanted.isFrameSize ? wanted.bounds.size() : widget->size().grownBy(margins);
    const QRect room = WorkAreaAt(wanted.bounds.center());
    const QRect settled = FittedInto({wanted.bounds.topLeft(), size}, room);
    if (settled == OuterBounds(*widget)) return;
    const CallScope scope;
    for (const HWND child : children) {
        if (Window* held = Find(child)) held->FrameSettling();
    }
    SetBounds(*this, settled);
}

void Window::SyncGeometry() {
    if (!IsAlive()) return;
    const CallScope scope;
    {
        // Resizes delivered during the layout may come back to ReportGeometry, which returns while
        // this is set. The one report follows after the block, with the final size.
        const ScopedValue reportOnce(layingOut, true);
        LayOutDownTo(*Client(), *widget);
    }
    ReportGeometry();
}

void Window::ReportGeometry() {
    // Nothing is sent while `reported` is empty, during a layout, or once destruction has begun.
    if (!reported || layingOut || IsBeingDestroyed()) return;
    const CallScope scope;
    const Size size = FromQt(Client()->size());
    const WPARAM state = SizeState(*widget);
    if (size != reported->size || state != reported->state) {
        // Stored before WM_SIZE goes out, so that a handler which resizes the window again is
        // compared with the new size and the same change is not sent twice.
        reported->size = size;
        reported->state = state;
        surface.Invalidate(Client()->rect(), true);
        Send(WM_SIZE, state, MakeLong(size.width, size.height));
    }
    // The client's corner, in the parent's coordinates for a child and the screen's for a
    // top-level window. It is read after WM_SIZE, whose handler may have moved the window.
    const Point corner = FromQt(widget->geometry().topLeft() + Client()->mapTo(widget, QPoint()));
    // Stores the new corner and compares the old one in a single step, again before the message is
    // sent.
    if (std::exchange(reported->corner, corner) != corner) {
        Send(WM_MOVE, 0, MakeLong(corner.x, corner.y));
    }
}

}  // namespace windows

using namespace windows;

bool IsIconic(HWND window) {
    const QWidget* widget = WidgetOf(window);
    return widget && SizeState(*widget) == SIZE_MINIMIZED;
}

bool IsZoomed(HWND window) {
    const QWidget* widget = WidgetOf(window);
    return widget && SizeState(*widget) == SIZE_MAXIMIZED;
}

Rect GetClientRect(HWND window) {
    const QWidget* client = ClientWidgetOf(window);
    return client ? FromQt(client->rect()) : Rect{};
}

Rect GetWindowRect(HWND window) {
    const QWidget* widget = WidgetOf(window);
    return widget ? FromQt(ScreenBounds(*widget)) : Rect{};
}

Rect GetWindowBounds(HWND window) {
    const QWidget* widget = WidgetOf(window);
    return widget ? FromQt(OuterBounds(*widget)) : Rect{};
}

void MoveWindow(HWND handle, const Rect& bounds) {
    Window* window = Window::Find(handle);
    // A maximized or minimized window keeps its place; the request is dropped, not remembered.
    if (!window || IsZoomed(handle) || IsIconic(handle)) return;
    const CallScope scope;
    SetBounds(*window, ToQt(bounds));
}

void CenterWindow(HWND handle) {
    const Window* window = Window::Find(handle);
    if (!window) return;
    const QSize size = OuterBounds(*window->Widget()).size();
    if (const Window* parent = window->Parent()) {
        // A child's bounds are relative to its parent's client, so it is centered there and not on
        // the screen.
        const QRect area = parent->Client()->rect();
        return MoveWindow(
            handle, FromQt(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area)));
    }
    Window* owner = Window::Find(window->Owner());
    // Centers over the owner's top-level window if that is shown, or else over whatever is in
    // front. If that turns out to be the window itself, the primary screen is used.
    const QWidget* below =
        owner && owner->Root().IsShown() ? owner->Root().Widget() : DialogParent();
    const QRect area = below && below != window->Widget()
                           ? ScreenBounds(*below)
                           : QGuiApplication::primaryScreen()->availableGeometry();
    // CenteredOn may also shrink the window to the work area of the screen that holds this center.
    MoveWindow(handle, FromQt(CenteredOn(size, area.center())));
}

Point ClientToScreen(HWND window, Point point) {
    const QWidget* client = ClientWidgetOf(window);
    return client ? FromQt(client->mapToGlobal(ToQt(point))) : Point{};
}

Point ScreenToClient(HWND window, Point point) {
    const QWidget* client = ClientWidgetOf(window);
    return client ? FromQt(client->mapFromGlobal(ToQt(point))) : Point{};
}

HWND WindowFromPoint(Point screen) {
    for (const Window* topLevel : StackingOrder()) {
        const QWidget& widget = *topLevel->Widget();
        if (widget.isMinimized() || !ScreenBounds(widget).contains(ToQt(screen))) continue;
        const QWidget* inner = widget.childAt(widget.mapFromGlobal(ToQt(screen)));
        // The first window in stacking order that contains the point decides. Its own handle is
        // the answer where no inner widget lies, as on the title bar.
        return inner ? HandleOf(inner) : topLevel->Handle();
    }
    return 0;
}

WindowPlacement GetWindowPlacement(HWND window) {
    const QWidget* widget = WidgetOf(window);
    if (!widget) return {};
    // The frame's place, so that the title bar comes back where it was.
    WindowPlacement placement{.normal = FromQt(OuterBounds(*widget))};
    if (IsZoomed(window)) placement.show = SW_SHOWMAXIMIZED;
    if (IsIconic(window)) placement.show = SW_SHOWMINIMIZED;
    if (placement.show == SW_SHOWNORMAL) return placement;
    const Window* held = Window::Find(window);
    // Tells SetWindowPlacement that the icon comes back maximized rather than at its normal size.
    if (IsIconic(window) && held && held->restoresMaximized)
        placement.flags |= WPF_RESTORETOMAXIMIZED;
    // Qt keeps a normal geometry only for top-level windows, so a child's comes from the layer's
    // own record.
    if (!widget->isWindow()) {
        if (held && held->normalBounds.isValid()) placement.normal = FromQt(held->normalBounds);
    } else if (widget->normalGeometry().isValid()) {
        // Qt's normal geometry leaves the frame out, while `normal` counts it in.
        placement.normal = FromQt(widget->normalGeometry().marginsAdded(FrameMargins(*widget)));
    }
    return placement;
}

void SetWindowPlacement(HWND handle, const WindowPlacement& placement) {
    Window* window = Window::Find(handle);
    if (!window) return;
    // An empty rectangle keeps the present place, and only the show state is applied.
    if (!placement.normal.IsEmpty()) {
        QRect bounds = ToQt(placement.normal);
        // Saved on a larger screen or frame, it would lie partly out of reach.
        if (!window->Parent() || window->IsFramed()) {
            const QRect room =
                window->Parent() ? window->Parent()->Client()->rect() : WorkAreaAt(bounds.center());
            bounds = FittedInto(bounds, room);
        }
        // The new place is given to the plain window, whatever its icon would come back as.
        window->restoresMaximized = false;
        // Restored first, so that the bounds go to a plain window and not to a maximized or
        // minimized one.
        if (IsZoomed(handle) || IsIconic(handle)) ShowWindow(handle, SW_SHOWNORMAL);
        const CallScope scope;
        // The stored bounds are those of the frame, as GetWindowPlacement reports them.
        SetBounds(*window, bounds, true);
    }
    ShowWindow(handle, placement.show);
    // Set after ShowWindow, and only if the window really ended up minimized.
    if (IsIconic(handle)) window->restoresMaximized = placement.flags & WPF_RESTORETOMAXIMIZED;
}

int GetSystemMetrics(SystemMetric metric) {
    const QStyle& style = *QApplication::style();
    switch (metric) {
    // The whole primary screen, including panels that the work area leaves out.
    case SM_CXSCREEN: return QGuiApplication::primaryScreen()->size().width();
    case SM_CYSCREEN: return QGuiApplication::primaryScreen()->size().height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return style.pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CYCAPTION: return style.pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXFRAME:
    case SM_CYFRAME: return style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return kPictureSize;
    case SM_CXDRAG: return QApplication::startDragDistance();
    }
    return 0;
}
