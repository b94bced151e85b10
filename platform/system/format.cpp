/*
 * Expands printf-style formats against typed arguments. Formatter walks the text once: Run copies
 * the plain stretches, Expand parses what follows a percent sign into a Conversion, and the
 * argument's own type picks the Convert that prints it. Numbers end in snprintf, with a format
 * rebuilt from checked parts rather than the caller's; text is cut and padded here. Parsing
 * advances both the rest of the format and the next argument, and a failed attempt puts both back.
 */
#include "platform/system/format.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

#include "platform/system/text.h"

namespace {

using Integer = FormatArgument::Integer;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengthModifiers = "hlLzFN";
constexpr std::string_view kUnsignedTypes = "uoxX";
constexpr std::string_view kFloatingTypes = "feEgG";
// Any other letter, such as n or p, makes no conversion, and its percent sign stays as text.
constexpr std::string_view kTypes = "sciduoxXfeEgG";
constexpr int kWidestField = 4096;
constexpr int kNoPrecision = -1;

struct Conversion {
    std::string flags;
    int width = 0;
    int precision = kNoPrecision;
    char type = 0;

    bool IsOneOf(std::string_view types) const { return types.find(type) != types.npos; }
};

template <typename Number>
std::string Print(const Conversion& conversion, std::string_view type, Number number) {
    // Width and precision go in through '*'. C takes a negative precision as none given, so
    // kNoPrecision needs no case of its own. "%05d" with 42 becomes "%0*.*lld" and prints 00042.
    const std::string format = "%" + conversion.flags + "*.*" + std::string(type);
    const auto print = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, format.c_str(), conversion.width, conversion.precision,
                             number);
    };
    // The first call only measures, and an error counts as length 0. The second passes size + 1
    // for the closing null, which falls on the string's own terminator.
    std::string text(std::max(print(nullptr, 0), 0), '\0');
    print(text.data(), text.size() + 1);
    return text;
}

std::string Convert(const Conversion& conversion, std::string_view text) {
    if (conversion.precision >= 0) text = FirstCharacters(text, conversion.precision);
    if (conversion.width == 0) return std::string(text);
    const std::size_t width = conversion.width;
    // The min keeps the unsigned difference from wrapping when the text is wider than the field:
    // width 3 and five characters give no padding.
    const std::string padding(width - std::min(width, CharacterCount(text)), ' ');
    const bool leftAligned = conversion.flags.find('-') != std::string::npos;
    return leftAligned ? std::string(text) + padding : padding + std::string(text);
}

std::string Convert(const Conversion& conversion, double number) {
    // A double under a letter such as d or s is printed with g.
    const char type = conversion.IsOneOf(kFloatingTypes) ? conversion.type : 'g';
    return Print(conversion, {&type, 1}, number);
}

/// The bits of the argument's own type, so that a 16-bit -1 is FFFF.
unsigned long long Unsigned(Integer number) {
    // A 16-bit -1 is held as 64 one bits. 48 of them are unused, and shifting left and back by 48
    // clears them.
    const int unusedBits = (sizeof(std::uint64_t) - number.bytes) * CHAR_BIT;
    return static_cast<std::uint64_t>(number.value) << unusedBits >> unusedBits;
}

std::string Convert(const Conversion& conversion, Integer number) {
    if (conversion.type == 'c') {
        // A one-byte argument is taken as a raw byte, a wider one as a code point to encode.
        return Convert(conversion, number.bytes == 1
                                       ? std::string(1, static_cast<char>(number.value))
                                       : ToUtf8(static_cast<char32_t>(number.value)));
    }
    if (conversion.IsOneOf(kFloatingTypes)) {
        return Convert(conversion, static_cast<double>(number.value));
    }
    if (conversion.IsOneOf(kUnsignedTypes)) {
        return Print(conversion, std::string("ll") + conversion.type, Unsigned(number));
    }
    return Print(conversion, "lld", static_cast<long long>(number.value));
}

class Formatter {
public:
    Formatter(std::string_view format, std::span<const FormatArgument> values)
        : rest(format), values(values) {}

    std::string Run() {
        std::string result;
        for (std::size_t percent; (percent = rest.find('%')) != std::string_view::npos;) {
            result += rest.substr(0, percent);
            rest.remove_prefix(percent + 1);
            result += Take('%') ? "%" : Expand();
        }
        result += rest;
        return result;
    }

private:
    /// What follows a percent sign. If that is no conversion, the sign stands for itself.
    std::string Expand() {
        // The copy holds both the place in the format and the next argument, so a '*' read before
        // an unknown letter gives its argument back.
        const Formatter before = *this;
        TakePosition();
        const std::optional<Conversion> conversion = TakeConversion();
        if (!conversion) {
            *this = before;
            return "%";
        }
        const FormatArgument* argument = TakeArgument();
        if (!argument) return {};
        return std::visit([&](auto value) { return Convert(*conversion, value); }, argument->value);
    }

    void TakePosition() {
        const std::size_t end = rest.find_first_not_of(kDigits);
        if (end == 0 || end == std::string_view::npos || rest[end] != '%') return;
        // "%2%s" sets next to 1, and later conversions go on from there. Position 0 wraps to the
        // largest size_t, which TakeArgument finds out of range.
        next = static_cast<std::size_t>(LeadingInteger(rest)) - 1;
        rest.remove_prefix(end + 1);
    }

    std::optional<Conversion> TakeConversion() {
        Conversion conversion{.flags = std::string(TakeAny(kFlags))};
        const int width = TakeNumber();
        // A negative width can only come from '*' and means left alignment, as in printf: -6
        // becomes the flag '-' and width 6.
        if (width < 0) conversion.flags += '-';
        conversion.width = std::abs(width);
        if (Take('.')) conversion.precision = TakeNumber();
        TakeAny(kLengthModifiers);
        if (rest.empty()) return std::nullopt;
        conversion.type = rest.front();
        rest.remove_prefix(1);
        if (!conversion.IsOneOf(kTypes)) return std::nullopt;
        return conversion;
    }

    int TakeNumber() {
        const std::int64_t number = Take('*') ? TakeInteger() : LeadingInteger(TakeAny(kDigits));
        // The clamp comes before the cast, so a huge number cannot turn into another one, and the
        // abs of a width stays in range.
        return static_cast<int>(std::clamp<std::int64_t>(number, -kWidestField, kWidestField));
    }

    std::int64_t TakeInteger() {
        const FormatArgument* argument = TakeArgument();
        const Integer* number = argument ? std::get_if<Integer>(&argument->value) : nullptr;
        // A '*' whose argument is missing or no integer counts as 0; one that is present is used
        // up either way.
        return number ? number->value : 0;
    }

    const FormatArgument* TakeArgument() {
        return next < values.size() ? &values[next++] : nullptr;
    }

    bool Take(char character) {
        if (!rest.starts_with(character)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view TakeAny(std::string_view characters) {
        const std::string_view taken = rest.substr(0, rest.find_first_not_of(characters));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    std::span<const FormatArgument> values;
    std::size_t next = 0;
};

}  // namespace

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> values) {
    return Formatter(format, values).Run();
}
