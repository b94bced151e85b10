/*
 * Turns window messages back into Qt events and sends them to the widgets that are to act on them.
 * Window::ReplayInput sorts the messages: keys and characters go to the focus widget, wheel and
 * mouse messages to a widget in the client area. All of them leave through Replay, during which
 * IsReplaying answers true. The member `pressed` ties a press to the moves and the release after
 * it, and DispatchScope records the message in hand, by which a cancelled press is recognised.
 */
#include "platform/windows/core/replay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPointingDevice>

#include "platform/windows/core/input_queue.h"
#include "platform/windows/core/pointer.h"
#include "platform/windows/core/window.h"

namespace windows {
namespace {

/// Outside any widget, so that a release there clicks nothing.
constexpr Point kNowhere{-30000, -30000};

bool replayingNow = false;
/// A number that none of the system's own devices has.
constexpr qint64 kReplayedMouseId = 0x7E91A7ED;
// Null outside any DispatchScope. It points at the caller's own message, which must outlive the
// scope.
const MSG* dispatched = nullptr;

struct MouseAction {
    unsigned message;
    QEvent::Type type;
    Qt::MouseButton button;
};

constexpr MouseAction kMouseActions[] = {
    {WM_MOUSEMOVE, QEvent::MouseMove, Qt::NoButton},
    {WM_LBUTTONDOWN, QEvent::MouseButtonPress, Qt::LeftButton},
    {WM_LBUTTONUP, QEvent::MouseButtonRelease, Qt::LeftButton},
    {WM_LBUTTONDBLCLK, QEvent::MouseButtonDblClick, Qt::LeftButton},
    {WM_RBUTTONDOWN, QEvent::MouseButtonPress, Qt::RightButton},
    {WM_RBUTTONUP, QEvent::MouseButtonRelease, Qt::RightButton},
    {WM_RBUTTONDBLCLK, QEvent::MouseButtonDblClick, Qt::RightButton},
    {WM_MBUTTONDOWN, QEvent::MouseButtonPress, Qt::MiddleButton},
    {WM_MBUTTONUP, QEvent::MouseButtonRelease, Qt::MiddleButton},
};

/// Each event that names a pointing device changes the toolkit's record of where that device's
/// pointer is and was pressed, from which it tells a double click from two clicks. The mouse that
/// is replayed is another device, so that record stays the real mouse's. It belongs to the
/// application, as the toolkit's own devices do: one that outlived it would be taken off the
/// toolkit's list of devices after that list is gone.
const QPointingDevice* ReplayedMouse() {
    // The pointer turns null when the application deletes the device, so a later application gets
    // a new one.
    static QPointer<const QPointingDevice> device;
    if (!device) {
        device =
            new QPointingDevice("replayed mouse", kReplayedMouseId, QInputDevice::DeviceType::Mouse,
                                QPointingDevice::PointerType::Generic,
                                QInputDevice::Capability::Position, 1, 3, {}, {}, qApp);
    }
    return device;
}

Qt::MouseButtons ButtonsOf(WPARAM flags) {
    return Qt::MouseButtons()
        .setFlag(Qt::LeftButton, flags & MK_LBUTTON)
        .setFlag(Qt::RightButton, flags & MK_RBUTTON)
        .setFlag(Qt::MiddleButton, flags & MK_MBUTTON);
}

Qt::KeyboardModifiers ModifiersOf(WPARAM flags) {
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ShiftModifier, flags & MK_SHIFT)
        .setFlag(Qt::ControlModifier, flags & MK_CONTROL);
}

/// A modal window came and went while the user's press was being handled: its release is gone.
bool IsPressCancelled(HWND window) {
    // The count noted with the input is compared with the present one: 3 then and 4 now means that
    // CancelMouseMode has run in between. A message without such input is never taken for
    // cancelled.
    return dispatched && dispatched->window == window && dispatched->input &&
           IsButtonPress(dispatched->message) &&
           dispatched->input->cancellations != MouseCancellations();
}

void ReplayKey(QWidget& target, QEvent::Type type, unsigned key, LPARAM flags) {
    // These keys also arrive as WM_CHAR, and replaying both would make one Backspace erase twice.
    // ReplayCharacter passes on Backspace and Return but drops Tab and Escape, so a plain press of
    // those two reaches no widget from here.
    const bool actsAsCharacter =
        key == VK_BACK || key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE;
    // Ctrl with Backspace has to go as a key, because ReplayCharacter sends no modifiers.
    const bool erasesWord = key == VK_BACK && (CurrentModifiers() & Qt::ControlModifier);
    if (!ToQtKey(key) || (actsAsCharacter && !erasesWord)) return;
    // On Windows a key's release carries this flag too, so it is read for presses only.
    const bool repeats = type == QEvent::KeyPress && (flags & kKeyWasDown);
    QKeyEvent event(type, ToQtKey(key), CurrentModifiers(), {}, repeats);
    Replay(target, event);
}

void ReplayCharacter(QWidget& target, char32_t character) {
    int key = Qt::Key_unknown;
    if (character == '\b') key = Qt::Key_Backspace;
    if (character == '\r' || character == '\n') key = Qt::Key_Return;
    // Other control characters, such as the 1 that Ctrl+A gives, would otherwise be sent to the
    // widget as text.
    if (character < ' ' && key == Qt::Key_unknown) return;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUcs4(&character, 1));
    Replay(target, event);
}

void ReplayWheel(QWidget& client, WPARAM wParam, QPoint point) {
    // The high word is signed: 0xFFFD is -3. It is taken as lines, so with Qt set to 3 lines a
    // step, -3 becomes an angle of -120, one whole step. The lower bound of 1 avoids a division by
    // zero.
    const int lines = static_cast<std::int16_t>(HiWord(static_cast<LPARAM>(wParam)));
    const int angle =
        lines * QWheelEvent::DefaultDeltasPerStep / std::max(1, QApplication::wheelScrollLines());
    QWidget* inner = client.childAt(point);
    QWidget& target = inner ? *inner : client;
    QWheelEvent event(target.mapFrom(&client, point), client.mapToGlobal(point), {}, {0, angle},
                      ButtonsOf(wParam), ModifiersOf(wParam), Qt::NoScrollPhase, false);
    Replay(target, event);
}

}  // namespace

void Replay(QWidget& target, QEvent& event) {
    const ReplayScope scope(true);
    QApplication::sendEvent(&target, &event);
}

bool IsReplaying() {
    return replayingNow;
}

ReplayScope::ReplayScope(bool replaying) : outer(std::exchange(replayingNow, replaying)) {}

ReplayScope::~ReplayScope() {
    // Putting back the outer value lets scopes nest, so one for the user's input may sit inside a
    // replay.
    replayingNow = outer;
}

DispatchScope::DispatchScope(const MSG& message) : outer(std::exchange(dispatched, &message)) {}

DispatchScope::~DispatchScope() {
    dispatched = outer;
}

void Window::ReplayInput(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!IsAlive()) return;
    const CallScope scope;
    const auto key = static_cast<unsigned>(wParam);
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return ReplayKey(*FocusWidget(), QEvent::KeyPress, key, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP: return ReplayKey(*FocusWidget(), QEvent::KeyRelease, key, lParam);
    case WM_CHAR: return ReplayCharacter(*FocusWidget(), key);
    case WM_MOUSEWHEEL: return ReplayWheel(*Client(), wParam, ToQt(PointOf(lParam)));
    default: return ReplayMouse(message, wParam, PointOf(lParam));
    }
}

void Window::ReplayMouse(unsigned message, WPARAM wParam, Point point) {
    const auto* action = std::ranges::find(kMouseActions, message, &MouseAction::message);
    if (action == std::end(kMouseActions)) return;
    const bool isPress = IsButtonPress(message);
    const bool isRelease = action->type == QEvent::MouseButtonRelease;
    // A cancelled press is dropped before it can set `pressed`; a release that finds `pressed`
    // empty has no press to end and is dropped too.
    if ((isPress && IsPressCancelled(handle)) || (isRelease && !pressed)) return;

    // A press looks for the widget under the point. Moves and the release stay with the widget
    // that took the press, even when the pointer has left it, as Qt does with a real mouse.
    QWidget* target = isPress ? nullptr : pressed.data();
    if (!target) target = Client()->childAt(ToQt(point));
    if (!target) target = Client();
    // Without a replayed press, a move shows no buttons whatever its flags say, so no widget sees
    // a drag whose start it missed.
    Qt::MouseButtons buttons = isPress || pressed ? ButtonsOf(wParam) : Qt::NoButton;
    if (isPress || isRelease) {
        // Qt expects the buttons as they are after the event: a press includes its own button, a
        // release leaves it out.
        buttons.setFlag(action->button, isPress);
        // This is settled before the event is sent, since its handlers may lead back into this
        // method.
        pressed = isPress ? target : nullptr;
    }
    const QPoint screen = Client()->mapToGlobal(ToQt(point));
    QMouseEvent event(action->type, target->mapFromGlobal(screen), screen, action->button, buttons,
                      ModifiersOf(wParam), ReplayedMouse());
    Replay(*target, event);
}

void Window::AbandonReplayedPress() {
    // The button hears a release far outside itself and so does not click. If no press is pending,
    // ReplayMouse drops this.
    ReplayMouse(WM_LBUTTONUP, 0, kNowhere);
}

}  // namespace windows
