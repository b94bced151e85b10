#pragma once

// The layer's own side of the capture and the cursor.

#include "platform/windows/core/window.h"

namespace windows {

/// Where Qt last saw the pointer, on the screen.
void NotePointer(Point screen);
/// The nearest point that ClipCursor allows.
Point Confine(Point screen);

/// The window in which a mouse button is being held, or 0.
void SetPressedWindow(HWND window);
/// Sends WM_CANCELMODE to the windows that have the capture or a held button, and frees the mouse.
void CancelMouseMode();
/// How often that has happened.
unsigned MouseCancellations();

/// The mouse has moved without a capture: the window under it, if any, chooses the cursor.
void ChooseCursor(Window* window, unsigned message);
/// How many WaitCursor objects there are.
int WaitCursorCount();
/// Ignores the oldest `count` WaitCursor objects. Answers the count that this replaces.
int SetAsideWaitCursors(int count);
/// Drops what refers to the toolkit, which is about to end.
void ResetPointer();

}  // namespace windows
