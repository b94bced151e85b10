/*
 * Makes Qt scroll bars behave like those of Windows: the user's actions are reported as SB_ codes,
 * and the value stays put until the program sets it. For that, the handlers move the slider back
 * to the value before Qt can adopt its new position. The free functions at the end find a bar
 * through its window's handle and do nothing, or answer a default, where there is none.
 */
#include "platform/windows/core/reporting_scroll_bar.h"

#include <algorithm>

#include <QMouseEvent>

#include "platform/windows/core/window.h"

namespace windows {
namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 50;

std::optional<WPARAM> CodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    // SliderMove ends up here; ReportAction reports it by its position instead.
    default: return std::nullopt;
    }
}

QScrollBar* BarOf(HWND handle, ScrollBarKind bar) {
    Window* window = Window::Find(handle);
    return window ? window->ScrollBar(bar) : nullptr;
}

}  // namespace

ReportingScrollBar::ReportingScrollBar(Qt::Orientation orientation, QWidget* parent, Report report)
    : QScrollBar(orientation, parent), report(std::move(report)) {
    setRange(0, 0);
    // Without tracking, a drag moves only the slider's position and leaves the value alone.
    setTracking(false);
    connect(this, &QScrollBar::actionTriggered, this, &ReportingScrollBar::ReportAction);
    connect(this, &QScrollBar::sliderPressed, this, [this] { heldFrom = value(); });
    connect(this, &QScrollBar::sliderMoved, this,
            [this](int position) { this->report(SB_THUMBTRACK, position); });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        this->report(SB_THUMBPOSITION, sliderPosition());
        // The report may have changed the value. Once the position equals it, Qt has no move left
        // to make on release.
        setSliderPosition(value());
    });
}

void ReportingScrollBar::ReportAction(int action) {
    // Qt would now make the slider's position the value.
    const int wanted = sliderPosition();
    // With value 10 and a step of 1, Qt has put the slider at 11. It goes back to 10, SB_LINEDOWN
    // is reported, and only what the program sets meanwhile remains.
    setSliderPosition(value());
    if (const auto code = CodeOf(action)) {
        report(*code, value());
    } else if (wanted != value()) {
        report(SB_THUMBPOSITION, wanted);
    }
}

void ReportingScrollBar::mousePressEvent(QMouseEvent* event) {
    // Qt's own handler ignores presses while the range is empty, so each half of the bar then
    // serves as an arrow. On a vertical bar 100 high the centre is 49: a press at 30 steps up, one
    // at 80 steps down.
    if (minimum() != maximum() || event->button() != Qt::LeftButton) {
        return QScrollBar::mousePressEvent(event);
    }
    const QPoint fromCenter = event->position().toPoint() - rect().center();
    const bool back = (orientation() == Qt::Vertical ? fromCenter.y() : fromCenter.x()) <= 0;
    const SliderAction action = back ? SliderSingleStepSub : SliderSingleStepAdd;
    // Set before the first step, so that a release handled during its report can still stop the
    // repeating.
    setRepeatAction(action, kFirstRepeatMs, kRepeatMs);
    triggerAction(action);
}

void ReportingScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    setRepeatAction(SliderNoAction);
    QScrollBar::mouseReleaseEvent(event);
}

bool ReportingScrollBar::PutBackHeldThumb(QWidget& window) {
    // Without a meta-object of its own, a toolkit cast would take any scroll bar for one of these.
    return std::ranges::any_of(window.findChildren<QScrollBar*>(), [](QScrollBar* bar) {
        auto* reporting = dynamic_cast<ReportingScrollBar*>(bar);
        return reporting && reporting->PutBackThumb();
    });
}

bool ReportingScrollBar::PutBackThumb() {
    // A thumb taken at 10 and dragged to 40 reports SB_THUMBTRACK and then SB_THUMBPOSITION, both
    // with 10.
    if (!isSliderDown()) return false;
    // The window hears the thumb tracked back, and then where it comes to rest.
    setSliderPosition(heldFrom);
    QMouseEvent letGo(QEvent::MouseButtonRelease, QPointF(), mapToGlobal(QPointF()), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&letGo);
    return true;
}

void Window::ShowScrollBar(ScrollBarKind bar, bool show) {
    // For SB_CTL the window is itself the scroll bar, so the whole window is shown or hidden.
    if (bar == SB_CTL) return Show(show ? SW_SHOW : SW_HIDE);
    if (QScrollBar* scrollBar = ScrollBar(bar)) scrollBar->setVisible(show);
}

}  // namespace windows

using namespace windows;

void SetScrollRange(HWND window, ScrollBarKind kind, ScrollRange range) {
    QScrollBar* bar = BarOf(window, kind);
    if (!bar) return;
    bar->setRange(range.min, range.max);
    bar->setPageStep(std::max(range.page, 1));
    // A window's own bar disappears when its range is empty, say 0 to 0, unless the range asks for
    // it to stay.
    if (kind != SB_CTL) ShowScrollBar(window, kind, range.max > range.min || range.staysWhenEmpty);
}

ScrollRange GetScrollRange(HWND window, ScrollBarKind kind) {
    const QScrollBar* bar = BarOf(window, kind);
    return bar ? ScrollRange{bar->minimum(), bar->maximum(), bar->pageStep()} : ScrollRange{};
}

void SetScrollPos(HWND window, ScrollBarKind kind, int position) {
    QScrollBar* bar = BarOf(window, kind);
    if (!bar) return;
    // While the thumb is held, Qt would report this as the user's doing.
    const QSignalBlocker quiet(bar->isSliderDown() ? bar : nullptr);
    // Qt holds the value within the range: in 0 to 10, a position of 25 becomes 10. A larger range
    // must therefore be set first.
    bar->setValue(position);
}

int GetScrollPos(HWND window, ScrollBarKind kind) {
    const QScrollBar* bar = BarOf(window, kind);
    return bar ? bar->value() : 0;
}

void ShowScrollBar(HWND handle, ScrollBarKind kind, bool show) {
    if (Window* window = Window::Find(handle)) window->ShowScrollBar(kind, show);
}
