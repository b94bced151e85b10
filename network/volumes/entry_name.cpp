/*
 * Checks, converts and matches entry names by the rules of their name space, with no state beyond
 * a constant table. DeriveName keeps a valid name and otherwise builds one from its cleaned and
 * shortened parts, passing either through StoredName. Pattern matching compares bytes as they are,
 * so a caller who wants case ignored has to bring both sides into one case first. Lengths count
 * bytes of UTF-8, not characters.
 */
#include "network/volumes/entry_name.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/system/text.h"

namespace network {
namespace {

struct NameRules {
    std::size_t maxBytes;
    std::string_view forbidden;
};

constexpr std::size_t kDosStemBytes = 8;
constexpr std::size_t kDosExtensionBytes = 3;

// Indexed by the value of NameSpace, so the rows must keep the order of its enumerators.
constexpr std::array<NameRules, kNameSpaceCount> kRules{{
    {kMaxDosNameBytes, "*?:\\/ \"+,;<=>[]|"},
    {31, "*?:"},
    {255, "*?:\\/"},
    {255, "*?:\\/"},
    {254, "*?:\\/\"<>|"},
}};

const NameRules& RulesOf(NameSpace space) {
    return kRules.at(static_cast<std::size_t>(space));
}

bool IsForbidden(NameSpace space, char character) {
    // The cast keeps the bytes of UTF-8 sequences, negative where char is signed, from counting as
    // control characters.
    return static_cast<unsigned char>(character) < ' ' ||
           RulesOf(space).forbidden.find(character) != std::string_view::npos;
}

/// The parts before and after the last dot. A leading dot belongs to the stem.
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool HasDosForm(std::string_view name) {
    const auto [stem, extension] = SplitExtension(name);
    // A stem that still holds a dot rules out "A.B.C" and ".ABC"; the last test rules out "NAME.",
    // whose empty extension would otherwise pass.
    return stem.size() <= kDosStemBytes && extension.size() <= kDosExtensionBytes &&
           stem.find('.') == std::string_view::npos && !name.ends_with('.');
}

std::string Cleaned(NameSpace space, std::string_view text) {
    std::string cleaned;
    for (const char character : text) {
        if (space == NameSpace::kDos && (character == ' ' || character == '.')) continue;
        cleaned += IsForbidden(space, character) ? '_' : character;
    }
    return cleaned;
}

// Remembers just the last star: on a mismatch that star takes one more character and matching
// resumes behind it. For "A*C" and "ABCC" the star first takes nothing, then "B", then "BC", and
// the last "C" fits.
bool MatchesWhole(std::string_view pattern, std::string_view name) {
    std::size_t inPattern = 0;
    std::size_t inName = 0;
    std::size_t afterStar = std::string_view::npos;
    std::size_t starEnd = 0;
    while (inName < name.size()) {
        const char wanted = inPattern < pattern.size() ? pattern[inPattern] : '\0';
        if (wanted == '*') {
            afterStar = ++inPattern;
            starEnd = inName;
        } else if (wanted == '?' || wanted == name[inName]) {
            ++inPattern;
            inName = wanted == '?' ? NextCharacter(name, inName) : inName + 1;
        } else if (afterStar != std::string_view::npos) {
            inPattern = afterStar;
            inName = starEnd = NextCharacter(name, starEnd);
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', inPattern) == std::string_view::npos;
}

}  // namespace

bool HasWildcards(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

bool IsValidName(NameSpace space, std::string_view name) {
    if (name.find_first_not_of(". ") == std::string_view::npos) return false;
    if (name.size() > RulesOf(space).maxBytes || !IsValidUtf8(name)) return false;
    if (std::ranges::any_of(name, [&](char each) { return IsForbidden(space, each); }))
        return false;
    return space != NameSpace::kDos || HasDosForm(name);
}

std::string StoredName(NameSpace space, std::string_view name) {
    return space == NameSpace::kDos ? ToUpper(name) : std::string(name);
}

std::string NameKey(NameSpace space, std::string_view name) {
    return space == NameSpace::kNfs ? std::string(name) : ToUpper(name);
}

// For DOS and "Long File Name.html", number 0 gives "LONGFILE.HTM" and number 12 gives
// "LONGFI12.HTM", as the digits take their room from the stem.
std::string DeriveName(NameSpace space, std::string_view name, std::uint32_t number) {
    if (number == 0 && IsValidName(space, name)) return StoredName(space, name);

    const bool dos = space == NameSpace::kDos;
    const std::size_t maxBytes = RulesOf(space).maxBytes;
    const auto [stem, extension] = SplitExtension(name);
    std::string ending(
        FirstBytes(Cleaned(space, extension), dos ? kDosExtensionBytes : maxBytes / 2));
    if (!ending.empty()) ending.insert(0, 1, '.');

    const std::size_t room = dos ? kDosStemBytes : maxBytes - ending.size();
    // Cut to the room, so that the subtraction below cannot wrap.
    const std::string digits = number == 0 ? "" : std::to_string(number).substr(0, room);
    std::string start(FirstBytes(Cleaned(space, stem), room - digits.size()));
    if (start.empty() && digits.empty()) start = "_";
    return StoredName(space, start + digits + ending);
}

bool FitsDosPattern(std::string_view pattern, std::string_view name) {
    if (MatchesWhole(pattern, name)) return true;
    // Only a name without a dot gets a second try, so "*.*" fits "README" but "*." does not fit
    // "A.B".
    return name.find('.') == std::string_view::npos &&
           MatchesWhole(pattern, std::string(name) + '.');
}

}  // namespace network
