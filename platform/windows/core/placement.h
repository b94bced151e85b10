#pragma once

#include "platform/windows/core/window.h"

namespace windows {

/// Applies the bounds of a window's creation; if they are empty, chooses some for a framed one.
void PlaceNewWindow(Window& window, const Rect& bounds);

/// `bounds` made no larger than `room` and moved as little as takes to lie wholly in it.
QRect FittedInto(const QRect& bounds, const QRect& room);

}  // namespace windows
