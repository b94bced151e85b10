#include "network/volumes/server_path.h"

#include <algorithm>

#include "platform/system/text.h"

namespace network {
namespace {

// Separators are found by comparing each character with both, where the library's search for
// any of a set searches the set again for each character.
constexpr auto IsSeparator = [](char character) { return character == '\\' || character == '/'; };

/// Where the first separator lies; the text's end if none does.
std::size_t FindSeparator(std::string_view text) {
    return std::find_if(text.begin(), text.end(), IsSeparator) - text.begin();
}

/// The names between the separators. Only the last can be empty.
std::vector<std::string> SplitNames(std::string_view text, bool withEscapes) {
    // As many names as separators, and one more, at most: the vector is made once.
    std::vector<std::string> names;
    names.reserve(std::count_if(text.begin(), text.end(), IsSeparator) + 1);
    names.emplace_back();
    while (!text.empty()) {
        const std::size_t separator = FindSeparator(text);
        names.back().append(text.substr(0, separator));
        text.remove_prefix(separator);
        if (text.empty()) break;
        if (withEscapes && text[0] == '\\' && text.size() > 1 && IsSeparator(text[1])) {
            names.back() += text[1];
            text.remove_prefix(2);
            continue;
        }
        if (!names.back().empty()) names.emplace_back();
        text.remove_prefix(1);
    }
    return names;
}

/// Removes the text's first name and gives it in capitals.
std::string TakeFirst(std::string_view& text) {
    text.remove_prefix(std::find_if_not(text.begin(), text.end(), IsSeparator) - text.begin());
    const std::string_view first = text.substr(0, FindSeparator(text));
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
        if (const std::size_t separator = FindSeparator(head); separator < head.size()) {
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
