#pragma once

#include "platform/windows/core/window.h"

namespace windows {

/// Applies the bounds of a window's creation; if they are empty, chooses some for a framed one.
void PlaceNewWindow(Window& window, const Rect& bounds);

}  // namespace windows
