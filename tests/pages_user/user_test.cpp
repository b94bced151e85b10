/*
 * Drives the windows of user objects with simulated keys, clicks and typed text, then compares
 * what the test network holds with what was entered. The tests share two objects from their
 * fixtures: `console` for the screen, and `network` for the directory, the files and the logins.
 * The usual path is to set attributes, open Ann's window, change a page, press OK and read the
 * values back. Attributes are set before the window opens where its fields are expected to show
 * them. Tests about a user with few rights also have to grant the rights and log in before they
 * launch the console.
 */
#include <ctime>
#include <functional>

#include <gmock/gmock.h>

#include "browser/browser.h"
#include "client/common/ds_constants.h"
#include "client/common/file_records.h"
#include "controls/details/mpew_window.h"
#include "controls/spin/spin_control.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/dialog.h"
#include "platform/windows/drawing.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"
#include "resources/browser/dialogs.h"
#include "resources/dircore/dialogs.h"
#include "resources/pagectl/mail.h"
#include "resources/pagectl/time_grid.h"
#include "resources/pages_accounts/print_jobs.h"
#include "resources/pages_accounts/user_resources.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

// The user that OpenAnn opens, by the full name that finds it both in the browser and in the
// directory.
constexpr char kAnn[] = "Ann.Sales.Acme";

/// The middle of a half hour's cell in the login time grid, with the week beginning on Sunday.
Point TimeCell(int day, int halfHour) {
    // Cells are 9 wide and 24 high, with days as rows and half hours as columns, so the added 5
    // and 12 land inside the cell. Day 1 and half hour 20, Monday at 10:00, give x = 20 * 9 + 5 =
    // 185 and y = 24 + 12 = 36.
    return {halfHour * 9 + 5, day * 24 + 12};
}

// Tests on this fixture use the console at once, without launching it.
class UserPages : public ConsoleTest {
protected:
    // Tests that call this more than once close the window before the next call, by OK or by
    // Enter.
    void OpenAnn() { console.Select(kAnn).Press("Enter"); }
    void Ok() { console.Click("OK"); }
};

// Makes two users in one visit to the dialog. The first round has Create Another checked, so the
// dialog comes back; the second has Define Properties checked, so the new user's window opens
// instead.
TEST_F(UserPages, InsertCreatesAUserFromTheTemplateWithAHomeDirectory) {
    // The template supplies the volume, the parent directory and the title. The name typed for the
    // user becomes the last component, which gives MAIN_SYS.Acme:PUBLIC\Zed.
    network.Add("USER_TEMPLATE.Sales.Acme", "User",
                {{"Home Directory", {Path_T{0, "MAIN_SYS.Acme", "PUBLIC"}}},
                 {"Title", {std::string("Clerk")}}});
    // An open browser shows each new home directory in its place.
    console.Expand("MAIN_SYS.Acme:PUBLIC");
    console.Expand("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "User").Click("OK");
    EXPECT_EQ(console.Title(), "Create User");
    EXPECT_TRUE(console.IsChecked(user_create::kUseTemplate));
    EXPECT_TRUE(console.IsChecked(user_create::kCreateHome));
    // Tab moves the focus out of the name, after which the home directory's field must have taken
    // the name over.
    console.Fill(create_object::kName, "Zed").Press("Tab").Fill(user_create::kLastName, "Zulu");
    EXPECT_EQ(console.Text(user_create::kHome), "Zed");
    console.Screenshot("create_user").Click(create_object::kCreateAnother).Click("Create");
    EXPECT_EQ(console.Title(), "Create User");
    console.Fill(create_object::kName, "Yan").Fill(user_create::kLastName, "Young");
    // Create Another is still checked from the first round, so this click clears it. Left checked,
    // it would bring the empty dialog back where Yan's window is expected.
    console.Click(create_object::kCreateAnother).Click(create_object::kDefineProperties);
    console.Click("Create");
    EXPECT_THAT(console.Title(), HasSubstr("Yan"));

    EXPECT_EQ(network.Value("Zed.Sales.Acme", "Surname"), "Zulu");
    EXPECT_EQ(network.Value("Zed.Sales.Acme", "Title"), "Clerk");
    EXPECT_EQ(network.Value("Zed.Sales.Acme", "Home Directory"), "MAIN_SYS.Acme:PUBLIC\\Zed");
    EXPECT_EQ(network.Value("Yan.Sales.Acme", "Home Directory"), "MAIN_SYS.Acme:PUBLIC\\Yan");
    // Each name is listed twice: the user four spaces in, below its container, and the directory
    // six spaces in and in capitals, below the expanded PUBLIC.
    EXPECT_THAT(console.Rows(), IsSupersetOf({"    Zed", "    Yan", "      ZED", "      YAN"}));
}

// What appears in a volume's root is listed below the volume's object, in the capitals that the
// server made it with, whatever the spelling typed.
TEST_F(UserPages, AHomeDirectoryInAVolumesRootIsShownBelowTheVolume) {
    // The empty path stands for the root of the volume, so the new directory has no parent
    // directory whose row could be looked up.
    network.Add("USER_TEMPLATE.Sales.Acme", "User",
                {{"Home Directory", {Path_T{0, "MAIN_DATA.Acme", ""}}}});
    console.Expand("MAIN_DATA.Acme");
    console.Expand("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "User").Click("OK");
    console.Fill(create_object::kName, "Zed").Fill(user_create::kLastName, "Zulu");
    console.Fill(user_create::kHome, "zhome").Click("Create");
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:ZHOME"));
    // Counted, not just looked for, so that a row added twice fails the test.
    EXPECT_EQ(std::ranges::count(console.Rows(), "    ZHOME"), 1);
}

// A refused name must leave the dialog open, as each turn of the loop types into the same one. The
// user must not exist afterwards either: the name is checked before the object is created, not
// merely before its directory is.
TEST_F(UserPages, AHomeDirectoryNameMustStayInsideItsDirectory) {
    network.Add("USER_TEMPLATE.Sales.Acme", "User",
                {{"Home Directory", {Path_T{0, "MAIN_SYS.Acme", "PUBLIC"}}}});
    console.Expand("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "User").Click("OK");
    console.Fill(create_object::kName, "Zed").Fill(user_create::kLastName, "Zulu");
    // These climb to the parent, step across to a sibling, go one level deeper and carry a colon.
    for (const char* name : {"..", "..\\SYSTEM", "A/B", "C:X"}) {
        console.Fill(user_create::kHome, name).Click("Create").Answer("invalid name");
        EXPECT_EQ(console.Title(), "Create User");
    }
    EXPECT_FALSE(network.Exists("Zed.Sales.Acme"));
    console.Click("Cancel");
}

// Showing a page fills its fields, which must not count as a change by the user. The snapshot of
// the whole directory would also reveal a value written to some other object.
TEST_F(UserPages, TheWindowHasItsPagesAndOkAfterVisitingThemChangesNothing) {
    const std::string before = network.DirectorySnapshot();
    OpenAnn();
    for (const char* page :
         {"Identification", "Environment", "Login Restrictions", "Password Restrictions",
          "Login Time Restrictions", "Network Address Restriction", "Mailbox",
          "Foreign EMail Address", "Print Job Configuration", "Login Script", "Intruder Lockout",
          "Rights to Files and Directories", "Group Membership", "Security Equal To",
          "Postal Address", "Account Balance", "See Also"}) {
        console.Page(page).Screenshot(std::string("user_") + page);
    }
    // Nothing has been marked as changed, so there is nothing to write and nothing to ask.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Press("Esc");
    EXPECT_EQ(network.DirectorySnapshot(), before);
}

// The template is added with the class User and no attributes, so its name is all that sets it
// apart from another user. An ordinary user has 17 pages; without the two named here 15 remain.
TEST_F(UserPages, AUserTemplateHasNoLockoutNorRightsToFilesNorAPasswordToChange) {
    network.Add("USER_TEMPLATE.Sales.Acme", "User");
    console.Select("USER_TEMPLATE.Sales.Acme").Press("Enter");
    const std::vector<std::string> pages =
        console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
    EXPECT_EQ(pages.size(), 15u);
    EXPECT_THAT(pages, AllOf(Not(Contains("Intruder Lockout")),
                             Not(Contains("Rights to Files and Directories"))));
    console.Page("Password Restrictions");
    // TryFind gives a null handle for a control that is not there, which lets the test check for
    // its absence.
    EXPECT_EQ(console.TryFind("Change Password..."), HWND{});
    console.Press("Esc");
}

TEST_F(UserPages, RenameMoveAndDeleteAUserAlsoWithItsDetailsOpen) {
    console.Select("Carla.Sales.Acme").Menu("Object", "Rename...");
    console.Fill(rename_object::kName, "Carlotta").Click("OK");
    EXPECT_TRUE(network.Exists("Carlotta.Sales.Acme"));
    console.Select("Carlotta.Sales.Acme").Press("Enter");
    EXPECT_EQ(console.Title(), "User : Carlotta");
    console.Press("Esc");
    // F7 opens the move dialog. Only the container changes, so Carlotta.Sales.Acme becomes
    // Carlotta.Acme.
    console.Select("Carlotta.Sales.Acme").Press("F7");
    console.Fill(move_objects::kDestination, "Acme").Click("OK");
    EXPECT_EQ(network.ClassOf("Carlotta.Acme"), "User");
    console.Select("Carlotta.Acme").Press("Delete").Answer("delete the object?", "Yes");
    EXPECT_FALSE(network.Exists("Carlotta.Acme"));

    // Renamed elsewhere while its window is open: the save is refused, and nothing is lost.
    OpenAnn();
    // Kept so that the check after the refusal can tell this very window from one opened anew.
    const HWND details = console.ActiveWindow();
    console.Fill(IdOf(user_identify::kFields, "Title"), "Manager");
    // Renamed directly in the network, without the console's knowledge, so the open window goes on
    // holding a name that no longer leads to an object.
    network.Rename(kAnn, "Anna");
    console.Click("OK").Answer("could not be modified");
    EXPECT_EQ(console.ActiveWindow(), details);
    EXPECT_EQ(console.Text(IdOf(user_identify::kFields, "Title")), "Manager");
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    // Read under the new name. It is the title from before the edit, so neither the refused save
    // nor closing the window wrote Manager.
    EXPECT_EQ(network.Value("Anna.Sales.Acme", "Title"), "Sales Manager");
}

// The field for other names leaves out the one by which the user itself is named. That has to be
// Ann, from the aliased object; if the alias's own name were left out instead, Ann would be listed
// beside Annie.
TEST_F(UserPages, OpenedThroughAnAliasTheOtherNamesLeaveOutTheUsersOwn) {
    network.Add("Ann Alias.Acme", "Alias", {{"Aliased Object Name", {kAnn}}});
    network.AddValue(kAnn, "CN", "Annie");
    // Collapsing and expanding Acme lists its objects again, which gives a row to the alias that
    // was added behind the console's back.
    console.Select("Acme").Press("Num- Num+").Select("Ann Alias.Acme").Press("Enter");
    EXPECT_EQ(console.Text(IdOf(user_identify::kFields, "CN")), "Annie");
    console.Press("Esc");
}

/// What one page changes, through the user's input, and where the network keeps it.
struct PageChange {
    const char* page;
    std::function<void(Console&)> change;
    // Called once before the window is opened and once after the restart, so it must read from the
    // network and not from the window.
    std::function<TestNetwork::Texts(const TestNetwork&)> stored;
    Matcher<TestNetwork::Texts> expected;
};

// Makes a reader for one attribute of Ann. It captures the pointer and not the text, so the name
// must outlive the function returned; the string literals passed here do.
auto Attribute(const char* attribute) {
    return [attribute](const TestNetwork& network) { return network.Values(kAnn, attribute); };
}

// All the changes are made in one window and stored by a single OK, so a page that loses its input
// when another is shown, or spoils what another page stores, fails here. A new page of the window
// needs an entry of its own in the table.
TEST_F(UserPages, AChangeOnEveryPageIsThereAfterOkAndARestart) {
    using namespace select_object;
    // The lock's box can be cleared but not set, so that page has something to change only if Ann
    // starts out locked.
    network.Set(kAnn, "Locked By Intruder", {true});
    const PageChange changes[] = {
        {"Identification",
         [](Console& ui) { ui.Fill(IdOf(user_identify::kFields, "Full Name"), "Ann B. Archer"); },
         Attribute("Full Name"), ElementsAre("Ann B. Archer")},
        {"Environment", [](Console& ui) { ui.Fill(user_environment::kPath, "USERS\\ANNA"); },
         Attribute("Home Directory"), ElementsAre("MAIN_DATA.Acme:USERS\\ANNA")},
        {"Login Restrictions",
         [](Console& ui) {
             // The box comes first because the number's field depends on it.
             ui.Click(user_login::kLimitConnections).Fill(user_login::kConnections, "4");
         },
         Attribute("Login Maximum Simultaneous"), ElementsAre("4")},
        {"Password Restrictions", [](Console& ui) { ui.Click(user_password::kRequired); },
         Attribute("Password Required"), ElementsAre("true")},
        {"Login Time Restrictions",
         [](Console& ui) { ui.Click(time_grid::kGrid, TimeCell(1, 20)); },
         Attribute("Login Allowed Time Map"), Not(IsEmpty())},
        {"Network Address Restriction",
         [](Console& ui) { ui.Click("TCP/IP").Click("Add...").Click("OK"); },
         Attribute("Network Address Restriction"), ElementsAre("1:FFFFFFFF")},
        {"Mailbox", [](Console& ui) { ui.Click(mailbox_page::kBrowse).Pick("MAIN_MSG.Acme"); },
         Attribute("Mailbox Location"), ElementsAre("MAIN_MSG.Acme")},
        {"Foreign EMail Address",
         [](Console& ui) {
             ui.Click("Add...").Fill("Address", "archer@acme.example").Fill("Type", "SMTP");
             ui.Click("OK");
         },
         Attribute("EMail Address"), Contains(HasSubstr("SMTP:archer@acme.example"))},
        {"Print Job Configuration",
         [](Console& ui) {
             ui.Click("New...").Fill(print_job_editor::kName, "Reports").Click("OK");
         },
         Attribute("Print Job Configuration"), ElementsAre(HasSubstr("Reports"))},
        {"Login Script", [](Console& ui) { ui.Fill(user_script::kScript, "MAP F:=SYS:"); },
         Attribute("Login Script"), ElementsAre("MAP F:=SYS:")},
        {"Intruder Lockout", [](Console& ui) { ui.Click(user_intruder::kLocked); },
         Attribute("Locked By Intruder"), ElementsAre("false")},
        {"Rights to Files and Directories",
         [](Console& ui) {
             // Ann's container is Sales.Acme, while the volume MAIN_DATA lies in Acme, so the way
             // to it starts with one step up. PAYROLL is then chosen in the list of objects rather
             // than opened.
             ui.Click("Add...").Open(kNavigation, "..").Open(kNavigation, "MAIN_DATA");
             ui.Open(kNavigation, "FINANCE").Choose(kObjects, "PAYROLL").Click("OK");
         },
         [](const TestNetwork& network) {
             // Rights to files are kept with the directory and not as an attribute of the user, so
             // this reads the trustees of PAYROLL and looks for Ann's id. Without an entry the
             // result is empty, which must differ from the rights found after the save.
             const auto trustees = network.files.Trustees("MAIN/DATA:FINANCE/PAYROLL");
             const auto found = trustees.find(network.IdOf(kAnn));
             if (found == trustees.end()) return TestNetwork::Texts{};
             return TestNetwork::Texts{std::to_string(found->second)};
         },
         ElementsAre(std::to_string(kFileRightRead | kFileRightFileScan))},
        {"Group Membership", [](Console& ui) { ui.Click("Add...").Pick("Staff.Acme"); },
         Attribute("Group Membership"), Contains("Staff.Acme")},
        {"Security Equal To", [](Console& ui) { ui.Click("Add...").Pick("Helpdesk.Acme"); },
         Attribute("Security Equals"), Contains("Helpdesk.Acme")},
        {"Postal Address", [](Console& ui) { ui.Fill("Street", "1 Main St"); }, Attribute("SA"),
         ElementsAre("1 Main St")},
        {"Account Balance", [](Console& ui) { ui.Fill(user_balance::kBalance, "-5"); },
         Attribute("Account Balance"), ElementsAre("-5")},
        {"See Also", [](Console& ui) { ui.Click("Add...").Pick("Reception.Acme"); },
         Attribute("See Also"), ElementsAre("Reception.Acme")},
    };
    // Read before anything is changed. Without these, an expected value that had been there from
    // the start would pass although its page stored nothing.
    std::vector<TestNetwork::Texts> before;
    for (const PageChange& change : changes) before.push_back(change.stored(network));

    OpenAnn();
    // Nothing is saved between the pages, so each has to hold its input while the later ones are
    // shown.
    for (const PageChange& change : changes) {
        SCOPED_TRACE(change.page);
        console.Page(change.page);
        change.change(console);
    }
    Ok();
    console.Restart();
    // The index pairs each change with its earlier reading, as `before` was filled in the same
    // order.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(changes[i].page);
        const TestNetwork::Texts stored = changes[i].stored(network);
        EXPECT_NE(stored, before[i]);
        EXPECT_THAT(stored, changes[i].expected);
    }
}

TEST_F(UserPages, TheWindowFitsTheScreenWithEveryPageTitleWhole) {
    // The sheet's margin and the text's on the left, the folded corner and the margin on the right.
    constexpr int kSheetLeft = 10;
    constexpr int kSheetRight = 10;
    OpenAnn();
    const HWND window = console.ActiveWindow();
    const Rect onScreen = GetWindowRect(window);
    // The part of the window within a screen of 1280 by 720 equals the whole window only if no
    // edge lies outside.
    EXPECT_EQ(onScreen.Intersection({0, 0, 1280, 720}), onScreen);

    const HWND list = GetDlgItem(window, MpewWindow::kPageList);
    const HWND heading = GetDlgItem(window, MpewWindow::kPageTitle);
    const std::vector<std::string> titles = console.Items(list);
    // Asserted, because the loop below would check nothing if the list were empty.
    ASSERT_EQ(titles.size(), 17u);
    DeviceContext normal;
    DeviceContext bold;
    // The list is measured with the normal font and the heading with the bold one, so a title that
    // fits in one may still be too wide for the other.
    bold.SetFont(Font::kBold);
    for (int i = 0; i < std::ssize(titles); ++i) {
        SCOPED_TRACE(titles[i]);
        Rect item;
        SendMessage(list, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item));
        // An item scrolled out of view or cut off at the bottom would be smaller after the
        // intersection, so the list has to show every page without scrolling.
        EXPECT_EQ(item.Intersection(GetClientRect(list)), item);
        // The text gets what the two margins leave: in an item 150 wide, 150 - 10 - 10 = 130.
        EXPECT_LE(normal.TextExtent(titles[i]).width, item.Width() - kSheetLeft - kSheetRight);
        console.Page(titles[i]);
        EXPECT_EQ(GetWindowText(heading), titles[i]);
        EXPECT_LE(bold.TextExtent(titles[i]).width, GetClientRect(heading).Width());
    }
}

// Applies the same change twice: the first time bars the present time, the second allows it again.
// The login is tried after each, so the stored map is judged by its effect and not by its bytes.
TEST_F(UserPages, ALoginTimeRestrictionDecidesTheLogin) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Two half hours from now, so that the next one may begin in between.
    const int first = std::min(local.tm_hour * 2 + local.tm_min / 30, 46);
    // At 14:35 the first half hour is 14 * 2 + 1 = 29. At 23:40 the sum of 47 is cut to 46, so
    // that first + 1 still lies within the day. tm_wday counts from Sunday as 0, as the rows of
    // the grid do.
    const auto cell = [&](int halfHour) { return TimeCell(local.tm_wday, halfHour); };
    const auto toggle = [&] {
        OpenAnn();
        // Pressing on one cell and releasing on the next marks both in a single drag.
        console.Page("Login Time Restrictions").MouseDown(time_grid::kGrid, cell(first));
        console.MouseMove(time_grid::kGrid, cell(first + 1))
            .MouseUp(time_grid::kGrid, cell(first + 1));
        Ok();
    };
    toggle();
    EXPECT_EQ(network.TryLogIn(kAnn), kErrUnauthorizedTime);
    toggle();
    EXPECT_EQ(network.TryLogIn(kAnn), kSuccess);
}

// Two browsers are open, one rooted at Sales.Acme and one at Acme. The new user is one level deep
// in the first and two in the second, hence two spaces before the name there and four here.
TEST_F(UserPages, ANewUsersRowAppearsInEveryOpenBrowser) {
    console.Expand("Sales.Acme").Menu("Tools", "Browse");
    // Asserted, because the rows checked below would otherwise belong to the wrong browser.
    ASSERT_EQ(GetWindowText(console.Browser().Handle()), "Sales.Acme");
    console.Select("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "User").Click("OK");
    console.Fill(create_object::kName, "Zed").Fill(user_create::kLastName, "Zulu").Click("Create");
    EXPECT_THAT(console.Rows(), Contains("  Zed"));
    // Goes to the other browser without collapsing or refreshing anything, so the row can only
    // have come from the creation itself.
    console.Press("Ctrl+F6");
    EXPECT_EQ(GetWindowText(console.Browser().Handle()), "Acme");
    EXPECT_THAT(console.Rows(), Contains("    Zed"));
    EXPECT_EQ(network.Value("Zed.Sales.Acme", "Surname"), "Zulu");
}

// A membership is kept in three places: Member on the group, and Group Membership and Security
// Equals on the user. Adding must write all three and deleting must remove all three; a Security
// Equals left behind would let the user keep the group's rights.
TEST_F(UserPages, JoiningAndLeavingAGroupShowsOnItsMembers) {
    constexpr char kStaff[] = "Staff.Acme";
    OpenAnn();
    console.Page("Group Membership").Click("Add...").Pick(kStaff);
    EXPECT_THAT(console.Items(list_page::kValues), Contains(kStaff));
    Ok();
    EXPECT_THAT(network.Values(kStaff, "Member"), Contains(kAnn));
    EXPECT_THAT(network.Values(kAnn, "Group Membership"), Contains(kStaff));
    EXPECT_THAT(network.Values(kAnn, "Security Equals"), Contains(kStaff));
    console.Select(kStaff).Press("Enter").Page("Members");
    EXPECT_THAT(console.Items(list_page::kValues), Contains(kAnn));
    // The group's window was only looked at, so Esc closes it without a question.
    console.Press("Esc");

    OpenAnn();
    // Delete acts on the chosen value, so the group has to be picked in the list first.
    console.Page("Group Membership").Choose(list_page::kValues, kStaff).Click("Delete");
    Ok();
    EXPECT_THAT(network.Values(kStaff, "Member"), Not(Contains(kAnn)));
    EXPECT_THAT(network.Values(kAnn, "Group Membership"), Not(Contains(kStaff)));
    EXPECT_THAT(network.Values(kAnn, "Security Equals"), Not(Contains(kStaff)));
}

// Blanking a field by disabling the account must not be taken for removing its value, while
// clearing the limit's own box must. Both are tried on the same stored limit of 3.
TEST_F(UserPages, ADisabledAccountCannotLogInAndKeepsItsLimits) {
    // In seconds since 1970 this falls in January 2038: it fits in 32 bits and lies far enough
    // ahead that the expiry cannot be what refuses a login.
    constexpr std::int32_t kFarAhead = 0x7FFF0000;
    network.Set(kAnn, "Login Maximum Simultaneous", {std::int32_t{3}});
    network.Set(kAnn, "Login Expiration Time", {kFarAhead});
    OpenAnn();
    // A date changed before the account is disabled is blanked with it, and not stored.
    console.Page("Login Restrictions").Click(user_login::kExpiryDate).Press("Up");
    console.Click(user_login::kDisabled);
    EXPECT_FALSE(console.IsEnabled(user_login::kConnections));
    EXPECT_EQ(console.Text(user_login::kConnections), "");
    Ok();
    EXPECT_EQ(network.Value(kAnn, "Login Disabled"), "true");
    EXPECT_EQ(network.Value(kAnn, "Login Maximum Simultaneous"), "3");
    EXPECT_EQ(network.Value(kAnn, "Login Expiration Time"), std::to_string(kFarAhead));
    EXPECT_EQ(network.TryLogIn(kAnn), kErrAccountDisabled);

    // Opened again, the window shows the limit although the account is still disabled. It is the
    // click on the box that blanks the field, not the stored state.
    console.Restart();
    OpenAnn();
    console.Page("Login Restrictions");
    EXPECT_TRUE(console.IsChecked(user_login::kDisabled));
    EXPECT_EQ(console.Text(user_login::kConnections), "3") << "as it is stored";
    EXPECT_FALSE(console.IsEnabled(user_login::kConnections));
    // Enabling the account comes first, as it makes the limit's box usable again. The second click
    // then clears that box, which really removes the limit.
    console.Click(user_login::kDisabled).Click(user_login::kLimitConnections);
    Ok();
    EXPECT_THAT(network.Values(kAnn, "Login Maximum Simultaneous"), IsEmpty());
    EXPECT_EQ(network.TryLogIn(kAnn), kSuccess);
}

// The paste is refused as a whole. Cut to five digits, 100000 would turn into 10000, which is
// below the highest limit of 32000 and would be stored without a word.
TEST_F(UserPages, APastedNumberTooLongForItsFieldLeavesTheOneShown) {
    network.Set(kAnn, "Login Maximum Simultaneous", {std::int32_t{3}});
    OpenAnn();
    SetClipboardText("100000");
    // Ctrl+A selects the 3 that is shown, so an accepted paste would replace it.
    console.Page("Login Restrictions").Click(user_login::kConnections).Press("Ctrl+A Ctrl+V");
    EXPECT_EQ(console.Text(user_login::kConnections), "3");
    Ok();
    EXPECT_EQ(network.Value(kAnn, "Login Maximum Simultaneous"), "3");
}

TEST_F(UserPages, AnEmptiedExpiryDateKeepsTheOneStored) {
    constexpr std::int32_t kFarAhead = 0x7FFF0000;
    network.Set(kAnn, "Login Expiration Time", {kFarAhead});
    OpenAnn();
    console.Page("Login Restrictions");
    // The date's fields come before the time's.
    for (const int field :
         {NSpinControl::kFirstField, NSpinControl::kSecondField, NSpinControl::kThirdField}) {
        console.Fill(field, "");
    }
    // The emptied fields do count as a change, so OK is enabled and the window is saved. The
    // stored expiry has to survive that save.
    EXPECT_TRUE(console.IsEnabled("OK"));
    Ok();
    EXPECT_EQ(network.Value(kAnn, "Login Expiration Time"), std::to_string(kFarAhead));
}

TEST_F(UserPages, AnExpiryPastTheLastYearThatTheDateShowsKeepsItsDayWhenItsTimeIsChanged) {
    // This lies in 2038, while the years that the date accepts end with 37. The day therefore has
    // to come from the stored value and not from what the fields show.
    constexpr std::int32_t kFarAhead = 0x7FFF0000;
    network.Set(kAnn, "Login Expiration Time", {kFarAhead});
    OpenAnn();
    // The point is at the left end of the time, on its hour, so Up adds 3600 seconds. The sum
    // still fits in 32 bits.
    console.Page("Login Restrictions").Click(user_login::kExpiryTime, Point{6, 8}).Press("Up");
    Ok();
    EXPECT_EQ(network.Value(kAnn, "Login Expiration Time"), std::to_string(kFarAhead + 3600));
}

// Checked on a user without one, the expiry shows the moment the window opened and is stored as
// it shows, however the box is reached and the window closed.
TEST_F(UserPages, AnExpiryCheckedOnAUserWithoutOneIsStored) {
    using namespace user_login;
    // Each path has to leave the box checked and the window closed. Three clicks on the expiry's
    // box end with it checked, where two would clear it, and two clicks on the disabling box leave
    // the account enabled. Up and Down cancel out, so the date ends as it was first shown.
    const std::pair<const char*, std::function<void(Console&)>> kPaths[]{
        {"clicked", [](Console& ui) { ui.Click(kExpires).Click("OK"); }},
        {"by its mnemonic", [](Console& ui) { ui.Press("Alt+C").Press("Enter"); }},
        {"another page shown",
         [](Console& ui) { ui.Click(kExpires).Page("Identification").Click("OK"); }},
        {"cleared and checked again",
         [](Console& ui) { ui.Click(kExpires).Click(kExpires).Click(kExpires).Click("OK"); }},
        {"the account disabled and opened again",
         [](Console& ui) { ui.Click(kDisabled).Click(kDisabled).Click(kExpires).Click("OK"); }},
        {"the date stepped there and back",
         [](Console& ui) { ui.Click(kExpires).Click(kExpiryDate).Press("Up Down Enter"); }},
    };
    for (const auto& [name, path] : kPaths) {
        SCOPED_TRACE(name);
        // Removes what the previous path stored, so that each one starts from a user without an
        // expiry.
        network.Set(kAnn, "Login Expiration Time", {});
        const std::time_t opened = std::time(nullptr);
        OpenAnn();
        path(console.Page("Login Restrictions"));
        const std::string stored = network.Value(kAnn, "Login Expiration Time");
        // Asserted before the conversion, as std::stoll throws on an empty text.
        ASSERT_FALSE(stored.empty());
        // The lower bound allows one second of slack. The upper one is read after the save, so it
        // cannot be earlier than the moment the window showed.
        EXPECT_GE(std::stoll(stored), opened - 1);
        EXPECT_LE(std::stoll(stored), std::time(nullptr));
    }
}

TEST_F(UserPages, AnExpiryPastTheLastYearThatTheDateShowsIsKeptWhenItIsShownAgain) {
    constexpr std::int32_t kFarAhead = 0x7FFF0000;
    // Thirty days are 30 * 86400 = 2592000 seconds. With an interval stored, the periodic box
    // starts out checked, so its first click blanks the expiry like those of the other cases.
    network.Set(kAnn, "Password Expiration Interval", {std::int32_t{30 * 86400}});
    // Each box blanks the expiry, and shows it again as it is stored.
    const std::tuple<const char*, const char*, int> kCases[]{
        {"Login Restrictions", "Login Expiration Time", user_login::kExpires},
        {"Login Restrictions", "Login Expiration Time", user_login::kDisabled},
        {"Password Restrictions", "Password Expiration Time", user_password::kPeriodic},
    };
    for (const auto& [page, attribute, box] : kCases) {
        SCOPED_TRACE(box);
        network.Set(kAnn, attribute, {kFarAhead});
        OpenAnn();
        // The first click blanks the expiry and the second brings it back. What the date shows
        // cannot express a day in 2038, so a value put together from the fields would differ from
        // the one stored.
        console.Page(page).Click(box).Click(box);
        Ok();
        EXPECT_EQ(network.Value(kAnn, attribute), std::to_string(kFarAhead));
    }
}

// Enter in a year that cannot be held asks every changed page: those before the date's page are
// shown in front of it, and the year keeps the focus until its own refusal.
TEST_F(UserPages, AYearRefusedAsOkIsPressedInItBeepsOnceWithItsMessage) {
    OpenAnn();
    // A change on a page before the one with the date, so that OK has another page to ask before
    // it comes to the year.
    console.Page("Identification").Fill("Given Name", "Anna");
    console.Page("Login Restrictions").Click(user_login::kExpires);
    // 55 lies in the gap between the two accepted ranges, 00 to 37 and 80 to 99.
    console.Click(NSpinControl::kThirdField).Press("Ctrl+A").Type("55");
    // The count is compared as a difference, so beeps from earlier in the run do not matter. Two
    // more would mean that the year was refused twice for one key.
    const int beeps = BeepCount();
    console.Press("Enter").Answer("from 80 to 99 or from 00 to 37");
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_EQ(console.Text(MpewWindow::kPageTitle), "Login Restrictions");
    EXPECT_TRUE(console.HasFocus(NSpinControl::kThirdField));
    // 30 is within 00 to 37, so this Enter goes through and saves both changed pages.
    console.Type("30").Press("Enter");
    EXPECT_EQ(network.Value(kAnn, "Given Name"), "Anna");
    EXPECT_FALSE(network.Value(kAnn, "Login Expiration Time").empty());
}

TEST_F(UserPages, AConnectionLimitOutOfRangeKeepsTheWindowOpen) {
    OpenAnn();
    console.Page("Login Restrictions").Click(user_login::kLimitConnections);
    // One above the highest number allowed, which the message names. The window has to stay open
    // for the next line to correct it.
    console.Fill(user_login::kConnections, "32001").Click("OK").Answer("32000");
    console.Fill(user_login::kConnections, "2");
    Ok();
    EXPECT_EQ(network.Value(kAnn, "Login Maximum Simultaneous"), "2");
}

// Opening the window on a disabled account shows the password rules in disabled fields, whereas a
// click on a box that disables them blanks them. Saving must leave them as they were.
TEST_F(UserPages, ADisabledAccountShowsItsPasswordRulesAsStoredAndKeepsThem) {
    network.Set(kAnn, "Login Disabled", {true});
    network.Set(kAnn, "Password Required", {true});
    network.Set(kAnn, "Password Minimum Length", {std::int32_t{8}});
    network.Set(kAnn, "Password Expiration Interval", {std::int32_t{30 * 86400}});
    network.Set(kAnn, "Login Grace Limit", {std::int32_t{3}});
    network.Set(kAnn, "Login Grace Remaining", {std::int32_t{2}});
    // The interval is stored in seconds and shown in days: 2592000 / 86400 = 30.
    const std::pair<int, const char*> fields[] = {
        {user_password::kMinimum, "8"},
        {user_password::kInterval, "30"},
        {user_password::kGrace, "3"},
        {user_password::kRemaining, "2"},
    };
    OpenAnn();
    console.Page("Password Restrictions").Screenshot("user_password_disabled");
    for (const auto& [field, shown] : fields) {
        EXPECT_EQ(console.Text(field), shown) << field;
        EXPECT_FALSE(console.IsEnabled(field)) << field;
    }
    // A change on another page makes OK save the window, so the password page has to leave its own
    // values alone during a real save.
    console.Page("Identification").Fill(IdOf(user_identify::kFields, "Title"), "Manager");
    Ok();
    EXPECT_EQ(network.Value(kAnn, "Title"), "Manager");
    EXPECT_EQ(network.Value(kAnn, "Password Minimum Length"), "8");
    EXPECT_EQ(network.Value(kAnn, "Password Expiration Interval"), std::to_string(30 * 86400));
    EXPECT_EQ(network.Value(kAnn, "Login Grace Limit"), "3");
    EXPECT_EQ(network.Value(kAnn, "Login Grace Remaining"), "2");
}

// The two turns build on each other: the first clears Password Required and saves it, so the
// second opens with it already false. The interval must show 30 again even then, since the
// blanking follows a click and not the stored state.
TEST_F(UserPages, FieldsBlankedWhileTheirBoxesStayCheckedKeepTheirValues) {
    network.Set(kAnn, "Password Required", {true});
    network.Set(kAnn, "Password Minimum Length", {std::int32_t{7}});
    network.Set(kAnn, "Password Expiration Interval", {std::int32_t{30 * 86400}});
    network.Set(kAnn, "Login Grace Limit", {std::int32_t{3}});
    network.Set(kAnn, "Login Grace Remaining", {std::int32_t{2}});
    // Each box empties the fields that depend on it, but leaves their own boxes checked.
    for (const int box : {user_password::kRequired, user_password::kAllowChange}) {
        SCOPED_TRACE(box);
        OpenAnn();
        console.Page("Password Restrictions");
        EXPECT_EQ(console.Text(user_password::kInterval), "30");
        console.Click(box);
        EXPECT_EQ(console.Text(user_password::kInterval), "");
        EXPECT_EQ(console.Text(user_password::kGrace), "");
        // The boxes stay checked over empty fields. A save that went by the box alone would have
        // to store a limit without a number; the stored one must stay instead.
        EXPECT_TRUE(console.IsChecked(user_password::kPeriodic));
        EXPECT_TRUE(console.IsChecked(user_password::kLimitGrace));
        Ok();
        EXPECT_EQ(network.Value(kAnn, "Password Expiration Interval"), std::to_string(30 * 86400));
        EXPECT_EQ(network.Value(kAnn, "Login Grace Limit"), "3");
        EXPECT_EQ(network.Value(kAnn, "Login Grace Remaining"), "2");
    }
    EXPECT_EQ(network.Value(kAnn, "Password Allow Change"), "false");
    // The minimum length is the exception: its 7 is removed, while the interval and the grace
    // values outlast both saves.
    EXPECT_THAT(network.Values(kAnn, "Password Minimum Length"), IsEmpty());
}

// The two entries differ only in the case of one letter, which is enough for the dialog to ask for
// the password again.
TEST_F(UserPages, AChangedPasswordDecidesTheLogin) {
    OpenAnn();
    console.Page("Password Restrictions").Click("Change Password...").Screenshot("change_password");
    console.Fill(change_password::kNew, "Secret").Fill(change_password::kRetyped, "secret");
    console.Click("OK").Answer("Retype the new password.");
    console.Fill(change_password::kRetyped, "Secret").Click("OK");
    // The dialog's own OK has already changed the password, so the user's window can be left
    // without saving.
    console.Press("Esc");
    EXPECT_NE(network.TryLogIn(kAnn), kSuccess);
    EXPECT_EQ(network.TryLogIn(kAnn, "Secret"), kSuccess);
}

TEST_F(UserPages, ALockCanBeClearedButNotSet) {
    network.Set(kAnn, "Locked By Intruder", {true});
    network.Set(kAnn, "Login Intruder Attempts", {std::int32_t{7}});
    // The login has to fail first, or its success at the end would prove nothing about the lock.
    EXPECT_NE(network.TryLogIn(kAnn), kSuccess);
    OpenAnn();
    console.Page("Intruder Lockout");
    ASSERT_TRUE(console.IsEnabled(user_intruder::kLocked));
    console.Click(user_intruder::kLocked);
    // The box is disabled as soon as it is cleared, before anything is saved, so the lock cannot
    // be set again from this window.
    EXPECT_FALSE(console.IsEnabled(user_intruder::kLocked));
    Ok();
    EXPECT_EQ(network.Value(kAnn, "Locked By Intruder"), "false");
    // The count of attempts is removed together with the lock, although only the box was touched.
    EXPECT_THAT(network.Values(kAnn, "Login Intruder Attempts"), IsEmpty());
    EXPECT_EQ(network.TryLogIn(kAnn), kSuccess);
}

TEST_F(UserPages, TheLongestIntruderAddressIsShownWhole) {
    // An address of the longest kind takes many digits.
    network.Set(kAnn, "Login Intruder Address", {Net_Address_T{4, std::string(40, '\xAB')}});
    network.Set(kAnn, "Locked By Intruder", {true});
    // Forty bytes at two hexadecimal digits each make 80 digits, and the prefix of 5 characters
    // brings the whole text to 85.
    std::string shown = "OSI: ";
    for (int i = 0; i < 40; ++i) shown += "AB";
    OpenAnn();
    console.Page("Intruder Lockout");
    EXPECT_EQ(console.Text(user_intruder::kAddress), shown);
    console.Press("Esc");
}

// A path without a volume is refused, as it would lead nowhere. Only with both fields empty is the
// attribute removed.
TEST_F(UserPages, AnEmptyVolumeRemovesTheHomeDirectory) {
    network.Set(kAnn, "Home Directory", {Path_T{0, "MAIN_SYS.Acme", "PUBLIC"}});
    OpenAnn();
    console.Page("Environment").Fill(user_environment::kVolume, "");
    console.Click("OK").Answer("The Volume field must be filled in.");
    console.Fill(user_environment::kPath, "");
    Ok();
    EXPECT_THAT(network.Values(kAnn, "Home Directory"), IsEmpty());
}

TEST_F(UserPages, CancelAsksAndDiscards) {
    const std::string before = network.DirectorySnapshot();
    OpenAnn();
    // The account has to stop being unlimited before the limit's field can be filled.
    console.Page("Account Balance").Click(user_balance::kUnlimited);
    console.Fill(user_balance::kLimit, "-5").Press("Esc").Answer("", "Yes");
    EXPECT_EQ(network.DirectorySnapshot(), before);
}

// Unlike those of UserPages, these tests launch the console themselves. The grants and the login
// come before that, so that the console runs as the user with few rights from the start.
class FewRights : public LaunchTest {};

TEST_F(FewRights, AUserWithFewRightsSeesReadOnlyFieldsAndIsRefusedClearly) {
    // The first grant lets Bob read every attribute of Ann, and the second adds writing for the
    // telephone number alone. That one field can be edited, while the others show their values
    // without accepting input.
    network.Grant(kAnn, "Bob.Sales.Acme", kAttrRead, kAllAttributesName);
    network.Grant(kAnn, "Bob.Sales.Acme", kAttrRead | kAttrWrite, "Telephone Number");
    network.LogInAs("Bob.Sales.Acme");
    console.Launch();
    console.Select(kAnn).Press("Enter");
    // Text fields are made read-only instead of being disabled, so the style is what has to be
    // looked at here. The boxes and the button below are disabled.
    EXPECT_TRUE(GetWindowStyle(console.Find(IdOf(user_identify::kFields, "Surname"))) &
                ES_READONLY);
    console.Page("Login Restrictions");
    EXPECT_FALSE(console.IsEnabled(user_login::kDisabled));
    console.Page("Password Restrictions");
    EXPECT_FALSE(console.IsEnabled(user_password::kAllowChange));
    EXPECT_FALSE(console.IsEnabled("Change Password..."));
    console.Page("Environment");
    EXPECT_TRUE(GetWindowStyle(console.Find(user_environment::kVolume)) & ES_READONLY);
    // The refusal comes when the group is picked and not at OK, and the list must be left without
    // it.
    console.Page("Group Membership").Click("Add...").Pick("Staff.Acme");
    console.Answer("You do not have sufficient rights to add the object:\nStaff.Acme");
    EXPECT_THAT(console.Items(list_page::kValues), Not(Contains("Staff.Acme")));

    // The right is taken away while the window is open: the directory refuses, and says so.
    console.Page("Identification")
        .Fill(IdOf(user_identify::kFields, "Telephone Number"), "503-555-0199");
    // Granting only the right to read replaces the earlier grant, so writing is lost while the
    // window still offers the field for editing.
    network.Grant(kAnn, "Bob.Sales.Acme", kAttrRead, "Telephone Number");
    console.Click("OK").Answer("insufficient rights, unable to modify the object:\nAnn.Sales.Acme");
    EXPECT_THAT(console.Title(), HasSubstr("Ann"));
    // The stored number still ends in 0111, not in the 0199 that was typed.
    EXPECT_EQ(network.Value(kAnn, "Telephone Number"), "503-555-0111");
    console.Press("Esc").Answer("", "Yes");
}

// The groups chosen at once are asked for one by one: one refused leaves the others joined.
TEST_F(FewRights, OfGroupsChosenAtOnceThoseThatMayNotBeJoinedAreToldAndTheOthersJoined) {
    constexpr char kCarla[] = "Carla.Sales.Acme";
    const std::vector<std::string> joinable = {"Chess.Acme", "Choir.Acme"};
    network.Grant(kCarla, "Bob.Sales.Acme", kAttrRead, kAllAttributesName);
    // Joining a group writes these two attributes of the user, so Bob needs the right to write
    // both.
    for (const char* attribute : {"Group Membership", "Security Equals"}) {
        network.Grant(kCarla, "Bob.Sales.Acme", kAttrRead | kAttrWrite, attribute);
    }
    // The group's side needs its own grants. Staff.Acme gets none here, which makes it the one to
    // be refused.
    for (const std::string& group : joinable) {
        network.Add(group, "Group");
        for (const char* attribute : {"ACL", "Member"}) {
            network.Grant(group, "Bob.Sales.Acme", kAttrRead | kAttrWrite, attribute);
        }
    }
    network.LogInAs("Bob.Sales.Acme");
    console.Launch();
    console.Select(kCarla).Press("Enter").Page("Group Membership").Click("Add...");
    // The refused group stands between the two others, so Choir.Acme shows that the work goes on
    // after a refusal.
    console.PickAll({"Chess.Acme", "Staff.Acme", "Choir.Acme"})
        .Answer("You do not have sufficient rights to add the object:\nStaff.Acme");
    EXPECT_THAT(console.Items(list_page::kValues), IsSupersetOf(joinable));
    EXPECT_THAT(console.Items(list_page::kValues), Not(Contains("Staff.Acme")));
    console.Click("OK");
    EXPECT_THAT(network.Values(kCarla, "Group Membership"), IsSupersetOf(joinable));
    EXPECT_THAT(network.Values(kCarla, "Group Membership"), Not(Contains("Staff.Acme")));
    for (const std::string& group : joinable) {
        // These groups were created without members, so Carla must be the only one, and listed
        // once.
        EXPECT_THAT(network.Values(group, "Member"), ElementsAre(kCarla)) << group;
    }
}

TEST_F(UserPages, UpAndDownStepThroughTheAddressesAtWhichTheUserIsLoggedIn) {
    // Builds the 12 bytes of an IPX address: 4 for the network, 6 for the node and 2 for the
    // socket. They are given as a list of characters because a plain C string would end at its
    // first zero. ipx(1, 10) is shown as 00000001:00000000000A:0000.
    const auto ipx = [](char network, char node) {
        return Net_Address_T{0, std::string{0, 0, 0, network, 0, 0, 0, 0, 0, node, 0, 0}};
    };
    network.Set(kAnn, "Network Address", {ipx(1, 10), ipx(2, 11)});
    OpenAnn();
    console.Page("Environment");
    const std::string first = "IPX: 00000001:00000000000A:0000";
    const std::string second = "IPX: 00000002:00000000000B:0000";
    EXPECT_EQ(console.Text(user_environment::kNetworkAddress), first);
    // Alt+N moves the focus to the address, so that the arrow keys act on it.
    console.Press("Alt+N").Press("Down");
    EXPECT_EQ(console.Text(user_environment::kNetworkAddress), second);
    // The last stays at the end; Up goes back.
    console.Press("Down");
    EXPECT_EQ(console.Text(user_environment::kNetworkAddress), second);
    console.Press("Up");
    EXPECT_EQ(console.Text(user_environment::kNetworkAddress), first);
    console.Press("Esc");
}

}  // namespace
