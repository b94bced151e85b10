#include "pages/accounts/control_sequence.h"

#include <gmock/gmock.h>

namespace {

using namespace qxpagesb;
using namespace std::string_literals;

TEST(ControlSequenceText, ReadsNamesNumbersAndLiteralText) {
    const struct {
        std::string text;
        std::string bytes;
    } kCases[] = {
        {"<ESC>E",
         "\x1B"
         "E"},
        {"<esc>e",
         "\x1B"
         "e"},
        {"<27>", "\x1B"},
        {"<033>", "\x1B"},
        {"<0x1B>", "\x1B"},
        {"<x1b>", "\x1B"},
        {"<EC>", "\x1B"},
        {"<Carriage Return><lf>", "\r\n"},
        {"<SP> ", "  "},
        // A token of value 0 is the byte 0, however it is written.
        {"<NUL><null><0><000>", "\0\0\0\0"s},
        {"<300>", ","},
        {"<256>", "\0"s},
        // Negative as a 16-bit number, so no number at all.
        {"<40000>", "<40000>"},
        {"<>", "<>"},
        {"a<b", "a<b"},
        {"<1 2>", "<1 2>"},
        {"<1B>", "<1B>"},
        {"<END OF TRANSMISSION BLOCK>", "\x17"},
        // The ">" is 28 characters away: the "<" stands for itself, and reading goes on after it.
        {"<" + std::string(25, 'A') + "<LF>", "<" + std::string(25, 'A') + "\n"},
    };
    for (const auto& [text, bytes] : kCases) {
        EXPECT_EQ(StringToBytes(text), bytes) << text;
    }
}

TEST(ControlSequenceText, AnOverlongTextGivesItsFirstBytes) {
    EXPECT_EQ(StringToBytes(std::string(300, 'A')), std::string(kMostSequenceBytes, 'A'));
    EXPECT_EQ(StringToBytes(std::string(255, 'A') + "<ESC><ESC>"), std::string(255, 'A') + "\x1B");
}

TEST(ControlSequenceText, ShowsControlsSpacesAndHighBytesAsTokens) {
    const struct {
        std::string bytes;
        std::string text;
    } kCases[] = {
        {"\x1B"
         "E\0 \x7F\xC8"s,
         "<ESC>E<NUL><SP><DEL><200>"},
        {"\x1B&l1O", "<ESC>&l1O"},
        {"a>b", "a>b"},
        {"a<b", "a<b"},
        // Each "<" that would begin a token is shown as a number.
        {"<27>", "<60>27>"},
        {"<NUL>", "<60>NUL>"},
        {"<<ESC>", "<<60>ESC>"},
        {"<\x1B>", "<<ESC>>"},
        {"\xFF\x80\x09", "<255><128><TAB>"},
    };
    for (const auto& [bytes, text] : kCases) {
        EXPECT_EQ(ConvertASCIIToEscSeqString(bytes), text) << text;
    }
}

TEST(ControlSequenceText, WhateverIsShownReadsBackAsTheSameBytes) {
    std::string every;
    for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
    const std::string samples[] = {
        every,
        "<27>",
        "<<<>>>",
        "<0x1B>x",
        "<SP",
        "<ESC" + std::string(30, '>'),
        "\0<\0>"s,
        std::string(kMostSequenceBytes, '\0'),
        std::string(kMostSequenceBytes, '<'),
    };
    for (const std::string& bytes : samples) {
        const std::string text = ConvertASCIIToEscSeqString(bytes);
        EXPECT_LE(text.size(), 5 * bytes.size());
        EXPECT_EQ(StringToBytes(text), bytes) << text;
    }
    EXPECT_LE(ConvertASCIIToEscSeqString(std::string(kMostSequenceBytes, '\0')).size(),
              kMostSequenceText);
}

TEST(ControlSequenceText, ANumberIsDigitsOrHexadecimalAfterAnX) {
    const struct {
        const char* token;
        bool isNumber;
        int value;
    } kCases[] = {
        {"27", true, 27},   {"033", true, 27},      {"0x1B", true, 27},  {"X1b", true, 27},
        {"0", true, 0},     {"089", true, 0},       {"1x", true, 1},     {"x", true, -1},
        {"1B", false, -1},  {"", false, -1},        {"-1", false, -1},   {"1 2", false, -1},
        {"esc", false, 27}, {"Delete", false, 127}, {"ESC ", false, -1},
    };
    for (const auto& [token, isNumber, value] : kCases) {
        EXPECT_EQ(Myisdigit(token), isNumber) << token;
        EXPECT_EQ(TranslateStuff(token), value) << token;
    }
}

}  // namespace
