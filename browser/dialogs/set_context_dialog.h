#pragma once

#include <optional>
#include <string>
#include <string_view>

class TWindowsObject;

namespace qxtree {

/// Asks for a container, volume or directory that exists. The root's name is empty, going in and
/// coming out. None after Cancel.
std::optional<std::string> ChooseContext(TWindowsObject* parent, std::string_view current);

}  // namespace qxtree
