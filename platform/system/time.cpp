#include "platform/system/time.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

namespace {

constexpr int kFirstPackedYear = 80;  // As std::tm counts, from 1900.
constexpr int kPackedYears = 128;

/// How long the zone's settings, once read, are taken as they stand.
constexpr std::chrono::seconds kZoneKept{1};

/// Reads the zone's settings again when TZ has changed, or when they were last read a while ago:
/// the zone's file, which they may come from, can change beneath a running program. Reading them
/// looks at that file each time, which a copy of many files would otherwise do for each.
void FollowTimeZone() {
    static std::mutex mutex;
    static std::optional<std::string> zone;
    static std::optional<std::chrono::steady_clock::time_point> readAt;

    const char* variable = std::getenv("TZ");
    const auto now = std::chrono::steady_clock::now();
    const std::scoped_lock lock(mutex);
    const bool sameZone = variable ? zone == variable : !zone;
    if (readAt && sameZone && now - *readAt < kZoneKept) return;
    tzset();
    zone = variable ? std::optional<std::string>(variable) : std::nullopt;
    readAt = now;
}

}  // namespace

PackedDateTime PackDateTime(const std::tm& local) {
    const int year = std::clamp(local.tm_year - kFirstPackedYear, 0, kPackedYears - 1);
    return {static_cast<std::uint16_t>(year << 9 | (local.tm_mon + 1) << 5 | local.tm_mday),
            static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2)};
}

std::tm UnpackDateTime(PackedDateTime packed) {
    return {.tm_sec = (packed.time & 0x1F) * 2,
            .tm_min = packed.time >> 5 & 0x3F,
            .tm_hour = packed.time >> 11,
            .tm_mday = packed.date & 0x1F,
            .tm_mon = (packed.date >> 5 & 0x0F) - 1,
            .tm_year = (packed.date >> 9) + kFirstPackedYear,
            .tm_isdst = -1};
}

std::time_t CurrentTime() {
    return std::time(nullptr);
}

std::tm ToLocalTime(std::time_t moment) {
    FollowTimeZone();
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

std::time_t FromLocalTime(std::tm local) {
    local.tm_isdst = -1;
    return std::mktime(&local);
}

int UtcOffset(std::time_t moment) {
    return static_cast<int>(ToLocalTime(moment).tm_gmtoff);
}

int DaysInMonth(int year, int month) {
    const auto last = std::chrono::year(year) / month / std::chrono::last;
    return last.ok() ? static_cast<int>(unsigned{last.day()}) : 0;
}

std::uint64_t GetTickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
