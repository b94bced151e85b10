/*
 * Drags selected objects over other rows of the browser and checks the hint, the cursor and the
 * drop mark before anything is dropped. Each test builds a selection, starts a drag, and reads the
 * state while the drag is still going on. The drop then opens a dialog, which is cancelled, so the
 * objects stay as they were.
 */
#include "framework/vis_icon.h"
#include "platform/windows/input.h"
#include "tests/browser/browser_test.h"

namespace {

using namespace testing;

class Dragging : public BrowserTest {
protected:
    std::string Hint() const { return GetWindowText(console.Frame().Handle()); }
    /// The cursor that the drag shows.
    Cursor Shown() {
        Cursor shown;
        // The inner SetCursor sets an empty cursor and answers the former one, which the outer
        // call puts back, so reading it does not change what the drag shows.
        console.Start([&] { SetCursor(shown = SetCursor({})); });
        return shown;
    }
    /// Whether the drop mark frames the object's text.
    bool IsMarked(std::string_view object) {
        const Point point = console.Reveal(object);
        const VirtualListBox& box = console.Browser().ListBox();
        const auto& rows = console.Browser().GetList().Rows();
        const auto node = std::ranges::find(rows, object, &NBrwsListNode::GetName);
        const Rect row = *box.GetItemRect((*node)->GetIndex());
        // A frame shows as a pixel that is not white on the row's top edge, within 40 pixels of
        // the revealed point. The object must be among the rows.
        for (int x = point.x; x < point.x + 40; ++x) {
            if (console.PixelAt(box.Handle(), {x, row.top}) != Color{255, 255, 255}) return true;
        }
        return false;
    }
};

TEST_F(Dragging, AnObjectDroppedOnAnotherMakesItATrustee) {
    console.Expand("Sales.Acme");
    EXPECT_FALSE(IsMarked("Finance.Acme"));
    console.Select("Ann.Sales.Acme").Drag("Ann.Sales.Acme", "Finance.Acme");
    EXPECT_EQ(Hint(), "Make each of the selected objects a trustee of the drop target.");
    EXPECT_TRUE(IsMarked("Finance.Acme"));
    EXPECT_TRUE(Shown().picture);
    console.Screenshot("drag");
    console.Drop();
    EXPECT_EQ(console.Title(), "Trustees of Finance");
    console.Click("Cancel");
    EXPECT_FALSE(IsMarked("Finance.Acme"));
    EXPECT_THAT(console.Selection(), ElementsAre("Ann"));
}

TEST_F(Dragging, NothingIsDroppedBelowTheRowsAndCtrlMoves) {
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme");
    console.Select("Bob.Sales.Acme", {.control = true}).Drag("Bob.Sales.Acme", "Finance.Acme");
    const HWND box = console.Browser().ListBox().Handle();
    console.MouseMove(box, {60, GetClientRect(box).bottom - 4});
    EXPECT_THAT(Hint(), HasSubstr("None of the objects may be dropped"));
    EXPECT_FALSE(Shown().picture);
    // The same target as before, but with Ctrl held the drag moves the objects instead of making
    // trustees.
    console.Drag("Bob.Sales.Acme", "Finance.Acme", {.control = true});
    EXPECT_EQ(Hint(), "The selected objects will be moved into the selected container");
    console.Drop();
    EXPECT_EQ(console.Title(), "Move");
    console.Click("Cancel");
    EXPECT_TRUE(network.Exists("Bob.Sales.Acme"));
}

}  // namespace
