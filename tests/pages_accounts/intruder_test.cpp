/*
 * Tests the page that sets a container's intruder limits, from its check boxes and fields down to
 * the stored attributes. Intervals are stored in seconds but shown as days, hours and minutes, so
 * the tests compare both forms. Most work on one of two units: Sales starts with detection off,
 * Finance with detection and lockout on and a limit of 3. The last test goes on to log in with
 * wrong passwords and checks that the settings made on the page take effect.
 */
#include "resources/pages_accounts/intruder.h"

#include <gmock/gmock.h>

#include "platform/system/time.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;
using namespace intruder_limits;

constexpr char kSales[] = "Sales.Acme";
constexpr char kFinance[] = "Finance.Acme";
constexpr std::int32_t kMinute = 60;
// In seconds, like the stored intervals: 86400.
constexpr std::int32_t kDay = 24 * 60 * kMinute;

class IntruderDetection : public ConsoleTest {
protected:
    void Open(std::string_view container) {
        console.Select(container).Press("Enter").Page("Intruder Detection");
    }
    // Keeps the order of the ids, which the ElementsAre checks rely on.
    std::vector<std::string> Texts(std::initializer_list<int> ids) const {
        std::vector<std::string> texts;
        for (const int id : ids) texts.push_back(console.Text(id));
        return texts;
    }
    // The limit comes first, then days, hours and minutes: "7", "0", "0", "30" means seven
    // attempts within thirty minutes.
    std::vector<std::string> Attempts() const {
        return Texts({kAttempts, kAttemptDays, kAttemptHours, kAttemptMinutes});
    }
    std::vector<std::string> Lockout() const {
        return Texts({kLockoutDays, kLockoutHours, kLockoutMinutes});
    }
};

TEST_F(IntruderDetection, CheckingTheBoxesShowsTheDefaultsAndStoresOnlyWhatWasTyped) {
    Open(kSales);
    EXPECT_FALSE(console.IsChecked(kDetect));
    EXPECT_FALSE(console.IsEnabled(kLockout));
    // Switched off, the fields are blank; zeros would read as a real limit.
    EXPECT_THAT(Attempts(), Each(""));
    for (const int id : {kAttempts, kAttemptDays, kLockoutMinutes}) {
        EXPECT_FALSE(console.IsEnabled(id));
    }

    console.Click(kDetect);
    EXPECT_THAT(Attempts(), ElementsAre("7", "0", "0", "30"));
    EXPECT_TRUE(console.IsEnabled(kLockout));
    // Detection makes the lockout box available, but the lockout fields wait for that box to be
    // checked.
    EXPECT_FALSE(console.IsEnabled(kLockoutMinutes));
    console.Click(kLockout);
    EXPECT_THAT(Lockout(), ElementsAre("0", "0", "15"));
    console.Screenshot("intruder_detection_on").Click("OK");

    EXPECT_EQ(network.Value(kSales, "Detect Intruder"), "true");
    EXPECT_EQ(network.Value(kSales, "Lockout After Detection"), "true");
    // The default limit is written although nobody typed it; the default intervals below are
    // merely shown and leave no value behind.
    EXPECT_EQ(network.Value(kSales, "Login Intruder Limit"), "7");
    EXPECT_THAT(network.Values(kSales, "Intruder Attempt Reset Interval"), IsEmpty());
    EXPECT_THAT(network.Values(kSales, "Intruder Lockout Reset Interval"), IsEmpty());
}

TEST_F(IntruderDetection, UncheckingABoxRemovesWhatItSwitchedOn) {
    network.Set(kFinance, "Intruder Attempt Reset Interval", {std::int32_t{10 * kMinute}});
    network.Set(kFinance, "Intruder Lockout Reset Interval", {std::int32_t{kDay}});

    Open(kFinance);
    EXPECT_THAT(Lockout(), ElementsAre("1", "0", "0"));
    console.Click(kLockout);
    EXPECT_THAT(Lockout(), Each(""));
    console.Click("OK");
    // Removing the lockout takes its interval along but leaves the limit and the attempt interval
    // as they were.
    EXPECT_EQ(network.Value(kFinance, "Lockout After Detection"), "false");
    EXPECT_THAT(network.Values(kFinance, "Intruder Lockout Reset Interval"), IsEmpty());
    EXPECT_EQ(network.Value(kFinance, "Login Intruder Limit"), "3");
    EXPECT_EQ(network.Value(kFinance, "Intruder Attempt Reset Interval"), "600");

    Open(kFinance);
    console.Click(kDetect);
    EXPECT_THAT(Attempts(), Each(""));
    // Checking the box again before OK brings back the stored 3 and 10 minutes, not the defaults
    // of 7 and 30.
    console.Click(kDetect);
    EXPECT_THAT(Attempts(), ElementsAre("3", "0", "0", "10"));
    console.Click(kDetect).Click("OK");
    EXPECT_EQ(network.Value(kFinance, "Detect Intruder"), "false");
    EXPECT_THAT(network.Values(kFinance, "Login Intruder Limit"), IsEmpty());
    EXPECT_THAT(network.Values(kFinance, "Intruder Attempt Reset Interval"), IsEmpty());
}

TEST_F(IntruderDetection, AnIntervalKeepsItsOddSecondUnlessItsFieldsAreTypedIn) {
    // 86400 + 3600 + 60 + 1 = 90061 seconds. The page shows one day, one hour and one minute; the
    // last second has no field.
    constexpr std::int32_t kOddInterval = kDay + 60 * kMinute + kMinute + 1;
    network.Set(kFinance, "Intruder Attempt Reset Interval", {kOddInterval});
    network.Set(kFinance, "Intruder Lockout Reset Interval", {kOddInterval});

    Open(kFinance);
    EXPECT_THAT(Attempts(), ElementsAre("3", "1", "1", "1"));
    // Only the limit is typed in, so the interval must not be rebuilt from its fields, which would
    // make it 90060.
    console.Fill(kAttempts, "5").Click("OK");
    EXPECT_EQ(network.Value(kFinance, "Login Intruder Limit"), "5");
    EXPECT_EQ(network.Value(kFinance, "Intruder Attempt Reset Interval"),
              std::to_string(kOddInterval));

    // Minutes beyond an hour count as they are.
    Open(kFinance);
    // 90 minutes are stored as 90 * 60 = 5400 seconds.
    console.Fill(kAttemptDays, "0").Fill(kAttemptHours, "0").Fill(kAttemptMinutes, "90");
    // The same "1" is typed over the old one. That counts as typing, so the interval is rebuilt
    // from the fields and loses its odd second.
    console.Fill(kLockoutMinutes, "1").Click("OK");
    EXPECT_EQ(network.Value(kFinance, "Intruder Attempt Reset Interval"), "5400");
    EXPECT_EQ(network.Value(kFinance, "Intruder Lockout Reset Interval"),
              std::to_string(kOddInterval - 1));
}

// A blank limit would count as none, and lock an account at its first wrong password.
TEST_F(IntruderDetection, ABlankLimitKeepsTheWindowOpen) {
    Open(kFinance);
    console.Fill(kAttempts, "").Click("OK").Answer("The entry contains invalid characters");
    // The title shows that the window is still open after the message.
    EXPECT_THAT(console.Title(), HasSubstr("Finance"));
    // Zero, unlike a blank, is an entry the page accepts and stores.
    console.Fill(kAttempts, "0").Click("OK");
    EXPECT_EQ(network.Value(kFinance, "Login Intruder Limit"), "0");
}

TEST_F(IntruderDetection, ALockedAccountIsRefusedForTheStoredTime) {
    constexpr char kAnn[] = "Ann.Sales.Acme";
    network.SetPassword(kAnn, "Tangerine-7");
    Open(kSales);
    // Each box is clicked before its fields are filled, as they are disabled until then. Days and
    // hours of the lockout stay at 0, which makes 20 minutes in all.
    console.Click(kDetect).Fill(kAttempts, "2").Click(kLockout).Fill(kLockoutMinutes, "20");
    console.Click("OK");

    EXPECT_EQ(network.TryLogIn(kAnn, "guess"), kErrNotFound);
    EXPECT_EQ(network.TryLogIn(kAnn, "guess"), kErrNotFound);
    // Two wrong guesses have reached the limit of 2, so even the right password is now refused,
    // with an error of its own.
    EXPECT_EQ(network.TryLogIn(kAnn, "Tangerine-7"), kErrIntruderLockout);
    EXPECT_EQ(network.Value(kAnn, "Locked By Intruder"), "true");
    // The stored time is the moment the lock ends. Five seconds are allowed for the time that
    // passes between the lock and this check.
    EXPECT_NEAR(std::stol(network.Value(kAnn, "Login Intruder Reset Time")),
                CurrentTime() + 20 * kMinute, 5);
}

}  // namespace
