#pragma once

// The workstation's locale: its conventions, and dates and numbers in its form.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/system/export.h"

inline constexpr int kUtf8CodePage = 65001;

struct LocaleConventions {
    /// The country's international dialling code.
    int countryId = 1;
    int codePage = kUtf8CodePage;
    std::string thousandsSeparator;
    std::string timeSeparator;
    bool twentyFourHourClock = false;
};

/// Takes up the locale that the environment names, and the forms of dates and times that WIN.INI
/// sets. The other calls do so too, when they are the first.
QX_API void QXLSetLocale();
QX_API LocaleConventions QXLLocaleConv();

/// Negative for a code page other than UTF-8, in which all text is kept. UTF-8 needs no tables,
/// so there are none to free.
QX_API int QXInitUnicodeTables(int countryId, int codePage);

/// The number with the locale's thousands separator.
QX_API std::string QXStrNum(std::uint64_t value);
/// Formats as strftime does: "%x" is the locale's date, "%X" its time and "%c" both.
QX_API std::string QXLStrftime(std::string_view format, const std::tm& time);
