#include "network/volumes/server_path.h"

#include "platform/system/text.h"

namespace network {
namespace {

constexpr std::string_view kSeparators = "\\/";

bool IsSeparator(char character) {
    return kSeparators.find(character) != std::string_view::npos;
}

/// The names between the separators. Only the last can be empty.
std::vector<std::string> SplitNames(std::string_view text, bool withEscapes) {
    std::vector<std::string> names(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (withEscapes && text[at] == '\\' && at + 1 < text.size() && IsSeparator(text[at + 1])) {
            names.back() += text[++at];
        } else if (!IsSeparator(text[at])) {
            names.back() += text[at];
        } else if (!names.back().empty()) {
            names.emplace_back();
        }
    }
    return names;
}

/// Removes the text's first name and gives it in capitals.
std::string TakeFirst(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kSeparators), text.size()));
    const std::string_view first = text.substr(0, text.find_first_of(kSeparators));
    text.remove_prefix(first.size());
    return ToUpper(first);
}

}  // namespace

ServerPath::ServerPath(std::string_view text, NameSpace space) {
    const bool withEscapes = space == NameSpace::kMacintosh;
    const std::size_t colon = text.find(':');
    if (!withEscapes && text.size() > 2 && IsSeparator(text[0]) && IsSeparator(text[1])) {
        server = TakeFirst(text);
        volume = TakeFirst(text);
    } else if (colon != std::string_view::npos && colon > 0) {
        std::string_view head = text.substr(0, colon);
        text.remove_prefix(colon + 1);
        if (const std::size_t separator = head.find_first_of(kSeparators); separator != head.npos) {
            server = ToUpper(head.substr(0, separator));
            head.remove_prefix(separator + 1);
        }
        volume = ToUpper(head);
    }
    names = SplitNames(text, withEscapes);
    endsInSeparator = names.back().empty();
    if (endsInSeparator) names.pop_back();
}

std::string ServerPath::Joined() const {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) joined += '\\';
        joined += name;
    }
    return joined;
}

std::string ServerPath::TakeName() {
    if (endsInSeparator || names.empty()) return {};
    std::string name = std::move(names.back());
    names.pop_back();
    return name;
}

Node Follow(const VolumeSession& session, Node start, std::span<const std::string> names,
            NameSpace space, int missing) {
    RequireNameSpace(session, space);
    for (const std::string& name : names) {
        Require(start.IsDirectory(), kErrInvalidPath);
        std::optional<Node> child = FindChild(session, start.Id(), space, name);
        Require(child.has_value(), &name == &names.back() ? missing : kErrInvalidPath);
        start = std::move(*child);
    }
    return start;
}

Node Follow(const VolumeSession& session, std::string_view path) {
    return Follow(session, GetNode(session, session.volume.root), ServerPath(path).names);
}

}  // namespace network
