#include "platform/windows/core/input_queue.h"

#include <array>
#include <bitset>
#include <deque>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/windows/core/focus.h"
#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/core/pointer.h"
#include "platform/windows/core/replay.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

std::deque<MSG> queue;
Qt::KeyboardModifiers modifiers;
Qt::MouseButtons buttons;
std::bitset<kOtherKey + 1> keysDown;
/// Keys that the toolkit reported down and not yet up, whichever window took them.
std::bitset<kOtherKey + 1> keysHeld;
/// Keys that were held as the window in front last changed, and not pressed anew since: their
/// repeats answer nothing there.
std::bitset<kOtherKey + 1> keysHeldOver;
/// Just after when a keyboard last let each key go, by the desktop's clock; 0 for never.
std::array<quint64, kOtherKey + 1> releasedAfter{};
/// Alt is down, and neither a key nor a button has been pressed since it went down.
bool altAlone = false;

bool IsKeyPress(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

/// The menu or toolkit dialog that has taken the keyboard over since the key was queued, if any.
QWidget* ToolkitKeyboardTarget() {
    QWidget* holder = QApplication::activePopupWidget();
    if (!holder) holder = ModalScope::ToolkitDialog();
    if (!holder) return qobject_cast<QMenuBar*>(QApplication::focusWidget());
    return holder->focusWidget() ? holder->focusWidget() : holder;
}

void ForwardKey(const MSG& message, QWidget& target) {
    const InputEvent& input = *message.input;
    QKeyEvent event(IsKeyPress(message) ? QEvent::KeyPress : QEvent::KeyRelease, input.key,
                    input.modifiers, input.text);
    const CallScope scope;
    Replay(target, event);
}

Window* MouseTarget(HWND underPointer) {
    if (Window* captor = Window::Find(GetCapture())) return captor;
    Window* window = Window::Find(underPointer);
    while (window && !(window->AcceptsInput() && window->IsShown())) window = window->Parent();
    return window;
}

/// Gives the message its window, or 0 if none may have it.
MSG Addressed(MSG message) {
    const bool isKey = IsKeyMessage(message.message);
    const Window* window = isKey ? KeyboardTarget() : MouseTarget(message.window);
    message.window = window ? window->Handle() : 0;
    if (isKey || !window) return message;

    message.point = Confine(message.point);
    const Point point = ScreenToClient(message.window, message.point);
    message.lParam = MakeLong(point.x, point.y);
    if (!(window->Class().style & CS_DBLCLKS)) {
        if (message.message == WM_LBUTTONDBLCLK) message.message = WM_LBUTTONDOWN;
        if (message.message == WM_RBUTTONDBLCLK) message.message = WM_RBUTTONDOWN;
    }
    return message;
}

void NoteState(const MSG& message) {
    modifiers = message.input->modifiers;
    buttons = message.input->buttons;
    if (IsKeyMessage(message.message)) keysDown[message.wParam] = IsKeyPress(message);
    if (IsKeyPress(message)) {
        altAlone = message.wParam == VK_MENU && (altAlone || !(message.lParam & kKeyWasDown));
    } else if (IsButtonPress(message.message)) {
        altAlone = false;
    }
    message.input->cancellations = MouseCancellations();
}

void NotifyAncestorsOfPress(Window& window, const MSG& press) {
    unsigned message = press.message;
    if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
    if (message == WM_RBUTTONDBLCLK) message = WM_RBUTTONDOWN;
    for (Window* level = window.Parent(); level; level = level->Parent()) {
        const Point point = ScreenToClient(level->Handle(), press.point);
        level->Send(WM_PARENTNOTIFY, message, MakeLong(point.x, point.y));
    }
}

void PrepareMouseMessage(const MSG& message) {
    const CallScope scope;
    Window& window = *Window::Find(message.window);
    const bool isPress = IsButtonPress(message.message);
    if (isPress || !buttons) SetPressedWindow(isPress ? message.window : 0);
    if (GetCapture()) return;
    if (isPress) {
        Engage(window);
        NotifyAncestorsOfPress(window, message);
    }
    ChooseCursor(&window, message.message);
}

}  // namespace

void QueueInput(MSG message) {
    const auto isSameMove = [&](const MSG& last) {
        return last.message == WM_MOUSEMOVE && message.message == WM_MOUSEMOVE &&
               last.window == message.window && last.wParam == message.wParam;
    };
    if (!queue.empty() && isSameMove(queue.back())) queue.pop_back();
    queue.push_back(std::move(message));
    WakeLoop();
}

bool HasInput() {
    return !queue.empty();
}

void ForgetKeyPresses() {
    // What was typed while the program was busy still lies with Qt.
    TakeWaitingEvents();
    std::erase_if(queue, IsKeyPress);
}

bool IsRepeatOfKeyHeldOver(const QKeyEvent& event) {
    const unsigned key = ToVirtualKey(event.key(), event.modifiers());
    const bool isRelease = event.type() == QEvent::KeyRelease;
    if (event.isAutoRepeat()) return !isRelease && keysHeldOver[key];
    // The desktop repeats a key as a release and a press at one moment, which the toolkit does not
    // always tell from the key let go and pressed again: a press at the moment of the release is
    // still a repeat.
    const bool fromKeyboard = event.nativeScanCode() != 0;
    if (isRelease) {
        keysHeld[key] = false;
        releasedAfter[key] = fromKeyboard ? event.timestamp() + 1 : 0;
        return false;
    }
    const bool repeats =
        keysHeldOver[key] && fromKeyboard && event.timestamp() + 1 == releasedAfter[key];
    // Asked before each press, which then comes itself.
    if (event.type() == QEvent::ShortcutOverride) return repeats;
    keysHeld[key] = true;
    keysHeldOver[key] = repeats;
    return repeats;
}

void HoldOverKeys() {
    keysHeldOver |= keysHeld;
    std::erase_if(queue, [](const MSG& message) {
        return IsKeyPress(message) && (message.lParam & kKeyWasDown) &&
               keysHeldOver[message.wParam];
    });
}

std::optional<MSG> TakeInput(const MessageFilter& filter) {
    for (std::size_t i = 0; i < queue.size();) {
        MSG message = Addressed(queue[i]);
        const bool isKey = IsKeyMessage(message.message);
        QWidget* toolkitTarget = isKey ? ToolkitKeyboardTarget() : nullptr;
        if (message.window && !toolkitTarget && !Matches(filter, message)) {
            ++i;
            continue;
        }
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        NoteState(message);
        if (toolkitTarget) {
            // What the key brings about comes before the next one.
            ForwardKey(message, *toolkitTarget);
            WakeLoop();
            return std::nullopt;
        }
        if (!message.window) continue;
        if (!isKey) PrepareMouseMessage(message);
        if (!isKey || !CallHooks(WH_KEYBOARD, message)) return message;
        WakeLoop();
        return std::nullopt;
    }
    return std::nullopt;
}

bool AltWasAlone() {
    return altAlone;
}

Qt::KeyboardModifiers CurrentModifiers() {
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

void ResetInputQueue() {
    queue.clear();
    modifiers = {};
    buttons = {};
    keysDown.reset();
    keysHeld.reset();
    keysHeldOver.reset();
    releasedAfter.fill(0);
    altAlone = false;
}

}  // namespace windows

bool IsKeyDown(VirtualKey key) {
    using namespace windows;
    switch (key) {
    case VK_SHIFT: return modifiers & Qt::ShiftModifier;
    case VK_CONTROL: return modifiers & Qt::ControlModifier;
    case VK_MENU: return modifiers & Qt::AltModifier;
    case VK_LBUTTON: return buttons & Qt::LeftButton;
    case VK_RBUTTON: return buttons & Qt::RightButton;
    default: return key < keysDown.size() && keysDown[key];
    }
}
