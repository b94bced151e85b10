#include <QMainWindow>
#include <QMenuBar>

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

bool TrackPopupMenu(HMENU menu, Point screen, HWND owner) {
    if (!IsMenu(menu) || !IsWindow(owner)) return false;
    const CallScope scope;
    PopupMenu popup(WidgetOf(owner), owner, nullptr);
    popup.view.Show(menu);
    popup.popup(ToQt(screen));
    RunPopup(popup);
    popup.view.LeaveIfClosed();
    return true;
}
