#include "network/directory/name.h"

#include <algorithm>

#include "client/common/ds_constants.h"
#include "client/common/results.h"
#include "network/store/refusal.h"
#include "platform/system/text.h"

namespace network {
namespace {

constexpr char kEscape = '\\';

/// Cuts at each separator that is not escaped; the pieces keep their escapes.
std::vector<std::string_view> SplitUnescaped(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kEscape) {
            Require(++i < text.size(), kErrIllegalName);
        } else if (text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) plain += text[text[i] == kEscape ? ++i : i];
    plain = std::string(Trim(plain));
    Require(!plain.empty(), kErrIllegalName);
    return plain;
}

NamePart ParsePart(std::string_view text) {
    const std::vector<std::string_view> sides = SplitUnescaped(text, '=');
    Require(sides.size() <= 2, kErrIllegalName);
    return {sides.size() == 2 ? Unescape(sides.front()) : "", Unescape(sides.back())};
}

bool IsControl(char character) {
    return static_cast<unsigned char>(character) < ' ';
}

}  // namespace

Name Name::Parse(std::string_view text, const Name& context) {
    if (text.empty()) return {};
    Require(IsValidUtf8(text) && std::ranges::none_of(text, IsControl), kErrIllegalName);

    bool isFull = text.starts_with('.');
    std::vector<std::string_view> pieces = SplitUnescaped(text.substr(isFull ? 1 : 0), '.');
    std::size_t climbs = 0;
    for (; pieces.size() > 1 && pieces.back().empty(); ++climbs) pieces.pop_back();
    if (EqualsIgnoringCase(pieces.back(), kRootName)) {
        isFull = true;
        pieces.pop_back();
    }

    Name name;
    for (const std::string_view piece : pieces) name.parts.push_back(ParsePart(piece));
    const std::size_t depth = isFull ? 0 : context.parts.size();
    // A name that was joined to the root's empty name ends in one dot.
    Require(climbs <= std::max<std::size_t>(depth, 1), kErrIllegalName);
    for (std::size_t i = climbs; i < depth; ++i) name.parts.push_back(context.parts[i]);
    return name;
}

Name Name::Parent() const {
    return IsRoot() ? Name() : Name({parts.begin() + 1, parts.end()});
}

Name Name::Child(NamePart part) const {
    Name child;
    child.parts.reserve(parts.size() + 1);
    child.parts.push_back(std::move(part));
    child.parts.insert(child.parts.end(), parts.begin(), parts.end());
    return child;
}

std::string Name::Text(NameForm form, const Name& context) const {
    if (IsRoot()) return std::string(kRootName);

    std::size_t shared = 0;
    const std::size_t mostShared = std::min(parts.size() - 1, context.parts.size());
    while (shared < mostShared &&
           EqualsIgnoringCase(parts.rbegin()[shared].value, context.parts.rbegin()[shared].value)) {
        ++shared;
    }

    std::string text = PartText(parts.front(), form);
    for (std::size_t i = 1; i < parts.size() - shared; ++i) {
        text += '.';
        text += PartText(parts[i], form);
    }
    return text.append(context.parts.size() - shared, '.');
}

std::string PartText(const NamePart& part, NameForm form) {
    const auto escaped = [](std::string_view plain) {
        std::string text;
        for (const char character : plain) {
            if (character == '.' || character == '=' || character == '+' || character == kEscape) {
                text += kEscape;
            }
            text += character;
        }
        return text;
    };
    const bool typed = form == NameForm::kTyped && !part.type.empty();
    return typed ? escaped(part.type) + '=' + escaped(part.value) : escaped(part.value);
}

bool IsReservedName(std::string_view text) {
    return text.starts_with('[') &&
           (EqualsIgnoringCase(text, kRootName) || EqualsIgnoringCase(text, kPublicName) ||
            EqualsIgnoringCase(text, kInheritanceMaskName));
}

}  // namespace network
