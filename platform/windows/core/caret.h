#pragma once

#include <QRect>

#include "platform/windows/messages.h"

namespace windows {

/// What the caret covers in the window at this moment of its blinking; often nothing.
QRect LitCaret(HWND window);

}  // namespace windows
