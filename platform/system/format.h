#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/system/export.h"

/// One value for Format. It knows its own type, so a wrong format cannot misread it.
class FormatArgument {
public:
    struct Integer {
        std::int64_t value;
        int bytes;
    };

    template <std::integral T>
    FormatArgument(T number) : value(Integer{static_cast<std::int64_t>(number), sizeof(T)}) {}
    FormatArgument(double number) : value(number) {}
    template <std::convertible_to<std::string_view> T>
    FormatArgument(const T& text) : value(std::string_view(text)) {}

    std::variant<Integer, double, std::string_view> value;
};

QX_API std::string FormatArguments(std::string_view format, std::span<const FormatArgument> values);

/// Formats as printf does, safely for formats that come from resources. An argument may be named
/// by its position: "%2%s of %1%s". Length modifiers are ignored, since the argument's own type
/// decides; widths count characters; a conversion without an argument gives nothing.
template <typename... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FormatArguments(format, std::array<FormatArgument, sizeof...(Values)>{values...});
}
