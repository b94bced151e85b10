/*
 * Builds the Qt side of a plain window: a frame that holds a canvas with a scroll bar at its right
 * and one below it. The bars send what the user does to the window as WM_HSCROLL or WM_VSCROLL and
 * leave the scrolling to it. The children are placed by hand, so a change of border or bar calls
 * Arrange itself. CreateWidget must come first, since the other methods reach through the area it
 * makes.
 */
#include "platform/windows/core/plain_window.h"

#include <QFrame>
#include <QMainWindow>

#include "platform/windows/core/reporting_scroll_bar.h"

namespace windows {

class PlainWindow::Area : public QFrame {
public:
    Area(Window& window, QWidget* parent)
        : QFrame(parent),
          canvas(window, this),
          horizontal(Qt::Horizontal, this, Reporter(window, WM_HSCROLL)),
          vertical(Qt::Vertical, this, Reporter(window, WM_VSCROLL)) {
        canvas.setAttribute(Qt::WA_InputMethodEnabled);
        horizontal.setHidden(!window.HasStyle(WS_HSCROLL));
        vertical.setHidden(!window.HasStyle(WS_VSCROLL));
        ShowBorderOf(window);
    }

    void ShowBorderOf(const Window& window) {
        const bool bordered = window.HasStyle(WS_BORDER) && !window.HasStyle(WS_CAPTION);
        setFrameStyle(bordered ? QFrame::StyledPanel | QFrame::Sunken : int{QFrame::NoFrame});
    }

    void Arrange() {
        const int extent = GetSystemMetrics(SM_CXVSCROLL);
        // isHidden asks for the bar's own state, so this also works before the window is on
        // screen.
        QRect client = contentsRect().adjusted(0, 0, vertical.isHidden() ? 0 : -extent,
                                               horizontal.isHidden() ? 0 : -extent);
        // With an extent of 16, contents 10 wide would leave a width of -6; it becomes 0.
        client.setSize(client.size().expandedTo({0, 0}));
        vertical.setGeometry(client.right() + 1, client.top(), extent, client.height());
        horizontal.setGeometry(client.left(), client.bottom() + 1, client.width(), extent);
        canvas.setGeometry(client);
    }

    Canvas canvas;
    ReportingScrollBar horizontal;
    ReportingScrollBar vertical;

protected:
    void resizeEvent(QResizeEvent*) override { Arrange(); }

private:
    static ReportingScrollBar::Report Reporter(Window& window, unsigned message) {
        return [&window, message](WPARAM code, int position) {
            window.Send(message, code, MakeScrollParam(position, 0));
        };
    }
};

QWidget* PlainWindow::Client() const {
    return &area->canvas;
}

QScrollBar* PlainWindow::ScrollBar(ScrollBarKind bar) {
    if (bar == SB_CTL) return nullptr;
    return bar == SB_HORZ ? &area->horizontal : &area->vertical;
}

void PlainWindow::ShowScrollBar(ScrollBarKind bar, bool show) {
    const CallScope scope;
    Window::ShowScrollBar(bar, show);
    area->Arrange();
    ReportGeometry();
}

void PlainWindow::StyleChanged(WindowStyle old) {
    // The exclusive or leaves the bits that differ between the two styles.
    if (!((old ^ Style()) & WS_BORDER)) return;
    const CallScope scope;
    area->ShowBorderOf(*this);
    area->Arrange();
    ReportGeometry();
}

QWidget* PlainWindow::CreateWidget(QWidget* parentWidget) {
    area = new Area(*this, parentWidget);
    if (parentWidget) return area;
    // The main window owns its central widget, so the area is deleted along with it.
    auto* frame = new QMainWindow;
    frame->setCentralWidget(area);
    return frame;
}

}  // namespace windows
