#include "platform/system/text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr std::string_view kBlanks = " \t\r\n";

struct Character {
    char32_t code = kReplacementCharacter;
    std::size_t length = 1;
    bool valid = false;
};

bool IsAscii(char byte) {
    return U8_IS_SINGLE(byte);
}

char AsciiUpper(char byte) {
    return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
}

char AsciiLower(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

/// `offset` lies inside the text.
Character Decode(std::string_view text, std::size_t offset) {
    std::size_t next = offset;
    UChar32 code = 0;
    U8_NEXT(text.data(), next, text.size(), code);
    if (code < 0) return {};
    return {static_cast<char32_t>(code), next - offset, true};
}

/// The offset of the character that the byte at `offset` belongs to.
std::size_t CharacterStart(std::string_view text, std::size_t offset) {
    std::size_t start = offset;
    while (start > 0 && offset - start < U8_MAX_LENGTH && U8_IS_TRAIL(text[start])) --start;
    return start + Decode(text, start).length > offset ? start : offset;
}

UChar32 Fold(UChar32 code) {
    return u_foldCase(code, U_FOLD_CASE_DEFAULT);
}

enum class Offsets { kKept, kMayMove };

template <char (*MapAscii)(char)>
std::string MapCase(std::string_view text, UChar32 (*map)(UChar32), Offsets offsets) {
    std::string result(text);
    // Most text is ASCII, whose bytes map in place.
    std::size_t at = 0;
    for (char* const bytes = result.data(); at < result.size() && IsAscii(bytes[at]); ++at) {
        bytes[at] = MapAscii(bytes[at]);
    }
    while (at < result.size()) {
        if (IsAscii(result[at])) {
            result[at] = MapAscii(result[at]);
            ++at;
            continue;
        }
        const Character character = Decode(result, at);
        const std::string mapped = ToUtf8(map(static_cast<UChar32>(character.code)));
        const bool fits = offsets == Offsets::kMayMove || mapped.size() == character.length;
        const bool replace = character.valid && fits;
        if (replace) result.replace(at, character.length, mapped);
        at += replace ? mapped.size() : character.length;
    }
    return result;
}

/// How many bytes at the start of both texts are ASCII and differ at most in case.
std::size_t CommonAsciiLength(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) { return IsAscii(x) && AsciiLower(x) == AsciiLower(y); };
    return std::ranges::mismatch(a, b, same).in1 - a.begin();
}

/// from_chars takes no plus sign.
std::string_view WithoutPlus(std::string_view number) {
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
    return number;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
        if (!IsAscii(text[at]) && !Decode(text, at).valid) return false;
    }
    return true;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at)) ++count;
    return count;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    return offset + (IsAscii(text[offset]) ? 1 : Decode(text, offset).length);
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return offset == 0 ? 0 : CharacterStart(text, offset - 1);
}

char32_t CharacterAt(std::string_view text, std::size_t offset) {
    return offset < text.size() ? Decode(text, offset).code : 0;
}

std::string ToUtf8(char32_t character) {
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = kReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    return std::string(bytes, length);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end = NextCharacter(text, end);
    return text.substr(0, end);
}

std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
    return bytes >= text.size() ? text : text.substr(0, CharacterStart(text, bytes));
}

bool IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}

bool IsLetterOrDigit(char32_t character) {
    return u_isalnum(static_cast<UChar32>(character));
}

std::string ToUpper(std::string_view text) {
    return MapCase<AsciiUpper>(text, u_toupper, Offsets::kKept);
}

std::string ToLower(std::string_view text) {
    return MapCase<AsciiLower>(text, u_tolower, Offsets::kKept);
}

char32_t ToUpper(char32_t character) {
    const auto upper = static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
    return U8_LENGTH(upper) == U8_LENGTH(character) ? upper : character;
}

std::string FoldCase(std::string_view text) {
    return MapCase<AsciiLower>(text, Fold, Offsets::kMayMove);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t common = CommonAsciiLength(a, b);
    if (common == a.size() || common == b.size()) return a.size() == b.size();
    if (IsAscii(a[common]) && IsAscii(b[common])) return false;
    return FoldCase(a.substr(common)) == FoldCase(b.substr(common));
}

namespace {

/// Hashes the folded bytes of a text eight at a time, as a word of them in the machine's order.
/// The hash depends on those bytes alone, wherever the text's ASCII ends and its folded rest
/// begins.
class FoldedHash {
public:
    /// Takes as many whole words of ASCII as there are; gives what it did not take.
    std::string_view TakeAsciiWords(std::string_view text) {
        constexpr std::uint64_t kEach = 0x0101010101010101;
        constexpr std::uint64_t kHigh = 0x80 * kEach;
        while (filled == 0 && text.size() >= 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data(), 8);
            if (word & kHigh) break;
            // Each byte from 'A' to 'Z' gets 0x20: its high bit marks it between the two sums.
            const std::uint64_t upper =
                (word + (0x80 - 'A') * kEach) & ~(word + (0x80 - 'Z' - 1) * kEach);
            Mix(word | (upper & kHigh) >> 2);
            text.remove_prefix(8);
        }
        return text;
    }
    void Take(char byte) {
        pending |= std::uint64_t{static_cast<unsigned char>(byte)} << (8 * filled);
        if (++filled < 8) return;
        Mix(pending);
        pending = 0;
        filled = 0;
    }
    std::size_t Value() {
        Mix(pending ^ std::uint64_t{filled} << 56 ^ length);
        hash ^= hash >> 29;
        return hash;
    }

private:
    void Mix(std::uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 32;
        length += 8;
    }

    std::uint64_t hash = 0xcbf29ce484222325;
    std::uint64_t pending = 0;
    std::uint64_t length = 0;
    unsigned filled = 0;
};

}  // namespace

std::size_t HashIgnoringCase(std::string_view text) {
    // Over the folded text, whose ASCII bytes fold as they are read.
    FoldedHash hash;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = hash.TakeAsciiWords(text.substr(at));
        at = text.size() - rest.size();
        if (at == text.size()) break;
        if (!IsAscii(text[at])) {
            for (const char byte : FoldCase(text.substr(at))) hash.Take(byte);
            break;
        }
        hash.Take(AsciiLower(text[at++]));
    }
    return hash.Value();
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoringCase(FirstCharacters(text, CharacterCount(prefix)), prefix);
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

std::optional<std::int64_t> ParseInteger(std::string_view text, int base) {
    text = WithoutPlus(Trim(text));
    std::int64_t number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

std::int64_t LeadingInteger(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = WithoutPlus(Trim(text));
    std::int64_t number = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if (error != std::errc::result_out_of_range) return number;
    return text.starts_with('-') ? Limits::min() : Limits::max();
}

std::string_view FieldText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

bool StoreFieldText(std::span<char> field, std::string_view text) {
    if (text.size() >= field.size()) return false;
    std::fill(std::ranges::copy(text, field.begin()).out, field.end(), '\0');
    return true;
}
