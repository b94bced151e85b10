/*
 * Tests a list box that holds no rows itself but asks its owner window for each one it needs.
 * Owner plays that window: it answers requests by arithmetic on the item's number and records what
 * was asked, freed and drawn. VirtualList opens the box, sends it keys, mouse and scroll messages,
 * and compares those records with the rows that should have come into view. Do empties the records
 * before a task, so the figures read afterwards belong to that task and to any input since.
 */
#include "controls/virtual_list/virtual_list_box.h"

#include <map>

#include <gmock/gmock.h>

#include "platform/windows/drag.h"
#include "platform/windows/input.h"
#include "tests/support/driver/driver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBox = 100;
// Ten rows of 20 pixels fill the box exactly, so a list of up to ten items needs no scroll bar.
constexpr int kRowHeight = 20;
constexpr int kLines = 10;
constexpr int kMillion = 1'000'000;
constexpr WindowStyle kBrowserStyle =
    LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_WANTKEYBOARDINPUT | LBS_EXTENDEDSEL | VLBS_DRAGSTART;
constexpr Color kMark{255, 0, 0};

/// Item n has the text "Item n" and the data n times `step`.
class Owner : public TWindow {
public:
    // With VLBS_DATAITEMS the data are multiples of 7, so a test can tell an item's data from its
    // number; otherwise the two are equal. `step` has to be declared before `box`, since members
    // are initialised in that order.
    Owner(int count, WindowStyle style)
        : TWindow(nullptr, "Items"),
          count(count),
          step(style & VLBS_DATAITEMS ? 7 : 1),
          box(this, kBox, style, {0, 0, 300, kLines * kRowHeight}) {
        attr.bounds = {0, 0, 400, 500};
        // Relies on the requests having consecutive message numbers from the first to the last
        // named here.
        for (unsigned request = VLBR_FindString; request <= VLB_FindPos; ++request) {
            OnMessage(request, &Owner::Answer);
        }
        for (const unsigned notice : {VLB_DoubleClick, VLB_RButtonDown, VLB_FreeAll}) {
            OnMessage(notice, [this](TMessage& message) { ++heard[message.message]; });
        }
        OnMessage(VLB_FreeItem, [this](TMessage& message) { freed.push_back(message.lParam); });
        OnMessage(WM_MEASUREITEM, [](TMessage& message) {
            FromParam<MEASUREITEMSTRUCT>(message.lParam)->itemHeight = kRowHeight;
        });
        OnMessage(WM_DRAWITEM, &Owner::Draw);
        // Answers a typed character with its own code as the item to go to, so "A" leads to item
        // 65.
        OnMessage(WM_CHARTOITEM, [](TMessage& message) { message.result = message.wParam; });
        OnMessage(WM_VKEYTOITEM, [this](TMessage& message) {
            // Destroys the box while it is still waiting for the answer to its own message, which
            // the box has to survive.
            if (message.wParam == VK_DELETE) DestroyWindow(box.Handle());
            message.result = kListKeyDefault;
        });
        OnMessage(VLB_StartDrag, [this] { DragObject(Handle(), {}); });
        for (const unsigned step : {WM_QUERYDROPOBJECT, WM_DRAGMOVE, WM_DROPOBJECT}) {
            OnMessage(step, [this](TMessage& message) {
                const int row = FromParam<DragInfo>(message.lParam)->row;
                // The drag reports a row counted from the top of the window, so the first visible
                // item is added: row 7 with item 50 on top is item 57.
                if (message.message == WM_DROPOBJECT) droppedOn = box.GetTopIndex() + row;
                message.result = true;
            });
        }
        OnChild(kBox, LBN_SELCHANGE, [this] { ++changes; });
    }

    int count;
    int step;
    bool countable = true;
    bool failing = false;
    VirtualListBox box;

    /// As an owner that fits the extent to the rows it draws: each row a pixel wider.
    int drawnWidth = 0;
    // Counts requests for items only; the question for the range is left out.
    int asked = 0;
    int changes = 0;
    VLBItem droppedOn = kNoItem;
    std::map<unsigned, int> heard;
    std::vector<VLBItem> freed;
    std::vector<LPARAM> drawn;

private:
    // Turns a request into an item number that may lie outside the list, which Answer then
    // rejects. Before the first item this gives -1, and in an empty list the last is -1 as well.
    LPARAM IndexWanted(unsigned message, const VLBRequest& request) const {
        switch (message) {
        case VLB_First: return 0;
        case VLB_Last: return count - 1;
        case VLB_Prev: return request.data / step - 1;
        case VLB_Next: return request.data / step + 1;
        // Scales a thumb position to the list, so that position 0 is the first item and
        // kLastPosition the last.
        case VLB_FindPos: return request.index * (count - 1) / kLastPosition;
        case VLBR_FindString: return std::stoi(std::string(request.findString));
        // Negative data must be caught before the division, because -1 / 7 is 0 and would pass for
        // the first item.
        default: return request.data < 0 ? kNoItem : request.data / step;
        }
    }

    // Leaves the request untouched when there is no such item or when `failing` is set, so the box
    // sees no answer and the caller's text stays as it was. For the range, no answer means that
    // the number of items is unknown.
    void Answer(TMessage& message) {
        VLBRequest& request = *FromParam<VLBRequest>(message.lParam);
        if (message.message == VLB_Range) {
            if (countable) request.Answer(count);
            return;
        }
        ++asked;
        const LPARAM index = IndexWanted(message.message, request);
        if (failing || index < 0 || index >= count) return;
        request.Answer(index);
        request.data = index * step;
        request.text = "Item " + std::to_string(index);
    }

    void Draw(TMessage& message) {
        const auto& row = *FromParam<DRAWITEMSTRUCT>(message.lParam);
        DeviceContext& dc = row.context;
        // Paints the focus as a solid colour that a test can look for. It returns before the row
        // is recorded, so `drawn` holds only rows whose content was painted.
        if (row.itemAction == ODA_FOCUS) return dc.FillRect(row.area, kMark);
        drawn.push_back(row.itemData);
        // Changes the extent in the middle of painting, which may bring up a scroll bar while rows
        // are still being drawn.
        if (drawnWidth) box.SetHorizontalExtent(drawnWidth + static_cast<int>(row.itemData));
        if (row.itemState & ODS_SELECTED) dc.FillRect(row.area, dc.SysColor(COLOR_HIGHLIGHT));
        dc.TextOut(row.area.TopLeft(), std::to_string(row.itemData));
    }
};

class VirtualList : public testing::Test {
protected:
    // Checks that the box has no count until Initialize is called, and only then lets it ask for
    // rows. The requests made here stay in `asked`, so the first test can count them.
    VirtualListBox& Open(int count, WindowStyle style = kBrowserStyle) {
        owner.emplace(count, style);
        ui.Start([&] {
            owner->Create();
            owner->Show();
            EXPECT_EQ(owner->box.GetCount(), kNotInitialized);
            owner->box.Initialize();
            owner->box.Focus();
        });
        return owner->box;
    }

    // The point is 200 pixels in, clear of the short number at the left, so its colour is the
    // row's background.
    static Point At(int row) { return {200, row * kRowHeight + kRowHeight / 2}; }
    bool LooksSelected(int row) {
        return ui.PixelAt(kBox, At(row)) == GetSysColor(COLOR_HIGHLIGHT);
    }
    void Do(std::function<void()> task) {
        owner->asked = 0;
        owner->freed.clear();
        owner->drawn.clear();
        ui.Start(std::move(task));
    }
    void Scroll(WPARAM code, int thumb = 0) {
        Do([&] { owner->box.Send(WM_VSCROLL, code, MakeScrollParam(thumb, 0)); });
    }
    void Resize(int height) {
        Do([&] { MoveWindow(owner->box.Handle(), {0, 0, 300, height}); });
    }

    Driver ui;
    std::optional<Owner> owner;
};

TEST_F(VirtualList, AsksForNoMoreThanComesIntoViewOfAMillionRows) {
    VirtualListBox& box = Open(kMillion);
    EXPECT_EQ(owner->asked, kLines);

    // Items 1 to 10 are now in view: 0 is freed, and 10 is the only one to be asked for and drawn.
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(owner->asked, 1);
    EXPECT_THAT(owner->freed, ElementsAre(0));
    EXPECT_THAT(owner->drawn, ElementsAre(kLines));

    // A page moves by nine rows, so item 10 goes from the last row to the first and nine new items
    // are asked for.
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(owner->asked, kLines - 1);
    EXPECT_EQ(box.GetTopIndex(), kLines);

    Scroll(SB_THUMBTRACK, 654'321);
    EXPECT_EQ(owner->asked, 0) << "the list moves when the thumb is released";
    EXPECT_EQ(box.GetTopIndex(), kLines);
    // The position is far beyond 65,535, so it would be cut if it travelled in 16 bits.
    Scroll(SB_THUMBPOSITION, 654'321);
    EXPECT_EQ(owner->asked, kLines);
    EXPECT_EQ(box.GetTopIndex(), 654'321);
    Scroll(SB_LINEUP);
    EXPECT_THAT(owner->drawn, ElementsAre(654'320));
    EXPECT_EQ(GetScrollPos(box.Handle(), SB_VERT), 654'320);

    Scroll(SB_TOP);
    // The point lies in the scroll bar, right of the client area and just below the upper arrow.
    // The drag to the bottom must leave the view alone until the button is released.
    const Point thumb{GetClientRect(box.Handle()).right + 5, GetSystemMetrics(SM_CXVSCROLL) + 8};
    const Point bottom{thumb.x, kLines * kRowHeight - 2};
    ui.MouseDown(kBox, thumb).MouseMove(kBox, bottom);
    EXPECT_EQ(box.GetTopIndex(), 0);
    ui.MouseUp(kBox, bottom);
    EXPECT_EQ(owner->drawn.back(), kMillion - 1);
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(box.GetTopIndex(), kMillion - kLines);
}

TEST_F(VirtualList, KeysMoveTheSelectionAndTheViewFollows) {
    VirtualListBox& box = Open(100);
    box.SetSel(0);
    // The steps build on one another, each starting from the selection, caret and view that the
    // last one left. Shift+Up three times takes the caret from 12 to 9 while the anchor stays at
    // 10, which leaves 9 and 10. Shift+F8 switches to adding: the arrows then move only the caret,
    // and Space turns the item under it on or off, here 97 and 96. The next Space turns 96 off
    // again.
    const struct {
        const char* keys;
        VLBItem top;
        std::vector<VLBItem> selected;
    } steps[] = {
        {"Up", 0, {0}},
        {"PgDown", 0, {9}},
        {"Down", 1, {10}},
        {"Shift+Down Shift+Down", 3, {10, 11, 12}},
        {"Shift+Up Shift+Up Shift+Up", 3, {9, 10}},
        {"PgDown", 9, {18}},
        {"PgUp PgUp", 0, {0}},
        {"End Down PgDown", 90, {99}},
        {"Shift+F8 Up Up Space Up Space", 90, {96, 97, 99}},
        {"Space Shift+F8", 90, {97, 99}},
        {"Home", 0, {0}},
        {"Ctrl+Down Ctrl+Down Ctrl+Space", 0, {0, 2}},
    };
    for (const auto& step : steps) {
        ui.Press(step.keys);
        EXPECT_EQ(box.GetTopIndex(), step.top) << step.keys;
        EXPECT_EQ(box.GetSelItems(), step.selected) << step.keys;
    }
    ui.Type("A");  // The owner answers with the character's number.
    EXPECT_THAT(box.GetSelItems(), ElementsAre('A'));
    EXPECT_EQ(box.GetTopIndex(), 'A');
}

TEST_F(VirtualList, TheSelectionSurvivesScrollingAndSpansPages) {
    VirtualListBox& box = Open(kMillion);
    ui.Click(kBox, At(2)).Click(kBox, At(4), {.control = true}).Wheel(kBox, -10);
    EXPECT_EQ(owner->changes, 2);
    EXPECT_GE(box.GetTopIndex(), kLines);
    EXPECT_FALSE(LooksSelected(2));
    ui.Wheel(kBox, 10);
    EXPECT_TRUE(LooksSelected(2) && !LooksSelected(3) && LooksSelected(4));

    // The range runs from the anchor at item 4 to the end, which makes 1,000,000 - 4 items, and
    // item 2 is dropped. The click with Ctrl then takes out 999,990, the first in view. That
    // leaves 999,995 items, so the last valid position among them is 999,994.
    ui.Wheel(kBox, -10).Press("Shift+End");
    EXPECT_EQ(box.GetSelCount(), kMillion - 4);
    ui.Click(kBox, At(0), {.control = true});
    EXPECT_FALSE(box.IsSelected(kMillion - kLines));
    EXPECT_EQ(box.GetSelItem(kMillion - 6), kMillion - 1);
    EXPECT_EQ(box.GetSelItem(kMillion - 5), kNoItem);
}

TEST_F(VirtualList, ADragKeepsTheSelectionAndAClickNarrowsIt) {
    VirtualListBox& box = Open(100);
    box.SetTopIndex(50);
    ui.Click(kBox, At(1)).Click(kBox, At(3), {.shift = true});
    // The press is on item 52, inside the selection, so it must not narrow the selection at once:
    // the drag still needs all three items.
    ui.MouseDown(kBox, At(2)).MouseMove(kBox, At(4)).MouseMove(kBox, At(7)).MouseUp(kBox, At(7));
    EXPECT_EQ(owner->droppedOn, 57);
    EXPECT_THAT(box.GetSelItems(), ElementsAre(51, 52, 53));

    // A move of a single row ends as a click, and the selection narrows to the item that was
    // pressed.
    ui.MouseDown(kBox, At(1)).MouseMove(kBox, At(2)).MouseUp(kBox, At(2));
    EXPECT_THAT(box.GetSelItems(), ElementsAre(51));
    ui.DoubleClick(kBox, At(5));
    EXPECT_EQ(owner->heard[VLB_DoubleClick], 1);
    ui.Click(kBox, At(8), {.right = true});
    EXPECT_EQ(owner->heard[VLB_RButtonDown], 1);
    EXPECT_THAT(box.GetSelItems(), ElementsAre(58));

    // The second highlight has to wipe out the first, so the mark must be gone from row 0.
    Do([&] { box.DropHighlight(50); });
    Do([&] { box.DropHighlight(52); });
    EXPECT_NE(ui.PixelAt(kBox, At(0)), kMark);
    EXPECT_EQ(ui.PixelAt(kBox, At(2)), kMark);
}

TEST_F(VirtualList, WithoutDraggingTheMouseSweepsPastTheEdge) {
    VirtualListBox& box = Open(15, kBrowserStyle & ~VLBS_DRAGSTART);
    // The pointer rests below the tenth row, and the list scrolls by itself until item 14 is
    // reached. Items 7 to 14 make eight.
    ui.MouseDown(kBox, At(7)).MouseMove(kBox, At(kLines + 1));
    ui.WaitUntil([&] { return box.IsSelected(14); }).MouseUp(kBox, At(kLines + 1));
    EXPECT_EQ(box.GetSelCount(), 8);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(VirtualList, RowsFillTheWindowAtAnySize) {
    VirtualListBox& box = Open(20);
    // Seven whole rows and 5 pixels of an eighth fit. Item 7 is therefore still drawn, 8 and 9 are
    // freed, and a page counts only the whole rows.
    Resize(7 * kRowHeight + 5);
    EXPECT_THAT(owner->freed, ElementsAre(9, 8));
    EXPECT_EQ(owner->drawn.back(), 7);
    EXPECT_EQ(box.GetPageSize(), 7);

    // The view goes from 0 to 6, to 12 and then only to 13, where item 19 ends at the bottom of
    // the seventh whole row.
    Scroll(SB_PAGEDOWN);
    Scroll(SB_PAGEDOWN);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(box.GetItemRect(19).value().bottom, 7 * kRowHeight);
    // Growing at the end of the list pulls earlier rows in rather than leaving blank space. At 20
    // rows everything fits, the vertical bar goes and the full width of 300 returns.
    Resize(19 * kRowHeight);
    EXPECT_EQ(box.GetTopIndex(), 1);
    EXPECT_LT(GetClientRect(box.Handle()).Width(), 300);
    Resize(20 * kRowHeight);
    EXPECT_EQ(box.GetTopIndex(), 0);
    EXPECT_EQ(GetClientRect(box.Handle()).Width(), 300);

    Do([&] { box.SetHorizontalExtent(2000); });
    EXPECT_EQ(box.GetPageSize(), 19);
    ui.Press("Right");
    EXPECT_LT(box.GetItemRect(0).value().left, 0);
}

TEST_F(VirtualList, RowsFittedWhileDrawnArePaintedOnceUnlessTheyOutgrowTheWindow) {
    VirtualListBox& box = Open(5);
    // The widths come to between 100 and 104 pixels, well inside the 300 of the box, so no bar
    // appears and one painting is enough.
    owner->drawnWidth = 100;
    Do([&] { InvalidateRect(box.Handle()); });
    EXPECT_THAT(owner->drawn, ElementsAre(0, 1, 2, 3, 4));

    owner->drawnWidth = 400;
    Do([&] { InvalidateRect(box.Handle()); });
    EXPECT_GT(owner->drawn.size(), 5U) << "the rows are drawn again beside a bar to scroll them";
    ui.Press("Right");
    EXPECT_LT(box.GetItemRect(0).value().left, 0);
}

TEST_F(VirtualList, ReloadingFollowsAListThatShrinksEmptiesAndGrows) {
    VirtualListBox& box = Open(100);
    box.Select(95);
    box.SetSel(3);
    box.SetCaretIndex(95);
    // The view was near item 95. With 30 items it ends at 20, the last full page, the caret falls
    // back to 29 and the selected 95 is dropped.
    owner->count = 30;
    EXPECT_TRUE(box.Reload());
    EXPECT_EQ(box.GetTopIndex(), 20);
    EXPECT_EQ(box.GetCaretIndex(), 29);
    EXPECT_THAT(box.GetSelItems(), ElementsAre(3));

    owner->count = 0;
    EXPECT_TRUE(box.Reload());
    ui.Press("Down End Space").Click(kBox, At(0));
    EXPECT_THAT(box.GetSelItems(), IsEmpty());

    owner->count = 2;
    box.Reload();
    // After the empty list there is no caret, so Down starts at item 0 and not at 1.
    ui.Press("Down");
    EXPECT_THAT(box.GetSelItems(), ElementsAre(0));
}

TEST_F(VirtualList, WhatTheOwnerDoesNotHaveChangesNothing) {
    VirtualListBox& box = Open(100);
    EXPECT_EQ(box.SelectString("42"), 42);
    EXPECT_EQ(box.SelectString("420"), kNoItem);
    // Item 0 has no rectangle because the view begins at 42. As each call yields false, the `||`
    // goes on to the next one.
    EXPECT_FALSE(box.Select(100) || box.SetTopIndex(-5) || box.GetItemRect(0));
    box.SetSel(100);

    VLBRequest request{.index = 7};
    // The result is the length of the text: "Item 7" has six characters.
    EXPECT_EQ(box.Send(VLBM_GetText, 0, ToParam(&request)), 6);
    owner->failing = true;
    EXPECT_EQ(box.Send(VLBM_GetText, 0, ToParam(&request)), kNoItem);
    EXPECT_EQ(request.text, "Item 7");
    EXPECT_FALSE(box.Reload());
    ui.Press("End").Wheel(kBox, 1);
    EXPECT_EQ(box.GetTopIndex(), 42);
    EXPECT_THAT(box.GetSelItems(), ElementsAre(42));

    // The object outlives its window and has to answer without it.
    ui.Press("Delete");  // The owner destroys the box in answer.
    EXPECT_EQ(box.GetCaretIndex(), kNoItem);
}

TEST_F(VirtualList, ItemsMayBeKnownByTheirDataAlone) {
    VirtualListBox& box = Open(101, VLBS_DATAITEMS);
    owner->countable = false;
    box.Reload();
    EXPECT_EQ(box.GetCount(), kCountUnknown);
    // With 101 items, position 37 stands for item 37, whose data are 259.
    Scroll(SB_THUMBPOSITION, 37);
    EXPECT_EQ(box.GetTopIndex(), 37 * 7);
    // Without a count the box cannot work out where it stands, so between the ends the thumb goes
    // back to the middle.
    EXPECT_EQ(GetScrollPos(box.Handle(), SB_VERT), kLastPosition / 2);

    // This style has no extended selection, so Shift+Up moves the one selected item to 36, and the
    // view follows by a row.
    ui.Click(kBox, At(0)).Press("Shift+Up").Screenshot("virtual_list");
    EXPECT_THAT(box.GetSelItems(), ElementsAre(36 * 7));
    EXPECT_TRUE(LooksSelected(0) && !LooksSelected(1));
    // Next after item 99 is item 100, the last. Next after that finds nothing.
    EXPECT_EQ(box.Send(VLBM_SetCurSel, VLB_Next, 99 * 7), 0);
    EXPECT_EQ(box.Send(VLBM_GetCurSel), 100 * 7);
    EXPECT_EQ(box.Send(VLBM_SetCurSel, VLB_Next, 100 * 7), kNoItem);
}

}  // namespace
