/*
 * Works the Migration Settings dialog through the console and checks what it shows and what
 * reaches the storage service. Open brings the dialog up, Arrow clicks one half of a spin control,
 * Time joins the parts of the start time into one string, and Stored gives the written numbers by
 * key. The clock format comes from WIN.INI, so the SetUp methods write it before
 * StorageTest::SetUp runs. Later tests disturb the service or its database, before the dialog
 * opens or while it is up, to tell refused fields from requests that failed as a whole.
 */
#include "platform/system/profile.h"
#include "platform/windows/dialog.h"
#include "tests/storage/storage_fixture.h"

namespace {

using namespace vktr;

/// With the 24-hour clock.
class Decider : public StorageTest {
protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once, so the base class is not set up with an unknown
        // clock format.
        ASSERT_TRUE(Profile("WIN.INI").Write("intl", "iTime", "1"));
        StorageTest::SetUp();
    }

    Console& Open(std::string_view volume = kOpticalVolume) {
        console.Select(volume).Menu("Tools", "Migration Settings...");
        return console;
    }
    /// Clicks the upper arrow of the spin control, or the lower one.
    Console& Arrow(int spin, bool up) {
        const HWND arrows = console.Find(spin);
        const Rect area = GetClientRect(arrows);
        // Two pixels from the upper or lower edge, halfway across, lies within one arrow. In a
        // control 16 wide and 20 high the click goes to (8, 2) or (8, 18).
        return console.Click(arrows, {area.Width() / 2, up ? 2 : area.bottom - 2});
    }
    // The blank before the designator is added even when the designator is empty, so the 24-hour
    // clock gives "3:00 " with a blank at its end.
    std::string Time() const {
        return console.Text(ctl::kHour) + console.Text(ctl::kTimeSeparator) +
               console.Text(ctl::kMinute) + " " +
               GetDlgItemText(console.ActiveWindow(), ctl::kDesignator);
    }
};

/// With the 12-hour clock of a workstation whose designators have dots.
class DeciderTwelveHours : public Decider {
protected:
    void SetUp() override {
        const Profile settings("WIN.INI");
        ASSERT_TRUE(settings.Write("intl", "iTime", "0"));
        ASSERT_TRUE(settings.Write("intl", "s1159", "a.m."));
        ASSERT_TRUE(settings.Write("intl", "s2359", "p.m."));
        // Calls the base class past Decider::SetUp, which would switch back to the 24-hour clock.
        StorageTest::SetUp();
    }
};

TEST_F(Decider, AnUnsetVolumeShowsTheDefaultsAndOkWithoutChangesWritesNothing) {
    // Taken before the dialog opens: if OK stored the defaults that it merely shows, the snapshots
    // would differ.
    const std::string before = network.Snapshot();
    Open();
    EXPECT_EQ(console.Title(), "Migration Settings");
    console.Screenshot("storage_decider");
    EXPECT_EQ(console.Text(ctl::kVolume), "OPTICAL:");
    EXPECT_EQ(console.Text(ctl::kHighWatermark), "80");
    EXPECT_EQ(console.Text(ctl::kLowWatermark), "50");
    EXPECT_EQ(console.Text(ctl::kValue4), "20");
    EXPECT_EQ(console.Text(ctl::kValue1), "20");
    EXPECT_EQ(console.Text(ctl::kValue8), "0");
    EXPECT_FALSE(console.IsChecked(ctl::kNoStartTime));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kDecider.number);
    // Each letter leads to one control.
    console.Press("Alt+H");
    EXPECT_EQ(console.TakeHelp(), help::kDecider.number);
    console.Press("Alt+G");
    EXPECT_TRUE(console.HasFocus(ctl::kValue2));
    console.Click("OK");
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(Decider, StepsWritesAndReadsBackWhatWasStored) {
    Open();
    EXPECT_EQ(Time(), "3:00 ");
    Arrow(ctl::kHighSpin, true);
    Arrow(ctl::kTimeSpin, false);
    console.Click(ctl::kOption1).Fill(ctl::kValue1, "25");
    EXPECT_EQ(console.Text(ctl::kHighWatermark), "81");
    EXPECT_EQ(Time(), "2:45 ");
    console.Click("OK");
    const std::map<int, std::uint32_t> stored = Stored();
    // The keys match what was set above: 24 and 28 are the watermarks, 32 and 36 the hour and
    // minute, 48 the days since last access. Fields left alone are written too, as the 50 under 28
    // shows.
    EXPECT_EQ(stored.at(24), 81u);
    EXPECT_EQ(stored.at(28), 50u);
    EXPECT_EQ(stored.at(32), 2u);
    EXPECT_EQ(stored.at(36), 45u);
    EXPECT_EQ(stored.at(12), 1u);
    EXPECT_EQ(stored.at(48), 25u);
    EXPECT_EQ(stored.at(52), 30u);

    Open();
    EXPECT_EQ(console.Text(ctl::kHighWatermark), "81");
    EXPECT_EQ(Time(), "2:45 ");
    EXPECT_TRUE(console.IsChecked(ctl::kOption1));
    EXPECT_EQ(console.Text(ctl::kValue1), "25");
    // Midnight is no start time at all.
    console.Click(ctl::kNoStartTime);
    EXPECT_EQ(Time(), "0:00 ");
    EXPECT_FALSE(console.IsEnabled(ctl::kHour));
    // A quarter of an hour back from 0:00 wraps to 23:45. That is a start time again, so the hour
    // is enabled without a click on the check box.
    Arrow(ctl::kTimeSpin, false);
    EXPECT_EQ(Time(), "23:45 ");
    EXPECT_TRUE(console.IsEnabled(ctl::kHour));
    console.Click("Cancel");
}

TEST_F(Decider, TheKeyboardReachesAndStepsTheValuesThatOnlyArrowsChange) {
    Open().Press("Alt+I");
    EXPECT_TRUE(console.HasFocus(ctl::kHighWatermark));
    // From 80 this goes to 81, 82 and back to 81.
    console.Press("Up Up Down");
    EXPECT_EQ(console.Text(ctl::kHighWatermark), "81");
    console.Press("Alt+W Down");
    EXPECT_EQ(console.Text(ctl::kLowWatermark), "49");
    // Tab goes on to the start time, which steps by quarters of an hour.
    console.Press("Tab Down");
    EXPECT_TRUE(console.HasFocus(ctl::kHour));
    EXPECT_EQ(Time(), "2:45 ");
    // The minute field steps by the same quarter as the hour field, so Up carries 2:45 over to
    // 3:00.
    console.Press("Tab Up");
    EXPECT_TRUE(console.HasFocus(ctl::kMinute));
    EXPECT_EQ(Time(), "3:00 ");
    console.Press("Alt+O Up");
    EXPECT_EQ(console.Text(ctl::kValue4), "21");
    // What only the arrows change cannot be typed over.
    console.Type("7");
    EXPECT_EQ(console.Text(ctl::kValue4), "21");
    console.Click("OK");
    const std::map<int, std::uint32_t> stored = Stored();
    EXPECT_EQ(stored.at(24), 81u);
    EXPECT_EQ(stored.at(28), 49u);
}

TEST_F(Decider, TheWatermarksKeepOnePercentApart) {
    Open();
    // Thirty steps down from 80 would reach 50, where the low watermark stands, so the value stops
    // at 51. For the same reason the low one cannot rise from 50 afterwards.
    for (int i = 0; i < 30; ++i) Arrow(ctl::kHighSpin, false);
    EXPECT_EQ(console.Text(ctl::kHighWatermark), "51");
    Arrow(ctl::kLowSpin, true);
    EXPECT_EQ(console.Text(ctl::kLowWatermark), "50");
    console.Click("Cancel");
}

/// The start time reads as one control, its arrows beside the last part that shows.
void ExpectTheArrowsBesideTheTime(const Console& console, bool designatorShown) {
    const auto bounds = [&](int id) { return GetWindowRect(console.Find(id)); };
    // The gap that holds the separator between hour and minute is the measure: the arrows may
    // stand no farther from the last visible part than that.
    const int beforeMinutes = bounds(ctl::kMinute).left - bounds(ctl::kHour).right;
    const int last = designatorShown ? ctl::kDesignator : ctl::kMinute;
    EXPECT_EQ(IsWindowVisible(GetDlgItem(console.ActiveWindow(), ctl::kDesignator)),
              designatorShown);
    EXPECT_LE(bounds(ctl::kTimeSpin).left - bounds(last).right, beforeMinutes);
    EXPECT_EQ(bounds(ctl::kTimeSpin).top, bounds(ctl::kMinute).top);
}

TEST_F(Decider, TheTimesArrowsFollowItsMinutes) {
    Open();
    ExpectTheArrowsBesideTheTime(console, false);
    Arrow(ctl::kTimeSpin, true);
    EXPECT_EQ(Time(), "3:15 ");
    console.Press("Esc");
}

TEST_F(DeciderTwelveHours, TheTimesArrowsFollowItsDesignator) {
    Open();
    ExpectTheArrowsBesideTheTime(console, true);
    console.Press("Esc");
}

TEST_F(DeciderTwelveHours, AMorningTimeIsStoredAsMorningAndNoonFollowsAQuarterToTwelve) {
    Open();
    EXPECT_EQ(Time(), "3:00 a.m.");
    Arrow(ctl::kTimeSpin, true);
    EXPECT_EQ(Time(), "3:15 a.m.");
    console.Click("OK");
    EXPECT_EQ(Stored().at(32), 3u);
    EXPECT_EQ(Stored().at(36), 15u);

    Open();
    // From 3:15, 34 quarters are 510 minutes, or 8 hours 30, which gives 11:45. The next step has
    // to change the designator along with the hour.
    for (int i = 0; i < 34; ++i) Arrow(ctl::kTimeSpin, true);
    EXPECT_EQ(Time(), "11:45 a.m.");
    Arrow(ctl::kTimeSpin, true);
    EXPECT_EQ(Time(), "12:00 p.m.");
    console.Screenshot("storage_decider_12_hours");
    console.Click("OK");
    EXPECT_EQ(Stored().at(32), 12u);

    Open();
    // 48 quarters are twelve hours, from noon back to midnight. Midnight stands for no start time,
    // so the check box comes on by itself.
    for (int i = 0; i < 48; ++i) Arrow(ctl::kTimeSpin, false);
    EXPECT_EQ(Time(), "12:00 a.m.");
    EXPECT_TRUE(console.IsChecked(ctl::kNoStartTime));
    Arrow(ctl::kTimeSpin, false);
    EXPECT_EQ(Time(), "11:45 p.m.");
    console.Click("OK");
    // 11:45 p.m. is stored on the 24-hour scale, as 23, whatever clock the dialog shows.
    EXPECT_EQ(Stored().at(32), 23u);
}

TEST_F(Decider, ListsTheFieldsThatTheServiceRefusedAndKeepsTheOthers) {
    Open().Fill(ctl::kValue5, "0").Fill(ctl::kValue1, "9");
    console.Click("OK").Answer("The server did not take these settings:\n\nScan interval (min):");
    // The dialog closes although one field was refused. That field keeps the 60 it had, under key
    // 64, while the 9 beside it is stored.
    EXPECT_FALSE(console.TryFind(ctl::kValue5));
    EXPECT_EQ(Stored().at(64), 60u);
    EXPECT_EQ(Stored().at(48), 9u);
}

TEST_F(Decider, AnEmptiedValueIsAskedForAgainRatherThanWrittenAsNought) {
    const std::string before = network.Snapshot();
    Open().Fill(ctl::kValue1, "").Click("OK");
    console.Answer("VKTR-4.10-16426: The field \"Days since last access\" needs a number.");
    // The focus returns to the empty field and nothing has been written, so the user can correct
    // it and press OK again.
    EXPECT_TRUE(console.HasFocus(ctl::kValue1));
    EXPECT_EQ(network.Snapshot(), before);
    console.Fill(ctl::kValue1, "45").Click("OK");
    EXPECT_EQ(Stored().at(48), 45u);
}

TEST_F(Decider, ARequestThatFailsOnTheWayIsNoListOfRefusals) {
    Open();
    // The service is taken away after the dialog has opened, so it is the request sent by OK that
    // fails. Unlike after a refused field, the dialog stays open.
    network.Do(
        [](network::Network& net) { net.GetStore().Execute("DELETE FROM storage_services"); });
    console.Click("OK").Answer("VKTR-4.10-16417: The storage service is not running");
    EXPECT_TRUE(console.TryFind(ctl::kValue5));
    console.Click("Cancel");
}

TEST_F(Decider, SettingsThatTheDatabaseRefusesAreToldAsSuchAndKeptForTheNextOk) {
    Open().Fill(ctl::kValue1, "45");
    {
        // The lock lasts to the end of the block, so the second OK finds the database free.
        const auto lock = network.LockAsAnotherProgram();
        console.Click("OK").Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Text(ctl::kValue1), "45");
    // Nothing may be stored for the volume yet. The [] operator then gives 0, where at() would
    // throw.
    EXPECT_NE(Stored()[48], 45u);
    console.Click("OK");
    EXPECT_EQ(Stored().at(48), 45u);
}

TEST_F(Decider, TheFirstRequestShowsTheSwitchedOffDirectoriesOnceOnly) {
    network.Do([](network::Network& net) {
        net.GetStore().Execute("UPDATE storage_directories SET enabled = 0");
    });
    console.Select(kOpticalVolume).Menu("Tools", "Migration Settings...");
    console.Answer("These storage directories are switched off on the server:\nOPTICAL:DRAWINGS");
    EXPECT_EQ(console.Title(), "Migration Settings");
    console.Click("Cancel");
    // The directories are still switched off, yet the second opening goes straight to the dialog.
    Open();
    EXPECT_EQ(console.Title(), "Migration Settings");
    console.Click("Cancel");
}

// The list of their names has a 16-bit length, and its request cannot ask for the rest.
TEST_F(Decider, MoreSwitchedOffDirectoriesThanOneListCarriesAreCountedAndStandInNoOnesWay) {
    WithService([](network::StorageService& service) {
        // The loop adds 1423 directories, which with the sample's DRAWINGS make 1424, one more
        // than a list carries.
        for (int n = 1; n < 1424; ++n) service.AddDirectory("OPTICAL:D" + std::to_string(n));
    });
    network.Do([](network::Network& net) {
        net.GetStore().Execute("UPDATE storage_directories SET enabled = 0");
    });
    console.Select(kOpticalVolume).Menu("Tools", "Migration Settings...");
    console.Answer(
        "VKTR-4.10-16434: The server has switched off 1424 storage directories, and one list from "
        "the storage service carries at most 1423, so they cannot be shown here.");
    EXPECT_EQ(console.Title(), "Migration Settings");
    console.Click("Cancel");
}

TEST_F(Decider, AVolumeWhoseNameTheRequestCannotHoldIsToldOfAndNotAskedFor) {
    // A service that names no volume of its own, and an object of the volume named longer than any
    // volume may be.
    network.Do([&](network::Network& store) {
        network::StorageService::Offer(store, network::Servers(store).Get(kVault), "");
    });
    const std::string object = "VAULT_" + std::string(20, 'V') + ".Engineering.Acme";
    // The object points to the server that has the service, so the lookup succeeds and the length
    // of the name is what stops the command.
    network.Add(object, "Volume",
                {{"Host Server", {std::string("VAULT.Engineering.Acme")}},
                 {"Host Resource Name", {std::string("OPTICAL")}}});
    // Past the first request of the session, the service is looked up and asked what it offers,
    // and asked nothing more.
    Open().Click("Cancel");
    // The lookup and the question after it pass, and a third request would meet the fault. The
    // reference is kept so that its count, which has to stay 0, can be read afterwards.
    const network::Fault& more = network.Fail("QXRequest", kErrNotFound, {.after = 2});
    Open(object).Answer("VKTR-4.10-16385: The storage command could not be carried out.");
    EXPECT_FALSE(console.TryFind(ctl::kVolume));
    EXPECT_EQ(more.Hits(), 0);
}

TEST_F(Decider, AServerWithoutTheServiceSaysSoAndOpensNoDialog) {
    Open("MAIN_SYS.Acme")
        .Answer("VKTR-4.10-16417: The storage service is not running on this server.");
    EXPECT_FALSE(console.TryFind(ctl::kVolume));
}

}  // namespace
