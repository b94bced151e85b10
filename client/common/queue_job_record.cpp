/*
 * Converts between time_t and a queue job's six-byte local time, whose year keeps only two digits.
 */
#include "client/common/queue_job_record.h"

namespace {

constexpr int kCenturyPivot = 80;

}  // namespace

QueueJobTime ToQueueJobTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    // tm_year counts from 1900, so 2024 gives 124 and is stored as 24.
    const int year = local.tm_year % 100;
    return {static_cast<std::uint8_t>(year),          static_cast<std::uint8_t>(local.tm_mon + 1),
            static_cast<std::uint8_t>(local.tm_mday), static_cast<std::uint8_t>(local.tm_hour),
            static_cast<std::uint8_t>(local.tm_min),  static_cast<std::uint8_t>(local.tm_sec)};
}

std::optional<std::time_t> FromQueueJobTime(const QueueJobTime& time) {
    if (time == kNoTargetTime) return std::nullopt;
    const auto [year, month, day, hour, minute, second] = time;
    if (year > 99 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    // Back to years since 1900: 24 becomes 124 for 2024, while 85 stays as it is for 1985.
    local.tm_year = year < kCenturyPivot ? 100 + year : year;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out whether daylight saving applies; 0 would put summer
    // times an hour off.
    local.tm_isdst = -1;
    return std::mktime(&local);
}
