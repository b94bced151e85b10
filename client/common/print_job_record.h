#pragma once

// A print job configuration: the options that the print services give a job by default. The record
// is exchanged and stored with these exact bytes.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Its flags.
inline constexpr std::uint32_t kJobTextFile = 0x0001;  ///< Tabs are expanded; clear: a byte stream.
inline constexpr std::uint32_t kJobNoFormFeed = 0x0002;
inline constexpr std::uint32_t kJobNotify = 0x0004;
inline constexpr std::uint32_t kJobPrintBanner = 0x0008;
inline constexpr std::uint32_t kJobAutoEndCapture = 0x0010;
inline constexpr std::uint32_t kJobTimeout = 0x0020;
/// Set whenever the record is written.
inline constexpr std::uint32_t kJobSaved = 0x0040;
/// The destination is a printer; clear: a queue.
inline constexpr std::uint32_t kJobToPrinter = 0x0200;

/// The device or mode that stands for none.
inline constexpr char kNoPrintDefinition[] = "(NONE)";

/// Texts are UTF-8 and end with a zero byte, so each field holds one byte less than its width.
struct PrintJobRecord {
    std::uint32_t flags = 0;
    std::uint16_t copies = 0;
    std::uint16_t timeoutCount = 0;
    std::uint8_t tabSize = 0;
    /// 1 to 9 for LPT1 to LPT9.
    std::uint8_t localPrinter = 0;
    std::array<char, 14> formName{};
    std::array<char, 14> bannerName{};
    std::array<char, 14> bannerFileName{};
    std::array<char, 34> device{};
    std::array<char, 34> mode{};
    /// The printer's or queue's full name, after a ".".
    std::array<char, 904> destination{};
};
static_assert(sizeof(PrintJobRecord) == 1024);
static_assert(offsetof(PrintJobRecord, formName) == 10 && offsetof(PrintJobRecord, device) == 52 &&
              offsetof(PrintJobRecord, destination) == 120);
// Its numbers are little-endian, as they lie in memory here.
static_assert(std::endian::native == std::endian::little);

/// The text of a field, up to its zero byte.
template <std::size_t N>
std::string_view FieldText(const std::array<char, N>& field) {
    return {field.data(), static_cast<std::size_t>(std::ranges::find(field, '\0') - field.begin())};
}

/// False, leaving the field as it was, for a text that does not fit with its zero byte.
template <std::size_t N>
[[nodiscard]] bool SetFieldText(std::array<char, N>& field, std::string_view text) {
    if (text.size() >= N || text.find('\0') != text.npos) return false;
    field.fill('\0');
    std::ranges::copy(text, field.begin());
    return true;
}
