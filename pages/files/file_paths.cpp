#include "pages/files/file_paths.h"

#include <algorithm>

#include "platform/system/text.h"

namespace qxpagesc {

bool IsOneEntryName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("\\/:") == std::string_view::npos;
}

std::string ChildPath(std::string_view parent, std::string_view name) {
    std::string path(parent);
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + std::string(name);
}

std::optional<std::string> NormalizeDestination(std::string_view typed) {
    std::string path = ToUpper(typed);
    const std::size_t colon = path.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(colon), path.end(), '/', '\\');
    // Before the volume, a "\" stands where the models have a "/".
    const std::size_t backslash = path.find('\\');
    if (path.find('/') == std::string::npos && backslash < colon) path[backslash] = '/';
    // The entries of a volume's root are "VOLUME:\NAME".
    if (colon + 1 < path.size() && path[colon + 1] != '\\') path.insert(colon + 1, "\\");
    return path;
}

}  // namespace qxpagesc
