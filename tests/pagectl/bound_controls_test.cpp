/*
 * Opens a details window with one page whose controls are bound to lists, works it through Driver
 * as a user would, and checks the lists after OK. The fixture owns the lists, so a test can fill
 * them before Open and read them once the window has gone. LimitsPage ties a number's enabled
 * state to a check box, which lets the tests tell values that are stored from values that are
 * passed over.
 */
#include "pagectl/fields/bound_controls.h"

#include "controls/details/mpew_window.h"
#include "platform/classes/module.h"
#include "platform/resources/define.h"
#include "tests/pagectl/test_details.h"
#include "tests/support/driver/driver.h"

namespace {

using namespace res;
using testing::IsEmpty;

enum { kLimited = 200, kLimit, kBalance, kLabel, kShown };

const Page kLimitsPage{"TESTLIMITS", Column{
                                         CheckBox{kLimited, "&Limit the balance"},
                                         Form{
                                             {"&Lowest:", Edit{kLimit}},
                                             {"&Balance:", Edit{kBalance}},
                                             {Label{kLabel, "Shown:"}, Value{kShown}},
                                         },
                                     }};

/// Lists that belong to no object, as a page would have them from its model.
struct Lists {
    BoolList limited;
    IntList limit;
    IntList balance;
    StrList shown;
};

/// A page whose check box switches a number on and off, as restriction pages do.
class LimitsPage : public MpewDialog {
public:
    // The 7 is what balance shows while its list is empty.
    LimitsPage(MpewWindow* window, Lists& lists)
        : MpewDialog(window, "TESTLIMITS", &test_details::Module()),
          limited(this, kLimited, lists.limited),
          limit(this, kLimit, lists.limit, 0, 12, IntEdit::Sign::kAllowed),
          balance(this, kBalance, lists.balance, 7, 12),
          label(this, kLabel, lists.shown),
          shown(this, kShown, lists.shown) {
        OnChild(kLimited, BN_CLICKED, [this] { limit.Enable(limited.IsChecked()); });
    }

protected:
    void SetupWindow() override {
        MpewDialog::SetupWindow();
        // The click handler acts only on later clicks, so the first state is set here: an empty
        // `limited` leaves the box unchecked and the number disabled.
        limit.Enable(limited.IsChecked());
    }

private:
    DSCheckBox limited;
    IntEdit limit;
    IntEdit balance;
    DSLStatic label;
    DSRStatic shown;
};

class BoundControls : public testing::Test {
protected:
    void Open() {
        ui.Start([&] {
            frame.Create();
            auto details = std::make_unique<MpewWindow>(&frame, "Account");
            details->AddPage<LimitsPage>("Limits", HelpContext(20012), lists);
            TModule::MakeWindow(std::move(details));
        });
    }
    bool IsOpen() const { return !frame.Children().empty(); }

    Driver ui;
    // Declared before the frame and so destroyed after it, as the page in the frame's window was
    // given references to these.
    Lists lists;
    TWindow frame{nullptr, "Frame"};
};

TEST_F(BoundControls, ShowTheirValuesAndStoreOnlyWhatChanged) {
    lists.limit.Set(-100);
    lists.shown.Add("Read only");
    // Makes the values just set the model's own. Otherwise `limit` would already count as changed
    // before the page opened, and the IsChanged check at the end would tell nothing.
    for (AttrList* list : std::initializer_list<AttrList*>{&lists.limit, &lists.shown})
        list->CopyVisToModel();
    Open();
    EXPECT_FALSE(ui.IsChecked(kLimited));
    EXPECT_FALSE(ui.IsEnabled(kLimit));
    EXPECT_EQ(ui.Text(kBalance), "7");
    EXPECT_EQ(ui.Text(kShown), "Read only");

    ui.Click(kLimited);
    EXPECT_EQ(ui.Text(kLimit), "-100");
    // Switching the number off and on drops the typed -5 and brings back -100 from the list, so OK
    // finds nothing to change.
    ui.Fill(kLimit, "-5").Click(kLimited).Click(kLimited);
    EXPECT_EQ(ui.Text(kLimit), "-100");
    ui.Click("OK");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(lists.limited.Get());
    EXPECT_FALSE(lists.limit.IsChanged());
    // Nobody typed this 7: the default that the page showed is stored on OK.
    EXPECT_EQ(lists.balance.Get(), 7);
}

TEST_F(BoundControls, ADisabledNumberIsNeitherCheckedNorStored) {
    Open();
    // "x-" is no number, but the second click disables the field before OK, so the window still
    // closes and the limit's list stays empty. The box ends unchecked as it began, yet counts as
    // changed, because its list held no value before.
    ui.Click(kLimited).Fill(kLimit, "x-").Click(kLimited).Fill(kBalance, "12").Click("OK");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(lists.limited.Get());
    EXPECT_TRUE(lists.limited.IsChanged());
    EXPECT_THAT(lists.limit.Strings(), IsEmpty());
    EXPECT_EQ(lists.balance.Get(), 12);
}

}  // namespace
