#pragma once

// Text by characters rather than bytes. Positions are byte offsets.
//
// No character's bytes occur inside another's in UTF-8, so std::string_view's own find, rfind and,
// for a set of ASCII characters, find_first_of are the locale's searches.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/system/export.h"
#include "platform/system/format.h"

/// The number of characters.
QX_API std::size_t QXLMbLen(std::string_view text);
/// The position `count` characters after `position`, or the end of the text.
QX_API std::size_t QXIncrement(std::string_view text, std::size_t position, std::size_t count = 1);
/// The character at the position, or 0 at the end of the text.
QX_API char32_t QXCharVal(std::string_view text, std::size_t position = 0);
/// The number of bytes that the character takes.
QX_API int QXCharType(char32_t character);
QX_API bool QXIsAlnum(char32_t character);
/// Only "0" to "9": the digits that a number can be read from.
QX_API bool QXIsDigit(char32_t character);

/// At most `count` characters of the text.
QX_API std::string QXStrNCpy(std::string_view text, std::size_t count);
/// Compares at most `count` characters in the locale's order.
QX_API int QXStrNColl(std::string_view a, std::string_view b, std::size_t count);
/// The number that the text starts with, or 0; one too large for an int is taken as the nearest.
QX_API int QXAtoi(std::string_view text);

/// Formats with numbered arguments, "%2%s of %1%s", so that a translation may reorder them.
template <typename... Values>
std::string QXwsprintf(std::string_view format, const Values&... values) {
    return Format(format, values...);
}
