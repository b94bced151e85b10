#include <cstring>

#include "network/servers/bindery.h"
#include "resources/pagectl/time_grid.h"
#include "resources/pages_leaves/accounting.h"
#include "schema/models/accounting_charge_rate.h"
#include "tests/pages/server_test.h"

namespace {

using namespace testing;

constexpr char kMain[] = "MAIN.Acme";
constexpr int kMonday = 1;
constexpr Color kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};

class ChargeRatePages : public ServerTest {
protected:
    /// The server's property as it is stored; none if it is missing.
    std::optional<std::string> Stored(std::string_view property) const {
        std::optional<std::string> bytes;
        network.Do([&](network::Network& net) {
            network::Bindery bindery(net, network.GetServer("MAIN"));
            const ObjectId server = bindery.Get("MAIN", BinderyType::kFileServer).id;
            if (bindery.Properties(server, property).empty()) return;
            const PropertySegment segment = bindery.Read(server, property).front();
            bytes.emplace(segment.begin(), segment.begin() + sizeof(CHARGE_RATE_STRUCT));
        });
        return bytes;
    }

    std::vector<std::string> Properties() const {
        std::vector<std::string> names;
        network.Do([&](network::Network& net) {
            network::Bindery bindery(net, network.GetServer("MAIN"));
            names = bindery.Properties(bindery.Get("MAIN", BinderyType::kFileServer).id);
        });
        return names;
    }

    /// As another program may have written it.
    void Store(std::string_view property, const std::string& bytes) {
        network.Do([&](network::Network& net) {
            network::Bindery bindery(net, network.GetServer("MAIN"));
            const ObjectId server = bindery.Get("MAIN", BinderyType::kFileServer).id;
            if (bindery.Properties(server, property).empty()) {
                bindery.CreateProperty(server, property, PropertyKind::kItem);
            }
            PropertySegment segment{};
            std::memcpy(segment.data(), bytes.data(), bytes.size());
            bindery.Write(server, property, 1, segment);
        });
    }

    Console& Install() {
        console.Select(kMain).Press("Enter").Click("Accounting");
        return console.Answer("Do you want to install accounting?", "Yes");
    }

    Point Cell(int day, int halfHour) const {
        const Rect grid = GetClientRect(console.Find(time_grid::kGrid));
        const int width = grid.Width() / 48, height = grid.Height() / 7;
        return {halfHour * width + width / 2, day * height + height / 2};
    }
    Console& Paint(int day, int from, int to) {
        return console.MouseDown(time_grid::kGrid, Cell(day, from))
            .MouseMove(time_grid::kGrid, Cell(day, to))
            .MouseUp(time_grid::kGrid, Cell(day, to));
    }
    /// The caret would cover the cell where the grid was last marked.
    Color ColorOf(int day, int halfHour) {
        if (console.HasFocus(time_grid::kGrid)) console.Press("Tab");
        return console.PixelAt(time_grid::kGrid, Cell(day, halfHour));
    }
    Console& AddRate(std::string_view multiplier, std::string_view divisor) {
        return console.Click("Add Charge Rate...")
            .Fill(add_rate::kMultiplier, multiplier)
            .Fill(add_rate::kDivisor, divisor)
            .Click("OK");
    }
};

/// An entry of a stored charge rate: its days, its half hour, and its rate high byte first.
std::string Entry(std::uint8_t days, std::uint8_t halfHour, std::uint16_t multiplier,
                  std::uint16_t divisor) {
    return {char(days),         char(halfHour),      char(multiplier >> 8), char(multiplier & 0xFF),
            char(divisor >> 8), char(divisor & 0xFF)};
}

std::string Property(std::initializer_list<std::string> entries) {
    std::string bytes(8, '\0');
    for (const std::string& entry : entries) bytes += entry;
    bytes.resize(sizeof(CHARGE_RATE_STRUCT), '\0');
    return bytes;
}

TEST_F(ChargeRatePages, InstallingAddsTheChargePagesAndPaintedRatesAreStoredAsTheServerKeepsThem) {
    Install();
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Error Log", "Operator", "Supported Services",
                            "Resource", "See Also", "Users", "Blocks Read", "Blocks Written",
                            "Connect Time", "Disk Storage", "Service Requests"));
    console.Page("Connect Time");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge"));
    AddRate("2", "4");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge", "1/2"));
    AddRate("3", "6");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge", "1/2"));
    Paint(kMonday, 16, 35).Screenshot("accounting_connect_time");
    EXPECT_EQ(ColorOf(kMonday, 20), kRed);
    EXPECT_EQ(ColorOf(kMonday, 36), kWhite);
    console.Click("OK");

    EXPECT_EQ(Stored("CONNECT_TIME"),
              Property({Entry(0x7F, 0, 0, 1), Entry(0x02, 16, 1, 2), Entry(0x02, 36, 0, 1)}));
    EXPECT_EQ(Stored("BLOCKS_READ"), std::nullopt);
    console.Restart().Select(kMain).Press("Enter").Page("Connect Time");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge", "1/2"));
    EXPECT_EQ(ColorOf(kMonday, 35), kRed);
    EXPECT_EQ(ColorOf(kMonday, 15), kWhite);
    console.Press("Esc");
}

TEST_F(ChargeRatePages, ChargesThatAnotherProgramStoredInEntriesOfItsOwnAreLeftAsTheyStand) {
    Install().Press("Esc");
    // Sunday apart from the other days, and Monday's rate given twice.
    const std::string service =
        Property({Entry(0x01, 0, 1, 2), Entry(0x7E, 0, 1, 2), Entry(0x02, 10, 2, 4)});
    std::string disk = Property({Entry(0x02, 4, 3, 1), Entry(0x04, 4, 3, 1)});
    disk.replace(0, 8, "\0\1\2\3\0\0\4\5", 8);
    Store("BLOCKS_READ", service);
    Store("DISK_STORAGE", disk);

    console.Restart().Select(kMain).Press("Enter").Fill("Department", "Head office");
    console.Page("Blocks Read").Page("Disk Storage").Click("OK");
    EXPECT_EQ(network.Value(kMain, "OU"), "Head office");
    EXPECT_EQ(Stored("BLOCKS_READ"), service);
    EXPECT_EQ(Stored("DISK_STORAGE"), disk);
}

TEST_F(ChargeRatePages, DiskStorageChargesOnceADayAndIsSavedRightAfterAFailedWrite) {
    Install().Page("Disk Storage");
    AddRate("3", "1");
    console.Click(time_grid::kGrid, Cell(kMonday, 4)).Click(time_grid::kGrid, Cell(kMonday, 20));
    EXPECT_EQ(ColorOf(kMonday, 4), kWhite);
    EXPECT_EQ(ColorOf(kMonday, 20), kRed);
    network.Fail("QXWritePropertyValue", kErrNoPropertyWriteRights, {.times = 1});
    console.Click("OK").Answer("An error occurred during an attempt to write a property value.");
    EXPECT_EQ(CurrentPage(), "Disk Storage");
    // A second try saves the same charges.
    console.Click("OK");
    const std::optional<std::string> stored = Stored("DISK_STORAGE");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->substr(8), Property({Entry(0x02, 20, 3, 1)}).substr(8));
}

// One table holds every half hour: writing it over theirs would undo what they changed.
TEST_F(ChargeRatePages, ChargesThatAnotherWorkstationChangedMeanwhileAreNotUndone) {
    Install().Press("Esc");
    Store("CONNECT_TIME",
          Property({Entry(0x7F, 0, 0, 1), Entry(0x02, 16, 1, 2), Entry(0x02, 36, 0, 1)}));
    console.Restart().Select(kMain).Press("Enter").Page("Connect Time");
    Paint(kMonday, 40, 45);
    const std::string theirs =
        Property({Entry(0x7F, 0, 0, 1), Entry(0x04, 10, 1, 3), Entry(0x04, 20, 0, 1)});
    Store("CONNECT_TIME", theirs);
    console.Click("OK").Answer("MAIN was changed at another workstation after it was read here");
    EXPECT_EQ(console.BoxText(), std::nullopt);
    EXPECT_EQ(Stored("CONNECT_TIME"), theirs);
    EXPECT_EQ(CurrentPage(), "Connect Time") << "what was painted is still in the window";
}

TEST_F(ChargeRatePages, ARateMustBeAFractionOfNumbersThatTheServerKeeps) {
    Install().Page("Blocks Written");
    const std::pair<const char*, const char*> refused[] = {
        {"1", "0"}, {"x", "2"}, {"65536", "1"}, {"", "3"}};
    console.Click("Add Charge Rate...").Screenshot("accounting_add_rate");
    for (const auto& [multiplier, divisor] : refused) {
        console.Fill(add_rate::kMultiplier, multiplier).Fill(add_rate::kDivisor, divisor);
        console.Click("OK").Answer("That is an invalid charge rate.");
        EXPECT_EQ(console.Title(), "Add Charge Rate");
    }
    console.Click("Cancel");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge"));
    console.Page("Disk Storage");
    AddRate("0", "5").Answer("That is an invalid charge rate.");
    console.Click("Cancel");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge"));
    console.Press("Esc");
}

TEST_F(ChargeRatePages, ARateInUseStaysAndADeletedNoChargeLeavesTheColoursAsTheyWere) {
    Install().Page("Blocks Read");
    console.Choose(accounting_page::kRates, "No Charge").Click("Delete Charge Rate");
    console.Answer("still in use");
    AddRate("1", "1");
    console.MouseDown(time_grid::kGrid, Cell(0, 0))
        .MouseMove(time_grid::kGrid, Cell(6, 47))
        .MouseUp(time_grid::kGrid, Cell(6, 47));
    console.Choose(accounting_page::kRates, "No Charge").Click("Delete Charge Rate");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("1/1"));
    // White is "No Charge" alone: the next rate takes the next colour.
    AddRate("2", "1");
    console.Click(time_grid::kGrid, Cell(0, 0));
    EXPECT_EQ(ColorOf(0, 0), kGreen);
    EXPECT_EQ(ColorOf(0, 1), kRed);
    console.Page("Disk Storage").Click("Delete Charge Rate");
    console.Answer("The No Charge designation cannot be deleted.");
    console.Press("Esc").Answer("Discard", "Yes");
}

TEST_F(ChargeRatePages, ResetBringsBackTheRatesWithTheirHalfHours) {
    Install().Page("Blocks Written");
    AddRate("1", "3");
    Paint(kMonday, 2, 5);
    AddRate("1", "4");
    console.Click("Reset");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge"));
    EXPECT_EQ(ColorOf(kMonday, 3), kWhite);
    EXPECT_FALSE(console.IsEnabled("Reset"));
    console.Click("OK");
    EXPECT_EQ(Stored("BLOCKS_WRITTEN"), std::nullopt);
}

TEST_F(ChargeRatePages, RemovingTakesThePagesAwayAndShowsTheFirst) {
    Install().Page("Service Requests").Click("Accounting");
    console.Answer("Do you want to remove accounting?", "Yes");
    EXPECT_EQ(CurrentPage(), "Identification");
    EXPECT_THAT(PageTitles(), Not(Contains("Blocks Read")));
    console.Press("Esc");
    EXPECT_THAT(Properties(), Not(Contains("ACCOUNT_SERVERS")));
}

TEST_F(ChargeRatePages, AFailedRemovalKeepsThePagesWhileTheServerStillCharges) {
    Install().Page("Connect Time");
    network.Fail("QXDeleteProperty", kErrNoPropertyWriteRights, {.times = 1});
    console.Click("Accounting").Answer("Do you want to remove accounting?", "Yes");
    console.Answer("Accounting could not be removed.");
    console.Answer("An error occurred during an attempt to remove accounting.");
    EXPECT_THAT(PageTitles(), Contains("Connect Time"));
    console.Page("Connect Time");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge"));
    console.Press("Esc");
}

TEST_F(ChargeRatePages, OnAServerOutsideTheTreeOnlyItsSupervisorMayChangeThem) {
    network.Connect("LEDGER", "FAY");
    console.Select("LEDGER.Legacy.Acme").Press("Enter");
    EXPECT_FALSE(console.IsEnabled("Accounting"));
    console.Press("Esc");
    network.Connect("LEDGER", "SUPERVISOR");
    console.Press("Enter");
    EXPECT_TRUE(console.IsEnabled("Accounting"));
    console.Press("Esc");
}

TEST_F(ChargeRatePages, AServerWithoutABinderyContextIsRefused) {
    console.Select("LAB.Engineering.Acme").Press("Enter").Click("Accounting");
    console.Answer("the bindery context is not set on the server");
    EXPECT_THAT(PageTitles(), Not(Contains("Blocks Read")));
    console.Press("Esc");
}

TEST_F(ChargeRatePages, ShowsAUserWithoutTheRightWhatIsChargedButLetsHimChangeNothing) {
    Install().Press("Esc");
    network.LogInAs("Ann.Sales.Acme");
    console.Restart().Select(kMain).Press("Enter");
    EXPECT_TRUE(GetWindowStyle(console.Find("Location")) & ES_READONLY);
    EXPECT_FALSE(console.IsEnabled("Accounting"));
    console.Page("Blocks Read").Screenshot("accounting_read_only");
    EXPECT_THAT(console.Items(accounting_page::kRates), ElementsAre("No Charge"));
    EXPECT_FALSE(console.IsEnabled("Add Charge Rate..."));
    EXPECT_FALSE(console.IsEnabled("Delete Charge Rate"));
    EXPECT_FALSE(console.IsEnabled(time_grid::kGrid));
    console.Press("Esc");
}

}  // namespace
