/*
 * Drives the View menu of the directory browser: setting the context, choosing which classes are
 * listed, and ordering them. An include choice shows only once a container is listed again, so the
 * tests read rows through Relisted, which collapses and expands the container first. The dialogs'
 * default buttons work on stored settings, which the tests read or prepare through
 * ConsoleSettings. The Acme tree that the rows come from is supplied by the base fixture.
 */
#include <filesystem>

#include "dircore/names.h"
#include "framework/settings.h"
#include "resources/browser/commands.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"
#include "tests/browser/browser_test.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

class View : public BrowserTest {
protected:
    // The command goes straight to the browser's window and not through a menu, so its handler
    // runs for a leaf object as well.
    void SetAsContext() {
        console.Start(
            [&] { SendMessage(console.Browser().Handle(), WM_COMMAND, cmd::kSetAsContext); });
    }
    /// The subordinates that the browser shows, as it lists them anew.
    Texts Relisted(std::string_view container) {
        // Collapsing and then expanding makes the browser list the container again under the
        // include and sort choices now in force.
        console.Select(container).Press("Num- Num+");
        Texts below;
        const Texts rows = console.Rows();
        // Works for a container directly below the context, whose row is indented by two spaces:
        // "Sales.Acme" is sought as "  Sales".
        const auto start = std::ranges::find(rows, "  " + MakeShortName(container));
        // Subordinates are indented by four spaces; the first row with less, such as the
        // container's next sibling, ends the run.
        for (auto row = start + 1; row != rows.end() && row->starts_with("    "); ++row) {
            below.push_back(row->substr(4));
        }
        return below;
    }
};

TEST_F(View, SetsTheContextByNameAndFromTheSelection) {
    console.Menu("View", "Set Context...").Screenshot("set_context_dialog");
    EXPECT_EQ(console.Text(set_context_dialog::kCurrent), "Acme");
    console.Fill(set_context_dialog::kNew, "Ann.Sales.Acme").Click("OK");
    // Ann is a leaf object and cannot be a context. The dialog stays open after the message, so
    // the next name is filled in without going back to the menu.
    console.Answer("", "OK");
    // The name is matched without regard to case, and the caption shows it as the directory spells
    // it.
    console.Fill(set_context_dialog::kNew, "sales.acme").Click("OK");
    EXPECT_EQ(Caption(), "Sales.Acme");
    EXPECT_THAT(console.Rows(),
                ElementsAre("Sales", "  Sales Team", "  Ann", "  Bob", "  Carla", "  Eve"));
    EXPECT_THAT(console.Selection(), ElementsAre("Sales"));

    console.Menu("View", "Set Context...").Fill(set_context_dialog::kNew, "[root]").Click("OK");
    EXPECT_EQ(Caption(), "[Root]");
    // The root is the empty string as a context and "[Root]" only where it is displayed.
    EXPECT_EQ(console.Browser().Context(), "");
    EXPECT_THAT(console.Rows(), ElementsAre("[Root]", "  US", "  Acme"));

    console.Select("Acme");
    SetAsContext();
    EXPECT_EQ(Caption(), "Acme");
    // Admin is a leaf, so the command must leave the context at Acme.
    console.Select("Admin.Acme");
    SetAsContext();
    EXPECT_EQ(Caption(), "Acme");
}

TEST_F(View, IncludesOnlyTheChosenClassesOnceContainersAreListedAgain) {
    console.Expand("Sales.Acme").Menu("View", "Include...");
    const Texts offered = console.Screenshot("include_dialog").Items(include_dialog::kClasses);
    EXPECT_THAT(offered, IsSupersetOf({"File", "User", "Group", "Computer"}));
    // Container classes are missing from the choice, and so are Alias and the base class Top.
    EXPECT_THAT(offered, Not(Contains(AnyOf("Organizational Unit", "Organization", "Country",
                                            "Locality", "Alias", "Top"))));
    // The classes start out selected, so a control click on User takes out that class alone.
    console.Choose(include_dialog::kClasses, "User", {.control = true}).Click("OK");
    // OK by itself leaves the rows as they are; Ann goes only when Relisted lists the container
    // again.
    EXPECT_THAT(console.Rows(), Contains("    Ann"));
    EXPECT_THAT(Relisted("Sales.Acme"), ElementsAre("Sales Team"));

    console.Menu("View", "Include...").Fill(include_dialog::kNameFilter, "S*");
    // The second control click puts User back. From here only the pattern "S*" keeps Ann, Bob,
    // Carla and Eve out, while "Sales Team" passes it.
    console.Choose(include_dialog::kClasses, "User", {.control = true}).Click("OK");
    EXPECT_THAT(Relisted("Sales.Acme"), ElementsAre("Sales Team"));
    console.Menu("View", "Include...").Fill(include_dialog::kNameFilter, "").Click("OK");
    EXPECT_THAT(Relisted("Sales.Acme"), ElementsAre("Sales Team", "Ann", "Bob", "Carla", "Eve"));
}

TEST_F(View, AnIncludeSavedAsDefaultServesNewBrowsersAndNotThisOne) {
    console.Menu("View", "Include...").Choose(include_dialog::kClasses, "Group", {.control = true});
    // Save as Default writes the setting at once, so Cancel drops the change for this browser only
    // and its next listing still shows the group.
    console.Click("Save as Default").Click("Cancel");
    EXPECT_THAT(ConsoleSettings().GetString("BrowserFilter", "Default"), HasSubstr("Group"));
    EXPECT_THAT(Relisted("Sales.Acme"), Contains("Sales Team"));

    // The list stays where it was: at its top, as it opens.
    console.Menu("View", "Include...");
    const HWND classes = console.Find(include_dialog::kClasses);
    EXPECT_EQ(SendMessage(classes, LB_GETTOPINDEX), 0);
    console.Click("Restore Default").Screenshot("include_restored");
    // Restoring changes the selection of a list that allows several selected items; neither the
    // scroll position nor the caret may move along with it.
    EXPECT_EQ(SendMessage(classes, LB_GETTOPINDEX), 0);
    EXPECT_EQ(SendMessage(classes, LB_GETCARETINDEX), 0);
    console.Click("OK");
    // Restore Default followed by OK brings the saved choice, with Group left out, into this
    // browser too.
    EXPECT_THAT(Relisted("Sales.Acme"), Not(Contains("Sales Team")));
    EXPECT_EQ(console.Menu("View", "Include...").Click("Help").TakeHelp(), help::kInclude.number);
    console.Click("Cancel");
}

TEST_F(View, RestoringAnIncludeThatWasNeverSavedShowsEveryClassAgain) {
    console.Menu("View", "Include...").Fill(include_dialog::kNameFilter, "S*");
    console.Choose(include_dialog::kClasses, "Group", {.control = true}).Click("OK");
    console.Menu("View", "Include...").Click("Restore Default");
    EXPECT_EQ(console.Text(include_dialog::kNameFilter), "");
    const HWND classes = console.Find(include_dialog::kClasses);
    // As many items selected as there are items means that no class is left out.
    EXPECT_EQ(SendMessage(classes, LB_GETSELCOUNT), SendMessage(classes, LB_GETCOUNT));
    console.Click("OK");
    EXPECT_THAT(Relisted("Sales.Acme"), ElementsAre("Sales Team", "Ann", "Bob", "Carla", "Eve"));
}

TEST_F(View, SortsTheClassesOfAContainer) {
    console.Menu("View", "Sort by Object Class...");
    const Texts order = console.Screenshot("sort_dialog").Items(sort_dialog::kClasses);
    EXPECT_THAT(order, IsSupersetOf({"Organizational Unit", "User", "Group"}));
    // File can be included but not ordered: this list leaves it out, unlike the one of the Include
    // dialog.
    EXPECT_THAT(order, Not(Contains(AnyOf("File", "Alias", "Top"))));
    EXPECT_FALSE(console.IsEnabled(sort_dialog::kUp));
    console.Choose(sort_dialog::kClasses, "User");
    EXPECT_TRUE(console.IsEnabled(sort_dialog::kUp));
    // The bound of 40 steps lets the check below fail, instead of the loop running on, should the
    // button never become disabled at the top.
    for (int step = 0; step < 40 && console.IsEnabled(sort_dialog::kUp); ++step) {
        console.Click(sort_dialog::kUp);
    }
    EXPECT_EQ(console.Items(sort_dialog::kClasses).front(), "User");
    console.Click("OK");
    // With User moved to the top, the users come before the group, which is first in the order of
    // a new browser.
    EXPECT_THAT(Relisted("Sales.Acme"), ElementsAre("Ann", "Bob", "Carla", "Eve", "Sales Team"));

    console.Menu("View", "Sort by Object Class...").Click("Cancel");
    EXPECT_THAT(Relisted("Sales.Acme"), ElementsAre("Ann", "Bob", "Carla", "Eve", "Sales Team"));
}

TEST_F(View, RestoringASortThatWasNeverSavedGivesTheOrderOfANewBrowser) {
    console.Menu("View", "Sort by Object Class...");
    const Texts fresh = console.Items(sort_dialog::kClasses);
    console.Choose(sort_dialog::kClasses, "User").Click(sort_dialog::kUp).Click("OK");
    console.Menu("View", "Sort by Object Class...");
    // Shows that OK kept the moved class; without a difference here, the comparison after
    // restoring would prove nothing.
    ASSERT_NE(console.Items(sort_dialog::kClasses), fresh);
    console.Click("Restore Default");
    EXPECT_EQ(console.Items(sort_dialog::kClasses), fresh);
    console.Click("Cancel");
}

TEST_F(View, ASortOrderThatCannotBeSavedAsDefaultIsOfferedAgain) {
    namespace fs = std::filesystem;
    const fs::path settings = network.Home() / "QXSHELL.INI";
    console.Menu("View", "Sort by Object Class...").Choose(sort_dialog::kClasses, "User");
    console.Click(sort_dialog::kUp);
    ASSERT_THAT(console.Items(sort_dialog::kClasses), Contains("Unknown"));
    // A directory under the name of the settings file makes saving fail. The file has to go first,
    // as a directory cannot be created over it.
    fs::remove(settings);
    fs::create_directory(settings);
    console.Click("Save as Default")
        .Answer("Unable to save Browser filter preferences in QXSHELL.INI.", "Retry");
    // The first Retry met the directory and failed again; with the directory gone, the second one
    // succeeds.
    fs::remove(settings);
    console.Answer("Unable to save Browser filter preferences in QXSHELL.INI.", "Retry");
    console.Click("Cancel");
    // One step up turned "Unknown,User" into "User,Unknown", and that order survived both
    // failures.
    EXPECT_THAT(ConsoleSettings().GetString("BrowserSort", "Default"), HasSubstr(",User,Unknown,"));
}

TEST_F(View, RestoresTheDefaultOrderBeforeTheOtherClasses) {
    // The stored default names just two classes, so the dialog has to place the others itself.
    ASSERT_TRUE(ConsoleSettings().Write("BrowserSort", "Default", "Profile,Computer"));
    console.Menu("View", "Sort by Object Class...").Choose(sort_dialog::kClasses, "Group");
    const Texts before = console.Items(sort_dialog::kClasses);
    console.Click("Restore Default");
    Texts after = console.Items(sort_dialog::kClasses);
    ASSERT_GT(after.size(), 2u);
    EXPECT_THAT(Texts(after.begin(), after.begin() + 2), ElementsAre("Profile", "Computer"));
    // The selection stays with the class and not with the position, so the selected index is
    // wherever Group now stands.
    const auto group = std::ranges::find(after, "Group") - after.begin();
    EXPECT_EQ(SendMessage(console.Find(sort_dialog::kClasses), LB_GETCURSEL), group);
    // Without the two named classes both lists must be equal: the others follow in the order they
    // had before, not in that of a new browser.
    std::erase(after, "Profile");
    std::erase(after, "Computer");
    Texts others = before;
    std::erase(others, "Profile");
    std::erase(others, "Computer");
    EXPECT_EQ(after, others);
    console.Click("Save as Default").Click("Cancel");
    // Saving writes the whole list; the comma after Computer shows that more classes follow the
    // two.
    EXPECT_THAT(ConsoleSettings().GetString("BrowserSort", "Default"),
                StartsWith("Profile,Computer,"));
}

}  // namespace
