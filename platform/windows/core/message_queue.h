#pragma once

// The layer's own side of the message loop.

#include <functional>
#include <optional>

#include "platform/windows/message_loop.h"

class QWidget;

namespace windows {

/// Like GetMessage, but answers none also as soon as `done` answers true.
std::optional<MSG> WaitForMessage(const MessageFilter& filter, const std::function<bool()>& done);
bool Matches(const MessageFilter& filter, const MSG& message);
/// Keeps a loop that is about to wait from doing so.
void WakeLoop();
/// True if a hook ate the message.
bool CallHooks(HookKind kind, MSG& message);

/// Lets Qt wait for its next events and handle them. Input is only queued.
void WaitForToolkit();
/// Lets Qt hand over the events that it holds already, without waiting. Input is only queued.
void TakeWaitingEvents();
/// Qt is about to paint: has the windows that the running loop serves bring their pixels up to
/// date.
void PaintBeforeToolkit();
/// Has Qt paint at once what it would paint later.
void FlushToScreen(QWidget& topLevel);

/// Drops the timers and posted messages of a window.
void ForgetMessages(HWND window);
/// For the next window system of this process.
void ResetMessageQueue();

}  // namespace windows
