/*
 * Lets controls built on toolkit widgets take input without calling their parent from inside the
 * widget's own event handling. Replay and OpenedEditMenu feed events to the widget within Operate,
 * callbacks queue their work with Defer, and the queue runs once the widget has returned. Work
 * queued outside Operate is started by a posted kRunDeferred message.
 */
#include "platform/windows/controls/control.h"

#include <QContextMenuEvent>
#include <QRegularExpression>
#include <QWidget>

#include "platform/system/scope_guard.h"
#include "platform/windows/core/replay.h"
#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"

namespace windows {

LRESULT Control::DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunDeferred) return Window::DefaultProc(message, wParam, lParam);
    RunDeferred();
    return 0;
}

void Control::Replay(unsigned message, WPARAM wParam, LPARAM lParam) {
    const bool isPress = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
                         message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
    // If a focus handler destroys the window or moves the focus, the press is dropped.
    if (isPress && !TakeFocus(*this)) return;
    Operate([&] { ReplayInput(message, wParam, lParam); });
}

bool Control::OpenedEditMenu(unsigned message, WPARAM key, QWidget& field) {
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return false;
    if (key != VK_APPS && !(key == VK_F10 && IsKeyDown(VK_SHIFT))) return false;
    const QPoint caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, caret, field.mapToGlobal(caret));
    Operate([&] { windows::Replay(field, asked); });
    return true;
}

void Control::Operate(const std::function<void()>& operation) {
    {
        const ScopedValue inside(operating, true);
        operation();
    }
    RunDeferred();
}

void Control::Defer(std::function<void()> action) {
    deferred.push_back(std::move(action));
    // Inside Operate no message is needed, as Operate empties the queue itself.
    if (!operating) PostMessage(Handle(), kRunDeferred);
}

void Control::RunDeferred() {
    // An action may destroy the window, so this is checked before each one.
    while (IsAlive() && !deferred.empty()) {
        const std::function<void()> action = std::move(deferred.front());
        // Removed before it runs, so that a nested call cannot run it twice.
        deferred.pop_front();
        action();
    }
}

bool IsKeyOrMouseMessage(unsigned message) {
    return (message >= WM_KEYDOWN && message <= WM_CHAR) ||
           (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP);
}

bool TakeFocus(const Window& window) {
    SetFocus(window.Handle());
    return window.IsAlive() && GetFocus() == window.Handle();
}

unsigned OwnerDrawState(const Window& window) {
    return (GetFocus() == window.Handle() ? ODS_FOCUS : 0) |
           (IsWindowEnabled(window.Handle()) ? 0 : ODS_DISABLED);
}

std::string_view TextOf(LPARAM lParam) {
    return lParam ? FromParam<const char>(lParam) : "";
}

void InstallAccessibleControls() {
    // The last installed is asked first.
    for (const auto tell : {&TellRows, &TellRadioButton}) {
        // Removing first keeps a repeated call from installing a factory twice.
        QAccessible::removeFactory(tell);
        QAccessible::installFactory(tell);
    }
}

QString WithPlainBreaks(std::string_view text) {
    // Either pair becomes one break, so "a\r\nb" gives two lines; a lone "\r" stays.
    static const QRegularExpression lineBreak("\r\n|\n\r");
    return ToQt(text).replace(lineBreak, "\n");
}

}  // namespace windows
