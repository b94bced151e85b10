/*
 * Opens the local menu of the browser by mouse and by key, and checks which commands it offers,
 * what it acts on and where it appears. An item in parentheses is one that is grayed. Most of the
 * tests read the items through one helper that also closes the menu, so that the next click or key
 * reaches the list again. The tests of position compare the menu with the caret's row in screen
 * coordinates, and take that row anew after a window has moved or scrolled.
 */
#include "browser/browser.h"
#include "tests/browser/browser_test.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

class LocalMenu : public BrowserTest {
protected:
    /// The items of the local menu of the object's row, which is closed again.
    Texts Of(std::string_view object, Mouse mouse = {.right = true}) {
        // The default mouse is a right click, which selects the object and opens its menu in one
        // step.
        return Read(console.Select(object, mouse));
    }
    /// A click below the last row leaves the selection as it is.
    Console& ClickBelowTheRows() {
        const HWND box = console.Browser().ListBox().Handle();
        // The point is 4 pixels above the foot of the list's client area, so the rows must end
        // before it; otherwise the click would land on a row and change the selection.
        return console.Click(box, {8, GetClientRect(box).bottom - 4}, {.right = true});
    }
    Texts BelowTheRows() { return Read(ClickBelowTheRows()); }
    /// Where the caret's row is on the screen.
    Rect CaretRow() const {
        const VirtualListBox& list = console.Browser().ListBox();
        // The list box answers in its own client coordinates, while MenuArea is on the screen, so
        // the corner is converted and the size kept. The caret must be on a row, since the
        // rectangle is dereferenced.
        const Rect row = *list.GetItemRect(list.GetCaretIndex());
        return Rect::At(ClientToScreen(list.Handle(), row.TopLeft()), row.Extent());
    }

    static Texts Read(Console& console) {
        Texts items = console.MenuItems();
        // The items are read before Esc, as they are gone once the menu is closed.
        console.Press("Esc");
        return items;
    }
};

TEST_F(LocalMenu, FollowsTheOneObjectThatIsSelected) {
    const struct {
        const char* object;
        Texts items;
    } kCases[] = {
        {"Ann.Sales.Acme",
         {"Details...", "Rights to Other Objects...", "Trustees of this Object...", "(Browse)",
          "(Create...)", "Delete"}},
        {"Europe.Acme",
         {"Details...", "Rights to Other Objects...", "Trustees of this Object...", "Browse",
          "Create...", "Delete"}},
        {"Plotter.Legacy.Acme",
         {"(Details...)", "Rights to Other Objects...", "Trustees of this Object...", "(Browse)",
          "(Create...)", "Delete"}},
        // The top of the tree may not be deleted.
        {"[Root]",
         {"Details...", "Rights to Other Objects...", "Trustees of this Object...", "Browse",
          "Create...", "(Delete)"}},
        {"MAIN_SYS.Acme:PUBLIC\\README.TXT",
         {"Details...", "(Rights to Other Objects...)", "(Trustees of this Object...)", "(Browse)",
          "(Create...)", "Delete"}},
    };
    // The object's name is added to a failure, since the cases share one expectation.
    for (const auto& [object, items] : kCases) EXPECT_EQ(Of(object), items) << object;
}

TEST_F(LocalMenu, KeepsWhatTheSelectionDoesNotSettle) {
    EXPECT_THAT(Of("Plotter.Legacy.Acme"), Contains("(Details...)"));
    // Few enough rows to leave room below them.
    console.Select("Legacy.Acme").Press("Num-").Select("Sales.Acme", {.control = true});
    EXPECT_THAT(BelowTheRows(),
                ElementsAre("(Details...)", "Rights to Other Objects...",
                            "Trustees of this Object...", "(Browse)", "(Create...)", "Delete"));

    EXPECT_THAT(Of("Sales.Acme"), Contains("Browse"));
    // Sales was the last object to settle the menu. With nothing selected the next menu still
    // offers what it offered for Sales, Browse and Delete included.
    console.Start([&] { console.Browser().ListBox().ClearSelection(); });
    EXPECT_THAT(BelowTheRows(),
                ElementsAre("Details...", "Rights to Other Objects...",
                            "Trustees of this Object...", "Browse", "Create...", "Delete"));
    // A command of the menu acts on the selection alone, and there is none.
    const std::string before = network.Snapshot();
    ClickBelowTheRows().Menu("Delete");
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(LocalMenu, TheKeysOpenItForTheSelectionAsItIs) {
    // The right click leaves Ann selected, so the keys below open the menu for the same selection
    // and must give the same items.
    const Texts ofAnn = Of("Ann.Sales.Acme");
    for (const char* key : {"Menu", "Shift+F10"}) {
        EXPECT_EQ(Read(console.Press(key)), ofAnn) << key;
    }
    // Europe alone would offer Browse, but together with Ann the command is grayed. The selection
    // is checked at the end because the key must not reduce it to the caret's row.
    console.Select("Europe.Acme", {.control = true}).Press("Menu").Screenshot("local_menu_by_key");
    EXPECT_THAT(console.MenuItems(), Contains("(Browse)"));
    console.Press("Esc");
    EXPECT_THAT(console.Selection(), ElementsAre("Europe", "Ann"));
}

TEST_F(LocalMenu, TheKeysOpenItAtTheRowsIndentAndLeaveTheRowInView) {
    console.Select("Sales.Acme").Press("Menu");
    const Rect ofSales = console.MenuArea();
    EXPECT_EQ(ofSales.top, CaretRow().bottom);
    console.Press("Esc").Select("Ann.Sales.Acme").Press("Menu");
    const Rect ofAnn = console.MenuArea();
    // One level further in.
    EXPECT_EQ(ofAnn.left - ofSales.left, console.Browser().PictureHeight());
    console.Press("Esc");

    // With the row at the foot of the screen, the menu has no room below it.
    const HWND frame = console.Frame().Handle();
    const Rect window = GetWindowRect(frame);
    const int screenBottom = GetSystemMetrics(SM_CYSCREEN);
    // Puts the foot of the caret's row 2 pixels above the foot of the screen. With a screen of
    // 1080 and a row that ends at 400, the window moves down by 678 and the row ends at 1078.
    console.Start(
        [&] { MoveWindow(frame, window.Offset(0, screenBottom - CaretRow().bottom - 2)); });
    const Rect row = CaretRow();
    ASSERT_GT(row.bottom, screenBottom - 8);
    console.Press("Shift+F10");
    const Rect menu = console.MenuArea();
    // The menu now stands on top of the row instead of hanging from it, at the same indent as
    // before.
    EXPECT_EQ(menu.bottom, row.top);
    EXPECT_EQ(menu.left, ofAnn.left);
    console.Press("Esc");
}

TEST_F(LocalMenu, TheKeysBringARowBelowTheFramesClientIntoViewBeforeTheyOpenIt) {
    const HWND view = console.Browser().Handle();
    const HWND client = GetParent(view);
    const Rect room = GetClientRect(client);
    const Rect bounds = GetWindowBounds(view);
    console.Select("MAIN_SYS.Acme");
    // The view's top goes to 60 pixels above the foot of the client: a top of 20 in a client of
    // 500 is offset by 420, to 440. The caret's row then lies below what can be seen, which the
    // assertion confirms before the key is pressed.
    console.Start([&] { MoveWindow(view, bounds.Offset(0, room.bottom - bounds.top - 60)); });
    const Rect seen = Rect::At(ClientToScreen(client, {0, 0}), GetClientRect(client).Extent());
    ASSERT_GT(CaretRow().top, seen.bottom);
    console.Press("Menu");
    // Read again, because the key has moved the view and with it the row.
    const Rect row = CaretRow();
    EXPECT_GE(row.top, seen.top);
    EXPECT_LE(row.bottom, seen.bottom);
    EXPECT_EQ(console.MenuArea().bottom, row.top);
    console.Press("Esc");
}

TEST_F(LocalMenu, TheKeysOpenItAtTheListsEdgeForARowWhosePictureIsScrolledOutOfView) {
    // Narrower than a row, so that the list scrolls sideways.
    const HWND view = console.Browser().Handle();
    Rect bounds = GetWindowBounds(view);
    bounds.right = bounds.left + 90;
    console.Start([&] { MoveWindow(view, bounds); });
    const int listLeft = ClientToScreen(console.Browser().ListBox().Handle(), {0, 0}).x;
    console.Select("Ann.Sales.Acme").Press("Menu");
    // Where the menu opens while the list is not scrolled, which is the place of the picture.
    const int pictureLeft = console.MenuArea().left;
    console.Press("Esc").Press("Right Right Right Right Right Right Right Right");
    const Rect row = CaretRow();
    // The distance scrolled is listLeft - row.left. With a list at 100, a row at 60 and a picture
    // first seen at 132, the picture is now at 132 - 40 = 92, left of the list. Without this the
    // test would not reach the case that it is about.
    ASSERT_LT(pictureLeft - (listLeft - row.left), listLeft);
    console.Press("Menu");
    const Rect menu = console.MenuArea();
    EXPECT_EQ(menu.left, listLeft);
    EXPECT_EQ(menu.top, row.bottom);
    console.Press("Esc");
}

}  // namespace
