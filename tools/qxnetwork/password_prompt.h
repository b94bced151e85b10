#pragma once

#include <optional>
#include <string>

/// Reads a line from standard input; on a terminal it asks for it and hides what is typed. Null if
/// the input has ended.
std::optional<std::string> AskForPassword();
