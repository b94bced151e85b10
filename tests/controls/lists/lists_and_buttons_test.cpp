/*
 * Tests two owner-drawn lists and three drawn buttons on one dialog, through messages, clicks,
 * keys and the pixels they leave. The fixture opens the dialog and gives both lists the same four
 * entries, with a hidden text, a shown text and the first letter as item data. What the lists
 * share is tested through their common base class, once for each. The buttons share one click
 * counter, and their pictures or pixels tell their state.
 */
#include <gmock/gmock.h>

#include "controls/buttons/browse_button.h"
#include "controls/buttons/mask_check_box.h"
#include "controls/buttons/template_button.h"
#include "controls/lists/list_box_color_text.h"
#include "controls/lists/list_box_icon_text.h"
#include "framework/dialog.h"
#include "framework/resources.h"
#include "platform/classes/module.h"
#include "platform/resources/define.h"
#include "platform/windows/clipboard.h"
#include "resources/controls/elements.h"
#include "resources/pictures/pictures.h"
#include "tests/support/driver/driver.h"
#include "tests/support/driver/message_count.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

enum { kIcons = 100, kColors, kBrowse, kRight, kBareBrowse };
constexpr Color kRed{255, 0, 0};

const res::Dialog kDialog{
    "LISTS", "Lists",
    res::Column{
        res::ListBox{kIcons}.With(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT),
        res::ListBox{kColors}.With(LBS_OWNERDRAWVARIABLE | LBS_SORT),
        res::Row{res::ToolButton{kBrowse},
                 res::Custom{kButtonClass, kRight, "Supervisor"}.With(BS_OWNERDRAW),
                 res::BrowseButton(kBareBrowse)},
    }};

class Sample : public NDialog {
public:
    explicit Sample(TModule& module) : NDialog(nullptr, "LISTS", &module) {
        for (const int id : {kBrowse, kRight, kBareBrowse}) OnCommand(id, [this] { ++clicks; });
    }

    NListBoxIconText icons{this, kIcons};
    NListBoxColorText colors{this, kColors};
    NBrowseButton browse{this, kBrowse};
    NMaskCheckBox right{this, kRight};
    NBrowseButton onBareButton{this, kBareBrowse};
    int clicks = 0;
};

class DrawnControls : public testing::Test {
protected:
    DrawnControls() {
        BROWSEBLIBMAIN();
        ui.Start([&] { dialog.Execute(); });
        // The names are given out of order and with mixed case, so the lists have to sort them,
        // ignoring case: Anne, Bob, frank, Fred.
        for (const std::string name : {"Fred", "Anne", "frank", "Bob"}) {
            dialog.icons.AddString(name + ".Acme", name, Picture(bitmaps::kBinderyUser), name[0]);
            dialog.colors.AddString(name + ".Acme", name, kRed, name[0]);
        }
    }

    static Bitmap Picture(int id) { return LoadBitmap(ConsoleResources(), id); }
    // Takes 30 pixels along the middle line from the left edge. Tests compare whole strips and
    // need not know a picture's colors.
    std::vector<Color> LookOf(int id) {
        ui.Wait(0);
        const Rect area = GetClientRect(ui.Find(id));
        std::vector<Color> pixels;
        for (int x = 0; x < 30; ++x) pixels.push_back(ui.PixelAt(id, {x, area.Center().y}));
        return pixels;
    }

    Driver ui;
    TModule module{"tests", ProgramInstance()};
    Sample dialog{module};
};

TEST_F(DrawnControls, ListsSortSearchAndCopyTheShownTextsWithStringsOrWithout) {
    for (NOwnerDrawListBox* list :
         std::to_array<NOwnerDrawListBox*>({&dialog.icons, &dialog.colors})) {
        EXPECT_THAT(list->GetStrings(), ElementsAre("Anne", "Bob", "frank", "Fred"));
        // A search for shown text starts after the given index and goes round: after 2 comes Fred
        // at 3, and after 3 it starts over and finds frank at 2.
        EXPECT_EQ(list->FindString("FR", 2), 3);
        EXPECT_EQ(list->FindString("fr", 3), 2);
        EXPECT_EQ(list->FindExactString("bob", 2), 1);
        EXPECT_EQ(list->FindExactString("Bo"), LB_ERR);
        // The search for hidden text includes the index given and does not go round, so it finds
        // Bob from 1 but not from 2.
        EXPECT_EQ(list->FindExactHiddenString("bob.ACME", 1), 1);
        EXPECT_EQ(list->FindExactHiddenString("Bob.Acme", 2), LB_ERR);

        ui.Choose(list->GetId(), "Anne").Type("b");
        EXPECT_EQ(list->GetItemData(list->GetSelIndex()), 'B');
        list->DeleteString(2);
        list->Send(WM_COPY);
        EXPECT_EQ(GetClipboardText(), "Anne\r\nBob\r\nFred\r\n");
    }
    ui.Screenshot("owner_drawn");
    EXPECT_EQ(ui.PixelAt(kColors, {30, 10}), kRed);
}

TEST_F(DrawnControls, ListsRefuseEmptyTextsAndBadIndexes) {
    NListBoxIconText& list = dialog.icons;
    EXPECT_EQ(list.AddString("Hidden", "", {}), LB_ERR);
    EXPECT_EQ(list.InsertString(9, "", "Far", {}), LB_ERR);
    // An empty hidden text is accepted, and an inserted entry stays where it was put, so Zoe
    // stands before Anne in a sorted list.
    EXPECT_EQ(list.InsertString(0, "", "Zoe", {}), 0);
    list.SetItemData(0, 7);
    EXPECT_EQ(list.GetItem(0)->GetItemData(), 7);

    // The list now has five entries, so 5 is the first index past the end. Setting there changes
    // nothing.
    list.SetItemData(5, 7);
    list.SetBitmap({}, 5);
    EXPECT_EQ(list.GetItemData(5), LB_ERR);
    EXPECT_FALSE(list.GetItem(-1) || list.GetBitmap(5) || list.GetTextColor(5));
}

TEST_F(DrawnControls, AListOwnsItsEntriesAndMakesRoomForThem) {
    struct Watched : NIconTextItem {
        // The long text is meant to be wider than the list and the picture higher than a line, so
        // adding the item has to turn on the scroll bar and raise the row height.
        Watched() : NIconTextItem("", std::string(200, 'A'), Bitmap(Size{32, 32})) {}
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    auto item = std::make_unique<Watched>();
    // Taken before the item is handed over: the list then holds the only owner of life, and the
    // weak pointer expires when the list destroys the item.
    const std::weak_ptr life = item->life;
    NListBoxIconText& list = dialog.icons;
    ui.Start([&] { list.AddString(std::move(item)); });
    EXPECT_GE(list.Send(LB_GETITEMHEIGHT), 32);
    EXPECT_TRUE(list.IsHorizontalScrollBarOn());

    // The text of 200 letters A sorts before Anne, so the item is at index 0.
    list.DeleteString(0);
    EXPECT_TRUE(life.expired());
    list.ClearList();
    EXPECT_FALSE(list.IsHorizontalScrollBarOn());
}

// A list of a hundred thousand objects is filled an entry at a time: each one asked back from the
// list, to fit the rows to its picture, cost a message more for each.
TEST_F(DrawnControls, AnAddedEntryIsFittedWithoutAskingTheListForIt) {
    NListBoxIconText& list = dialog.icons;
    {
        // The count covers only this block, so the search and reading after it do not add to it.
        const MessageCount asked(list.Handle(), LB_GETITEMDATA);
        ui.Start([&] {
            for (const std::string name : {"Gus", "Hanna", "Ida"}) {
                list.AddString(name + ".Acme", name, Picture(bitmaps::kBinderyUser));
            }
        });
        EXPECT_EQ(asked.Count(), 0);
    }
    EXPECT_EQ(list.GetString(list.FindExactString("Hanna")), "Hanna");
}

// Both lists hold Anne, Bob, frank and Fred, and Bob is selected. Entries put in together stand
// where they were put, in the order given, and are found, selected, drawn and dropped as any other.
TEST_F(DrawnControls, EntriesPutInTogetherStandInTheirOrderAndAreLikeAnyOther) {
    struct Case {
        int index;
        std::vector<std::string> expected;
    };
    // The entry with the empty name is left out, so three of the four arrive. They keep their
    // order although both lists sort, and -1 puts them at the end.
    const Case cases[] = {
        {0, {"Zoe", "Ann", "Max", "Anne", "Bob", "frank", "Fred"}},
        {2, {"Anne", "Bob", "Zoe", "Ann", "Max", "frank", "Fred"}},
        {-1, {"Anne", "Bob", "frank", "Fred", "Zoe", "Ann", "Max"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.index);
        for (NOwnerDrawListBox* list :
             std::to_array<NOwnerDrawListBox*>({&dialog.icons, &dialog.colors})) {
            ui.Choose(list->GetId(), "Bob");
            std::vector<std::unique_ptr<NOwnerDrawListBox::Item>> added;
            for (const std::string name : {"Zoe", "", "Ann", "Max"}) {
                added.push_back(std::make_unique<NIconTextItem>(name + ".Acme", name,
                                                                Bitmap(Size{40, 40}), name[0]));
            }
            const MessageCount put(list->Handle(), LB_INSERTSTRINGS);
            // The result is the index of the first new entry; at the end of four entries that is
            // 4.
            EXPECT_EQ(list->InsertStrings(std::move(added), each.index),
                      each.index == -1 ? 4 : each.index);
            EXPECT_EQ(put.Count(), 1);
            EXPECT_THAT(list->GetStrings(), ElementsAreArray(each.expected));
            // The selection stays with its entry: put in at 0, the three new ones move Bob from 1
            // to 4.
            EXPECT_EQ(list->GetString(list->GetSelIndex()), "Bob");
            const int max = list->FindExactHiddenString("Max.Acme");
            EXPECT_EQ(list->GetItemData(max), 'M');
            EXPECT_GE(list->Send(LB_GETITEMHEIGHT, max), 40);

            ui.Choose(list->GetId(), "Max");
            EXPECT_EQ(list->GetItemData(list->GetSelIndex()), 'M');
            // The lists are kept from case to case, so the new entries are taken out again to
            // leave the four that the next case expects.
            for (const char* name : {"Zoe", "Ann", "Max"}) {
                list->DeleteString(list->FindExactString(name));
            }
            EXPECT_THAT(list->GetStrings(), ElementsAre("Anne", "Bob", "frank", "Fred"));
        }
    }
}

TEST_F(DrawnControls, APrintedEntryHasItsPictureAsHighAsTheText) {
    const Bitmap picture(Size{64, 32});
    DeviceContext(picture).FillRect({0, 0, 64, 32}, kRed);
    dialog.icons.SetBitmap(picture, 0);
    ui.Wait(0);

    // The button's window stands in for the page: the list is told to draw its entry into a
    // context that is not its own.
    DeviceContext paper(dialog.right.Handle());
    DRAWITEMSTRUCT line{.context = paper,
                        .area = GetClientRect(dialog.right.Handle()),
                        .itemData = ToParam(dialog.icons.GetItem(0))};
    ui.Start([&] { dialog.icons.Send(WM_DRAWITEM, 0, ToParam(&line)); });
    const int height = paper.GetTextMetrics().height;
    // The picture is twice as wide as high. With a text height of 16 it shrinks to 32 by 16, so
    // the pixel at 31, 15 is its last one and 33, 15 lies beyond it.
    EXPECT_EQ(ui.PixelAt(kRight, {2 * height - 1, height - 1}), kRed);
    EXPECT_NE(ui.PixelAt(kRight, {2 * height + 1, height - 1}), kRed);
}

TEST_F(DrawnControls, ABitmapButtonClicksOnlyWhenReleasedOnIt) {
    const Point inside{5, 5};
    const Point outside{-9, 5};
    const Bitmap pressed = Picture(bitmaps::kBrowsePressed);
    // Leaving the button with the mouse held shows it as not pressed, and coming back presses it
    // again. Only the place of the release decides about the click.
    ui.MouseDown(kBrowse, inside).MouseMove(kBrowse, outside);
    EXPECT_EQ(dialog.browse.CurrentBitmap(), Picture(bitmaps::kBrowse));
    ui.MouseUp(kBrowse, outside);
    EXPECT_EQ(dialog.browse.CurrentBitmap(), Picture(bitmaps::kBrowseFocused));
    EXPECT_EQ(dialog.clicks, 0);

    ui.MouseDown(kBrowse, inside).MouseMove(kBrowse, outside).MouseMove(kBrowse, inside);
    EXPECT_EQ(dialog.browse.CurrentBitmap(), pressed);
    ui.MouseUp(kBrowse, inside).Press("Space");
    EXPECT_EQ(dialog.clicks, 2);

    // The focus moves on while Space is down, so the release no longer belongs to this button and
    // must not count.
    ui.Hold("Space").Press("Tab").Release("Space");
    EXPECT_EQ(dialog.clicks, 2);
    dialog.browse.Enable(false);
    EXPECT_EQ(dialog.browse.CurrentBitmap(), Picture(bitmaps::kBrowseDisabled));
}

TEST_F(DrawnControls, ABrowseButtonMayBeTheObjectOfABareTemplateButton) {
    ui.Click(kBareBrowse).Press("Space");
    EXPECT_EQ(dialog.clicks, 2);
    EXPECT_EQ(dialog.onBareButton.CurrentBitmap(), Picture(bitmaps::kBrowseFocused));
}

TEST_F(DrawnControls, TheRightsBoxShowsTheStateThatItsOwnerSets) {
    const auto masked = LookOf(kRight);
    // The state is set once by message and otherwise by method, and both have to change what is
    // drawn.
    dialog.right.Send(BM_SETCHECK, BF_CHECKED);
    const auto passing = LookOf(kRight);
    dialog.right.SetCheck(BF_GRAYED);
    EXPECT_NE(passing, masked);
    EXPECT_NE(LookOf(kRight), passing);
    dialog.right.SetCheck(BF_UNCHECKED);
    EXPECT_EQ(LookOf(kRight), masked);

    ui.Click(kRight).Press("Space");
    EXPECT_EQ(dialog.clicks, 2);
    // A click and a key are reported to the owner but do not turn the box over by themselves; its
    // state changes only when it is set.
    EXPECT_EQ(dialog.right.Send(BM_GETCHECK), BF_UNCHECKED);
}

}  // namespace
