// Dialogs made from templates.

#include <algorithm>
#include <limits>
#include <optional>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "platform/system/scope_guard.h"
#include "platform/windows/core/focus.h"
#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/dialog.h"
#include "platform/windows/dialogs/navigation.h"
#include "platform/windows/drawing/qt_drawing.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"

namespace windows {
namespace {

constexpr int kCouldNotBeMade = -1;

bool Overlap(int from, int to, int otherFrom, int otherTo) {
    return from < otherTo && otherFrom < to;
}

/// Where a button of the dialog's own column stays in view: at the right, when nothing beside it
/// lies further right; and one of its row at the bottom, when nothing under it lies further down.
struct Edge {
    bool right = false;
    bool below = false;
};

Edge EdgeOf(const PlacedControl& button, const std::vector<PlacedControl>& controls) {
    const Rect& at = button.bounds;
    Edge edge{button.bar == PlacedControl::Bar::kColumn, button.bar == PlacedControl::Bar::kRow};
    for (const PlacedControl& other : controls) {
        if (other.bar != PlacedControl::Bar::kNone || !(other.style & WS_VISIBLE)) continue;
        const Rect& it = other.bounds;
        if (Overlap(at.top, at.bottom, it.top, it.bottom) && it.right > at.left) edge.right = false;
        if (Overlap(at.left, at.right, it.left, it.right) && it.bottom > at.top) edge.below = false;
    }
    return edge;
}

/// Holds a dialog's controls where its template put them. Where a small screen, or a page area
/// smaller than the page, leaves less room than the template asks for, the controls scroll. The
/// buttons of a dialog's own row at the bottom then stand in a bar below the scrolled controls, and
/// those of its column at the right in one beside them, so that they stay in view and nothing lies
/// beneath them.
class ScrollingCanvas : public QWidget {
public:
    ScrollingCanvas(Window& window, QWidget* parent)
        : QWidget(parent), scroller(new QScrollArea(this)), canvas(new Canvas(window, nullptr)) {
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setWidget(canvas);
        canvas->installEventFilter(this);
        scroller->viewport()->installEventFilter(this);
        for (const QScrollBar* bar :
             {scroller->horizontalScrollBar(), scroller->verticalScrollBar()}) {
            connect(bar, &QScrollBar::valueChanged, this, &ScrollingCanvas::HoldPinned);
            connect(bar, &QScrollBar::rangeChanged, this, &ScrollingCanvas::HoldPinned);
        }
    }

    /// What the template asks for: less than that, and the controls scroll.
    void HoldControls(QSize size) {
        asked = size;
        HoldPinned();
    }

    /// `controls` are the windows of `layout`'s controls, in its order.
    void PinButtons(const DialogLayout& layout, const std::vector<HWND>& controls) {
        constexpr int kAny = std::numeric_limits<int>::max();
        int left = kAny;
        for (const PlacedControl& control : layout.controls)
            left = std::min(left, control.bounds.left);
        std::vector<Pinned> bottom;
        for (std::size_t i = 0; i < layout.controls.size() && i < controls.size(); ++i) {
            const PlacedControl& control = layout.controls[i];
            if (control.bar == PlacedControl::Bar::kNone || control.className != kButtonClass)
                continue;
            const Edge edge = EdgeOf(control, layout.controls);
            QWidget* widget = WidgetOf(controls[i]);
            if (!widget) continue;
            const QRect at = widget->geometry();
            if (edge.right) {
                column.pins.push_back({widget, at.topLeft(), {kAny, 0}});
                column.band = column.band.united(at);
            }
            if (edge.below) {
                bottom.push_back({widget, at.topLeft(), {}});
                row.band = row.band.united(at);
            }
        }
        // The row at the bottom stands at the right, as far as its first button allows.
        int slack = kAny;
        for (const Pinned& pin : bottom) slack = std::min(slack, pin.home.x() - left);
        for (const Pinned& pin : bottom) row.pins.push_back({pin.widget, pin.home, {slack, kAny}});
        rowSlack = slack;
        // A column's buttons stand one above the other: they keep in view as one.
        for (Pinned& pin : column.pins) {
            Span span{pin.home.y(), pin.home.y() + pin.widget->height()};
            for (const Pinned& other : column.pins) {
                if (other.home.x() != pin.home.x()) continue;
                span.top = std::min(span.top, other.home.y());
                span.bottom = std::max(span.bottom, other.home.y() + other.widget->height());
            }
            pin.column = span;
        }
        row.margin = asked.height() - row.band.bottom() - 1;
        column.margin = asked.width() - column.band.right() - 1;
        // Where a bar stands apart, the room its buttons took is not scrolled to.
        const auto holds = [](const Bar& bar, const QWidget* widget) {
            return std::ranges::any_of(bar.pins,
                                       [&](const Pinned& pin) { return pin.widget == widget; });
        };
        for (const HWND handle : controls) {
            const QWidget* widget = WidgetOf(handle);
            if (!widget) continue;
            const QRect at = widget->geometry();
            if (!holds(column, widget) && !holds(row, widget)) {
                column.rest = std::max(column.rest, at.right() + 1);
                // Above or below the column, and reaching beneath it.
                if (at.right() >= column.band.left() && at.left() <= column.band.right()) {
                    if (at.bottom() < column.band.top())
                        columnRoom.top = std::max(columnRoom.top, at.bottom() + 1);
                    if (at.top() > column.band.bottom())
                        columnRoom.bottom = std::min(columnRoom.bottom, at.top());
                }
            }
            if (!holds(row, widget)) row.rest = std::max(row.rest, at.bottom() + 1);
        }
        HoldPinned();
    }

    /// The controls and their scroll bars, which the bars of buttons leave room for.
    QScrollArea* const scroller;
    Canvas* const canvas;

protected:
    /// The toolkit may size the canvas after the scroll bars, and the view after it hides a bar.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((watched == canvas || watched == scroller->viewport()) &&
            event->type() == QEvent::Resize)
            HoldPinned();
        return QWidget::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        HoldPinned();
    }

private:
    struct Span {
        int top = 0;
        int bottom = 0;
    };

    /// A button is at home when the controls are scrolled to the bottom right, and else follows
    /// the view by at most `reach`. Up and down, a button of the column stays at home while its
    /// whole column is seen, and else the column follows the view just enough to be seen.
    struct Pinned {
        QPointer<QWidget> widget;
        QPoint home;
        QPoint reach;
        std::optional<Span> column;
    };

    /// The buttons of a row or a column, and the room that the template leaves round them.
    struct Bar {
        std::vector<Pinned> pins;
        QRect band;
        int margin = 0;
        bool apart = false;
        /// How far the controls that scroll reach: across for a column, down for a row.
        int rest = 0;
    };

    /// How far a column must move down to be seen: one taller than the view shows its top. Among
    /// the controls, it moves no further than the room that none of them takes.
    int Follow(Span span) const {
        const int from = scroller->verticalScrollBar()->value();
        const int to = from + scroller->viewport()->height();
        const int by = std::max(from - span.top, std::min(0, to - span.bottom));
        if (column.apart) return by;
        return std::clamp(by, columnRoom.top - span.top, columnRoom.bottom - span.bottom);
    }

    /// Whether the controls scroll one way: a scroll bar the other way takes room from this one.
    bool Scrolls(int wanted, int room, int otherWanted, int otherRoom) const {
        const int bar = scroller->verticalScrollBar()->sizeHint().width();
        return wanted > room || (otherWanted > otherRoom && wanted > room - bar);
    }

    /// Sets the row apart from the scrolled controls where they scroll either way, and the column
    /// where they scroll across.
    void SetBarsApart() {
        const QSize wanted = asked;
        const QSize room = size();
        const bool across = Scrolls(wanted.width(), room.width(), wanted.height(), room.height());
        const bool down = Scrolls(wanted.height(), room.height(), wanted.width(), room.width());
        // A row among controls that scroll across would scroll with them, or lie over those
        // beside it.
        row.apart = !row.pins.empty() && (across || down);
        column.apart = !column.pins.empty() && across;
        const auto depth = [](const Bar& bar, int size, int from) {
            return bar.apart ? size - from + bar.margin : 0;
        };
        const QMargins margins{0, 0, depth(column, wanted.width(), column.band.left()),
                               depth(row, wanted.height(), row.band.top())};
        scroller->setGeometry(rect().marginsRemoved(margins));
        // A row in its bar still follows the controls across, as far as its first button allows.
        const int rowReach = row.apart ? wanted.width() - rowSlack : row.band.right() + 1;
        canvas->setMinimumSize(
            column.apart ? std::max(column.rest, rowReach) + column.margin : wanted.width(),
            row.apart ? row.rest + row.margin : wanted.height());
    }

    static void Place(QWidget& widget, QWidget& parent, QPoint at) {
        if (widget.parentWidget() != &parent) {
            const bool shown = !widget.isHidden();
            const bool focused = widget.hasFocus();
            widget.setParent(&parent);
            widget.setVisible(shown);
            if (focused) widget.setFocus();
        }
        widget.move(at);
        widget.raise();
    }

    void HoldPinned() {
        if (holding) return;
        const ScopedValue once(holding, true);
        SetBarsApart();
        const QScrollBar& across = *scroller->horizontalScrollBar();
        const QScrollBar& down = *scroller->verticalScrollBar();
        const QPoint shortBy{across.maximum() - across.value(), down.maximum() - down.value()};
        // A row in its bar stands where it would if the controls still took the column's room.
        const QPoint rowShortBy =
            shortBy + QPoint(row.apart ? asked.width() - canvas->minimumWidth() : 0, 0);
        const QPoint by{across.value(), down.value()};
        const QWidget& port = *scroller->viewport();
        const QRect view{port.mapTo(this, QPoint()), port.size()};
        const QRect scrolled = scroller->geometry();
        for (const Bar* bar : {&row, &column}) {
            for (const Pinned& pin : bar->pins) {
                if (!pin.widget) continue;
                const QPoint lack = bar == &row ? rowShortBy : shortBy;
                QPoint at = pin.home - QPoint(std::min(lack.x(), pin.reach.x()),
                                              std::min(lack.y(), pin.reach.y()));
                if (pin.column) at.ry() += Follow(*pin.column);
                if (!bar->apart) {
                    Place(*pin.widget, *canvas, at);
                } else if (bar == &row) {
                    const QPoint below{
                        view.left() + at.x() - by.x(),
                        scrolled.bottom() + 1 + bar->margin + pin.home.y() - bar->band.top()};
                    Place(*pin.widget, *this, below);
                } else {
                    const QPoint beside{
                        scrolled.right() + 1 + bar->margin + pin.home.x() - bar->band.left(),
                        view.top() + at.y() - by.y()};
                    Place(*pin.widget, *this, beside);
                }
            }
        }
    }

    Bar row;
    Bar column;
    /// What the template asks for, bars and all.
    QSize asked{0, 0};
    /// How far the row may move left of its place: as far as the leftmost control.
    int rowSlack = 0;
    /// Where the column may follow the controls down without lying over any of them.
    Span columnRoom{0, std::numeric_limits<int>::max()};
    bool holding = false;
};

class DialogWindow : public Window {
public:
    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (const DialogProc own = procedure; own && message != WM_NCCREATE) {
            const LRESULT answer = own(Handle(), message, wParam, lParam);
            if (answer || message == WM_INITDIALOG || !IsAlive()) return answer;
        }
        switch (message) {
        case WM_INITDIALOG: return 1;
        case WM_SETFOCUS: PassFocusOn(); return 0;
        case WM_CLOSE: Cancel(); return 0;
        default: return Window::DefaultProc(message, wParam, lParam);
        }
    }

    QWidget* Client() const override { return area ? area->canvas : Content(); }
    QWidget* FocusWidget() const override { return Client(); }

    /// What the template asks for: less than that, and the controls scroll.
    void HoldControls(Size size) {
        if (area) area->HoldControls(ToQt(size));
    }

    /// A page's buttons scroll with the rest of it: the window round it keeps its own in view.
    void PinButtons(const DialogLayout& layout) {
        if (area && !Parent()) area->PinButtons(layout, Children());
    }

    void ChildEngaged(Window& child) override {
        if (area) area->scroller->ensureWidgetVisible(child.Widget());
    }

    DialogProc procedure;
    /// Shared with the modal run, which may outlast the window.
    std::shared_ptr<std::optional<int>> result;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override {
        // A window of its own without a caption, as a banner is, draws its border round the
        // canvas and is never larger than the screen.
        if (!parentWidget && HasStyle(WS_BORDER) && !HasStyle(WS_CAPTION))
            return new Canvas(*this, nullptr);
        area = new ScrollingCanvas(*this, parentWidget);
        return area;
    }

private:
    void PassFocusOn() {
        if (IsBeingDestroyed() || RestoreFocus(*this)) return;
        FocusControl(GetNextDlgTabItem(Handle(), 0, false));
    }

    void Cancel() {
        const HWND button = GetDlgItem(Handle(), IDCANCEL);
        if (button && !IsWindowEnabled(button)) return MessageBeep();
        Send(WM_COMMAND, IDCANCEL, MakeLong(button, 0));
    }

    ScrollingCanvas* area = nullptr;
};

const StandardClass<DialogWindow> kDialog{kDialogClass};

Size MeasureText(std::string_view text, bool bold, int width) {
    const QFontMetrics metrics(ToQFont(bold ? Font::kBold : Font::kNormal));
    const int flags = Qt::TextExpandTabs | (width > 0 ? Qt::TextWordWrap : 0);
    return FromQt(metrics.boundingRect(0, 0, width, 0, flags, ToQt(text)).size());
}

bool CreateControls(HWND dialog, HINSTANCE library, const DialogLayout& layout) {
    return std::ranges::all_of(layout.controls, [&](const PlacedControl& control) {
        return CreateWindow({.className = control.className,
                             .text = control.text,
                             .style = control.style | WS_CHILD,
                             .bounds = control.bounds,
                             .parent = dialog,
                             .id = control.id,
                             .instance = library}) != 0;
    });
}

/// Where the screen is too narrow for a dialog, it takes the height of the scroll bar that it
/// then needs, if the screen has that, and where too low, the width.
void MakeRoomForScrollBars(HWND dialog, Size size) {
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    QSize wanted = ToQt(size);
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    if (wanted != ToQt(size))
        MoveWindow(dialog, Rect::At(GetWindowBounds(dialog).TopLeft(), FromQt(wanted)));
}

/// The dialog is still hidden afterwards. `result` is null unless it is modal.
HWND MakeDialog(const DialogParams& params, const DialogLayout& layout,
                const std::shared_ptr<std::optional<int>>& result) {
    WindowStyle style = layout.style & ~WS_VISIBLE;
    if (result && (style & WS_CHILD)) style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const auto attach = [&](HWND handle) {
        if (auto* dialog = Window::FindAs<DialogWindow>(handle)) {
            dialog->HoldControls(layout.size);
            dialog->procedure = params.procedure;
            dialog->result = result;
        }
        if (!(style & WS_CHILD)) {
            MakeRoomForScrollBars(handle, layout.size);
            CenterWindow(handle);
        }
        if (params.attach) params.attach(handle);
    };
    const HWND dialog = CreateWindow({.className = params.className,
                                      .text = layout.caption,
                                      .style = style,
                                      .bounds = Rect::At({}, layout.size),
                                      .parent = params.parent,
                                      .instance = params.library,
                                      .attach = attach});
    if (CreateControls(dialog, params.library, layout)) {
        if (auto* made = Window::FindAs<DialogWindow>(dialog)) made->PinButtons(layout);
        return dialog;
    }
    DestroyWindow(dialog);
    return 0;
}

/// Answers whether the first tab stop should get the focus.
bool Initialize(HWND dialog, LPARAM param) {
    return SendMessage(dialog, WM_INITDIALOG, GetNextDlgTabItem(dialog, 0, false), param) != 0;
}

void ShowDialog(HWND dialog, bool focusFirst) {
    ShowWindow(dialog, SW_SHOW);
    if (focusFirst) FocusControl(GetNextDlgTabItem(dialog, 0, false));
}

}  // namespace
}  // namespace windows

using namespace windows;

LayoutMetrics GetLayoutMetrics() {
    WindowSystem::DesktopRead();
    const QFontMetrics font(ToQFont(Font::kNormal));
    const QStyle& style = *QApplication::style();
    return {
        .charWidth = font.horizontalAdvance(u'0'),
        .lineHeight = font.lineSpacing(),
        .fieldHeight =
            std::max(QLineEdit().sizeHint().height(), QPushButton("X").sizeHint().height()),
        .indicatorWidth = style.pixelMetric(QStyle::PM_IndicatorWidth) +
                          2 * style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
        .scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL),
        .measure = MeasureText,
    };
}

std::optional<DialogLayout> LoadDialogLayout(HINSTANCE library, const ResourceName& name) {
    const DialogTemplate* dialog = FindDialogTemplate(library, name);
    if (!dialog || !qApp) return std::nullopt;
    return LayOut(*dialog, GetLayoutMetrics());
}

HWND CreateDialog(const DialogParams& params) {
    const auto layout = LoadDialogLayout(params.library, params.name);
    const HWND dialog = layout ? MakeDialog(params, *layout, nullptr) : 0;
    if (!dialog) return 0;
    const bool focusFirst = Initialize(dialog, params.param);
    if (layout->style & WS_VISIBLE) ShowDialog(dialog, focusFirst && !(layout->style & WS_CHILD));
    return IsWindow(dialog) ? dialog : 0;
}

int DialogBox(const DialogParams& params) {
    const auto layout = LoadDialogLayout(params.library, params.name);
    const auto result = std::make_shared<std::optional<int>>();
    const HWND dialog = layout ? MakeDialog(params, *layout, result) : 0;
    if (!dialog) return kCouldNotBeMade;

    const auto ended = [&] { return result->has_value() || !IsWindow(dialog); };
    const bool focusFirst = Initialize(dialog, params.param);
    if (!ended()) {
        const ModalScope modal(dialog);
        ShowDialog(dialog, focusFirst);
        RunLoopUntil(ended);
    }
    DestroyWindow(dialog);
    return result->value_or(IDCANCEL);
}

void EndDialog(HWND handle, int result) {
    const auto* dialog = Window::FindAs<DialogWindow>(handle);
    if (!dialog) return;
    if (!dialog->result) return ShowWindow(handle, SW_HIDE);
    if (!*dialog->result) *dialog->result = result;
    WakeLoop();
}
