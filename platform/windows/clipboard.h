#pragma once

// The desktop's clipboard. Texts go in and come out as they stand, line ends included.

#include <string>
#include <string_view>

#include "platform/system/export.h"

QX_API void SetClipboardText(std::string_view text);
QX_API std::string GetClipboardText();
