/*
 * Puts menus on the screen, as the bar of a frame or as a free popup, and leaves their content and
 * messages to a MenuView. SetMenu makes the bar on first use and keeps it, so that later calls
 * only change what its view shows; menu 0 empties and hides it. TrackPopupMenu builds a popup for
 * one call and runs it until it closes.
 */
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "platform/windows/core/modal.h"
#include "platform/windows/core/window.h"
#include "platform/windows/menus/menu_view.h"

using namespace windows;

namespace {

class MenuBar : public QMenuBar {
public:
    MenuBar(QWidget* parent, HWND owner) : QMenuBar(parent), view(*this, owner, nullptr) {
        setNativeMenuBar(false);
        // The toolkit would offer a menu of its own tool bars here.
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

    MenuView view;

private:
    void focusInEvent(QFocusEvent* event) override {
        QMenuBar::focusInEvent(event);
        if (activeAction()) view.Select(activeAction());
    }
    void focusOutEvent(QFocusEvent* event) override {
        QMenuBar::focusOutEvent(event);
        // Queued, because only after the focus change is it known whether a popup of the bar is
        // open.
        QMetaObject::invokeMethod(
            this, [this] { view.LeaveIfClosed(); }, Qt::QueuedConnection);
    }
};

QMainWindow* FrameOf(HWND window) {
    return qobject_cast<QMainWindow*>(WidgetOf(window));
}

MenuBar* BarOf(HWND window) {
    const QMainWindow* frame = FrameOf(window);
    return frame ? dynamic_cast<MenuBar*>(frame->menuWidget()) : nullptr;
}

}  // namespace

bool SetMenu(HWND window, HMENU menu) {
    QMainWindow* frame = FrameOf(window);
    if (!frame || (menu && !IsMenu(menu))) return false;
    if (!BarOf(window)) frame->setMenuBar(new MenuBar(frame, window));

    MenuBar& bar = *BarOf(window);
    bar.view.Show(menu);
    bar.setVisible(menu != 0);
    Window::Find(window)->SyncGeometry();
    return true;
}

HMENU GetMenu(HWND window) {
    const MenuBar* bar = BarOf(window);
    return bar ? bar->view.Shown() : 0;
}

namespace {

/// Where a popup opens at `at` without covering `keepClear`: where it has no room below, it opens
/// above the area, not over it, as the toolkit alone would put it.
QPoint PopupPlace(const QMenu& popup, QPoint at, const Rect& keepClear) {
    if (keepClear.IsEmpty()) return at;
    const QScreen* screen = QGuiApplication::screenAt(at);
    const QRect work = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    const int height = popup.sizeHint().height();
    // QRect::bottom() is the last row inside, hence the + 1. With a work area of rows 0 to 1039, a
    // popup 100 high at 1000 would end at 1100; if keepClear.top is 980, it opens at 880 instead.
    if (at.y() + height <= work.bottom() + 1) return at;
    const int above = keepClear.top - height;
    if (above >= work.top()) at.setY(above);
    return at;
}

}  // namespace

bool TrackPopupMenu(HMENU menu, Point screen, HWND owner, const Rect& keepClear) {
    if (!IsMenu(menu) || !IsWindow(owner)) return false;
    const CallScope scope;
    PopupMenu popup(WidgetOf(owner), owner, nullptr);
    popup.view.Show(menu);
    popup.popup(PopupPlace(popup, ToQt(screen), keepClear));
    RunPopup(popup);
    // The check that the popup queues when it hides is dropped if the popup dies first, so the
    // visit is ended here; a second Leave sends nothing.
    popup.view.LeaveIfClosed();
    return true;
}
