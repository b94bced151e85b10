#pragma once

// The text in which a print device's control sequence is shown and typed: printable characters
// stand for themselves, and every other byte is a token between "<" and ">", a control
// character's name such as <ESC> or <SP>, or a number such as <27>, <033>, <0x1B> or <x1B>. A
// number that begins with 0 is octal.
//
// Whatever bytes are shown read back as the same bytes: <NUL> gives the byte 0, and a stored "<"
// that would begin a token is shown as <60>.

#include <string>
#include <string_view>

#include "platform/system/export.h"

namespace qxpagesb {

/// The longest sequence that a device function keeps, and the longest text that shows one.
inline constexpr std::size_t kMostSequenceBytes = 256;
inline constexpr std::size_t kMostSequenceText = 1280;

/// The text of the bytes; it has at most five characters for each byte.
QX_API std::string ConvertASCIIToEscSeqString(std::string_view bytes);
/// The bytes of a text; at most kMostSequenceBytes of them, and the rest of the text is ignored.
QX_API std::string StringToBytes(std::string_view text);
/// The value of the text between a "<" and its ">", or -1 when it is neither a number nor a name.
QX_API int TranslateStuff(std::string_view token);
/// Whether the token is written as a number: digits, after an "x" hexadecimal ones too.
QX_API bool Myisdigit(std::string_view token);

}  // namespace qxpagesb
