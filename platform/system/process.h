#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/system/export.h"

/// The words between blanks. Quotes, single or double, keep blanks in a word; nothing else has a
/// meaning.
QX_API std::vector<std::string> SplitCommandLine(std::string_view line);

/// Starts the program that the first word names, with the others as its arguments, and does not
/// wait for it. No shell is involved. A bare name is looked for along the absolute folders of
/// $PATH and a relative one in the installation folder, never in the working directory.
[[nodiscard]] QX_API std::error_code StartProgram(std::vector<std::string> words);
