#pragma once

// Focus, capture, the pointer and the caret.

#include <optional>

#include "platform/system/export.h"
#include "platform/windows/drawing.h"
#include "platform/windows/messages.h"

QX_API HWND GetFocus();
/// Sends WM_KILLFOCUS and WM_SETFOCUS before it returns, and may be called inside either. Answers
/// the window that had the focus.
QX_API HWND SetFocus(HWND window);
/// The window within `window` that had the focus last, though it may since have been disabled;
/// 0 if none has had it.
QX_API HWND GetLastFocus(HWND window);

/// As of the last message taken from the queue.
QX_API bool IsKeyDown(VirtualKey key);

QX_API HWND SetCapture(HWND window);
QX_API void ReleaseCapture();
QX_API HWND GetCapture();
/// On the screen.
QX_API Point GetCursorPos();
/// Keeps the points of mouse messages inside a screen rectangle; none sets them free.
QX_API void ClipCursor(std::optional<Rect> area);

/// Shows at once, with no loop running, and lasts until the mouse next moves without a capture.
QX_API Cursor SetCursor(const Cursor& cursor);
/// The one that SetCursor would replace.
QX_API Cursor GetCursor();

/// Shows the wait cursor while it lives, except over a modal window that opens meanwhile.
/// SetCursor may show another in its place.
class QX_API WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// There is one caret. It starts hidden, and never disturbs what its window has drawn.
QX_API void CreateCaret(HWND window, Size size);
QX_API void DestroyCaret();
QX_API void SetCaretPos(Point point);
QX_API Point GetCaretPos();
QX_API void ShowCaret(HWND window);
QX_API void HideCaret(HWND window);

QX_API void MessageBeep();
/// How many beeps there have been.
QX_API int BeepCount();
