#include "platform/windows/menus/mdi_client.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <QContextMenuEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include "platform/windows/core/focus.h"
#include "platform/windows/core/placement.h"
#include "platform/windows/input.h"
#include "platform/windows/menus/menu_table.h"

namespace windows {
namespace {

const StandardClass<MdiClient> kMdiClient{kMdiClientClass};

class Area : public QMdiArea {
public:
    explicit Area(QWidget* parent) : QMdiArea(parent) {
        FollowPalette();
        // A child moved partly out of the client can still be seen whole.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    /// Where the client's next change of size makes it smaller, `keep` is called. At a scale that
    /// is not whole the desktop may round that size down by a pixel as it answers: `keep` is
    /// called for that shrink too.
    void OnNextShrink(std::function<void()> keep) {
        before = Whole();
        onShrink = std::move(keep);
        kept = false;
    }

    /// The client's size without the scroll bars that a child lying partly out of it brings.
    QSize Whole() const { return contentsRect().size(); }

private:
    void FollowPalette() { setBackground(palette().dark()); }

    void resizeEvent(QResizeEvent* event) override {
        QMdiArea::resizeEvent(event);
        const QSize now = Whole();
        if (!onShrink || now == before) return;
        const QSize by = before - now;
        const bool shrunk = std::max(by.width(), by.height()) > 0;
        const bool rounded =
            std::min(by.width(), by.height()) >= 0 && std::max(by.width(), by.height()) <= 1;
        if (!shrunk || (kept && !rounded)) {
            onShrink = nullptr;
            return;
        }
        const auto keep = kept ? std::exchange(onShrink, nullptr) : onShrink;
        kept = true;
        before = now;
        keep();
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) FollowPalette();
        QMdiArea::changeEvent(event);
    }
    /// It would take Ctrl+Tab from every window of the program.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        return !isKey && QMdiArea::eventFilter(receiver, event);
    }

    QSize before;
    std::function<void()> onShrink;
    bool kept = false;
};

/// Its title's menu opens as every other popup does: the toolkit's own would run a loop of its own.
class Frame : public QMdiSubWindow {
public:
    Frame() {
        if (!systemMenu()) return;
        QObject::connect(systemMenu(), &QMenu::aboutToShow, this, [this] {
            wasIcon = isMinimized();
            // A child is never kept in front of the others. The toolkit shows the item again as
            // the child's state changes.
            for (QAction* action : systemMenu()->actions()) {
                if (action->isCheckable()) action->setVisible(false);
            }
        });
        for (QAction* action : systemMenu()->actions()) {
            QObject::connect(action, &QAction::triggered, this, [this] { RestoreAsBefore(); });
            // A child is closed by the keys that TranslateMDISysAccel knows.
            if (action->shortcut() == QKeySequence(QKeySequence::Close)) {
                action->setShortcut({});
                action->setText(action->text() + "\tCtrl+F4");
            }
        }
    }

private:
    void contextMenuEvent(QContextMenuEvent* event) override {
        const bool onContents =
            widget() && widget()->isVisible() && widget()->geometry().contains(event->pos());
        if (!systemMenu() || onContents) return event->ignore();
        systemMenu()->popup(event->globalPos());
    }

    // The toolkit restores an icon by its title's buttons and menu to its plain size, also one that
    // was maximized before.
    void mouseReleaseEvent(QMouseEvent* event) override {
        RestoringAsBefore([&] { QMdiSubWindow::mouseReleaseEvent(event); });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        RestoringAsBefore([&] { QMdiSubWindow::mouseDoubleClickEvent(event); });
    }
    void RestoringAsBefore(const std::function<void()>& handle) {
        wasIcon = isMinimized();
        handle();
        RestoreAsBefore();
    }
    void RestoreAsBefore() {
        const Window* child = Window::Of(this);
        const bool restored = std::exchange(wasIcon, false) && !isMinimized() && !isMaximized();
        if (restored && child && child->Widget() == this && child->restoresMaximized)
            ShowWindow(child->Handle(), SW_SHOWMAXIMIZED);
    }

    bool wasIcon = false;
};

QMdiSubWindow* FrameOf(HWND child) {
    return qobject_cast<QMdiSubWindow*>(WidgetOf(child));
}

void TellActivation(HWND child, bool active, LPARAM change) {
    SendMessage(child, WM_NCACTIVATE, active);
    SendMessage(child, WM_MDIACTIVATE, active, change);
}

bool CanBeActive(HWND handle) {
    const Window* child = Window::Find(handle);
    return child && !child->IsBeingDestroyed() && child->HasStyle(WS_VISIBLE);
}

/// The scroll that brings the span from first to last into a room of the given length: none where
/// it is in it, and its start first where it is longer.
int ScrollFor(int first, int last, int room) {
    if (last >= room) return std::min(last - room + 1, first);
    return std::min(first, 0);
}

}  // namespace

QWidget* MdiClient::CreateWidget(QWidget* parentWidget) {
    area = new Area(parentWidget);
    // The toolkit makes choices of its own when the frame or a child is shown or hidden.
    const auto insist = [this] { ShowActive(); };
    QObject::connect(area, &QMdiArea::subWindowActivated, area, insist, Qt::QueuedConnection);
    return area;
}

/// The children placed while the frame was not yet framed, as those brought back at the start, were
/// kept within its client then, and keep within the room that the frame leaves.
void MdiClient::FrameSettling() {
    auto* client = static_cast<Area*>(area);
    client->OnNextShrink([client, this] {
        const QRect room({}, client->Whole());
        for (const HWND child : Children()) {
            const QRect bounds = ToQt(GetWindowBounds(child));
            if (IsZoomed(child) || IsIconic(child)) continue;
            if (const QRect fitted = FittedInto(bounds, room); fitted != bounds)
                MoveWindow(child, FromQt(fitted));
        }
    });
}

QWidget* MdiClient::Client() const {
    return area->viewport();
}

QWidget* MdiClient::FrameChild(Window&, QWidget* childContent) {
    auto* frame = new Frame;
    frame->setWidget(childContent);
    area->addSubWindow(frame);
    return frame;
}

LRESULT MdiClient::DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MDIGETACTIVE: return active;
    case WM_MDIACTIVATE: Activate(static_cast<HWND>(wParam)); return 0;
    case WM_MDINEXT: ActivateNext(lParam != 0); return 0;
    case WM_MDITILE: Tile(); return 0;
    case WM_MDICASCADE: Cascade(); return 0;
    case WM_MDIICONARRANGE: LineUpIcons(true); return 0;
    case WM_MDISETMENU: InstallMenus(LoWord(lParam), HiWord(lParam)); return 0;
    case WM_PARENTNOTIFY:
        if (wParam == WM_DESTROY) Withdraw(LoWord(lParam));
        return 0;
    case WM_SETFOCUS: FocusActive(); return 0;
    default: return Window::DefaultProc(message, wParam, lParam);
    }
}

void MdiClient::Activate(HWND child) {
    if (child == active || IsBeingDestroyed()) return;
    if (child && !(CanBeActive(child) && Find(child)->Parent() == this)) return;

    const HWND old = std::exchange(active, child);
    std::erase(recent, child);
    if (child) recent.push_back(child);
    ShowActive();
    TellActivation(old, false, MakeLong(child, old));
    if (active == child) TellActivation(child, true, MakeLong(child, old));
    if (active == child) FocusActive();
}

void MdiClient::Withdraw(HWND child) {
    std::erase(recent, child);
    if (child != active) return;
    const auto next = std::find_if(recent.rbegin(), recent.rend(), CanBeActive);
    Activate(next == recent.rend() ? HWND{} : *next);
}

void MdiClient::ShowActive() {
    QMdiSubWindow* frame = FrameOf(active);
    if (frame && frame != area->activeSubWindow()) area->setActiveSubWindow(frame);
}

void MdiClient::FocusActive() {
    Window* child = Find(active);
    if (!child || child->Contains(Find(GetFocus()))) return;
    if (GetActiveWindow() != Root().Handle()) {
        Root().savedFocus = IsWindow(child->savedFocus) ? child->savedFocus : active;
    } else if (!RestoreFocus(*child)) {
        SetFocus(active);
    }
}

void MdiClient::ActivateNext(bool backwards) {
    std::vector<HWND> ring = Children();
    std::erase_if(ring, std::not_fn(CanBeActive));
    if (ring.empty()) return;
    if (backwards) std::ranges::reverse(ring);
    const std::size_t present = std::ranges::find(ring, active) - ring.begin();
    Activate(ring[(present + 1) % ring.size()]);
}

/// The children that cascading and tiling place: those neither hidden nor minimized, in stacking
/// order, the one in front last.
QList<QMdiSubWindow*> MdiClient::Arrangeable() const {
    QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::StackingOrder);
    frames.removeIf([](const QWidget* frame) { return frame->isHidden() || frame->isMinimized(); });
    return frames;
}

/// Above the icons; where their rows fill more than half of a small client, the windows are placed
/// over the lower ones rather than squeezed to nothing.
QSize MdiClient::Room() const {
    return {Client()->width(), std::max(LineUpIcons(false), Client()->height() / 2)};
}

// The toolkit's own would shrink each child to its title bar.
void MdiClient::Cascade() {
    const QList<QMdiSubWindow*> frames = Arrangeable();
    const int step = GetSystemMetrics(SM_CYCAPTION);
    const QSize room = Room();
    const int stairs = std::clamp<int>(frames.size(), 1, room.height() / 2 / step + 1);
    for (int index = 0; QMdiSubWindow * frame : frames) {
        const int offset = index++ % stairs * step;
        if (frame->isMaximized()) frame->showNormal();
        frame->setGeometry({QPoint(offset, offset), room - QSize(step, step) * (stairs - 1)});
    }
}

// The toolkit's own would cover the icons. In as many columns as the square root of their number,
// rounded up; the first columns hold one fewer where the children do not fill every row. The child
// in front comes first.
void MdiClient::Tile() {
    QList<QMdiSubWindow*> frames = Arrangeable();
    std::ranges::reverse(frames);
    const int count = static_cast<int>(frames.size());
    const QSize room = Room();
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int column = 0, index = 0; column < columns; ++column) {
        const int rows = count / columns + (column >= columns - count % columns ? 1 : 0);
        const int left = room.width() * column / columns;
        const int right = room.width() * (column + 1) / columns;
        for (int row = 0; row < rows; ++row) {
            QMdiSubWindow* frame = frames[index++];
            if (frame->isMaximized()) frame->showNormal();
            const int top = room.height() * row / rows;
            frame->setGeometry(left, top, right - left, room.height() * (row + 1) / rows - top);
        }
    }
}

int MdiClient::LineUpIcons(bool move) const {
    const QSize room = Client()->size();
    QPoint corner(0, room.height());
    int top = room.height();
    for (QMdiSubWindow* frame : area->subWindowList()) {
        if (frame->isHidden() || !frame->isMinimized()) continue;
        if (corner.x() > 0 && corner.x() + frame->width() > room.width()) {
            corner = {0, corner.y() - frame->height()};
        }
        top = std::min(top, corner.y() - frame->height());
        if (move) frame->move(corner.x(), top);
        corner.rx() += frame->width();
    }
    return top;
}

void MdiClient::InstallMenus(HMENU bar, HMENU windowList) {
    if (Menu* old = Menu::Find(listMenu)) old->listedClient = 0;
    listMenu = windowList;
    if (Menu* menu = Menu::Find(listMenu)) menu->listedClient = Handle();
    if (bar) SetMenu(Root().Handle(), bar);
}

}  // namespace windows

using namespace windows;

void ScrollIntoView(HWND window, const Rect& part) {
    QWidget* client = ClientWidgetOf(window);
    QMdiArea* area = nullptr;
    for (QWidget* widget = client; widget && !area; widget = widget->parentWidget()) {
        area = qobject_cast<QMdiArea*>(widget);
    }
    if (!area) return;
    QWidget* room = area->viewport();
    const QPoint topLeft = client->mapTo(room, QPoint(part.left, part.top));
    const QPoint bottomRight = client->mapTo(room, QPoint(part.right - 1, part.bottom - 1));
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    across->setValue(across->value() + ScrollFor(topLeft.x(), bottomRight.x(), room->width()));
    down->setValue(down->value() + ScrollFor(topLeft.y(), bottomRight.y(), room->height()));
}
