#pragma once

#include <string>
#include <string_view>

#include "platform/system/export.h"

/// The one lasting copy of a text that many objects name, such as a class's name, which each of
/// them would otherwise keep a string of its own for. Texts are kept until the program ends, so
/// only texts of which there are few belong here. Any thread may ask.
QX_API const std::string& Interned(std::string_view text);
