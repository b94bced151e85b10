#pragma once

// Handing input to Qt's widgets after the program has seen it. See Window::ReplayInput.

#include "platform/windows/message_loop.h"

class QEvent;
class QWidget;

namespace windows {

/// Sends an event past the layer's own filter.
void Replay(QWidget& target, QEvent& event);
bool IsReplaying();

/// While it lives, says whether Qt's input events are replays or the user's.
class ReplayScope {
public:
    explicit ReplayScope(bool replaying);
    ~ReplayScope();
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;

private:
    bool outer;
};

/// While it lives, the message is the one being dispatched.
class DispatchScope {
public:
    explicit DispatchScope(const MSG& message);
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    const MSG* outer;
};

}  // namespace windows
