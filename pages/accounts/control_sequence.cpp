#include "pages/accounts/control_sequence.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace qxpagesb {
namespace {

constexpr char kStart = '<';
constexpr char kStop = '>';
/// A token has at most this many characters between its delimiters.
constexpr std::size_t kLongestToken = 25;

constexpr unsigned char kSpace = 32;
constexpr unsigned char kDelete = 127;
constexpr unsigned char kFirstExtended = 128;

/// The names in which the bytes below the space are shown.
constexpr std::array<std::string_view, kSpace> kShortNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

struct TokenName {
    std::string_view name;
    int value;
};

/// Every name that a text may give, in capitals.
constexpr TokenName kTokenNames[] = {
    {"NULL", 0},
    {"NUL", 0},
    {"SOH", 1},
    {"START OF HEADER", 1},
    {"START_OF_HEADER", 1},
    {"STARTOFHEADER", 1},
    {"STX", 2},
    {"START OF TEXT", 2},
    {"START_OF_TEXT", 2},
    {"STARTOFTEXT", 2},
    {"ETX", 3},
    {"END OF TEXT", 3},
    {"END_OF_TEXT", 3},
    {"ENDOFTEXT", 3},
    {"EOT", 4},
    {"END OF TRANSMISSION", 4},
    {"END_OF_TRANSMISSION", 4},
    {"ENDOFTRANSMISSION", 4},
    {"ENQ", 5},
    {"ENQUIRE", 5},
    {"ACK", 6},
    {"ACKNOWLEDGE", 6},
    {"BEL", 7},
    {"BELL", 7},
    {"BS", 8},
    {"BACK SPACE", 8},
    {"BACK_SPACE", 8},
    {"BACKSPACE", 8},
    {"HT", 9},
    {"TAB", 9},
    {"HORIZONTAL TAB", 9},
    {"HORIZONTAL_TAB", 9},
    {"HORIZONTALTAB", 9},
    {"LF", 10},
    {"LINE FEED", 10},
    {"LINE_FEED", 10},
    {"LINEFEED", 10},
    {"VT", 11},
    {"VERTICAL TAB", 11},
    {"VERTICAL_TAB", 11},
    {"VERTICALTAB", 11},
    {"FF", 12},
    {"FORM FEED", 12},
    {"FORM_FEED", 12},
    {"FORMFEED", 12},
    {"CR", 13},
    {"RET", 13},
    {"RETURN", 13},
    {"CARRIAGE RETURN", 13},
    {"CARRIAGE_RETURN", 13},
    {"CARRIAGERETURN", 13},
    {"SO", 14},
    {"SHIFT OUT", 14},
    {"SHIFT_OUT", 14},
    {"SHIFTOUT", 14},
    {"SI", 15},
    {"SHIFT IN", 15},
    {"SHIFT_IN", 15},
    {"SHIFTIN", 15},
    {"DLE", 16},
    {"DATA LINK ESCAPE", 16},
    {"DATA_LINK_ESCAPE", 16},
    {"DATALINKESCAPE", 16},
    {"DC1", 17},
    {"DEVICE CONTROL 1", 17},
    {"DEVICE_CONTROL_1", 17},
    {"DEVICECONTROL1", 17},
    {"DC2", 18},
    {"DEVICE CONTROL 2", 18},
    {"DEVICE_CONTROL_2", 18},
    {"DEVICECONTROL2", 18},
    {"DC3", 19},
    {"DEVICE CONTROL 3", 19},
    {"DEVICE_CONTROL_3", 19},
    {"DEVICECONTROL3", 19},
    {"DC4", 20},
    {"DEVICE CONTROL 4", 20},
    {"DEVICE_CONTROL_4", 20},
    {"DEVICECONTROL4", 20},
    {"NAK", 21},
    {"NEGATIVE ACKNOWLEDGE", 21},
    {"NEGATIVE_ACKNOWLEDGE", 21},
    {"NEGATIVEACKNOWLEDGE", 21},
    {"SYN", 22},
    {"SYNCHRONOUS", 22},
    {"ETB", 23},
    {"END OF TRANS BLOCK", 23},
    {"END OF TRANSMISSION BLOCK", 23},
    {"END_OF_TRANSMISSION_BLOCK", 23},
    {"ENDOFTRANSMISSIONBLOCK", 23},
    {"CAN", 24},
    {"CANCEL", 24},
    {"EM", 25},
    {"END OF MEDIUM", 25},
    {"END_OF_MEDIUM", 25},
    {"ENDOFMEDIUM", 25},
    {"SUB", 26},
    {"SUBSTITUTE", 26},
    {"ESC", 27},
    {"ESCAPE", 27},
    {"EC", 27},
    {"FS", 28},
    {"FILE SEPARATOR", 28},
    {"FILE_SEPARATOR", 28},
    {"FILESEPARATOR", 28},
    {"GS", 29},
    {"GROUP SEPARATOR", 29},
    {"GROUP_SEPARATOR", 29},
    {"GROUPSEPARATOR", 29},
    {"RS", 30},
    {"RECORD SEPARATOR", 30},
    {"RECORD_SEPARATOR", 30},
    {"RECORDSEPARATOR", 30},
    {"US", 31},
    {"UNIT SEPARATOR", 31},
    {"UNIT_SEPARATOR", 31},
    {"UNITSEPARATOR", 31},
    {"SP", 32},
    {"SPACE", 32},
    {"DEL", 127},
    {"DELETE", 127},
};

bool IsDecimal(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexLetter(char c) {
    return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int DigitValue(char c) {
    if (IsDecimal(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

/// The leading digits of the base as a signed 16-bit value, which a long number wraps; -1
/// without a digit.
int LeadingNumber(std::string_view digits, int base) {
    std::uint16_t value = 0;
    std::size_t count = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c);
        if (digit >= base) break;
        value = static_cast<std::uint16_t>(value * base + digit);
        ++count;
    }
    if (count == 0) return -1;
    return static_cast<std::int16_t>(value);
}

/// The value of the token that a "<" at the text's start begins, and its length with both
/// delimiters; none when the "<" stands for itself.
struct Token {
    int value;
    std::size_t length;
};

std::optional<Token> TokenAt(std::string_view text) {
    const std::size_t stop = text.find(kStop, 1);
    if (stop == std::string_view::npos || stop - 1 > kLongestToken) return std::nullopt;
    const int value = TranslateStuff(text.substr(1, stop - 1));
    if (value < 0) return std::nullopt;
    return Token{value, stop + 1};
}

std::string Delimited(std::string_view inner) {
    return std::string(1, kStart) + std::string(inner) + kStop;
}

/// How the byte is shown before the text of the bytes after it.
std::string Shown(unsigned char byte, std::string_view after) {
    if (byte < kSpace) return Delimited(kShortNames[byte]);
    if (byte == kSpace) return Delimited("SP");
    if (byte == kDelete) return Delimited("DEL");
    if (byte >= kFirstExtended) return Delimited(Format("%03d", byte));
    const std::string itself(1, static_cast<char>(byte));
    if (byte == kStart && TokenAt(itself + std::string(after))) {
        return Delimited(std::to_string(byte));
    }
    return itself;
}

}  // namespace

std::string ConvertASCIIToEscSeqString(std::string_view bytes) {
    // Whether a "<" stands for itself depends on what follows it, so the text grows from its end.
    std::string text;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        text.insert(0, Shown(static_cast<unsigned char>(*byte), text));
    }
    return text;
}

std::string StringToBytes(std::string_view text) {
    std::string bytes;
    std::size_t at = 0;
    while (at < text.size() && bytes.size() < kMostSequenceBytes) {
        if (text[at] == kStart) {
            if (const std::optional<Token> token = TokenAt(text.substr(at))) {
                bytes += static_cast<char>(token->value & 0xFF);
                at += token->length;
                continue;
            }
        }
        bytes += text[at++];
    }
    return bytes;
}

int TranslateStuff(std::string_view token) {
    if (Myisdigit(token)) {
        if (token.starts_with("0x") || token.starts_with("0X")) {
            return LeadingNumber(token.substr(2), 16);
        }
        if (token.starts_with('0')) return LeadingNumber(token, 8);
        if (token.starts_with('x') || token.starts_with('X')) {
            return LeadingNumber(token.substr(1), 16);
        }
        if (IsDecimal(token.front())) return LeadingNumber(token, 10);
        return -1;
    }
    const std::string upper = ToUpper(token);
    const auto found = std::ranges::find(kTokenNames, upper, &TokenName::name);
    return found == std::end(kTokenNames) ? -1 : found->value;
}

bool Myisdigit(std::string_view token) {
    if (token.empty()) return false;
    bool hexadecimal = false;
    for (const char c : token) {
        if (IsDecimal(c)) continue;
        if (c == 'x' || c == 'X') {
            hexadecimal = true;
            continue;
        }
        if (hexadecimal && IsHexLetter(c)) continue;
        return false;
    }
    return true;
}

}  // namespace qxpagesb
