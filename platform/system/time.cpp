#include "platform/system/time.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kFirstPackedYear = 80;  // As std::tm counts, from 1900.
constexpr int kPackedYears = 128;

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
    std::tm local{};
    tzset();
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
