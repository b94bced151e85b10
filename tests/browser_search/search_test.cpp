/*
 * Tests the search dialog and the browser window that lists its results, against a simulated
 * network whose objects and failures each test sets up. Ask opens the dialog and picks a class,
 * Condition adds property, operator and value, and Found runs the search, returns the rows and
 * closes the results. Class, property and operator are chosen in that order, because each decides
 * what the next one offers. The SearchResults tests leave the result window open and check its
 * keys, menus, updates after deleting, renaming or moving, and its part in saved browser state.
 */
#include <fstream>

#include "browser/browser.h"
#include "dircore/move/copy_ds_entry_dialog.h"
#include "framework/console_window.h"
#include "framework/settings.h"
#include "platform/windows/input.h"
#include "resources/browser/commands.h"
#include "resources/browser/search_dialog.h"
#include "resources/dircore/dialogs.h"
#include "resources/framework/fatal_message.h"
#include "resources/pagectl/fields.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;
using namespace search_dialog;
using Texts = std::vector<std::string>;

class Search : public ConsoleTest {
protected:
    /// Opens the dialog below the object, and has it search the whole subtree for the class.
    Console& Ask(std::string_view from, std::string_view className) {
        // As the Object menu does; it offers the command once containers have their models.
        console.Select(from).Start([&] { console.Browser().Send(WM_COMMAND, cmd::kSearch); });
        // A click toggles the box, so it is clicked only when it is not yet ticked.
        if (!console.IsChecked(kSubtree)) console.Click(kSubtree);
        return console.Choose(kClass, className);
    }
    Console& Condition(std::string_view property, std::string_view op,
                       std::string_view value = {}) {
        // The property comes first, as its syntax decides which operators the list holds.
        console.Choose(kProperty, property).Choose(kOperator, op);
        // Operators that test for presence disable the value field, so an empty value leaves it
        // untouched.
        if (!value.empty()) console.Fill(kValue, value);
        return console;
    }
    /// Clicks OK, and closes the results.
    Texts Found() {
        // Only for a search that finds something: with no match, a message appears and the dialog
        // stays open, and there are no results to read or close.
        console.Click("OK");
        Texts rows = console.Rows();
        // Closing the results makes the earlier browser current again, which the next Ask needs to
        // select its object in.
        console.Start([&] { console.Browser().CloseWindow(); });
        return rows;
    }
};

TEST_F(Search, FindsAClassByEachOperatorOfTheProperty) {
    // The network takes the schema name "Login Grace Limit", while the dialog offers the same
    // property as "Grace Logins Allowed".
    network.Set("Ann.Sales.Acme", "Login Grace Limit", {6});
    network.Set("Bob.Sales.Acme", "Login Grace Limit", {12});
    network.Set("Ann.Sales.Acme", "Account Balance", {50});
    network.Set("Bob.Sales.Acme", "Account Balance", {5});
    // Given its full type, because the matchers in the table differ in kind and share one field.
    const Matcher<Texts> annAndBob = ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme");
    // The values lie next to the boundaries. Ann has 6 grace logins and Bob 12, so "at least 7"
    // finds Bob alone and "at most 12" finds both, even with a blank before the number. Last names
    // ignore case, as "b*" finds Bob, whereas the country name is exact and "us" finds nothing.
    // "At most b" leaves Bob out, as a longer name sorts after its own beginning.
    const struct {
        const char* className;
        const char* property;
        const char* op;
        const char* value;
        Matcher<Texts> found;
    } kCases[] = {
        // Case Ignore String
        {"User", "Last Name", "Equal To", "b*", ElementsAre("Bob.Sales.Acme")},
        {"User", "Last Name", "Not Equal To", "b*",
         AllOf(Contains("Ann.Sales.Acme"), Not(Contains("Bob.Sales.Acme")))},
        {"User", "Last Name", "Greater Than Or Equal To", "g",
         ElementsAre("Gus.Finance.Acme", "Hanna.Berlin.Europe.Acme", "USER_TEMPLATE.Finance.Acme")},
        {"User", "Last Name", "Less Than Or Equal To", "b",
         ElementsAre("Admin.Acme", "Ann.Sales.Acme")},
        // Integer
        {"User", "Grace Logins Allowed", "Equal To", "6", ElementsAre("Ann.Sales.Acme")},
        {"User", "Grace Logins Allowed", "Greater Than Or Equal To", "7",
         ElementsAre("Bob.Sales.Acme")},
        {"User", "Grace Logins Allowed", "Less Than Or Equal To", " 12", annAndBob},
        {"User", "Grace Logins Allowed", "Present.", "", annAndBob},
        {"User", "Grace Logins Allowed", "Not Present.", "",
         AllOf(Contains("Carla.Sales.Acme"), Not(Contains("Ann.Sales.Acme")))},
        // Counter
        {"User", "Account Balance", "Greater Than Or Equal To", "40",
         ElementsAre("Ann.Sales.Acme")},
        {"User", "Account Balance", "Less Than Or Equal To", "40", ElementsAre("Bob.Sales.Acme")},
        // Stream
        {"Organization", "Login Script", "Present.", "", ElementsAre("Acme")},
        {"Organizational Unit", "Login Script", "Present.", "", IsEmpty()},
        // Case Exact String
        {"Country", "Country Name", "Equal To", "US", ElementsAre("US")},
        {"Country", "Country Name", "Equal To", "us", IsEmpty()},
        {"Country", "Country Name", "Less Than Or Equal To", "UA", IsEmpty()},
    };
    for (const auto& [className, property, op, value, found] : kCases) {
        Ask("Acme", className);
        // US lies beside Acme below the root, so a search from Acme would never reach it.
        if (className == std::string_view("Country")) console.Fill(kStart, "US");
        Condition(property, op, value);
        // A matcher that accepts an empty list marks a case expected to find nothing. It ends in a
        // message with the dialog still open, which Cancel then closes.
        if (found.Matches({})) {
            console.Click("OK").Answer("No objects found.");
            console.Click("Cancel");
        } else {
            EXPECT_THAT(Found(), found) << property << " " << op << " " << value;
        }
    }
}

TEST_F(Search, OffersWhatTheSyntaxOfThePropertyAllows) {
    Ask("Acme", "Top").Click(kBrowse).Pick("Finance.Acme");
    // Browsing for a start changes that field only; class and property stay as they were.
    EXPECT_EQ(console.Text(kStart), "Finance.Acme");
    EXPECT_EQ(console.Text(kClass), "Top");
    EXPECT_EQ(console.Text(kProperty), "None");
    EXPECT_EQ(console.Items(kProperty).back(), "None");
    EXPECT_THAT(console.Items(kProperty), Contains("Account Balance"));
    // Without a property there is nothing to compare, so operator and value are disabled while OK
    // is available for a search by class alone.
    EXPECT_FALSE(console.IsEnabled(kOperator) || console.IsEnabled(kValue));
    EXPECT_TRUE(console.IsEnabled("OK"));
    console.Screenshot("search");

    // A class offers its naming, then its mandatory, then its optional properties.
    const std::vector<std::string> ofProfile = console.Choose(kClass, "Profile").Items(kProperty);
    EXPECT_THAT(std::vector(ofProfile.begin(), ofProfile.begin() + 5),
                ElementsAre("Name", "Login Script", "Object Class", "Description", "Location"));
    EXPECT_EQ(ofProfile.back(), "None");
    console.Choose(kClass, "User").Choose(kProperty, "Account Disabled");
    // A property that is either true or false can only be tested for presence, and Present is
    // chosen at first.
    EXPECT_THAT(console.Items(kOperator), ElementsAre("Not Present.", "Present."));
    EXPECT_EQ(console.Text(kOperator), "Present.");
    EXPECT_FALSE(console.IsEnabled(kValue));

    console.Choose(kProperty, "Last Name");
    EXPECT_THAT(console.Items(kOperator),
                ElementsAre("Not Present.", "Present.", "Not Equal To", "Equal To",
                            "Less Than Or Equal To", "Greater Than Or Equal To"));
    EXPECT_EQ(console.Text(kOperator), "Equal To");
    // Equal To needs a value, so OK waits until there is one.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Fill(kValue, "4a");
    EXPECT_TRUE(console.IsEnabled("OK"));

    console.Choose(kProperty, "Grace Logins Allowed").Fill(kValue, "4a");
    // The text that was fine for a name is no number, so the same "4a" now disables OK.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Fill(kValue, "-7");
    EXPECT_TRUE(console.IsEnabled("OK"));
    // A counter cannot be negative, though the integer before it took the same -7.
    console.Choose(kProperty, "Account Balance").Fill(kValue, "-7");
    EXPECT_FALSE(console.IsEnabled("OK"));
    // For a presence test the value no longer matters, so OK returns although the field still
    // holds -7.
    console.Choose(kOperator, "Not Present.");
    EXPECT_TRUE(console.IsEnabled("OK"));
    EXPECT_EQ(console.Click("Help").TakeHelp(), 32000);
    console.Click("Cancel");
}

TEST_F(Search, AClassMatchesItsSubclassesAndMayBeGivenAsItIsShown) {
    Ask("Sales.Acme", "Top");
    Condition("Object Class", "Equal To", "Person");
    // Users are found by the class Person that theirs derives from. Eve.Sales.Acme is an alias,
    // and the search reports the object it leads to under that object's own name,
    // Eve.Engineering.Acme.
    EXPECT_THAT(Found(), ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme", "Carla.Sales.Acme",
                                     "Eve.Engineering.Acme"));
    Ask("Acme", "Top");
    // The class is given in its displayed form and in small letters, and is still recognised.
    Condition("Object Class", "Equal To", "print queue");
    EXPECT_THAT(Found(), Contains("Laser Queue.Services.Acme"));
}

TEST_F(Search, ListsTheClassesInTheBrowsersOrderAndEachByName) {
    Ask("Sales.Acme", "Top");
    // Group comes before Organizational Unit and User as in the browser; within User the order is
    // by name, so the alias target Eve comes last although it lies in another container.
    EXPECT_THAT(Found(), ElementsAre("Sales Team.Sales.Acme", "Sales.Acme", "Ann.Sales.Acme",
                                     "Bob.Sales.Acme", "Carla.Sales.Acme", "Eve.Engineering.Acme"));
}

TEST_F(Search, FindsAliasesAsThemselvesAndPassesOverOnlyOneThatCannotBeRead) {
    Ask("Acme", "Alias");
    // Asked for aliases, the search returns their own names and does not follow them to their
    // objects.
    EXPECT_THAT(Found(), ElementsAre("Labs.Acme", "Eve.Sales.Acme"));

    // The first call reads the start.
    Texts found;
    for (const int alias : {1, 2}) {
        Ask("Acme", "Alias");
        // Set once the dialog is open, so that only reads of the search count. With after = 1 the
        // start is read and the first alias fails; with after = 2 it is the second. Each run
        // therefore loses exactly one.
        network.Fail("QXDSReadObjectInfo", kErrSystemFailure, {.after = alias, .times = 1});
        const Texts one = Found();
        // Has to stop the test on an empty list, as front() needs an element.
        ASSERT_THAT(one, SizeIs(1));
        found.push_back(one.front());
        network.StopFailing();
    }
    // Which alias is read first is left open; the two runs together must give both.
    EXPECT_THAT(found, UnorderedElementsAre("Labs.Acme", "Eve.Sales.Acme"));
}

TEST_F(Search, TellsWhyItFoundNothingAndStaysOpen) {
    Ask("Acme", "User");
    Condition("Last Name", "Equal To", "Nobody");
    console.Click("OK").Answer("No objects found.");
    console.Fill(kStart, "Nowhere.Acme")
        .Click("OK")
        .Answer("The Start From value Nowhere.Acme is not a valid object name.");
    // Members holds names of objects, so its value is checked as a distinguished name, and "a..b"
    // has an empty part in the middle.
    console.Choose(kClass, "Group").Choose(kProperty, "Members").Choose(kOperator, "Equal To");
    console.Fill(kStart, "Acme")
        .Fill(kValue, "a..b")
        .Click("OK")
        .Answer(
            "The syntax of a..b in the property value field must be in the form of a Tessark "
            "Directory Services distinguished name.");

    // An empty start means the root, and with the subtree ticked that is the entire tree. No
    // returns to the dialog; Yes runs the search.
    console.Fill(kStart, "")
        .Choose(kProperty, "None")
        .Click("OK")
        .Answer("Searching the entire tree from the root could take a long time", "No");
    EXPECT_EQ(console.Title(), "Search");
    console.Click("OK").Answer("could take a long time", "Yes");
    EXPECT_THAT(console.Rows(), IsSupersetOf({"Everyone.Acme", "Sales Team.Sales.Acme"}));
}

TEST_F(Search, StartsEachRunAfreshAndReportsAFailedStepOnce) {
    // So many users take several calls to collect, so that the failure of the third one below
    // strikes in the middle of a run.
    network.AddBulkUsers(1500);
    Ask("Acme", "User").Fill(kStart, "Bulk.Acme");
    network.Fail("QXDSSearch", kErrSystemFailure, {.after = 2, .times = 1});
    console.Click("OK").Answer("returned -632 trying to complete the requested search");
    // The second run fails before it searches, while the filter is being handed over.
    network.Fail("QXDSPutFilter", kErrSystemFailure, {.times = 1});
    console.Click("OK");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSSEARCH-4.0-324");
    // No "No objects found." follows.
    console.Press("Enter");
    EXPECT_EQ(console.Title(), "Search");

    console.Click("OK");
    const Texts rows = console.Rows();
    // The first run had already gathered rows when it failed. 1500 rows, all different, show that
    // none of them were carried over and none are missing.
    EXPECT_EQ(rows.size(), 1500U);
    EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), 1500U);
    // Numbers are padded to six digits, so sorting by name is also sorting by number.
    EXPECT_EQ(rows.front(), "User000001.Bulk.Acme");
}

class SearchResults : public Search {
protected:
    /// Leaves the results of the search open.
    void Show(std::string_view from, std::string_view className) {
        // Unlike Found, this leaves the window open. The caption check makes sure that the result
        // window is the current browser before a test goes on.
        Ask(from, className).Click("OK");
        ASSERT_EQ(console.Browser().Caption(), "Search");
    }
};

TEST_F(SearchResults, AreObjectsOfABrowserThatNeverExpand) {
    Show("Acme", "Organizational Unit");
    EXPECT_THAT(console.Rows(), Contains("Sales.Acme"));
    console.Menu("Window", "Cascade").Screenshot("search_results");

    const int beeps = BeepCount();
    console.Select("Sales.Acme").Press("Num+ Num- Insert");
    // Each of the three keys is refused with a beep, and the rows stay as they are.
    EXPECT_EQ(BeepCount(), beeps + 3);
    EXPECT_THAT(console.Rows(), Contains("Sales.Acme"));
    EXPECT_THAT(console.Rows(), Not(Contains(HasSubstr("Ann"))));
    // The menu key offers what the selected container allows, as the right button does.
    console.Press("Menu").Screenshot("search_results_local_menu");
    EXPECT_THAT(console.MenuItems(), IsSupersetOf({"Details...", "Browse", "Create..."}));
    console.Press("Esc");
    EXPECT_THAT(console.Selection(), ElementsAre("Sales.Acme"));
    console.Menu("View");
    EXPECT_THAT(console.MenuItems(),
                IsSupersetOf({"(Set Context...)", "(Include...)", "(Sort by Object Class...)",
                              "(Expand)", "(Collapse)"}));
    // The first Esc closes the open menu and the second leaves the menu bar, so that F1 afterwards
    // goes to the window.
    console.Press("Esc Esc");
    EXPECT_EQ(console.Press("F1").TakeHelp(), 32010);
}

// F1 on a window of the Window menu's list opens that window's topic, not the active one's.
TEST_F(SearchResults, F1OnAWindowOfTheWindowMenuOpensItsTopic) {
    Show("Acme", "Organizational Unit");
    console.Menu("Window");
    const std::vector<std::string> items = console.MenuItems();
    // Guarantees a match for the search below, whose result is dereferenced without another check.
    ASSERT_THAT(items, Contains(HasSubstr(" Acme")));
    const std::string browser = *std::ranges::find_if(
        items, [](const std::string& item) { return item.find(" Acme") != item.npos; });
    // The comparison yields 1 or 0 and serves as the start of the substring, so a leading asterisk
    // is cut off and any other name stays whole.
    EXPECT_EQ(console.Highlight(browser.substr(browser.front() == '*')).Press("F1").TakeHelp(),
              13001);
    // A command in the same menu has a topic of its own, so the topic follows the highlighted
    // item.
    EXPECT_EQ(console.Menu("Window").Highlight("Tile").Press("F1").TakeHelp(), 23010);
}

TEST_F(SearchResults, LoseTheRowsOfDeletedObjectsAndCloseWithTheLast) {
    Show("Sales.Acme", "User");
    EXPECT_THAT(console.Rows(), ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme", "Carla.Sales.Acme",
                                            "Eve.Engineering.Acme"));
    console.Select("Bob.Sales.Acme").Press("Delete").Answer("really want to delete", "Yes");
    EXPECT_FALSE(network.Exists("Bob.Sales.Acme"));
    EXPECT_THAT(console.Rows(),
                ElementsAre("Ann.Sales.Acme", "Carla.Sales.Acme", "Eve.Engineering.Acme"));
    // Selecting a row behind the removed one shows that rows and selection still agree after the
    // gap has closed.
    console.Select("Carla.Sales.Acme");
    EXPECT_THAT(console.Selection(), ElementsAre("Carla.Sales.Acme"));

    // Home and Shift+End select all the remaining rows. With the last of them gone the window
    // closes, and the browser on Acme is current again.
    console.Press("Home Shift+End Delete").Answer("really want to delete", "Yes");
    EXPECT_FALSE(network.Exists("Ann.Sales.Acme"));
    EXPECT_EQ(console.Browser().Caption(), "Acme");
}

TEST_F(SearchResults, ShowWhatLiesBelowARenamedOrMovedContainerWhereItNowIs) {
    Show("Acme", "User");
    // Switches to the ordinary browser, so that the change is made outside the result window,
    // which has to follow it.
    console.Press("Ctrl+F6");
    ASSERT_EQ(console.Browser().Caption(), "Acme");
    console.Select("Sales.Acme").Menu("Object", "Rename...");
    console.Fill(rename_object::kName, "Vente").Click("OK");
    // As the partition manager moves a container.
    console.Start([&] { NCopyDSEntryDlg(&console.Frame(), "Engineering.Acme").Execute(); });
    console.Fill(move_objects::kDestination, "Finance.Acme").Click("OK");
    console.Press("Ctrl+F6");
    ASSERT_EQ(console.Browser().Caption(), "Search");
    // Carla.Sales.Acme has become Carla.Vente.Acme and Dan.Engineering.Acme has become
    // Dan.Engineering.Finance.Acme. Fay, who lay in neither container, keeps her name.
    EXPECT_THAT(console.Rows(),
                IsSupersetOf({"Ann.Vente.Acme", "Carla.Vente.Acme", "Dan.Engineering.Finance.Acme",
                              "Eve.Engineering.Finance.Acme", "Fay.Finance.Acme"}));
    // "ing.Acme" catches names still directly under the old Engineering.Acme, but not
    // "Engineering.Finance.Acme", where Finance stands between.
    EXPECT_THAT(console.Rows(), Not(Contains(AnyOf(HasSubstr("Sales"), HasSubstr("ing.Acme")))));
    // The rows lead to the objects as they now are.
    console.Select("Carla.Vente.Acme").Press("Enter");
    EXPECT_THAT(console.Title(), HasSubstr("Carla"));
    console.Screenshot("search_results_followed").Press("Esc");
}

TEST_F(SearchResults, AreNeitherSavedNorRestored) {
    Show("Sales.Acme", "User");
    console.Restart();
    // One browser is back, the one on Acme, so the result window was not counted among those to
    // restore.
    EXPECT_EQ(NView::Count(), 1);
    EXPECT_EQ(console.Browser().Caption(), "Acme");

    // Nor do they leave the browsers of an earlier exit to come back.
    Show("Sales.Acme", "User");
    console.Press("Ctrl+F6");
    ASSERT_EQ(console.Browser().Caption(), "Acme");
    // Leaves the results as the only window at exit, so there is no browser to record, and any
    // section written by the restart above has to be gone.
    console.Start([&] { console.Browser().CloseWindow(); });
    console.Exit();
    // Read as plain text, because the check is that the section itself is absent and not merely
    // empty.
    std::ifstream settings(network.Home() / "QXSHELL.INI");
    const std::string saved{std::istreambuf_iterator<char>(settings), {}};
    EXPECT_THAT(saved, Not(HasSubstr("[BrowserState]")));
}

TEST_F(SearchResults, LeaveNoGapAmongTheBrowsersThatComeBack) {
    Show("Sales.Acme", "User");
    console.Press("Ctrl+F6");
    ASSERT_EQ(console.Browser().Caption(), "Acme");
    // Opens a second browser after the result window, which now lies between the two in order of
    // opening.
    console.Select("Sales.Acme").Menu("Tools", "Browse");
    ASSERT_EQ(console.Browser().Caption(), "Sales.Acme");
    console.Restart();
    EXPECT_EQ(NView::Count(), 2);
    // The saved numbers count ordinary browsers only: Sales.Acme was opened third but is stored as
    // Browser2. A gap at 2 would fail here.
    EXPECT_THAT(ConsoleSettings().GetString("BrowserState", "Browser2"), StartsWith("Sales.Acme,"));
}

TEST_F(SearchResults, OfAHundredThousandUsersAllComeAndGetModelsOnlyInView) {
    constexpr int kUsers = 100'000;
    network.AddBulkUsers(kUsers);
    Ask("Acme", "User").Fill(kStart, "Bulk.Acme");
    Condition("Last Name", "Equal To", "User*");
    console.Click("OK");
    ASSERT_EQ(console.Browser().GetList().Count(), kUsers);
    const HWND box = console.Browser().ListBox().Handle();
    // Jumps over the whole list, so that a row far from the start has to be shown without those in
    // between getting models.
    console.Press("End");
    EXPECT_EQ(console.Selection(), Texts{"User100000.Bulk.Acme"});
    // Scrolls by wheel and by page to bring further rows into view. The typed letters then select
    // the first row that begins with them: with six digits, "user0999" leads to User099900.
    console.Wheel(box, 30).Press("PgUp PgUp Home").Type("user0999");
    EXPECT_THAT(console.Selection(), ElementsAre("User099900.Bulk.Acme"));
    const auto& rows = console.Browser().GetList().Rows();
    // Only rows that have been in view may have a model: a few screenfuls, far below the 100,000
    // rows listed.
    EXPECT_LT(std::ranges::count_if(rows, &NBrwsListNode::HasVis), 200);
}

}  // namespace
