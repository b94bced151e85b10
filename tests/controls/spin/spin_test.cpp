/*
 * Drives the date and time spin controls with keys and mouse inside a running dialog, and compares
 * the texts of their fields, the stored values and the number of beeps with what is expected. A
 * test calls Open, which writes the international settings, builds the dialog and leaves it
 * running while the test goes on typing. The result of the dialog is known only once it has
 * closed. The last tests turn to the template buttons and to what the control library tells a
 * dialog editor.
 */
#include <gmock/gmock.h>

#include "controls/editor/editor_entries.h"
#include "controls/spin/date_spin_control.h"
#include "controls/spin/time_spin_control.h"
#include "framework/resources.h"
#include "platform/classes/module.h"
#include "platform/resources/define.h"
#include "platform/system/format.h"
#include "platform/system/profile.h"
#include "platform/system/time.h"
#include "platform/windows/input.h"
#include "resources/controls/elements.h"
#include "tests/support/driver/driver.h"
#include "tests/support/temporary_home.h"

namespace {

using namespace res;

enum { kDate = 100, kTime, kLimit, kMore, kBrowse };

const Dialog kWhen{
    "WHEN", "When",
    Column{
        Form{{"&Date:", DateSpin(kDate)},
             {"&Time:", TimeSpin(kTime)},
             {"&Limit:", Joined{Edit{kLimit}, MultiValueButton(kMore), BrowseButton(kBrowse)}}},
        Buttons{Default{IDOK, "OK"}},
    }};

// `tm_mon` counts from 0 and `tm_year` from 1900, so this is 28 February 1996, one step before a
// leap day. Hour 11 is one step before noon, and second 58 is two steps before the wrap to 0.
constexpr std::tm kLeapEve{
    .tm_sec = 58, .tm_min = 5, .tm_hour = 11, .tm_mday = 28, .tm_mon = 1, .tm_year = 96};

class WhenDialog : public TDialog {
public:
    explicit WhenDialog(TModule& module) : TDialog(nullptr, "WHEN", &module) {
        OnChild(kDate, EN_CHANGE, [this] { ++changes; });
        OnCommand(kMore, [this] { ++clicks; });
    }

    // The control objects take the ids used in the template, so the two have to change together.
    // The counters below start at 0 before the constructor's body registers the handlers that
    // raise them.
    NDateSpinControl date{this, kDate, PackDateTime(kLeapEve).date};
    NTimeSpinControl time{this, kTime, PackDateTime(kLeapEve).time};
    NEditDigitsOnly limit{this, kLimit};
    int changes = 0;
    int clicks = 0;
};

class DateAndTime : public testing::Test {
protected:
    using Settings = std::initializer_list<std::pair<const char*, const char*>>;

    // Writes the American defaults first and the test's own settings after them, so the later
    // value of a key wins: `iTime` goes from 0 to 1 when a test asks for it. StartUp and the
    // dialog come after the writing, so that they find the settings in place. Start comes back
    // while the dialog is still open. A second call replaces the dialog, so the first must have
    // been closed by then.
    void Open(Settings settings = {}) {
        const Settings american{{"sShortDate", "M/d/yy"}, {"iDate", "0"},  {"iTime", "0"},
                                {"iTLZero", "0"},         {"s1159", "AM"}, {"s2359", "PM"}};
        for (const Settings& list : {american, settings}) {
            for (const auto& [key, value] : list)
                ASSERT_TRUE(Profile("WIN.INI").Write("intl", key, value));
        }
        gadgets.Find<void()>("StartUp")();
        dialog.emplace(module);
        ui.Start([&] { result = dialog->Execute(); });
    }

    /// The fields' texts from the left, with the one that has the focus in brackets.
    std::string Shown(int control) const {
        std::string shown;
        for (const HWND field : GetChildWindows(ui.Find(control))) {
            // Children that are no edit fields, such as the step buttons, are passed over. An
            // empty field without the focus adds only its space, so a missing second shows as the
            // two spaces in "12 [30]  AM".
            if (GetClassName(field) != kEditClass) continue;
            shown += Format(field == GetFocus() ? "[%s] " : "%s ", GetWindowText(field));
        }
        return std::string(Trim(shown));
    }

    // The step buttons are children of the date control and not of the dialog, so they are looked
    // up inside it.
    HWND DateButton(int id) const { return GetDlgItem(ui.Find(kDate), id); }

    TemporaryHome home;
    Driver ui;
    // The count may already stand above zero when a test begins, so tests compare differences.
    const int earlierBeeps = BeepCount();
    Library gadgets{"QXGADGET.DLL"};
    TModule module{"tests", ProgramInstance()};
    // Declared after `module`, to which the dialog refers, so that the dialog is destroyed first.
    std::optional<WhenDialog> dialog;
    int result = 0;
};

TEST_F(DateAndTime, FollowTheInternationalSettings) {
    Open({{"sShortDate", "yyyy-MM-dd"}, {"iDate", "2"}, {"sDate", "-"}, {"iTime", "1"}});
    EXPECT_EQ(Shown(kDate), "[1996] 02 28");
    // Five tabs lead from the year through month, day, hour and minute to the second. With a clock
    // of 24 hours there is no field for the half of the day.
    ui.Press("Tab Tab Tab Tab Tab").Screenshot("date-and-time");
    EXPECT_EQ(Shown(kTime), "11 05 [58]");
    EXPECT_TRUE(ui.Press("Tab").HasFocus(kLimit));
    // The second goes 58, 59, 00 while the minute stays 05: a wrap carries nothing into the next
    // field.
    ui.Press("Shift+Tab Up Up");
    EXPECT_EQ(Shown(kTime), "11 05 [00]");
    EXPECT_FALSE(dialog->date.IsModified());
    EXPECT_TRUE(dialog->time.IsModified());
}

TEST_F(DateAndTime, StepRoundTheEndsOfMonthsCenturiesAndHalfDays) {
    Open();
    ui.Press("Tab Up");
    EXPECT_EQ(Shown(kDate), "2 [29] 96");
    // The day goes from 29 round to 1, and the year through 97, 98 and 99 to 00. Down from day 1
    // then gives 29 again, because 2000 is a leap year too.
    ui.Press("Up Tab Up Up Up Up Shift+Tab Down");
    EXPECT_EQ(Shown(kDate), "2 [29] 00");
    ui.Press("Tab Tab Up").Screenshot("date-and-time-12");
    EXPECT_EQ(Shown(kTime), "[12] 05 58 PM");
    // This takes 12 PM to 1 PM, stored as hour 13. The year 00 is stored as 100, counted from
    // 1900.
    ui.Press("Up Enter");

    std::tm stored{};
    dialog->date.GetDate(stored);
    dialog->time.GetTime(stored);
    EXPECT_EQ(std::tuple(stored.tm_year, stored.tm_mday, stored.tm_hour), std::tuple(100, 29, 13));
}

TEST_F(DateAndTime, ButtonsStepOncePerClickOrTickAndCorrectTheDay) {
    Open();
    const HWND up = DateButton(NSpinControl::kUpButton);
    // The day stands at 29 when the click takes the year from 96 to 97. February 1997 has no such
    // day, so it drops to 28 with one beep.
    ui.Press("Tab Up Tab").Click(up);
    EXPECT_EQ(Shown(kDate), "2 28 [97]");
    EXPECT_EQ(BeepCount() - earlierBeeps, 1);

    dialog->changes = 0;
    // A button held down repeats its step. After the pointer has left it, letting go must not add
    // another change.
    ui.MouseDown(up, {4, 4}).WaitUntil([&] { return dialog->changes >= 2; });
    ui.MouseMove(up, {-50, 4});
    const int ticks = dialog->changes;
    ui.MouseUp(up, {-50, 4});
    EXPECT_EQ(dialog->changes, ticks);
}

TEST_F(DateAndTime, ADayThatTheMonthStepsPastIsCorrectedWhenTheFocusLeaves) {
    Open();
    // 31 is typed while the month is March, and Down then makes it February. Moving between the
    // fields leaves the 31 alone; the tab out of the control turns it into 29.
    ui.Type("3\t31").Press("Shift+Tab Down Tab Tab");
    EXPECT_EQ(Shown(kDate), "2 31 [96]") << "corrected only once the control is left";
    EXPECT_EQ(BeepCount(), earlierBeeps);
    ui.Press("Tab");
    EXPECT_EQ(Shown(kDate), "2 29 96");
    EXPECT_EQ(BeepCount() - earlierBeeps, 1);
    ui.Press("Enter");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->date.GetDate(),
              PackDateTime({.tm_mday = 29, .tm_mon = 1, .tm_year = 96}).date);
}

TEST_F(DateAndTime, ATimeTypedIntoAnEmptyControlShowsTheHalfOfTheDayItIsStoredIn) {
    Open();
    ui.Start([&] { dialog->time.Clear(); });
    EXPECT_EQ(Shown(kTime), "");
    ui.Click(kTime, Point{6, 8}).Type("12\t30");
    EXPECT_EQ(Shown(kTime), "12 [30]  AM");
    std::tm stored{};
    dialog->time.GetTime(stored);
    // 12 AM is stored as hour 0, and after the step to PM the same 12 is stored as 12. The second
    // stays empty throughout, and the time still counts.
    EXPECT_EQ(std::tuple(stored.tm_hour, stored.tm_min), std::tuple(0, 30));
    ui.Press("Tab Tab Up");
    dialog->time.GetTime(stored);
    EXPECT_EQ(std::tuple(Shown(kTime), stored.tm_hour), std::tuple("12 30  [PM]", 12));
}

TEST_F(DateAndTime, WhatIsImpossibleIsRefusedOnItsFieldWithTheRangeItMustBeIn) {
    // The tabs choose the field: one leads to the day, two to the year, three to the hour and four
    // to the minute. The x in "6x0" is dropped, which leaves 60. The day may go up to 29 because
    // the month shown is February 1996.
    const std::tuple<const char*, const char*, int, const char*, const char*> kCases[]{
        {"13\t", "Enter", kDate, "[13] 28 96", "from 1 to 12"},
        {"\t30\t", "Enter", kDate, "2 [30] 96", "from 1 to 29"},
        // A year of two digits is refused in the two digits that can be typed.
        {"\t\t55\t", "Enter", kDate, "2 28 [55]", "from 80 to 99 or from 00 to 37"},
        // Also with Enter pressed in the field itself.
        {"\t\t55", "Enter", kDate, "2 28 [55]", "from 80 to 99 or from 00 to 37"},
        // A part of the date left empty is no date.
        {"\t\t", "BackSpace Enter", kDate, "2 28 []", "from 80 to 99 or from 00 to 37"},
        {"\t\t\t99\t", "Enter", kTime, "[99] 05 58 AM", "from 1 to 12"},
        {"\t\t\t\t6x0\t", "Enter", kTime, "11 [60] 58 AM", "from 0 to 59"},
    };
    for (const auto& [typed, keys, control, shown, range] : kCases) {
        Open();
        const int beeps = BeepCount();
        ui.Type(typed).Press(keys).Answer(range);
        EXPECT_EQ(Shown(control), shown);
        EXPECT_GT(BeepCount(), beeps) << typed;
        // What is typed next takes the refused number's place.
        ui.Type("1");
        EXPECT_EQ(GetWindowText(GetFocus()), "1") << typed;
        ui.Press("Esc");
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(DateAndTime, AYearOfFourDigitsIsRefusedInFourDigits) {
    Open({{"sShortDate", "M/d/yyyy"}});
    ui.Type("\t\t2055\t").Press("Enter").Answer("Type a number from 1980 to 2037 in this part");
    EXPECT_EQ(Shown(kDate), "2 28 [2055]");
}

TEST_F(DateAndTime, AnEmptyDateIsZeroAndAYearIsKeptInRange) {
    Open();
    // Year 140 is 2040, past the last one allowed, so 2037 is shown. The month left out is 0,
    // which is January.
    dialog->date.Date({.tm_mday = 1, .tm_year = 140});
    EXPECT_EQ(Shown(kDate), "[1] 1 37");
    ui.Press("Tab Tab Backspace");
    EXPECT_EQ(Shown(kDate), "1 1 []");
    EXPECT_EQ(dialog->date.GetDate(), 0);
    // A date with one part missing is refused on Enter, but a control that is empty altogether is
    // accepted and gives 0.
    ui.Start([&] { dialog->date.Clear(); }).Click(kLimit).Type("1a -2").Press("Enter");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->date.GetDate(), 0);
    EXPECT_EQ(BeepCount() - earlierBeeps, 2);
}

using TemplateButtons = DateAndTime;

TEST_F(TemplateButtons, ReportOnlyACompletedClick) {
    Open();
    // Letting go outside the button takes the press back. A click inside and the space bar each
    // count once.
    ui.MouseDown(kMore, {4, 4}).MouseMove(kMore, {-40, 4}).MouseUp(kMore, {-40, 4});
    EXPECT_EQ(dialog->clicks, 0);
    ui.Click(kMore).Press("Space");
    EXPECT_EQ(dialog->clicks, 2);
}

TEST_F(TemplateButtons, DrawTheBitmapsThatTheResourceLibraryNames) {
    for (const char* name :
         {"MVEBBUP", "MVEBBDOWN", "MVEBBFOCUS", "TREEUP", "TREEDOWN", "TREEFOCUS"}) {
        EXPECT_TRUE(LoadBitmap(ConsoleResources(), name)) << name;
    }
}

TEST_F(TemplateButtons, AreDescribedAndEditedForADialogEditor) {
    // The entries are found by position, so the time control has to stay second in the library's
    // table.
    const ControlClassList::Entry& time =
        gadgets.Find<decltype(LISTCLASSES)>("ListClasses")()->classes[1];
    EXPECT_STREQ(time.info()->className, kTimeSpinClass);
    char flags[16] = "";
    time.flags(0, flags, sizeof flags);
    EXPECT_STREQ(flags, "BS_OWNERDRAW");

    ControlStyle control{.id = 7, .title = "More"};
    const auto nameToId = [](const char* name) -> std::uint32_t {
        // The low word says that the name is known and the high word holds its number, here 9. An
        // unknown name gives 0.
        return name == std::string_view("IDC_OTHER") ? MakeLong(1, 9) : 0;
    };
    const auto idToName = [](std::uint16_t id, char* name, int size) {
        snprintf(name, size, "IDC_%d", id);
    };
    ui.Start([&] { result = MVEBBSTYLE(0, &control, nameToId, idToName); });
    EXPECT_EQ(ui.Text("ID Value"), "IDC_7");
    // An empty text disables Ok, so the style cannot be stored until a new one is filled in.
    EXPECT_FALSE(ui.Click("Ok").Fill("ID Text", "").IsEnabled("Ok"));
    ui.Fill("ID Text", "Others").Fill("ID Value", "IDC_OTHER").Click("Ok");
    EXPECT_TRUE(result);
    EXPECT_EQ(std::tuple(+control.id, FieldText(control.title)), std::tuple(9, "Others"));
    EXPECT_STREQ(control.className, MVEBBINFO()->className);
}

}  // namespace
