#include "dircore/names.h"

#include "client/common/ds_constants.h"
#include "platform/system/text.h"

namespace {

constexpr char kEscape = '\\';
constexpr char kSeparator = '.';
constexpr std::string_view kEscapable = ".=+\\";

}  // namespace

bool IsRootName(std::string_view name) {
    return name.empty() || (name.size() == kRootName.size() && EqualsIgnoringCase(name, kRootName));
}

std::string NameOrRoot(std::string_view name) {
    return std::string(name.empty() ? kRootName : name);
}

std::optional<std::size_t> FindSpecialChar(std::string_view name, char wanted) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == wanted) return i;
        if (name[i] == kEscape) ++i;
    }
    return std::nullopt;
}

bool IsValidName(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (name[i] == kSeparator || byte < ' ' || byte == 0x7F) return false;
        if (name[i] != kEscape) continue;
        if (++i == name.size() || kEscapable.find(name[i]) == std::string_view::npos) return false;
    }
    return !name.empty();
}

std::string MakeShortName(std::string_view fullName) {
    const auto dot = FindSpecialChar(fullName, kSeparator);
    return std::string(dot ? fullName.substr(0, *dot) : fullName);
}

std::string ParentName(std::string_view fullName) {
    // A leading dot only says that the name is a full one.
    if (fullName.starts_with(kSeparator)) fullName.remove_prefix(1);
    const auto dot = FindSpecialChar(fullName, kSeparator);
    return NameOrRoot(dot ? fullName.substr(*dot + 1) : "");
}

std::string JoinName(std::string_view ownName, std::string_view container) {
    if (IsRootName(container)) return std::string(ownName);
    if (ownName.empty()) return std::string(container);

    std::string fullName;
    fullName.reserve(ownName.size() + 1 + container.size());
    fullName.append(ownName).append(1, kSeparator).append(container);
    return fullName;
}

void ALTERDSPATH(std::string& path, std::string_view part) {
    path = part == kUpLevelName ? ParentName(path) : JoinName(part, path);
}
