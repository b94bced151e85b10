/*
 * Runs a scroll bar control on the toolkit's own widget. Key and mouse messages are replayed into
 * the widget, and its movements go to the parent window as WM_VSCROLL or WM_HSCROLL.
 */
#include "platform/windows/controls/control.h"
#include "platform/windows/core/reporting_scroll_bar.h"

namespace windows {
namespace {

class ScrollBarWindow : public Control {
public:
    // Answers only for the bar that is the control itself, not for bars at a window's edges.
    QScrollBar* ScrollBar(ScrollBarKind kind) override { return kind == SB_CTL ? bar : nullptr; }

    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
        if (!IsKeyOrMouseMessage(message) && message != WM_MOUSEWHEEL) {
            return Control::DefaultProc(message, wParam, lParam);
        }
        if (HasStyle(WS_TABSTOP)) {
            Replay(message, wParam, lParam);
        } else {
            Operate([&] { ReplayInput(message, wParam, lParam); });
        }
        return 0;
    }

private:
    QWidget* CreateWidget(QWidget* parentWidget) override {
        const auto report = [this](WPARAM code, int position) {
            // Code and position are copied as they were at the movement, while the parent is
            // looked up when the deferred call runs.
            Defer([=, this] {
                SendMessage(GetParent(Handle()), HasStyle(SBS_VERT) ? WM_VSCROLL : WM_HSCROLL, code,
                            MakeScrollParam(position, Handle()));
            });
        };
        const Qt::Orientation orientation = HasStyle(SBS_VERT) ? Qt::Vertical : Qt::Horizontal;
        return bar = new ReportingScrollBar(orientation, parentWidget, report);
    }

    QScrollBar* bar = nullptr;
};

const StandardClass<ScrollBarWindow> kScrollBar{kScrollBarClass};

}  // namespace
}  // namespace windows
