/*
 * Drives a list box in a host window with keys, mouse and messages, and checks its entries,
 * selection, scrolling and the notes the host hears. A test gets its list from AddList, which
 * fixes the row height, fills in numbered entries and enters the list, so expected positions can
 * be worked out from 20-pixel rows in a box of 200 by 110. host.Heard() yields what came since it
 * was last called, so a test calls it beforehand to drop older notes. Where the owner takes part,
 * handlers put on the host answer the list.
 */
#include "platform/classes/list_box.h"

#include <algorithm>

#include <QAccessible>
#include <QWidget>

#include "platform/windows/core/window.h"
#include "platform/windows/dialog.h"
#include "tests/platform/windows/controls/control_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListBoxes : public ControlTest {
protected:
    TListBox& AddList(WindowStyle style, int count = 0) {
        auto& list =
            host.Add<TListBox>(kListBoxClass, kFirst, WS_TABSTOP | LBS_NOTIFY | style, {200, 110});
        list.Send(LB_SETITEMHEIGHT, 0, kRow);
        for (int index = 0; index < count; ++index) list.AddString(std::to_string(index));
        Enter(list);
        return list;
    }

    // The middle of a row counted from the top of the window, not of the list: Row(1) is {10, 30},
    // which is entry 1 unscrolled but entry 4 once the top index is 3.
    static Point Row(int row) { return {10, row * kRow + kRow / 2}; }

    /// Five rows fit, and half of a sixth.
    static constexpr int kRow = 20;
    const Notes kChanged{{kFirst, LBN_SELCHANGE}};
};

TEST_F(ListBoxes, SortsAroundInsertedEntriesAndSearchesWithoutCase) {
    TListBox& list = AddList(LBS_SORT | LBS_USETABSTOPS);
    list.InsertString("[Public]", 0);
    for (const char* text : {"fred", " 10\tTen", "Frank", "  9\tNine", "Éva"}) list.AddString(text);
    EXPECT_EQ(list.GetStrings(),
              (Texts{"[Public]", "  9\tNine", " 10\tTen", "Éva", "Frank", "fred"}));
    // The search starts after the given index and wraps round: from 4 it reaches "fred" at 5, and
    // from 5 it passes the end and comes to "Frank" at 4.
    EXPECT_EQ(list.FindString("FR", 4), 5);
    EXPECT_EQ(list.FindString("fr", 5), 4);
    EXPECT_EQ(list.FindString("10"), LB_ERR);
    EXPECT_EQ(list.FindExactString("éVA"), 3);
    EXPECT_EQ(list.FindExactString("Fre"), LB_ERR);
    EXPECT_EQ(list.InsertString("far", 7), LB_ERR);
    EXPECT_EQ(list.DeleteString(6), LB_ERR);
    EXPECT_EQ(list.GetItemData(-1), LB_ERR);
}

TEST_F(ListBoxes, KeepsAHundredThousandEntriesInOrder) {
    constexpr int kCount = 100'000;
    TListBox& list = AddList(LBS_SORT | WS_VSCROLL);
    // 7919 shares no factor with 100,000, so the remainders run through 0 to 99,999 once each in
    // scattered order: 100000, 107919, 115838 and so on. With six digits throughout, the order as
    // text is the order as numbers.
    for (long i = 0; i < kCount; ++i) list.AddString(std::to_string(kCount + i * 7919 % kCount));
    // The next entry moves up to 500 after each deletion, so "100500" to "101499" go and "101500"
    // is left at 500.
    for (int i = 0; i < 1000; ++i) list.DeleteString(500);
    const Texts strings = list.GetStrings();
    EXPECT_TRUE(std::ranges::is_sorted(strings));
    EXPECT_EQ(strings[500], "101500");
    ui.Press("End");
    EXPECT_EQ(list.GetSelString(), "199999");
    // Of the 99,000 entries left five fit whole, so the last position is 98,995.
    EXPECT_EQ(GetScrollPos(list.Handle(), SB_VERT), kCount - 1000 - 5);
}

/// A screen reader reads the entries as a list: their texts, which are selected, where the caret
/// is, and which lie out of view.
TEST_F(ListBoxes, TellAScreenReaderTheirEntriesSelectionAndCaret) {
    TListBox& list = AddList(LBS_EXTENDEDSEL | WS_VSCROLL, 30);
    QAccessibleInterface* told =
        QAccessible::queryAccessibleInterface(windows::ClientWidgetOf(list.Handle()));
    ASSERT_TRUE(told);
    EXPECT_EQ(told->role(), QAccessible::List);
    EXPECT_TRUE(told->state().focused);
    EXPECT_TRUE(told->state().multiSelectable);
    ASSERT_EQ(told->childCount(), 30);

    ui.Press("Down Shift+Down Shift+Down");
    for (const auto& [index, selected, focused, offscreen] : {std::tuple{0, true, false, false},
                                                              {2, true, true, false},
                                                              {3, false, false, false},
                                                              {20, false, false, true}}) {
        QAccessibleInterface* entry = told->child(index);
        ASSERT_TRUE(entry) << index;
        EXPECT_EQ(entry->role(), QAccessible::ListItem);
        EXPECT_EQ(entry->text(QAccessible::Name), QString::number(index));
        EXPECT_EQ(entry->state().selected, selected) << index;
        EXPECT_EQ(entry->state().focused, focused) << index;
        EXPECT_EQ(entry->state().offscreen, offscreen) << index;
        EXPECT_EQ(told->indexOfChild(entry), index);
    }
    EXPECT_EQ(told->focusChild(), told->child(2));
    const QRect second = told->child(1)->rect();
    EXPECT_EQ(told->childAt(second.center().x(), second.center().y()), told->child(1));

    list.DeleteString(29);
    EXPECT_EQ(told->childCount(), 29);
    EXPECT_EQ(told->child(29), nullptr);
}

TEST_F(ListBoxes, OnlyTheUserCausesNotifications) {
    TListBox& list = AddList(WS_VSCROLL, 30);
    list.SetSelIndex(1);
    EXPECT_THAT(host.Heard(), IsEmpty());

    // From 2, PgDown goes four rows on, one less than the five that fit. The digit looks for the
    // next entry beginning with it: after 6 that is 20, and typed again 21.
    const std::pair<const char*, int> steps[] = {{"Down", 2}, {"PgDown", 6}, {"2", 20},
                                                 {"2", 21},   {"End", 29},   {"Home", 0}};
    for (const auto& [key, selected] : steps) {
        ui.Press(key);
        EXPECT_EQ(list.GetSelIndex(), selected) << key;
        EXPECT_EQ(host.Heard(), kChanged) << key;
    }
    ui.Press("Up").Wheel(kFirst, -1);
    EXPECT_THAT(host.Heard(), IsEmpty());
    EXPECT_EQ(list.GetTopIndex(), 3);

    // The list is emptied while it is still dealing with the double click. The click that follows
    // finds no entry, so it brings LBN_SETFOCUS but no second LBN_SELCHANGE.
    host.reactions[{kFirst, LBN_DBLCLK}] = [&] { list.ClearList(); };
    ui.DoubleClick(kFirst, Row(1)).Start([&] { host.Focus(); }).Click(kFirst, Row(1));
    EXPECT_EQ(host.Heard(), (Notes{{kFirst, LBN_SELCHANGE},
                                   {kFirst, LBN_DBLCLK},
                                   {kFirst, LBN_KILLFOCUS},
                                   {kFirst, LBN_SETFOCUS}}));
}

TEST_F(ListBoxes, ExtendedSelectionKeepsCaretAndAnchorApart) {
    TListBox& list = AddList(LBS_EXTENDEDSEL | LBS_MULTIPLESEL | WS_VSCROLL, 30);
    ui.Click(kFirst, Row(1)).Click(kFirst, Row(3), {.shift = true});
    EXPECT_THAT(list.GetSelIndexes(), ElementsAre(1, 2, 3));
    EXPECT_EQ(list.Send(LB_GETANCHORINDEX), 1);
    // The Ctrl click takes 2 out and puts the caret there; Ctrl+Down moves it to 4 without
    // selecting, Ctrl+Space adds 4, and Ctrl+Up leaves it on 3. GetSelIndex then tells the caret,
    // not the first selected entry.
    ui.Click(kFirst, Row(2), {.control = true}).Press("Ctrl+Down Ctrl+Down Ctrl+Space Ctrl+Up");
    EXPECT_THAT(list.GetSelIndexes(), ElementsAre(1, 3, 4));
    EXPECT_EQ(list.GetSelIndex(), 3);

    // Caret and anchor move up with their entries, from 3 and 4 to 2 and 3. Shift+Up takes the
    // caret to 1, and entries 1 to 3 are now the texts "2" to "4".
    list.DeleteString(1);
    ui.Press("Shift+Up");
    EXPECT_EQ(list.GetSelStrings(), (Texts{"2", "3", "4"}));

    host.Heard();
    // Row(8) is at y 170, below the window's 110, so the list has to scroll by itself while the
    // mouse rests there. The drag as a whole is heard as one change.
    ui.MouseDown(kFirst, Row(4)).MouseMove(kFirst, Row(8));
    ui.WaitUntil([&] { return list.IsSelected(9); }).MouseUp(kFirst, Row(8));
    EXPECT_EQ(list.GetSelIndexes().front(), 4);
    EXPECT_GT(list.GetTopIndex(), 0);
    EXPECT_EQ(host.Heard(), kChanged);
}

TEST_F(ListBoxes, TransferDataFillsTheListAndTakesTheChoiceBack) {
    TListBox& list = AddList(LBS_MULTIPLESEL | LBS_SORT);
    TListBoxData data{.strings = {"c", "a", "b"}, .selected = {"c", "gone"}};
    list.SetTransferBuffer(&data);
    host.Transfer(TransferDirection::kToControls);
    // The click adds "b", Space adds "a" after Up, and the second Space takes "b" out again. "c"
    // stays selected from the transfer, and "gone" matched no entry.
    ui.Click(kFirst, Row(1)).Press("Up Space Down Space");
    host.Transfer(TransferDirection::kFromControls);
    EXPECT_EQ(data.strings, (Texts{"a", "b", "c"}));
    EXPECT_EQ(data.selected, (Texts{"a", "c"}));
}

TEST_F(ListBoxes, TheOwnerSeesKeysFirst) {
    TListBox& list = AddList(LBS_WANTKEYBOARDINPUT, 5);
    list.SetSelIndex(1);
    EXPECT_EQ(ui.Press("Down").Items(kFirst)[list.GetSelIndex()], "2");
    host.OnMessage(WM_VKEYTOITEM, [&](TMessage& message) {
        EXPECT_EQ(message.lParam, MakeLong(list.Handle(), list.GetCaretIndex()));
        message.result = message.wParam == VK_DOWN ? kListKeyHandled : kListKeyDefault;
    });
    host.OnMessage(WM_CHARTOITEM, [](TMessage& message) {
        // An index as the result selects that entry. The emoji needs more than 16 bits, so wParam
        // has to carry the whole code point. The "3" is swallowed and starts no search.
        message.result = message.wParam == U'😀' ? 4 : kListKeyHandled;
    });
    ui.Press("Down Up").Type("3");
    EXPECT_EQ(list.GetSelIndex(), 1);
    ui.Type("😀");
    EXPECT_EQ(list.GetSelIndex(), 4);
}

TEST_F(ListBoxes, AnOwnerOrdersMeasuresDrawsAndReleasesItsEntries) {
    // Item data above 32 bits, with the row height in its low part; cut short on the way, it would
    // fail the comparisons below.
    constexpr LPARAM kWide = LPARAM{1} << 40;
    constexpr Color kMark{0, 200, 0};
    std::vector<LPARAM> released;
    host.OnMessage(WM_COMPAREITEM, [](TMessage& message) {
        const auto& pair = *FromParam<COMPAREITEMSTRUCT>(message.lParam);
        message.result = pair.itemData1 - pair.itemData2;
    });
    host.OnMessage(WM_MEASUREITEM, [](TMessage& message) {
        auto& row = *FromParam<MEASUREITEMSTRUCT>(message.lParam);
        row.itemHeight = static_cast<int>(row.itemData - kWide);
    });
    host.OnMessage(WM_DRAWITEM, [&](TMessage& message) {
        const auto& item = *FromParam<DRAWITEMSTRUCT>(message.lParam);
        if (item.itemState & ODS_SELECTED) item.context.FillRect(item.area, kMark);
        SendMessage(item.control, LB_SETHORIZONTALEXTENT, 900);
    });
    host.OnMessage(WM_DELETEITEM, [&](TMessage& message) {
        const auto& item = *FromParam<DELETEITEMSTRUCT>(message.lParam);
        // The item data is read back through the list, so an entry must still be there while its
        // owner is told of its end.
        released.push_back(SendMessage(item.control, LB_GETITEMDATA, item.itemId) - kWide);
    });
    TListBox& list = AddList(LBS_OWNERDRAWVARIABLE | LBS_SORT);
    for (const int height : {30, 10, 20}) list.AddItem(kWide + height);

    // Sorted, the rows are 10, 20 and 30 high and begin at 0, 10 and 30, so y 29 is the last pixel
    // of entry 1 and y 10 its first.
    ui.Click(kFirst, {5, 29});
    EXPECT_EQ(list.GetItemData(list.GetSelIndex()), kWide + 20);
    EXPECT_EQ(ui.PixelAt(kFirst, {5, 10}), kMark);
    EXPECT_NE(ui.Press("Down").PixelAt(kFirst, {5, 10}), kMark);
    EXPECT_EQ(GetScrollRange(list.Handle(), SB_HORZ).max, 700);

    // DeleteString releases 20; ClearList goes from the last entry to the first, so 30 comes
    // before 10; destroying the window releases the 40 still in it.
    list.DeleteString(1);
    list.ClearList();
    list.AddItem(kWide + 40);
    DestroyWindow(list.Handle());
    EXPECT_THAT(released, ElementsAre(20, 30, 10, 40));
}

TEST_F(ListBoxes, TheSidewaysBarThatAppearsLeavesRoomToScrollTheLastRowIntoView) {
    // Five rows fit until the bar below takes some of the height.
    TListBox& list = AddList(WS_VSCROLL | WS_HSCROLL, 5);
    // Five rows need 100 of the 110 pixels, and the bar takes more than the 10 to spare, so four
    // rows fit and the list can scroll by one.
    list.Send(LB_SETHORIZONTALEXTENT, 700);
    EXPECT_EQ(GetScrollRange(list.Handle(), SB_VERT).max, 1);
    ui.Wheel(kFirst, -1);
    Rect last;
    list.Send(LB_GETITEMRECT, 4, ToParam(&last));
    EXPECT_LE(last.bottom, GetClientRect(list.Handle()).bottom);
    EXPECT_EQ(list.GetTopIndex(), 1);
}

TEST_F(ListBoxes, ColumnsFillDownwardsAndScrollSideways) {
    TListBox& list = AddList(LBS_MULTICOLUMN, 10);
    list.Send(LB_SETCOLUMNWIDTH, 100);
    // Five entries fill a column, so row 1 of the second column is entry 6, and Left goes back
    // five to 1.
    ui.Click(kFirst, Row(1) + Point{100, 0}).Press("Left");
    EXPECT_EQ(list.GetSelIndex(), 1);

    for (int index = 0; index < 20; ++index) list.AddString("more");
    ui.Press("End");
    Rect last;
    list.Send(LB_GETITEMRECT, 29, ToParam(&last));
    EXPECT_EQ(last.Intersection(GetClientRect(list.Handle())), last);
    EXPECT_EQ(last.left, 100);
}

TEST_F(ListBoxes, ASubclassMayTakeTheScrollBarOverAndMakeClicksOfItsOwn) {
    TListBox& list = AddList(LBS_EXTENDEDSEL, 5);
    SetScrollRange(list.Handle(), SB_VERT, {0, 100});
    SetScrollPos(list.Handle(), SB_VERT, 37);
    list.DeleteString(0);
    list.AddString("next");
    ui.Press("End");
    EXPECT_EQ(GetScrollPos(list.Handle(), SB_VERT), 37);

    ui.Start([&] {
        // A press without a release, and a box opens before the mouse is let go. The drag must end
        // with that: the later move to Row(0) selects nothing and the capture is free. Entry 0 was
        // deleted, so Row(2) is "3".
        list.Send(WM_LBUTTONDOWN, MK_RBUTTON, MakeLong(Row(2).x, Row(2).y));
        MessageBox(host.Handle(), list.GetSelStrings().at(0), "Selected");
    });
    ui.Answer("3").MouseMove(kFirst, Row(0));
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_THAT(list.GetSelIndexes(), ElementsAre(2));
}

}  // namespace
