/*
 * Reads a charge-rate property from a server's bindery, turns its entries into sorted rates with a
 * weekly grid of half hours, and writes an edited table back. ExtractCharges goes from entries to
 * table and Compress from table to entries. Both treat a service, whose rate lasts until the next
 * entry, apart from disk storage, which is charged at single moments. The object keeps the stored
 * entries in asRead, the table that callers edit in table, and the last known state of the server
 * in charged; SaveChargeRates compares these to decide whether to write, remove or do nothing.
 */
#include "schema/models/accounting_charge_rate.h"

#include <algorithm>
#include <cstring>
#include <ranges>

#include "client/qxcalls/bindery.h"
#include "client/qxcalls/server_info.h"
#include "framework/messages.h"
#include "resources/schema/accounting_strings.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/messages.h"

using accounting::kDaysPerWeek;
using accounting::kHalfHoursPerDay;

namespace {

constexpr int kLocation = 500;
constexpr std::uint8_t kEveryDay = 0x7F;
// Zero over one, because a divisor of 0 would mark the pair as unused.
constexpr ChargeRateTable::Rate kFree{0, 1};

// Swapping twice gives the first value back, so this serves both reading and writing. It works on
// a copy; the day mask and half hour are single bytes and stay as they are.
CHARGE_RATE_STRUCT Swapped(CHARGE_RATE_STRUCT value) {
    value.nextChargeTime = QXLongSwap(value.nextChargeTime);
    value.lastChargeTime = QXLongSwap(value.lastChargeTime);
    for (ChargeEntry& entry : value.entries) {
        entry.multiplier = QXWordSwap(entry.multiplier);
        entry.divisor = QXWordSwap(entry.divisor);
    }
    return value;
}

CHARGE_RATE_STRUCT FromSegment(const PropertySegment& segment) {
    CHARGE_RATE_STRUCT value;
    std::memcpy(&value, segment.data(), sizeof value);
    return Swapped(value);
}

PropertySegment ToSegment(const CHARGE_RATE_STRUCT& value) {
    const CHARGE_RATE_STRUCT stored = Swapped(value);
    PropertySegment segment;
    std::memcpy(segment.data(), &stored, sizeof stored);
    return segment;
}

/// The entries up to the first without a day.
template <typename Visit>
void ForEachEntry(const CHARGE_RATE_STRUCT& value, Visit visit) {
    for (const ChargeEntry& entry : value.entries) {
        if (entry.dayMask == 0) return;
        visit(entry);
    }
}

bool HasDay(std::uint8_t mask, int day) {
    return mask & (1u << day);
}

/// a < b as fractions; -1, 0 or 1.
int Compare(ChargeRateTable::Rate a, ChargeRateTable::Rate b) {
    // Cross products compare without rounding: 1/3 and 2/6 give 6 and 6, so they are equal. The
    // widening comes before the multiplication, since two large 16-bit values would overflow an
    // int. Both divisors must be non-zero, or 0/0 would equal everything.
    const std::uint64_t left = std::uint64_t(a.multiplier) * b.divisor;
    const std::uint64_t right = std::uint64_t(b.multiplier) * a.divisor;
    return left < right ? -1 : left > right ? 1 : 0;
}

/// What the half hour costs; nothing when it has no rate.
ChargeRateTable::Rate ChargeAt(const ChargeRateTable& table, std::uint8_t cell) {
    // kNoCharge is 255, beyond the 20 rates, so the bounds test catches it before the array is
    // read.
    return cell < table.rates.size() && table.rates[cell].IsUsed() ? table.rates[cell] : kFree;
}

/// Whether every half hour costs the same in both, however their rates are numbered.
bool SameCharges(const ChargeRateTable& a, const ChargeRateTable& b) {
    for (int day = 0; day < kDaysPerWeek; ++day) {
        for (int halfHour = 0; halfHour < kHalfHoursPerDay; ++halfHour) {
            // Prices are compared, not indexes: 1/2 may be rate 0 in one table and rate 1 in the
            // other.
            const ChargeRateTable::Rate left = ChargeAt(a, a.grid[day][halfHour]);
            const ChargeRateTable::Rate right = ChargeAt(b, b.grid[day][halfHour]);
            if (Compare(left, right) != 0) return false;
        }
    }
    return true;
}

void TellTooMany() {
    ShowMessage(str::kTooManyChargeRates, MB_ICONSTOP, str::kConsoleName);
}

void TellInvalid() {
    ShowMessage(str::kInvalidChargeRate, MB_ICONSTOP, str::kConsoleName);
}

}  // namespace

// The table.

std::size_t ChargeRateTable::UsedCount() const {
    // Relies on the used rates filling the front without gaps, which Insert and Delete preserve.
    return std::ranges::find_if(rates, [](const Rate& rate) { return !rate.IsUsed(); }) -
           rates.begin();
}

std::optional<std::uint8_t> ChargeRateTable::Insert(Rate rate, bool& added) {
    added = false;
    const std::size_t used = UsedCount();
    std::size_t at = 0;
    while (at < used && Compare(rates[at], rate) < 0) ++at;
    // An equal rate is reused in the form it already has: 2/4 answers the index of 1/2.
    if (at < used && Compare(rates[at], rate) == 0) return std::uint8_t(at);
    // Tested after the search, so a full table still finds a rate it holds, and before any change,
    // so a refusal leaves the table intact.
    if (used == kMaxRates) return std::nullopt;

    // Cells follow their rate as it moves up. With 1/4 and 1/2 in the table, 1/3 goes in at 1 and
    // cells that said 1 now say 2, still meaning 1/2. kNoCharge is skipped because 255 would wrap
    // to 0.
    for (auto& day : grid) {
        for (std::uint8_t& cell : day) {
            if (cell != kNoCharge && cell >= at) ++cell;
        }
    }
    std::shift_right(rates.begin() + at, rates.end(), 1);
    rates[at] = rate;
    added = true;
    return std::uint8_t(at);
}

// Rates above the deleted one move down and their cells with them. With 1/4, 1/3 and 1/2,
// Delete(1) turns cells of 2 into 1, while cells that already said 1 now mean 1/2. Change those
// beforehand if they should not take that price.
void ChargeRateTable::Delete(std::size_t index) {
    if (index >= kMaxRates) return;
    std::shift_left(rates.begin() + index, rates.end(), 1);
    rates.back() = {};
    for (auto& day : grid) {
        for (std::uint8_t& cell : day) {
            if (cell != kNoCharge && cell > index) --cell;
        }
    }
}

void ChargeRateTable::RemoveUnused() {
    for (std::size_t index = 0; index < UsedCount();) {
        const bool isUsed = std::ranges::any_of(
            grid, [&](const auto& day) { return std::ranges::count(day, index) > 0; });
        if (isUsed) {
            ++index;
        } else {
            // The index stays, since the next rate has moved into its place. No cell names the
            // deleted rate, so no price changes.
            Delete(index);
        }
    }
}

// The property.

NMChargeRate::NMChargeRate(ConnectionHandle connection, std::string serverName,
                           std::string propertyName, bool serviceCharge)
    : connection(connection),
      serverName(std::move(serverName)),
      propertyName(std::move(propertyName)),
      serviceCharge(serviceCharge) {
    ReadChargeRates();
}

bool NMChargeRate::ReadChargeRates() {
    PropertySegment segment{};
    const ServerResult result = QXReadPropertyValue(
        connection, serverName, BinderyType::kFileServer, propertyName, 1, segment);
    asRead = {};
    exists = result == kSuccess;
    if (exists) {
        asRead = FromSegment(segment);
    } else if (result == kErrNoSuchProperty) {
        // A service without its property costs nothing all week: one entry for all seven days from
        // half hour 0 at 0/1. Disk storage gets no entry, so its grid stays at kNoCharge.
        if (serviceCharge) asRead.entries[0] = {kEveryDay, 0, kFree.multiplier, kFree.divisor};
    } else {
        // A failed read still leaves a table to work with, and charged equal to it, so a save
        // without edits writes nothing. As exists is now false, ChangedElsewhere refuses a later
        // save if it finds the property after all.
        ExtractCharges();
        charged = table;
        ERRORMSG(kLocation, str::kCannotReadValue, result);
        return false;
    }
    ExtractCharges();
    charged = table;
    return true;
}

void NMChargeRate::ExtractCharges() {
    table = {};
    for (auto& day : table.grid) day.fill(serviceCharge ? 0 : ChargeRateTable::kNoCharge);
    std::array<int, kDaysPerWeek> firstStart;
    firstStart.fill(-1);

    ForEachEntry(asRead, [&](const ChargeEntry& entry) {
        const int start = entry.halfHour;
        // A half hour of 48 or more would run past the end of a day's cells.
        if (start >= kHalfHoursPerDay) return;
        Rate rate{entry.multiplier, entry.divisor};
        if (!rate.IsUsed()) rate = kFree;
        bool added = false;
        // This cannot run out of room: the table starts empty and there are at most 20 entries for
        // its 20 rates. Insert also renumbers the cells filled by earlier entries.
        const std::optional<std::uint8_t> index = table.Insert(rate, added);
        if (!index) return;

        for (int day = 0; day < kDaysPerWeek; ++day) {
            if (!HasDay(entry.dayMask, day)) continue;
            auto& cells = table.grid[day];
            if (!serviceCharge) {
                cells[start] = *index;
                continue;
            }
            // The day's first entry marks where the stretch after midnight ends. With rate A from
            // half hour 16 and B from 36, A first fills the whole day; B then takes 36 to 47 and 0
            // to 15, so only 16 to 35 stay at A.
            if (firstStart[day] < 0) firstStart[day] = start;
            // An entry that comes after a later one in the list fills just the gap before it: 36
            // followed by 16 sets 16 to 35.
            if (start < firstStart[day]) {
                std::fill(cells.begin() + start, cells.begin() + firstStart[day], *index);
            } else {
                // The last period of a day runs on past midnight into the start of that day.
                std::fill(cells.begin() + start, cells.end(), *index);
                std::fill(cells.begin(), cells.begin() + firstStart[day], *index);
            }
        }
    });
    if (!serviceCharge) {
        bool added = false;
        // Offers the free rate for choosing; it sorts to index 0, as no rate is lower.
        table.Insert(kFree, added);
    }
}

NMChargeRate::Rate NMChargeRate::GetChargeRate(std::size_t index) const {
    return index < table.rates.size() ? table.rates[index] : Rate{};
}

std::uint8_t NMChargeRate::GetChargeEntry(int day, int halfHour) const {
    return table.grid.at(day).at(halfHour);
}

void NMChargeRate::SetChargeEntry(int day, int halfHour, std::uint8_t index) {
    // A day or half hour out of range throws. The index is not checked; one that names no used
    // rate counts as free when charges are compared or saved.
    table.grid.at(day).at(halfHour) = index;
}

std::uint8_t NMChargeRate::AddNewChargeRate(unsigned multiplier, unsigned divisor, bool* added) {
    if (added) *added = false;
    // The limits are tested before the values are narrowed to 16 bits, where 65536 would become 0.
    if (divisor == 0 || divisor > UINT16_MAX || multiplier > UINT16_MAX) {
        TellInvalid();
        return kInvalidRate;
    }
    bool isNew = false;
    const std::optional<std::uint8_t> index =
        table.Insert({std::uint16_t(multiplier), std::uint16_t(divisor)}, isNew);
    if (!index) {
        TellTooMany();
        return 0;
    }
    if (added) *added = isNew;
    return *index;
}

std::uint8_t NMChargeRate::InputNewChargeRate(unsigned multiplier, unsigned divisor, bool* added) {
    if (added) *added = false;
    // A divisor of 0 is what marks an unused pair.
    if (divisor == 0 || (multiplier == 0 && !serviceCharge)) {
        TellInvalid();
        return kInvalidRate;
    }
    if (multiplier == 0) {
        // Zero over anything is brought to 0/1 here, as ReduceFraction does nothing when the
        // multiplier is 0.
        divisor = 1;
    } else {
        // Reducing comes before the 16-bit limits are tested, so 100000/200000 is accepted as 1/2.
        accounting::ReduceFraction(multiplier, divisor);
    }
    return AddNewChargeRate(multiplier, divisor, added);
}

void NMChargeRate::DeleteChargeRate(std::size_t index) {
    table.Delete(index);
}

void NMChargeRate::RemoveUnusedChargeRates() {
    table.RemoveUnused();
}

bool NMChargeRate::SaveChargeRates() {
    // A property that another program wrote in entries of its own is left as it stands.
    if (SameCharges(table, charged)) return true;
    // A copy, so that the table being edited keeps its free rate and its numbering.
    ChargeRateTable saved = table;
    if (!serviceCharge && saved.rates[0].IsUsed() && saved.rates[0].multiplier == 0) {
        // The no-charge rate is only there to be chosen: its half hours have no charge.
        for (auto& day : saved.grid) std::ranges::replace(day, 0, ChargeRateTable::kNoCharge);
        // No cell names index 0 any more, so Delete only moves the others down.
        saved.Delete(0);
    }
    const std::optional<CHARGE_RATE_STRUCT> value = Compress(saved);
    if (!value) return false;
    const bool stored = exists && value->entries == asRead.entries;
    // A service that is free all week compresses to a single entry at 0/1. Its property is then
    // removed, and reading a missing one gives the same free week.
    const bool charges = std::ranges::any_of(
        value->entries, [](const ChargeEntry& entry) { return entry.multiplier != 0; });
    if (stored) {
        charged = table;
        return true;
    }
    // Comes after the cases that leave the server alone, so the extra read is made only when a
    // write or removal is next.
    if (ChangedElsewhere()) {
        ShowWarning({str::kChangedElsewhere, serverName});
        return false;
    }
    // charged moves on only after success; a failed save still counts as a difference and can be
    // tried again.
    if (!(charges ? Write(*value) : Remove())) return false;
    charged = table;
    return true;
}

bool NMChargeRate::ChangedElsewhere() const {
    PropertySegment segment{};
    const ServerResult result = QXReadPropertyValue(
        connection, serverName, BinderyType::kFileServer, propertyName, 1, segment);
    if (result == kErrNoSuchProperty) return exists;
    // A property that cannot be read is told by the write that follows.
    if (result != kSuccess) return false;
    // The charge times are left out, so a property whose lastChargeTime alone has moved does not
    // count as changed.
    return !exists || FromSegment(segment).entries != asRead.entries;
}

std::optional<CHARGE_RATE_STRUCT> NMChargeRate::Compress(const ChargeRateTable& saved) const {
    CHARGE_RATE_STRUCT value;
    std::size_t count = 0;
    // A service's entry starts where a day's rate changes; disk storage has one where it charges.
    // Later days that have the same then join it.
    std::array<int, kDaysPerWeek> previous;
    // -1 equals no cell and no half hour, so every day of a service gets an entry at half hour 0.
    previous.fill(-1);
    // For a service, previous holds the cell last written for the day. For disk storage it holds
    // the half hour last written, which keeps a day that has joined an earlier day's entry from
    // getting a second one.
    const auto starts = [&](int day, int halfHour) {
        const std::uint8_t cell = saved.grid[day][halfHour];
        if (serviceCharge) return cell != previous[day];
        return cell != ChargeRateTable::kNoCharge && ChargeAt(saved, cell).multiplier != 0 &&
               previous[day] != halfHour;
    };
    const auto take = [&](int day, int halfHour) {
        previous[day] = serviceCharge ? saved.grid[day][halfHour] : halfHour;
    };

    // Half hours run outermost so that entries come out in rising time, the order
    // NextDiskChargeTime needs. If Monday to Friday use rate 1 from half hour 16 to 35 and all
    // else uses rate 0, three entries result: 0 with mask 0x7F, 16 with 0x3E and 36 with 0x3E.
    for (int halfHour = 0; halfHour < kHalfHoursPerDay; ++halfHour) {
        for (int day = 0; day < kDaysPerWeek; ++day) {
            if (!starts(day, halfHour)) continue;
            // A 21st entry has no place in the property. SaveChargeRates then stops before
            // anything is sent.
            if (count == CHARGE_RATE_STRUCT::kMaxEntries) {
                TellTooMany();
                return std::nullopt;
            }
            const std::uint8_t cell = saved.grid[day][halfHour];
            const Rate rate = ChargeAt(saved, cell);
            ChargeEntry& entry = value.entries[count++];
            entry = {std::uint8_t(1u << day), std::uint8_t(halfHour), rate.multiplier,
                     rate.divisor};
            take(day, halfHour);
            for (int later = day + 1; later < kDaysPerWeek; ++later) {
                if (saved.grid[later][halfHour] != cell || !starts(later, halfHour)) continue;
                entry.dayMask |= std::uint8_t(1u << later);
                take(later, halfHour);
            }
        }
    }
    return value;
}

bool NMChargeRate::Remove() {
    if (!exists) return true;
    const ServerResult result =
        QXDeleteProperty(connection, serverName, BinderyType::kFileServer, propertyName);
    if (result != kSuccess) {
        ERRORMSG(kLocation, str::kCannotRemoveAccounting, result);
        return false;
    }
    // Both follow the server, so the next save creates the property again and ChangedElsewhere
    // expects it to be missing.
    exists = false;
    asRead = {};
    return true;
}

bool NMChargeRate::Write(CHARGE_RATE_STRUCT value) {
    std::uint32_t now = 0;
    // The clock is asked before anything is created, so a failure here leaves the server
    // unchanged.
    if (!serviceCharge) {
        std::tm local{};
        if (const ServerResult result = QXGetFileServerDateAndTime(connection, local)) {
            ERRORMSG(kLocation, str::kCannotWriteValue, result);
            return false;
        }
        now = accounting::CalcMinutes(local);
    }
    if (!exists) {
        const ServerResult result =
            QXCreateProperty(connection, serverName, BinderyType::kFileServer, propertyName,
                             PropertyKind::kItem, kSecuritySupervisorWrites);
        if (result != kSuccess) {
            ERRORMSG(kLocation, str::kCannotCreateAccounting, result);
            return false;
        }
        // So that the next attempt does not try to create it again.
        exists = true;
        asRead = {};
        asRead.lastChargeTime = now;
    }
    if (!serviceCharge) {
        // Compress leaves both times at 0. The last charge is carried over from the property,
        // while the next one depends on the new entries.
        value.lastChargeTime = asRead.lastChargeTime;
        value.nextChargeTime = accounting::NextDiskChargeTime(value, now);
    }
    const ServerResult result = QXWritePropertyValue(
        connection, serverName, BinderyType::kFileServer, propertyName, 1, ToSegment(value));
    if (result != kSuccess) {
        ERRORMSG(kLocation, str::kCannotWriteValue, result);
        return false;
    }
    // Still in host order, because ToSegment swaps a copy.
    asRead = value;
    return true;
}

// Arithmetic.

void accounting::ReduceFraction(unsigned& multiplier, unsigned& divisor) {
    // The bound shrinks with the multiplier: 48/64 is halved four times to 3/4, and the loop ends
    // after 3. A shared prime above 255 stays, as in 257/514.
    for (unsigned prime = 2; prime < 256 && prime <= multiplier; ++prime) {
        const bool isPrime = std::ranges::none_of(
            std::views::iota(2u, prime), [&](unsigned factor) { return prime % factor == 0; });
        if (!isPrime) continue;
        while (multiplier % prime == 0 && divisor % prime == 0) {
            multiplier /= prime;
            divisor /= prime;
        }
    }
}

std::uint32_t accounting::NextDiskChargeTime(const CHARGE_RATE_STRUCT& value, std::uint32_t now) {
    const int today = WeekdayOf(now);
    const std::uint32_t midnight = now - now % kMinutesPerDay;
    const auto firstOn = [&](int day, int after) -> std::optional<int> {
        std::optional<int> found;
        ForEachEntry(value, [&](const ChargeEntry& entry) {
            // Strictly later, so a charge due in the current half hour is not chosen again. The
            // first match is the earliest only while entries are in rising time.
            if (!found && HasDay(entry.dayMask, day) && entry.halfHour > after) {
                found = entry.halfHour;
            }
        });
        return found;
    };

    // At minute 2040, a Tuesday at 10:00, midnight is 1440 and the half hour is 20. An entry for
    // Tuesday at 24 gives 1440 + 720 = 2160.
    if (const std::optional<int> halfHour = firstOn(today, HalfHourOf(now))) {
        return midnight + *halfHour * 30;
    }
    // Seven days ahead is today's weekday again: if Tuesday at 16 is the only entry, minute 2040
    // leads to 1440 + 10080 + 480 = 12000. Passing -1 lets half hour 0 count.
    for (int ahead = 1; ahead <= kDaysPerWeek; ++ahead) {
        if (const std::optional<int> halfHour = firstOn((today + ahead) % kDaysPerWeek, -1)) {
            return midnight + ahead * kMinutesPerDay + *halfHour * 30;
        }
    }
    // Reached when no entry names a day.
    return 0;
}
