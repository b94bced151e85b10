#pragma once

// Input and posted messages wait in one queue until a loop takes and dispatches them.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/system/export.h"
#include "platform/windows/messages.h"

struct InputEvent;

struct MSG {
    HWND window = 0;
    unsigned message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    /// Where the pointer was on the screen.
    Point point;
    /// What else is known of the user's input behind a key or mouse message.
    std::shared_ptr<InputEvent> input;
};

/// Which messages a loop wants: those of a window and its children, or of a range, or all.
struct MessageFilter {
    HWND window = 0;
    unsigned first = 0;
    unsigned last = ~0u;
};

/// Waits for the next message. None once the program is quitting, for every loop that asks.
QX_API std::optional<MSG> GetMessage(const MessageFilter& filter = {});
/// Takes the next message if one is there, after letting the toolkit work.
QX_API std::optional<MSG> PeekMessage(const MessageFilter& filter = {});
/// Makes the character of a key press the next message.
QX_API void TranslateMessage(const MSG& message);
QX_API LRESULT DispatchMessage(const MSG& message);
QX_API void PostQuitMessage(int exitCode);
QX_API int QuitCode();
/// Lets loops run again, for another application in the same process.
QX_API void CancelQuit();
/// A number of its own for each name.
QX_API unsigned RegisterWindowMessage(std::string_view name);

/// Sends WM_TIMER every so often. Ids are per window; setting one again restarts it.
QX_API bool SetTimer(HWND window, int id, int milliseconds);
QX_API void KillTimer(HWND window, int id);

enum HookKind {
    /// Sees each key message of every window as it is taken from the queue.
    WH_KEYBOARD,
    /// Sees each message that IsDialogMessage is about to handle.
    WH_MSGFILTER,
};

/// Sees messages for as long as it lives, the newest hook first. It may rewrite a message, or eat
/// it by answering true, and may be destroyed inside its own call.
class QX_API Hook {
public:
    Hook(HookKind kind, std::function<bool(MSG&)> procedure);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
};

/// Called whenever a loop has nothing left to do, before it waits. Tests drive the program here.
QX_API void SetIdleHandler(std::function<void()> handler);
