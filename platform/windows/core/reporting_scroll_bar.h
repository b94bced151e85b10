#pragma once

#include <functional>

#include <QScrollBar>

#include "platform/windows/messages.h"

namespace windows {

/// A scroll bar that only reports what the user asks for; the program moves the thumb. Its arrows
/// work also while its range is empty.
class ReportingScrollBar : public QScrollBar {
public:
    /// `code` is an SB_ code.
    using Report = std::function<void(WPARAM code, int position)>;

    ReportingScrollBar(Qt::Orientation orientation, QWidget* parent, Report report);

    /// Lets go of a thumb that the mouse holds within `window`, where it was taken from, as if
    /// the mouse had let go of it there. False when none is held.
    static bool PutBackHeldThumb(QWidget& window);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ReportAction(int action);
    bool PutBackThumb();

    Report report;
    /// Where the thumb was when the mouse took it.
    int heldFrom = 0;
};

}  // namespace windows
