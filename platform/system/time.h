#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

#include "platform/system/export.h"

/// A local date and time as file systems store it, to two seconds. All zero means none.
struct PackedDateTime {
    std::uint16_t date = 0;  ///< (year - 1980) << 9 | month << 5 | day
    std::uint16_t time = 0;  ///< hour << 11 | minute << 5 | second / 2

    auto operator<=>(const PackedDateTime&) const = default;
};

/// Years that the packed form cannot hold are taken as the nearest that it can.
QX_API PackedDateTime PackDateTime(const std::tm& local);
QX_API std::tm UnpackDateTime(PackedDateTime packed);

/// Seconds since 1970 in universal time.
QX_API std::time_t CurrentTime();
QX_API std::tm ToLocalTime(std::time_t moment);
QX_API std::time_t FromLocalTime(std::tm local);
/// Local time minus universal time at that moment, in seconds.
QX_API int UtcOffset(std::time_t moment);
QX_API int DaysInMonth(int year, int month);

/// Milliseconds on a clock that only runs forward.
QX_API std::uint64_t GetTickCount();
