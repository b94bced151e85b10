#pragma once

#include <QObject>
#include <QPoint>

#include "platform/windows/messages.h"

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace windows {

class Window;

/// Sees every event of the application. Turns the input aimed at our windows into queued messages
/// and swallows it, and tells the windows what the desktop does to them.
class EventFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool FilterInput(QWidget& widget, QEvent& event);
    bool FilterKey(QWidget& widget, QKeyEvent& event);
    bool FilterMouse(Window& window, QWidget& widget, QMouseEvent& event);
    bool FilterWheel(Window& window, QWidget& widget, QWheelEvent& event);

    /// Where the last move was queued for.
    std::pair<HWND, QPoint> lastMove;
    /// Turning of the wheel that has not yet made a whole line.
    int wheelRest = 0;
};

}  // namespace windows
