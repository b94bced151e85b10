/*
 * Shows the stored login hours as a week grid in local time and writes them back in universal
 * time. The constructor shifts the stored bits by the current time difference into a local map,
 * which the grid then edits in place. On closing, the same difference with its sign turned shifts
 * the map back, so both conversions have to use the one value taken at the start.
 */
#include "pagectl/time_grid/login_time_page.h"

#include <algorithm>

#include "platform/system/time.h"
#include "resources/pagectl/time_grid.h"
#include "schema/lists/typed_lists.h"

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kHoursPerWeek = TimeCell::kDays * kHoursPerDay;
constexpr int kSecondsPerHour = 3600;

/// Toward zero, to less than a day either way.
int WithinADay(int hours) {
    // The remainder keeps its sign: 25 becomes 1 and -25 becomes -1.
    return hours % kHoursPerWeek % kHoursPerDay;
}

// Bits count from the lowest of each byte, so index 17 is bit 1 of byte 2. NTimeRstr::GetMode
// reads the same bytes and must keep to this order.
bool GetBit(const NTimeRstrDialog::TimeMap& map, int index) {
    return (map[index / 8] >> (index % 8) & 1) != 0;
}

void SetBit(std::span<std::uint8_t> map, int index, bool on) {
    const auto mask = static_cast<std::uint8_t>(1 << (index % 8));
    map[index / 8] = on ? map[index / 8] | mask : map[index / 8] & ~mask;
}

/// As stored, in universal time; one of another length is taken as far as it goes.
NTimeRstrDialog::TimeMap StoredMap(const OctetList& list) {
    NTimeRstrDialog::TimeMap map;
    // Octets that the list lacks count as allowed: no value allows the whole week, and 10 octets
    // settle only the first 80 half hours.
    map.fill(0xFF);
    if (list.IsEmpty()) return map;
    const std::string& bytes = list.Get().bytes;
    std::copy_n(bytes.begin(), std::min(bytes.size(), map.size()), map.begin());
    return map;
}

}  // namespace

int NTimeRstr::GetMode(TimeCell cell) const {
    // The answer is the masked bit and not 1, such as 2 for index 17, so test it against zero.
    return map[cell.Index() / 8] & 1 << (cell.Index() % 8);
}

void NTimeRstr::UpdateBitmap(TimeCell cell, int value) {
    SetBit(map, cell.Index(), value != 0);
}

NTimeRstrDialog::NTimeRstrDialog(TWindowsObject* window, OctetList& list)
    : NTimeGridDialog(window, time_grid::kLoginTimeTemplate),
      list(list),
      diffTime(GetDiffTime()),
      localMap(ConvertTimeZones(StoredMap(list), diffTime)),
      grid(this, localMap) {}

void NTimeRstrDialog::SetupWindow() {
    NTimeGridDialog::SetupWindow();
    if (!list.CanModify()) DisableGrid();
}

bool NTimeRstrDialog::CanClose() {
    const TimeMap stored = ConvertTimeZones(localMap, -diffTime);
    list.Set(Octet_String_T{std::string(stored.begin(), stored.end())});
    return true;
}

int NTimeRstrDialog::GetDiffTime() {
    const int seconds = -UtcOffset(CurrentTime());
    const int hours = seconds / kSecondsPerHour + (seconds % kSecondsPerHour >= 1800 ? 1 : 0);
    return WithinADay(hours);
}

NTimeRstrDialog::TimeMap NTimeRstrDialog::ConvertTimeZones(const TimeMap& map, int hours) {
    const int shift = WithinADay(hours) * 2;
    TimeMap shifted{};
    for (int index = 0; index < TimeCell::kPerWeek; ++index) {
        // With 5 hours, local index 0 reads index 10. With -1 hour it would read -2, which the
        // second remainder turns into 334, Saturday at 23:00.
        const int from =
            ((index + shift) % TimeCell::kPerWeek + TimeCell::kPerWeek) % TimeCell::kPerWeek;
        SetBit(shifted, index, GetBit(map, from));
    }
    return shifted;
}
