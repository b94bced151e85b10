#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TWindowsObject;

namespace qxtree {

/// Asks which of the classes a new object of the container is to have. None after Cancel.
std::optional<std::string> ChooseClass(TWindowsObject* parent, std::string_view container,
                                       std::vector<std::string> classNames);

}  // namespace qxtree
