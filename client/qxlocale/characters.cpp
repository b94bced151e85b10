#include "client/qxlocale/characters.h"

#include <algorithm>
#include <climits>

#include "platform/system/text.h"

std::size_t QXLMbLen(std::string_view text) {
    return CharacterCount(text);
}

std::size_t QXIncrement(std::string_view text, std::size_t position, std::size_t count) {
    if (position >= text.size()) return text.size();
    return position + FirstCharacters(text.substr(position), count).size();
}

char32_t QXCharVal(std::string_view text, std::size_t position) {
    return CharacterAt(text, position);
}

int QXCharType(char32_t character) {
    return static_cast<int>(ToUtf8(character).size());
}

bool QXIsAlnum(char32_t character) {
    return IsLetterOrDigit(character);
}

bool QXIsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

std::string QXStrNCpy(std::string_view text, std::size_t count) {
    return std::string(FirstCharacters(text, count));
}

int QXStrNColl(std::string_view a, std::string_view b, std::size_t count) {
    return CompareText(FirstCharacters(a, count), FirstCharacters(b, count));
}

int QXAtoi(std::string_view text) {
    return static_cast<int>(std::clamp<std::int64_t>(LeadingInteger(text), INT_MIN, INT_MAX));
}
