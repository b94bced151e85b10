#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/common/connection_handle.h"
#include "platform/system/export.h"
#include "schema/models/accounting_time.h"

/// One charge of a bindery charge-rate property, as stored: high byte first.
struct ChargeEntry {
    /// Bit d is weekday d, 0 Sunday; 0 ends the list.
    std::uint8_t dayMask = 0;
    /// For a service, from when the rate applies; for disk storage, when a charge is made.
    std::uint8_t halfHour = 0;
    std::uint16_t multiplier = 0;
    std::uint16_t divisor = 0;

    bool operator==(const ChargeEntry&) const = default;
};
static_assert(sizeof(ChargeEntry) == 6);

/// The first segment of a charge-rate property.
struct CHARGE_RATE_STRUCT {
    static constexpr std::size_t kMaxEntries = 20;

    /// Only disk storage has these; in minutes (accounting_time.h).
    std::uint32_t nextChargeTime = 0;
    std::uint32_t lastChargeTime = 0;
    std::array<ChargeEntry, kMaxEntries> entries{};
};
static_assert(sizeof(CHARGE_RATE_STRUCT) == 128);

/// The distinct rates of one property, sorted by value, and which applies when.
struct ChargeRateTable {
    static constexpr std::size_t kMaxRates = 20;
    static constexpr std::uint8_t kNoCharge = 255;

    struct Rate {
        std::uint16_t multiplier = 0;
        /// 0 marks a pair that is not used.
        std::uint16_t divisor = 0;

        bool IsUsed() const { return divisor != 0; }
        double Value() const { return divisor ? double(multiplier) / divisor : 0; }
        bool operator==(const Rate&) const = default;
    };
    /// A rate's index for each weekday and half hour, or kNoCharge.
    using Grid = std::array<std::array<std::uint8_t, accounting::kHalfHoursPerDay>,
                            accounting::kDaysPerWeek>;

    std::array<Rate, kMaxRates> rates{};
    Grid grid{};

    std::size_t UsedCount() const;
    /// The index of a rate of the same value, which may be new; none if the table is full.
    std::optional<std::uint8_t> Insert(Rate rate, bool& added);
    /// Cells that named it keep their number.
    void Delete(std::size_t index);
    void RemoveUnused();
};

/// One charge-rate property of a server's bindery: what a kind of use costs, and when.
class QX_API NMChargeRate {
public:
    using Rate = ChargeRateTable::Rate;
    using Grid = ChargeRateTable::Grid;
    static constexpr std::uint8_t kInvalidRate = ChargeRateTable::kNoCharge;

    /// Reads the property.
    NMChargeRate(ConnectionHandle connection, std::string serverName, std::string propertyName,
                 bool serviceCharge);

    /// False after a failure, which has been reported; the table is empty then.
    bool ReadChargeRates();

    const std::string& PropertyName() const { return propertyName; }
    bool IsServiceCharge() const { return serviceCharge; }
    /// Whether the property was there when it was read.
    bool Exists() const { return exists; }

    const std::array<Rate, ChargeRateTable::kMaxRates>& GetChargeRates() const {
        return table.rates;
    }
    Rate GetChargeRate(std::size_t index) const;
    const Grid& GetChargePeriods() const { return table.grid; }
    std::uint8_t GetChargeEntry(int day, int halfHour) const;
    void SetChargeEntry(int day, int halfHour, std::uint8_t index);

    /// The index of the rate, or of one of equal value; `added` tells which. A 21st distinct rate
    /// is refused with a message, and answers 0.
    std::uint8_t AddNewChargeRate(unsigned multiplier, unsigned divisor, bool* added = nullptr);
    /// The same for a rate that the user has entered, in lowest terms; kInvalidRate, after a
    /// message, for one that is no rate.
    std::uint8_t InputNewChargeRate(unsigned multiplier, unsigned divisor, bool* added = nullptr);
    void DeleteChargeRate(std::size_t index);
    void RemoveUnusedChargeRates();

    /// The rates and the half hours as they are now, and as they were at such a moment.
    const ChargeRateTable& Table() const { return table; }
    void SetTable(const ChargeRateTable& earlier) { table = earlier; }

    /// Writes the property if it has changed, and removes it if nothing is charged any more. False
    /// after a failure, which has been reported; the table is left as it was, and so is the
    /// property. Charges that another workstation has changed since they were read here are
    /// refused, and said so: one table holds every half hour, and writing it would undo theirs.
    bool SaveChargeRates();

private:
    bool ChangedElsewhere() const;
    void ExtractCharges();
    std::optional<CHARGE_RATE_STRUCT> Compress(const ChargeRateTable& saved) const;
    bool Remove();
    bool Write(CHARGE_RATE_STRUCT value);

    ConnectionHandle connection;
    std::string serverName;
    std::string propertyName;
    bool serviceCharge;
    bool exists = false;
    /// In host order.
    CHARGE_RATE_STRUCT asRead;
    ChargeRateTable table;
    /// What the server charged, by the property as it was last read or written.
    ChargeRateTable charged;
};

namespace accounting {

/// The multiplier and divisor, each divided by the primes below 256 that they share.
QX_API void ReduceFraction(unsigned& multiplier, unsigned& divisor);
/// The minute of the next disk charge after `now`, by entries in host order.
QX_API std::uint32_t NextDiskChargeTime(const CHARGE_RATE_STRUCT& value, std::uint32_t now);

}  // namespace accounting
