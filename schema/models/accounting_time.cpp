/*
 * Converts a server's local calendar time into the minute count by which disk charges are
 * scheduled.
 */
#include "schema/models/accounting_time.h"

namespace accounting {
namespace {

constexpr int kFirstYear = 1985;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int DaysInYear(int year) {
    return IsLeapYear(year) ? 366 : 365;
}

int DaysInMonth(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[(month - 1) % 12];
}

std::uint32_t CalcMinutes(const std::tm& local) {
    const int year = local.tm_year + 1900;
    // The day of the month counts from 1, which makes 1985-01-01 day 1. For 1985-03-01 the sum is
    // 1 + 31 + 28 = 60 days, or minute 86400.
    std::uint32_t days = local.tm_mday;
    for (int earlier = kFirstYear; earlier < year; ++earlier) days += DaysInYear(earlier);
    for (int month = 1; month <= local.tm_mon; ++month) days += DaysInMonth(month, year);
    return (days * 24 + local.tm_hour) * 60 + local.tm_min;
}

}  // namespace accounting
