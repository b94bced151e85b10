/*
 * Turns written names into lists of parts and back. The parts run from the object itself up
 * towards the root, whose own list is empty, and hold plain text; escapes exist only in the
 * written form. Parse and Text share one convention for relative names: each dot at the end drops
 * one part from the near end of the context before the rest of it is appended.
 */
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
            // Steps over the escaped character, and refuses an escape with nothing after it.
            // Unescape relies on this when it reads the character behind each escape.
            Require(++i < text.size(), kErrIllegalName);
        } else if (text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // There is always a last piece, if an empty one, so callers may use back() on the result.
    pieces.push_back(text.substr(start));
    return pieces;
}

// Trims after the escapes are gone, so an escaped blank at either end is lost too. An empty result
// is refused, which rules out names such as "A..B".
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) plain += text[text[i] == kEscape ? ++i : i];
    plain = std::string(Trim(plain));
    Require(!plain.empty(), kErrIllegalName);
    return plain;
}

// "CN=Anna" gives the type "CN" and the value "Anna", and "Anna" alone an empty type. "=Anna" is
// refused, as a type that is written must not be empty.
NamePart ParsePart(std::string_view text) {
    const std::vector<std::string_view> sides = SplitUnescaped(text, '=');
    Require(sides.size() <= 2, kErrIllegalName);
    return {sides.size() == 2 ? Unescape(sides.front()) : "", Unescape(sides.back())};
}

bool IsControl(char character) {
    // Where char is signed, the bytes of a multibyte UTF-8 character are negative and would pass
    // for control characters without the cast.
    return static_cast<unsigned char>(character) < ' ';
}

}  // namespace

Name Name::Parse(std::string_view text, const Name& context) {
    if (text.empty()) return {};
    Require(IsValidUtf8(text) && std::ranges::none_of(text, IsControl), kErrIllegalName);

    bool isFull = text.starts_with('.');
    std::vector<std::string_view> pieces = SplitUnescaped(text.substr(isFull ? 1 : 0), '.');
    std::size_t climbs = 0;
    // Counts the dots at the end, but keeps one piece, so a name of nothing but dots still fails
    // as an empty part.
    for (; pieces.size() > 1 && pieces.back().empty(); ++climbs) pieces.pop_back();
    // A name that ends in the root's is full even without a leading dot. If that was its only
    // piece, no parts remain and the result is the root.
    if (EqualsIgnoringCase(pieces.back(), kRootName)) {
        isFull = true;
        pieces.pop_back();
    }

    Name name;
    for (const std::string_view piece : pieces) name.parts.push_back(ParsePart(piece));
    // A full name takes nothing from the context. Otherwise, with the context "B.C", "A" becomes
    // "A.B.C", "A." becomes "A.C" and "A.." becomes "A"; a third dot is refused.
    const std::size_t depth = isFull ? 0 : context.parts.size();
    // A name that was joined to the root's empty name ends in one dot.
    Require(climbs <= std::max<std::size_t>(depth, 1), kErrIllegalName);
    for (std::size_t i = climbs; i < depth; ++i) name.parts.push_back(context.parts[i]);
    return name;
}

Name Name::Parent() const {
    // The root is its own parent.
    return IsRoot() ? Name() : Name({parts.begin() + 1, parts.end()});
}

Name Name::Child(NamePart part) const {
    Name child;
    child.parts.reserve(parts.size() + 1);
    child.parts.push_back(std::move(part));
    child.parts.insert(child.parts.end(), parts.begin(), parts.end());
    return child;
}

namespace {

/// Appends `plain` with an escape before each character that would end or split its part.
void AppendEscaped(std::string& text, std::string_view plain) {
    std::size_t unescaped = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char character = plain[i];
        if (character == '.' || character == '=' || character == '+' || character == kEscape) {
            text.append(plain.substr(unescaped, i - unescaped)) += kEscape;
            // The special character itself is left to open the next run: "A.B" is written as "A"
            // and an escape, then ".B". Parse does not split at "+", but Unescape takes an escape
            // before any character.
            unescaped = i;
        }
    }
    text.append(plain.substr(unescaped));
}

void AppendPartText(std::string& text, const NamePart& part, NameForm form) {
    if (form == NameForm::kTyped && !part.type.empty()) {
        AppendEscaped(text, part.type);
        text += '=';
    }
    AppendEscaped(text, part.value);
}

}  // namespace

std::string Name::Text(NameForm form, const Name& context) const {
    if (IsRoot()) return std::string(kRootName);

    std::size_t shared = 0;
    // At least one part is always spelled out, even if the context is the object itself, since a
    // name without parts would not parse. The root has returned above, so the subtraction cannot
    // wrap around.
    const std::size_t mostShared = std::min(parts.size() - 1, context.parts.size());
    // Compares from the root's end, and by value alone, so a difference in type does not stop
    // parts from being shared.
    while (shared < mostShared &&
           EqualsIgnoringCase(parts.rbegin()[shared].value, context.parts.rbegin()[shared].value)) {
        ++shared;
    }

    // One string, made large enough at once, where each part made one of its own.
    const std::size_t spelled = parts.size() - shared;
    std::size_t size = context.parts.size() - shared;
    for (std::size_t i = 0; i < spelled; ++i) {
        // The two extra characters are the "=" and the dot. Escapes are not counted, so a name
        // that has them may still make the string grow.
        size += parts[i].type.size() + parts[i].value.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < spelled; ++i) {
        if (i > 0) text += '.';
        AppendPartText(text, parts[i], form);
    }
    // One dot for each context part that is not shared. "A.B.C" in the context "X.C" shares "C"
    // and is written "A.B.", from which Parse drops "X" and restores the whole.
    text.append(context.parts.size() - shared, '.');
    return text;
}

std::string PartText(const NamePart& part, NameForm form) {
    std::string text;
    AppendPartText(text, part, form);
    return text;
}

bool IsReservedName(std::string_view text) {
    return text.starts_with('[') &&
           (EqualsIgnoringCase(text, kRootName) || EqualsIgnoringCase(text, kPublicName) ||
            EqualsIgnoringCase(text, kInheritanceMaskName));
}

}  // namespace network
