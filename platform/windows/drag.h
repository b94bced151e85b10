#pragma once

// Dragging things between the program's own windows, and files that are dropped from outside.

#include <filesystem>
#include <vector>

#include "platform/windows/drawing.h"
#include "platform/windows/messages.h"

struct DragInfo {
    HWND source = 0;
    /// In the client area of the window that gets the message.
    Point point;
    /// Of a list box under the pointer, counted from its first visible row; otherwise -1.
    int row = -1;
};

/// Asks a window that draws a list of its own which row is at a point. wParam: an int* to fill with
/// the row, as DragInfo counts it; lParam: the point in the client area.
inline constexpr unsigned WM_QUERYDRAGROW = 0x022C;

// lParam of each: const DragInfo*.

/// Goes to the window under the pointer and then to its parents, until one answers non-zero and so
/// becomes the target. wParam: the pointer is on the window's frame.
inline constexpr unsigned WM_QUERYDROPOBJECT = 0x022B;
/// wParam: the pointer has entered the target, not left it.
inline constexpr unsigned WM_DRAGSELECT = 0x022E;
/// The pointer, Ctrl or Shift has moved over the target. Non-zero if it would take the drop.
inline constexpr unsigned WM_DRAGMOVE = 0x022F;
/// The drag is over and the mouse is free, so the target may open dialogs.
inline constexpr unsigned WM_DROPOBJECT = 0x022A;

/// To be called while the left button is down; follows the mouse until it is released. Answers
/// what the target answered to the drop, or 0 without one. Esc and the right button cancel.
QX_API LRESULT DragObject(HWND source, const Cursor& cursor);

using DroppedFiles = std::vector<std::filesystem::path>;
/// lParam: const DroppedFiles*, never empty.
inline constexpr unsigned WM_DROPFILES = 0x0233;

/// Whether files can be dropped on the window and its children.
QX_API void DragAcceptFiles(HWND window, bool accept);
