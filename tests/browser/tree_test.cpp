/*
 * Drives the tree of the browser with keys, mouse and typing, and checks the rows, the selection,
 * the scrolling and the menus that result. Rows are compared as text in which a level is indented
 * by two spaces. Objects added while the console runs must be announced, or their container
 * collapsed and expanded, before they have a row. The last fixture instead fills the network
 * before the console starts, to see a very large container as a whole.
 */
#include "browser/browser.h"
#include "dircore/model_ds.h"
#include "framework/console_window.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/find_dialog.h"
#include "tests/browser/browser_test.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

class Tree : public BrowserTest {
protected:
    /// Every row answers to the number that it is shown under.
    void ExpectNumberedRows() {
        // The number in each node must match its position after any insertion or removal above it.
        // Asking one past the end, or for -1, gives null and not the nearest row.
        NBrwsList& list = console.Browser().GetList();
        for (int row = 0; row < list.Count(); ++row) {
            ASSERT_EQ(list.GetIndexNode(row)->GetIndex(), row);
        }
        EXPECT_EQ(list.GetIndexNode(list.Count()), nullptr);
        EXPECT_EQ(list.GetIndexNode(-1), nullptr);
    }
    // The rows from the first match on, at most count of them. If the match is the ninth of ten
    // rows and 6 are asked for, 2 come back; without a match the result is empty.
    Texts RowsFrom(std::string_view first, std::size_t count) {
        const Texts rows = console.Rows();
        const auto start = std::ranges::find(rows, first);
        if (start == rows.end()) return {};
        return {start, start + std::min<std::ptrdiff_t>(count, rows.end() - start)};
    }
};

TEST_F(Tree, ExpandsAndCollapsesWithKeysAndDoubleClicks) {
    EXPECT_EQ(Caption(), "Acme");
    console.Select("Sales.Acme").Press("Num+");
    EXPECT_THAT(RowsFrom("  Sales", 6), ElementsAre("  Sales", "    Sales Team", "    Ann",
                                                    "    Bob", "    Carla", "    Eve"));
    console.Select("Finance.Acme").Press("Num+");
    ExpectNumberedRows();
    console.Screenshot("browser_expanded");

    console.Select("Sales.Acme").Press("Num-");
    EXPECT_THAT(RowsFrom("  Sales", 2), ElementsAre("  Sales", "  Services"));
    ExpectNumberedRows();

    // One point serves both double clicks, as the rows that open and close lie below Legacy and
    // leave its own row in place.
    const Point legacy = console.Reveal("Legacy.Acme");
    console.DoubleClick(console.Browser().ListBox().Handle(), legacy);
    EXPECT_THAT(console.Rows(), Contains("    LEDGER"));
    console.DoubleClick(console.Browser().ListBox().Handle(), legacy);
    EXPECT_THAT(console.Rows(), Not(Contains("    LEDGER")));
    ExpectNumberedRows();
}

TEST_F(Tree, AnObjectMadeElsewhereBecomesTheLastRowOfItsContainer) {
    console.Expand("Finance.Acme").Expand("Sales.Acme");
    network.Add("Zed.Acme", "User");
    // The network has the object already; the announcement is what makes the open container add a
    // row for it.
    console.Start([&] { NModelDS::Open("Acme")->AnnounceSubordinate("Zed", "User"); });
    EXPECT_EQ(console.Rows().back(), "  Zed");
    ExpectNumberedRows();
    // Its own row is the one that acts.
    console.Select("Zed.Acme");
    EXPECT_THAT(console.Selection(), ElementsAre("Zed"));

    // After all the rows of an expanded last container.
    network.Add("Box.Acme", "Organizational Unit");
    network.Add("Inner.Box.Acme", "Organizational Unit");
    network.Add("Deep.Inner.Box.Acme", "User");
    network.Add("Zed.Box.Acme", "User");
    console.Select("Acme").Press("Num- Num+").Expand("Box.Acme").Expand("Inner.Box.Acme");
    // Inner is expanded, so the new row must go after Deep, the last row beneath Inner, and not
    // straight after Inner itself.
    console.Start([&] { NModelDS::Open("Box.Acme")->AnnounceSubordinate("Zed", "User"); });
    EXPECT_THAT(RowsFrom("  Box", 4), ElementsAre("  Box", "    Inner", "      Deep", "    Zed"));
    ExpectNumberedRows();
    console.Select("Zed.Box.Acme");
    EXPECT_THAT(console.Selection(), ElementsAre("Zed"));
    // The key follows the same order as the rows shown, so the row above Zed is Deep.
    console.Press("Up");
    EXPECT_THAT(console.Selection(), ElementsAre("Deep"));
}

TEST_F(Tree, ScrollsSidewaysOnlyAsFarAsTheWidestRowThatWasDrawn) {
    const HWND browser = console.Browser().Handle();
    const HWND box = console.Browser().ListBox().Handle();
    console.Start([&] { MoveWindow(browser, {0, 0, 400, 300}); });
    EXPECT_EQ(GetScrollRange(box, SB_HORZ).max, 0);

    const std::string wide(60, 'W');
    network.Add(wide + ".Sales.Acme", "User");
    // Reveal brings the wide row into view, so that it is drawn; until then it does not count
    // towards the scroll range.
    console.Expand("Sales.Acme").Reveal(wide + ".Sales.Acme");
    // The picture and the indent come before the name.
    const int name = DeviceContext(box).TextExtent(wide).width;
    // The farthest point that scrolling can show: a range of 400 and a client 380 wide reach 780.
    // For a name 720 wide that lies between 720 and 820, so the whole name can be seen with little
    // empty space after it.
    const int reach = GetScrollRange(box, SB_HORZ).max + GetClientRect(box).Width();
    EXPECT_GT(reach, name);
    EXPECT_LT(reach, name + 100);

    // A new tree starts narrow again.
    console.Menu("View", "Set Context...").Fill(set_context_dialog::kNew, "Finance.Acme");
    console.Click("OK");
    EXPECT_EQ(GetScrollRange(box, SB_HORZ).max, 0);
}

TEST_F(Tree, ThirtyOneLevelsAreTheDeepest) {
    std::string container = "Acme";
    for (int level = 1; level <= 31; ++level) {
        // Each container goes into the one before: L1.Acme, then L2.L1.Acme, down to L31.
        container = "L" + std::to_string(level) + "." + container;
        network.Add(container, "Organizational Unit");
    }
    network.Add("Deep." + container, "User");
    // Cutting the text up to the first dot leaves the parent, L30, whose expansion shows the row
    // of L31 at level 31, behind 62 spaces.
    console.Select("Acme").Press("Num- Num+").Expand(container.substr(container.find('.') + 1));
    EXPECT_THAT(console.Rows(), Contains(std::string(2 * 31, ' ') + "L31"));
    console.Select(container).Press("Num+");
    // Two messages follow each other, the limit and then the failed list, and both must be
    // answered before the rows can be read. Deep, at level 32, gets no row.
    console.Answer("unable to expand additional levels").Answer("build the list of subordinate");
    EXPECT_THAT(console.Rows(), Not(Contains(HasSubstr("Deep"))));
}

TEST_F(Tree, MovesWithTheKeysAndFindsWhatIsTyped) {
    console.Select("Acme").Press("Down Down");
    EXPECT_THAT(console.Selection(), ElementsAre("Programs"));

    // A typed letter opens the find dialog with that letter as its text, and the search begins at
    // once, from Programs.
    console.Type("s");
    EXPECT_EQ(console.Title(), "Go To:");
    EXPECT_THAT(console.Selection(), ElementsAre("Staff"));
    console.Screenshot("find_dialog");
    console.Click("Next");
    EXPECT_THAT(console.Selection(), ElementsAre("Sales"));
    console.Press("Alt+N Alt+N");
    EXPECT_THAT(console.Selection(), ElementsAre("Standard"));
    // Round to the top.
    console.Press("Alt+N");
    EXPECT_THAT(console.Selection(), ElementsAre("Staff"));
    // The text becomes "st", which the selected Staff still matches, so the selection does not
    // move on. With "AN" it is "stAN", which finds Standard, as case does not matter.
    console.Click(find_dialog::kText).Press("End").Type("t");
    EXPECT_THAT(console.Selection(), ElementsAre("Staff"));
    console.Type("AN");
    EXPECT_THAT(console.Selection(), ElementsAre("Standard"));

    // An empty text goes back to where the typing began.
    console.Press("BackSpace BackSpace BackSpace BackSpace");
    EXPECT_THAT(console.Selection(), ElementsAre("Programs"));
    console.Press("Alt+N");
    EXPECT_THAT(console.Selection(), ElementsAre("Programs"));

    console.Click(find_dialog::kText).Type("hel").Click("Select");
    EXPECT_THAT(console.Selection(), ElementsAre("Helpdesk"));
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
    EXPECT_TRUE(console.Frame().IsEnabled());
    console.Press("Esc Tab");
    EXPECT_EQ(console.TryFind(find_dialog::kText), HWND(0));
    console.Press("Down");
    EXPECT_THAT(console.Selection(), ElementsAre("Engineering"));

    // The list box finds through the browser in the same way.
    console.Start([&] { console.Browser().ListBox().SelectString("SAL"); });
    EXPECT_THAT(console.Selection(), ElementsAre("Sales"));
}

TEST_F(Tree, TheKeysAndTypingBringTheCaretsRowIntoTheFramesClient) {
    const HWND view = console.Browser().Handle();
    const HWND client = GetParent(view);
    const VirtualListBox& list = console.Browser().ListBox();
    const auto caretRow = [&] {
        const Rect row = *list.GetItemRect(list.GetCaretIndex());
        return Rect::At(ClientToScreen(list.Handle(), row.TopLeft()), row.Extent());
    };
    // Each key moves the caret in its own way, and the letter does so through the find dialog; all
    // of them must bring the new row into view.
    for (const char* keys : {"Down", "End", "PgDown", "s"}) {
        console.Select("Acme");
        // Only the top of the caption is left in the client.
        console.Start([&] {
            // The bounds are read anew in each round, since the key of the round before has moved
            // the view. The offset puts the view's top 8 pixels above the foot of the client,
            // wherever it was.
            const Rect bounds = GetWindowBounds(view);
            MoveWindow(view, bounds.Offset(0, GetClientRect(client).bottom - bounds.top - 8));
        });
        const Rect seen = Rect::At(ClientToScreen(client, {0, 0}), GetClientRect(client).Extent());
        ASSERT_GT(caretRow().top, seen.bottom) << keys;
        if (std::string_view(keys) == "s") {
            console.Type(keys);
        } else {
            console.Press(keys);
        }
        const Rect row = caretRow();
        EXPECT_GE(row.top, seen.top) << keys;
        EXPECT_LE(row.bottom, seen.bottom) << keys;
        // The letter left the find dialog open, and it must be closed before the next round
        // selects a row.
        if (std::string_view(keys) == "s") console.Press("Esc");
    }
}

TEST_F(Tree, TheMenusFollowTheSelection) {
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme", {.right = true});
    EXPECT_THAT(console.Screenshot("local_menu").MenuItems(),
                ElementsAre("Details...", "Rights to Other Objects...",
                            "Trustees of this Object...", "(Browse)", "(Create...)", "Delete"));
    console.Press("Esc");
    EXPECT_THAT(console.ItemsOfMenu("Object"),
                ElementsAre("(Create...)", "-", "Details...", "Rights to Other Objects...",
                            "Trustees of this Object...", "Move...", "(Copy...)", "Rename...",
                            "Delete", "-", "(User Template...)", "(Search...)", "-", "Print...",
                            "Print Setup...", "-", "Exit"));
    EXPECT_THAT(console.ItemsOfMenu("View"), Contains("(Expand)"));

    // With two objects selected, the commands that need a single one are grayed, while Move and
    // Delete remain.
    console.Select("Bob.Sales.Acme", {.control = true});
    EXPECT_THAT(console.ItemsOfMenu("Object"),
                IsSupersetOf({"(Create...)", "(Details...)", "Move...", "(Copy...)", "(Rename...)",
                              "Delete"}));

    console.Select("Sales.Acme", {.right = true});
    EXPECT_THAT(console.MenuItems(), IsSupersetOf({"Browse", "Create..."}));
    // Opens a second browser with Sales as its top, which the checks below then use; its rows
    // start without indent.
    console.Menu("Browse");
    EXPECT_EQ(Caption(), "Sales.Acme");
    EXPECT_THAT(console.Rows(),
                ElementsAre("Sales", "  Sales Team", "  Ann", "  Bob", "  Carla", "  Eve"));
    console.Select("Ann.Sales.Acme");
    EXPECT_THAT(console.ItemsOfMenu("Object"), Contains("(Create...)"));
    console.Select("Sales.Acme");
    EXPECT_THAT(console.ItemsOfMenu("Object"),
                IsSupersetOf({"Create...", "Details...", "User Template...", "Search..."}));
}

TEST_F(Tree, DeleteBeepsWhenTheLastMenuGrayedIt) {
    console.Start([&] { console.Browser().ListBox().ClearSelection(); });
    // Reading the menu opens it, and that is when Delete is grayed for the empty selection. The
    // key is pressed afterwards, so that it meets the grayed command.
    EXPECT_THAT(console.ItemsOfMenu("Object"), Contains("(Delete)"));
    const std::string before = network.Snapshot();
    console.Press("Delete");
    EXPECT_EQ(network.Snapshot(), before);
}

class BigContainer : public BrowserTest {
protected:
    // Left empty because the users must be in the network before the console starts; the test
    // calls BrowserTest::SetUp once they are.
    void SetUp() override {}
};

// How fast it goes is measured by scripts/bench; this sees that a large container is all there
// and that only the rows shown cost a model.
TEST_F(BigContainer, ExpandsWholeAndMakesModelsOnlyForTheRowsInView) {
    constexpr int kUsers = 100'000;
    network.AddBulkUsers(kUsers);
    BrowserTest::SetUp();
    console.Select("Bulk.Acme");
    const std::size_t before = console.Rows().size();
    console.Press("Num+");
    EXPECT_EQ(console.Rows().size(), before + kUsers);
    // Goes to both ends of the list, so that rows in several places come into view and could gain
    // icons.
    console.Press("End Home PgDown End");
    EXPECT_THAT(console.Selection(), ElementsAre("MAIN_SYS"));
    // The names have six digits, so the typed text fits User099990 to User099999, and the first of
    // them is selected.
    console.Press("Home").Type("user09999");
    EXPECT_THAT(console.Selection(), ElementsAre("User099990"));
    // Only the rows that were in view have icons, and so models.
    const auto& rows = console.Browser().GetList().Rows();
    // The limit is far below the 100,000 users, yet leaves room for the few screens of rows
    // visited above. A model for each row would exceed it at once.
    EXPECT_LT(std::ranges::count_if(rows, &NBrwsListNode::HasVis), 200);
    // Select closes the find dialog, so that Num- reaches the list; collapsing must remove just
    // the rows that the expansion added.
    console.Click("Select").Select("Bulk.Acme").Press("Num-");
    EXPECT_EQ(console.Rows().size(), before);
}

}  // namespace
