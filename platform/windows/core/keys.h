#pragma once

// Between Qt's keys and the layer's.

#include <string>

#include <QString>

#include "platform/windows/message_loop.h"

struct InputEvent {
    /// Qt's code of the key.
    int key = 0;
    QString text;
    /// The state after the event.
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    /// The count of MouseCancellations when the message was taken.
    unsigned cancellations = 0;
};

namespace windows {

/// Stands for every key that has no code of its own; it still makes its characters.
inline constexpr unsigned kOtherKey = 0xFF;

unsigned ToVirtualKey(int key, Qt::KeyboardModifiers modifiers);
/// 0 for a key without a code.
int ToQtKey(unsigned key);
/// What a key press types.
std::u32string CharactersOf(const MSG& press);

constexpr bool IsKeyMessage(unsigned message) {
    return message >= WM_KEYDOWN && message <= WM_SYSCHAR;
}
constexpr bool IsButtonPress(unsigned message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN ||
           message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDOWN;
}

}  // namespace windows
