/*
 * Sits between Qt and the windows: eventFilter first serves painting, geometry, activation and
 * closing, then hands what is left to FilterInput. Keys, mouse and wheel are rebuilt as MSG values
 * and put in the input queue, from which a loop takes them later; a true result keeps the event
 * from the widget. While IsReplaying holds, input passes untouched, so that a key taken from the
 * queue and given back to Qt is not queued again. lastMove and wheelRest carry over from one event
 * to the next.
 */
#include "platform/windows/core/event_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>

#include "platform/windows/core/focus.h"
#include "platform/windows/core/input_queue.h"
#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/pointer.h"
#include "platform/windows/core/replay.h"
#include "platform/windows/drawing/qt_drawing.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

MSG KeyMessage(bool isPress, bool repeats, InputEvent input) {
    const unsigned key = ToVirtualKey(input.key, input.modifiers);
    // A modifier key's own press or release is written into the modifiers, so that they tell the
    // state after the event, whatever Qt reported.
    if (key == VK_SHIFT) input.modifiers.setFlag(Qt::ShiftModifier, isPress);
    if (key == VK_CONTROL) input.modifiers.setFlag(Qt::ControlModifier, isPress);
    if (key == VK_MENU) input.modifiers.setFlag(Qt::AltModifier, isPress);
    // Qt names Shift+Tab as a key of its own, which becomes VK_TAB as well; without the flag it
    // could not be told from plain Tab.
    if (input.key == Qt::Key_Backtab) input.modifiers |= Qt::ShiftModifier;
    input.buttons = QApplication::mouseButtons();

    // Releasing Alt has just cleared its flag above, so the key itself is tested too; otherwise
    // that release would be a WM_KEYUP.
    const bool withAlt = key == VK_MENU || (input.modifiers & Qt::AltModifier);
    MSG message{.wParam = key, .lParam = 1, .point = GetCursorPos()};
    if (isPress) {
        message.message = withAlt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        if (repeats) message.lParam |= kKeyWasDown;
    } else {
        message.message = withAlt ? WM_SYSKEYUP : WM_KEYUP;
        message.lParam |= kKeyWasDown | kKeyReleased;
    }
    message.input = std::make_shared<InputEvent>(std::move(input));
    return message;
}

/// 0 for a button that has no messages.
unsigned MouseMessageOf(const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove) return WM_MOUSEMOVE;
    const auto choose = [&](unsigned down, unsigned up, unsigned twice) {
        if (event.type() == QEvent::MouseButtonDblClick) return twice;
        return event.type() == QEvent::MouseButtonPress ? down : up;
    };
    switch (event.button()) {
    case Qt::LeftButton: return choose(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK);
    case Qt::RightButton: return choose(WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK);
    // A middle double click is queued as a plain press, so that the second of two quick clicks is
    // not lost.
    case Qt::MiddleButton: return choose(WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDOWN);
    default: return 0;
    }
}

void QueueMouse(const Window& window, unsigned message, const QSinglePointEvent& event,
                Qt::MouseButtons buttons, int lines = 0) {
    // The wheel's lines take the high word and the MK_ flags the low one: three lines with Shift
    // held give 3 above MK_SHIFT. Other mouse messages leave the high word 0.
    WPARAM flags = MakeLong(0, lines);
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    QueueInput({window.Handle(), message, flags, 0, FromQt(event.globalPosition().toPoint()),
                std::make_shared<InputEvent>(
                    InputEvent{.modifiers = event.modifiers(), .buttons = buttons})});
}

// While the mouse is captured, events over the frame and scroll bars count as well; otherwise only
// the client widget and what lies in it.
bool MakesMouseMessages(const Window& window, const QWidget& widget) {
    return GetCapture() || window.Client() == &widget || window.Client()->isAncestorOf(&widget);
}

/// Keys may still arrive for a window that has just gone; they belong to the one behind it.
bool MakesKeyMessages(const QWidget& widget) {
    if (qobject_cast<const QMenuBar*>(&widget)) return false;
    return Window::Of(&widget) || (!widget.isVisible() && widget.windowType() != Qt::Popup);
}

/// Finished text is typed like any other; text that is still being composed goes on to the widget.
void TakeCommittedText(QInputMethodEvent& event) {
    if (event.commitString().isEmpty()) return;
    QueueInput(KeyMessage(true, false, {.text = event.commitString()}));
    // The same event goes on to the widget with its composing text. The finished part is taken
    // out, or it could be entered twice, while the replacement range is kept.
    event.setCommitString({}, event.replacementStart(), event.replacementLength());
}

// Only the window's own outer widget is handled. Closing is turned into a posted SC_CLOSE, so that
// the window decides, and the ignored event keeps Qt from hiding it. A window that takes no input
// is not even asked.
bool FilterClose(const QWidget& widget, QEvent& event) {
    const Window* window = Window::Of(&widget);
    if (!window || window->Widget() != &widget) return false;
    if (window->AcceptsInput()) PostMessage(window->Handle(), WM_SYSCOMMAND, SC_CLOSE);
    event.ignore();
    return true;
}

void FollowGeometry(const QWidget& widget, QEvent& event) {
    const QEvent::Type type = event.type();
    Window* window = Window::Of(&widget);
    if (!window) return;
    // The state changes before the place does.
    const bool isNormalChild = &widget == window->Widget() && !widget.isWindow() &&
                               !widget.isMaximized() && !widget.isMinimized();
    // When a maximized child returns to normal, the state event still finds the maximized
    // geometry; storing that would lose the bounds to return to.
    if (isNormalChild && type != QEvent::WindowStateChange)
        window->normalBounds = widget.geometry();
    if (type == QEvent::WindowStateChange && &widget == window->Widget() && widget.isMinimized()) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent&>(event).oldState();
        // Taken only on the way into the minimized state: maximized to minimized gives true,
        // normal to minimized false, and a later change while minimized leaves it alone.
        if (!(before & Qt::WindowMinimized))
            window->restoresMaximized = before.testFlag(Qt::WindowMaximized);
    }
    if (type == QEvent::Move && &widget == window->Widget()) window->SettleFrame(0);
    if (&widget != (type == QEvent::Resize ? window->Client() : window->Widget())) return;
    window->ReportGeometry();
}

void FollowPalette() {
    KeepGreyedTextVisible();
    for (const HWND window : Window::All()) {
        PostMessage(window, WM_SYSCOLORCHANGE);
        InvalidateRect(window);
    }
}

}  // namespace

bool EventFilter::eventFilter(QObject* receiver, QEvent* event) {
    if (receiver == qApp && event->type() == QEvent::ApplicationPaletteChange) FollowPalette();
    if (event->type() == QEvent::Expose) PaintBeforeToolkit();
    // Qt hands input to its native window object first and then to a widget; only the widget's
    // event is turned into a message. Expose goes to the former, so it is served above.
    if (!receiver->isWidgetType()) return false;

    auto& widget = static_cast<QWidget&>(*receiver);
    switch (event->type()) {
    case QEvent::UpdateRequest: PaintBeforeToolkit(); return false;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange: FollowGeometry(widget, *event); return false;
    case QEvent::WindowActivate: NoteToolkitActivation(); return false;
    case QEvent::Hide: WakeLoop(); return false;  // A modal run may be waiting for just that.
    case QEvent::Close: return FilterClose(widget, *event);
    default: break;
    }
    if (IsReplaying() || !FilterInput(widget, *event)) return false;
    // Qt offers an input event that is not accepted to the parent widget too, where it could be
    // queued a second time.
    event->accept();
    return true;
}

bool EventFilter::FilterInput(QWidget& widget, QEvent& event) {
    switch (event.type()) {
    case QEvent::ShortcutOverride:
        // An accepted ShortcutOverride makes Qt send the key as an ordinary KeyPress instead of
        // trying its own shortcuts.
        return IsRepeatOfKeyHeldOver(static_cast<QKeyEvent&>(event)) || MakesKeyMessages(widget);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return FilterKey(widget, static_cast<QKeyEvent&>(event));
    case QEvent::InputMethod:
        if (Window::Of(&widget)) TakeCommittedText(static_cast<QInputMethodEvent&>(event));
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto& mouse = static_cast<QMouseEvent&>(event);
        NotePointer(FromQt(mouse.globalPosition().toPoint()));
        Window* window = Window::Of(&widget);
        if (!window || !MakesMouseMessages(*window, widget)) ChooseCursor(nullptr, WM_MOUSEMOVE);
        return window && FilterMouse(*window, widget, mouse);
    }
    case QEvent::Wheel: {
        Window* window = Window::Of(&widget);
        return window && FilterWheel(*window, widget, static_cast<QWheelEvent&>(event));
    }
    case QEvent::ContextMenu: {
        // A scroll bar's menu would run a loop of Qt's own.
        const Window* window = Window::Of(&widget);
        return window && (!window->AcceptsInput() || qobject_cast<QScrollBar*>(&widget));
    }
    default: return false;
    }
}

bool EventFilter::FilterKey(QWidget& widget, QKeyEvent& event) {
    // Asked before anything else, for whichever widget, because the call also keeps the record of
    // the keys held.
    if (IsRepeatOfKeyHeldOver(event)) return true;
    const bool isPress = event.type() == QEvent::KeyPress;
    MSG message =
        KeyMessage(isPress, event.isAutoRepeat(), {event.key(), event.text(), event.modifiers()});
    if (MakesKeyMessages(widget)) {
        // Qt reports a held key as pairs of release and press. The releases in between are
        // swallowed, so three repeats give four key-down messages and one key-up.
        if (isPress || !event.isAutoRepeat()) QueueInput(std::move(message));
        return true;
    }
    // Menus and toolkit dialogs keep their keys, but help can be asked for in them too.
    if (message.wParam != VK_F1) return false;
    message.window = GetFocus();
    CallHooks(WH_KEYBOARD, message);
    return true;
}

bool EventFilter::FilterMouse(Window& window, QWidget& widget, QMouseEvent& event) {
    const unsigned message = MouseMessageOf(event);
    if (!MakesMouseMessages(window, widget)) {
        // A release still goes through, so that a scroll bar pressed before the window stopped
        // taking input learns that the button is up.
        if (!window.AcceptsInput()) return event.type() != QEvent::MouseButtonRelease;
        if (IsButtonPress(message)) Engage(window);
        return false;
    }
    const std::pair place(window.Handle(), event.globalPosition().toPoint());
    // A press where no move was queued gets one first, without the new button: left pressed while
    // right is held gives a move with MK_RBUTTON, then the press with both.
    if (IsButtonPress(message) && place != lastMove) {
        QueueMouse(window, WM_MOUSEMOVE, event, event.buttons() & ~event.button());
    }
    lastMove = place;
    if (message) QueueMouse(window, message, event, event.buttons());
    return true;
}

bool EventFilter::FilterWheel(Window& window, QWidget& widget, QWheelEvent& event) {
    if (!MakesMouseMessages(window, widget)) return !window.AcceptsInput();
    // Small turns add up. At 3 lines a step, a delta of 30 gives 90, less than the 120 of a line,
    // and is kept; the next 30 makes 180, which queues one line and leaves 60. Turning back works
    // alike with negative numbers.
    wheelRest += event.angleDelta().y() * QApplication::wheelScrollLines();
    const int lines = wheelRest / QWheelEvent::DefaultDeltasPerStep;
    wheelRest %= QWheelEvent::DefaultDeltasPerStep;
    if (lines != 0) QueueMouse(window, WM_MOUSEWHEEL, event, event.buttons(), lines);
    return true;
}

}  // namespace windows
