#include "schema/models/accounting.h"

#include <cstring>

#include "network/servers/bindery.h"
#include "tests/schema/schema_test.h"

namespace {

using namespace accounting;
using testing::Each;
using testing::ElementsAre;

constexpr int kSunday = 0, kMonday = 1, kWednesday = 3;

class Accounting : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        Try([this] { return main.InstallAccounting(); });
        ASSERT_TRUE(Succeeded());
    }

    NMChargeRate& Rate(std::string_view property) { return *main.ChargeRate(property); }

    /// A fresh reading of what the server holds.
    NMChargeRate ReadAgain(std::string_view property, bool service = true) {
        return NMChargeRate(main.ConnID(), "MAIN", std::string(property), service);
    }

    /// The property as stored, in host order; none if it is missing.
    std::optional<CHARGE_RATE_STRUCT> Stored(std::string_view property) const {
        std::optional<CHARGE_RATE_STRUCT> value;
        network.Do([&](network::Network& net) {
            network::Bindery bindery(net, network.GetServer("MAIN"));
            const ObjectId server = bindery.Get("MAIN", BinderyType::kFileServer).id;
            if (bindery.Properties(server, property).empty()) return;
            CHARGE_RATE_STRUCT stored;
            std::memcpy(&stored, bindery.Read(server, property).front().data(), sizeof stored);
            value = stored;
        });
        return value;
    }

    static std::uint16_t Big(std::uint16_t value) { return __builtin_bswap16(value); }

    bool Save(NMChargeRate& rate) {
        Try([&] { return rate.SaveChargeRates(); });
        return Succeeded();
    }

    NModAccounting main{"MAIN.Acme", "MAIN"};
};

TEST(ChargeTimes, CountMinutesFromTheLastDayOf1984) {
    const auto minutes = [](int year, int month, int day, int hour = 0, int minute = 0) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        return CalcMinutes(local);
    };
    EXPECT_EQ(minutes(1985, 1, 1), 1440u);
    EXPECT_EQ(minutes(1985, 3, 1, 1, 30), (31 + 28 + 1) * 1440u + 90);
    EXPECT_EQ(WeekdayOf(minutes(1985, 1, 1)), 2);  // A Tuesday.
    EXPECT_EQ(WeekdayOf(minutes(2026, 12, 28, 10)), kMonday);
    EXPECT_EQ(DaysInYear(2000), 366);
    EXPECT_EQ(DaysInYear(2100), 365);
    EXPECT_EQ(accounting::DaysInMonth(2, 2000), 29);
    EXPECT_EQ(accounting::DaysInMonth(2, 2100), 28);
}

TEST(ChargeTimes, TheNextDiskChargeIsTheNextMarkedHalfHour) {
    const std::uint32_t mondayMidnight = 7 * 1440;  // 1985-01-07.
    const std::uint32_t now = mondayMidnight + 10 * 60;
    const auto next = [&](std::uint8_t days, std::uint8_t halfHour) {
        CHARGE_RATE_STRUCT value;
        value.entries[0] = {days, halfHour, 1, 1};
        return NextDiskChargeTime(value, now);
    };
    EXPECT_EQ(next(1 << kWednesday, 4), mondayMidnight + 2 * 1440 + 120);
    EXPECT_EQ(next(1 << kMonday, 16), mondayMidnight + 7 * 1440 + 480);
    EXPECT_EQ(next(1 << kMonday, 21), now + 30);
    EXPECT_EQ(next(1 << kSunday, 0), mondayMidnight + 6 * 1440);
}

TEST(ChargeTimes, FractionsAreReducedByTheirCommonPrimes) {
    const std::tuple<unsigned, unsigned, unsigned, unsigned> cases[] = {
        {2, 4, 1, 2}, {12, 18, 2, 3}, {7, 5, 7, 5}, {257 * 2, 257 * 4, 257, 514}, {3, 9, 1, 3}};
    for (auto [multiplier, divisor, reducedMultiplier, reducedDivisor] : cases) {
        ReduceFraction(multiplier, divisor);
        EXPECT_EQ(multiplier, reducedMultiplier);
        EXPECT_EQ(divisor, reducedDivisor);
    }
}

TEST_F(Accounting, AMissingPropertyChargesNothingAndIsNotCreatedBySaving) {
    NMChargeRate& connect = Rate("CONNECT_TIME");
    EXPECT_FALSE(connect.Exists());
    EXPECT_EQ(connect.GetChargeRate(0), (NMChargeRate::Rate{0, 1}));
    EXPECT_FALSE(connect.GetChargeRate(1).IsUsed());
    EXPECT_THAT(connect.GetChargePeriods(), Each(Each(0)));

    NMChargeRate& disk = Rate("DISK_STORAGE");
    EXPECT_EQ(disk.GetChargeRate(0), (NMChargeRate::Rate{0, 1}));
    EXPECT_THAT(disk.GetChargePeriods(), Each(Each(NMChargeRate::kInvalidRate)));

    const std::string before = network.Snapshot();
    EXPECT_TRUE(Save(connect));
    EXPECT_TRUE(Save(disk));
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(Accounting, RatesAreEnteredInLowestTermsAndInvalidOnesRefused) {
    NMChargeRate& connect = Rate("CONNECT_TIME");
    bool added = false;
    EXPECT_EQ(connect.InputNewChargeRate(1, 2, &added), 1);
    EXPECT_TRUE(added);
    EXPECT_EQ(connect.InputNewChargeRate(2, 4, &added), 1);
    EXPECT_FALSE(added);
    EXPECT_EQ(connect.InputNewChargeRate(1, 4, &added), 1);
    EXPECT_EQ(connect.GetChargeRate(2), (NMChargeRate::Rate{1, 2}));
    EXPECT_EQ(connect.InputNewChargeRate(0, 7, &added), 0);
    EXPECT_EQ(connect.GetChargeRate(0), (NMChargeRate::Rate{0, 1}));

    NMChargeRate& disk = Rate("DISK_STORAGE");
    for (const auto& [rate, multiplier, divisor] :
         {std::tuple{&disk, 0u, 7u}, {&disk, 3u, 0u}, {&connect, 3u, 0u}}) {
        std::uint8_t index = 0;
        ui.Start([&] { index = rate->InputNewChargeRate(multiplier, divisor); });
        ui.Answer("That is an invalid charge rate.");
        EXPECT_EQ(index, NMChargeRate::kInvalidRate);
    }
    EXPECT_EQ(connect.GetChargeRate(3), (NMChargeRate::Rate{}));
}

TEST_F(Accounting, TheTwentyFirstRateAndTheTwentyFirstEntryAreRefused) {
    NMChargeRate& blocks = Rate("BLOCKS_READ");
    for (unsigned rate = 1; rate < 20; ++rate) blocks.InputNewChargeRate(rate, 1);
    ui.Start([&] { blocks.InputNewChargeRate(100, 1); });
    ui.Answer("A maximum of 20 different charge rates");
    EXPECT_EQ(blocks.InputNewChargeRate(1, 1), 1);

    // A different rate for each of 21 half hours of Sunday needs 21 entries.
    for (int halfHour = 0; halfHour < 21; ++halfHour) {
        blocks.SetChargeEntry(kSunday, halfHour, halfHour % 20);
    }
    const std::string before = network.Snapshot();
    ui.Start([&] { blocks.SaveChargeRates(); });
    ui.Answer("A maximum of 20 different charge rates");
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(Accounting, ServiceRatesAreStoredAsPeriodsAndReadBack) {
    NMChargeRate& connect = Rate("CONNECT_TIME");
    const std::uint8_t evening = connect.InputNewChargeRate(3, 2);
    for (int day = kMonday; day <= 5; ++day) {
        for (int halfHour = 36; halfHour < 48; ++halfHour) {
            connect.SetChargeEntry(day, halfHour, evening);
        }
    }
    ASSERT_TRUE(Save(connect));

    const std::optional<CHARGE_RATE_STRUCT> stored = Stored("CONNECT_TIME");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->entries[0].dayMask, 0x7F);
    EXPECT_EQ(stored->entries[0].divisor, Big(1));
    EXPECT_EQ(stored->entries[1].dayMask, 0x3E);
    EXPECT_EQ(stored->entries[1].halfHour, 36);
    EXPECT_EQ(stored->entries[1].multiplier, Big(3));
    EXPECT_EQ(stored->entries[1].divisor, Big(2));
    EXPECT_EQ(stored->entries[2].dayMask, 0);

    const NMChargeRate again = ReadAgain("CONNECT_TIME");
    EXPECT_TRUE(again.Exists());
    EXPECT_EQ(again.GetChargePeriods(), connect.GetChargePeriods());

    // Saved again unchanged, nothing is written; charging nothing, the property goes.
    const std::string before = network.Snapshot();
    EXPECT_TRUE(Save(connect));
    EXPECT_EQ(network.Snapshot(), before);
    for (int day = kMonday; day <= 5; ++day) {
        for (int halfHour = 36; halfHour < 48; ++halfHour) connect.SetChargeEntry(day, halfHour, 0);
    }
    EXPECT_TRUE(Save(connect));
    EXPECT_FALSE(Stored("CONNECT_TIME"));
}

TEST_F(Accounting, AStoredDayThatStartsLateRunsOnFromItsLastPeriod) {
    CHARGE_RATE_STRUCT value;
    value.entries[0] = {1 << kMonday, 16, Big(1), Big(1)};
    value.entries[1] = {1 << kMonday, 40, Big(5), Big(1)};
    network.Do([&](network::Network& net) {
        network::Bindery bindery(net, network.GetServer("MAIN"));
        const ObjectId server = bindery.Get("MAIN", BinderyType::kFileServer).id;
        bindery.CreateProperty(server, "REQUESTS_MADE", PropertyKind::kItem);
        PropertySegment segment{};
        std::memcpy(segment.data(), &value, sizeof value);
        bindery.Write(server, "REQUESTS_MADE", 1, segment);
    });
    const NMChargeRate requests = ReadAgain("REQUESTS_MADE");
    const auto& monday = requests.GetChargePeriods()[kMonday];
    const std::uint8_t one = 0, five = 1;
    EXPECT_EQ(requests.GetChargeRate(five), (NMChargeRate::Rate{5, 1}));
    EXPECT_EQ(monday[0], five);
    EXPECT_EQ(monday[15], five);
    EXPECT_EQ(monday[16], one);
    EXPECT_EQ(monday[39], one);
    EXPECT_EQ(monday[40], five);
    EXPECT_EQ(monday[47], five);
}

TEST_F(Accounting, AFailedDiskSaveLeavesTheTableToBeSavedAgain) {
    NMChargeRate& disk = Rate("DISK_STORAGE");
    const std::uint8_t rate = disk.InputNewChargeRate(2, 1);
    disk.SetChargeEntry(kWednesday, 4, rate);
    disk.SetChargeEntry(kSunday, 10, 0);  // The no-charge rate: nothing is charged then.

    network.Fail("QXWritePropertyValue", kErrNoPropertyWriteRights);
    Try([&] { return disk.SaveChargeRates(); });
    Dismiss("attempt to write a property value", "500:35320");
    EXPECT_TRUE(Failed());
    network.StopFailing();
    EXPECT_EQ(disk.GetChargeRate(0), (NMChargeRate::Rate{0, 1}));

    ASSERT_TRUE(Save(disk));
    const std::optional<CHARGE_RATE_STRUCT> stored = Stored("DISK_STORAGE");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->entries[0].dayMask, 1 << kWednesday);
    EXPECT_EQ(stored->entries[0].halfHour, 4);
    EXPECT_EQ(stored->entries[0].multiplier, Big(2));
    EXPECT_EQ(stored->entries[1].dayMask, 0);
    const std::uint32_t next = __builtin_bswap32(stored->nextChargeTime);
    EXPECT_EQ(WeekdayOf(next), kWednesday);
    EXPECT_EQ(HalfHourOf(next), 4);
    EXPECT_GT(next, __builtin_bswap32(stored->lastChargeTime));
}

TEST_F(Accounting, AnUnreadablePropertyIsReportedAndLeavesAnEmptyTable) {
    network.Fail("QXReadPropertyValue", kErrNoPropertyReadRights);
    Try([&] { return ReadAgain("BLOCKS_WRITTEN").GetChargeRate(0).IsUsed(); });
    Dismiss("attempt to read a property value", "500:35321");
    EXPECT_TRUE(Failed());
}

TEST_F(Accounting, InstallingAndRemovingChangeTheServersProperties) {
    NModAccounting again("MAIN.Acme", "MAIN");
    Try([&] { return again.ReadChargeRates(); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(again.ChargeRates().size(), 5u);

    Rate("CONNECT_TIME").SetChargeEntry(kMonday, 0, Rate("CONNECT_TIME").InputNewChargeRate(1, 3));
    ASSERT_TRUE(Save(Rate("CONNECT_TIME")));
    EXPECT_TRUE(Stored("CONNECT_TIME"));

    // The server charges until its set of accounting servers is gone.
    network.Fail("QXDeleteProperty", kErrNoPropertyWriteRights, {.times = 1});
    Try([&] { return main.RemoveAccounting(); });
    Dismiss("Accounting could not be removed.", "500:35320");
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(main.IsInstalled());
    EXPECT_TRUE(Stored("CONNECT_TIME"));
    network.Fail("QXDeleteProperty", kErrNoPropertyWriteRights, {.after = 1, .times = 1});
    Try([&] { return main.RemoveAccounting(); });
    Dismiss("Accounting could not be removed.", "500:35320");
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(main.IsInstalled());

    EXPECT_TRUE(main.InstallAccounting());
    EXPECT_TRUE(main.RemoveAccounting());
    EXPECT_FALSE(main.IsInstalled());
    EXPECT_FALSE(Stored("CONNECT_TIME"));
    Try([&] { return again.ReadChargeRates(); });
    EXPECT_TRUE(Failed());
}

TEST_F(Accounting, AFailedInstallationIsReported) {
    NModAccounting lab("LAB.Engineering.Acme", "LAB");
    Try([&] { return lab.ReadChargeRates(); });
    EXPECT_TRUE(Failed());
    network.Fail("QXAddObjectToSet", kErrNoPropertyWriteRights);
    Try([&] { return lab.InstallAccounting(); });
    Dismiss("attempt to install accounting", "500:35320");
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(lab.IsInstalled());
}

}  // namespace
