#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// Seeded changes to valid samples. $TESSARK_SEED replays one seed; the seed and the input belong
/// in every failure's message, as Trace gives them.
class Mutations {
public:
    explicit Mutations(std::uint32_t fallbackSeed) : seed(SeedOr(fallbackSeed)), random(seed) {}

    std::uint32_t Seed() const { return seed; }
    std::string Trace(std::string_view input) const {
        std::string printable;
        for (const unsigned char byte : input) {
            printable += byte >= 0x20 && byte < 0x7F ? std::string(1, static_cast<char>(byte))
                                                     : "\\x" + Hex(byte);
        }
        return "TESSARK_SEED=" + std::to_string(seed) + " input \"" + printable + "\"";
    }

    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    bool OneIn(int count) { return Below(count) == 0; }
    const std::string& Pick(const std::vector<std::string>& choices) {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
    }

    /// One to four changes: a byte put in, taken out or replaced, a piece doubled or cut off.
    /// The bytes put in are mostly those that mean something to parsers of text.
    std::string Mutate(std::string text) {
        for (int changes = 1 + Below(4); changes > 0; --changes) Change(text);
        return text;
    }

private:
    static std::uint32_t SeedOr(std::uint32_t fallback) {
        const char* given = std::getenv("TESSARK_SEED");
        return given ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10)) : fallback;
    }
    static std::string Hex(unsigned char byte) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        return {kDigits[byte >> 4], kDigits[byte & 0xF]};
    }

    std::size_t At(const std::string& text) {
        return static_cast<std::size_t>(Below(static_cast<int>(text.size()) + 1));
    }
    char AnyByte() {
        constexpr std::string_view kMeaningful = ".\\=+$\r\n[]\";:/ *?\t-0129AaFf";
        if (OneIn(3)) return static_cast<char>(Below(256));
        return kMeaningful[static_cast<std::size_t>(Below(static_cast<int>(kMeaningful.size())))];
    }

    void Change(std::string& text) {
        const std::size_t at = At(text);
        switch (Below(6)) {
        case 0: text.insert(at, 1, AnyByte()); break;
        case 1: text.erase(at, 1 + static_cast<std::size_t>(Below(3))); break;
        case 2:
            if (at < text.size()) text[at] = AnyByte();
            break;
        case 3: text.insert(at, text.substr(At(text), static_cast<std::size_t>(Below(8)))); break;
        case 4: text.resize(at); break;
        default: text.insert(at, "\xC3\xA9\xF0\x9F\x98\x80\xE2\x82"); break;
        }
    }

    std::uint32_t seed;
    std::mt19937 random;
};
