#pragma once

// The clock of a server's accounting: minutes counted from 1984-12-31 00:00, so that 1985-01-01
// 00:00 is minute 1440.

#include <cstdint>
#include <ctime>

#include "platform/system/export.h"

namespace accounting {

inline constexpr std::uint32_t kMinutesPerDay = 24 * 60;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kHalfHoursPerDay = 48;

QX_API int DaysInYear(int year);
/// The month counts from 1.
QX_API int DaysInMonth(int month, int year);

/// Of a server's local time.
QX_API std::uint32_t CalcMinutes(const std::tm& local);
/// 0 is Sunday.
constexpr int WeekdayOf(std::uint32_t minutes) {
    return static_cast<int>((minutes / kMinutesPerDay + 1) % kDaysPerWeek);
}
constexpr int HalfHourOf(std::uint32_t minutes) {
    return static_cast<int>(minutes % kMinutesPerDay / 30);
}

}  // namespace accounting
