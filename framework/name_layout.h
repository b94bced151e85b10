#pragma once

#include <string_view>

#include "platform/system/export.h"
#include "platform/windows/messages.h"

/// Shows a name or a path in a static of several lines, broken after its separators. One that is
/// too long even so ends in "...".
QX_API void ShowFullName(HWND field, std::string_view name);
