/*
 * Checks a printer's Notification page, where each row names someone to notify and two delays. The
 * network keeps the delays in seconds and the page shows them in whole minutes, so the tests
 * compare rows with Rows and exact seconds with RawValues. The job's owner is stored under the
 * printer's own name but has a check box, which must agree with its row. Edits reach the network
 * at OK.
 */
#include "client/common/ds_constants.h"
#include "resources/print_printers/printers.h"
#include "tests/print_printers/printer_fixture.h"

namespace {

using namespace printer_notify;
using testing::ElementsAre;

class Notification : public PrinterTest {};

TEST_F(Notification, TheOwnerIsItsOwnRowAndNewRowsStartAtOneAndFiveMinutes) {
    // An entry that names the printer itself means the job's owner. It is stored second here, yet
    // its row comes first. The delays of 120 and 600 seconds show as 2 and 10 minutes.
    network.Set(kLaser, "Notify",
                {Typed_Name_T{"Ann.Sales.Acme", 120, 600}, Typed_Name_T{kLaser, 60, 300}});
    OpenLaser("Notification").Screenshot("printer_notification");
    EXPECT_TRUE(console.IsChecked(kJobOwner));
    EXPECT_THAT(Rows(kGrid), ElementsAre("(Print job owner)| 1| 5", "Ann.Sales.Acme| 2|10"));
    EXPECT_FALSE(console.IsEnabled(kDelete));
    // No row is chosen, so no delays are shown.
    for (const int field : {kFirst, kNext}) {
        EXPECT_EQ(console.Text(field), "");
        EXPECT_FALSE(console.IsEnabled(field));
    }

    console.Click("Add...").PickAll({"Bob.Sales.Acme", "Carla.Sales.Acme"});
    // Already listed, under another of its names.
    console.Click("Add...").Pick("Ann.Sales.Acme");
    // Two stored rows and two new ones make four. The second pick of Ann adds none.
    EXPECT_EQ(Grid(kGrid).CountRows(), 4);
    EXPECT_EQ(Rows(kGrid).front(), "(Print job owner)| 1| 5");
    EXPECT_THAT(Rows(kGrid), testing::Contains("Bob.Sales.Acme| 1| 5"));

    // Clearing the box takes the owner's row away, and checking it brings it back first.
    console.Click(kJobOwner);
    EXPECT_EQ(Grid(kGrid).CountRows(), 3);
    console.Click(kJobOwner);
    EXPECT_EQ(Rows(kGrid).front(), "(Print job owner)| 1| 5");
    console.Click("OK");
    // The owner's entry is written under the printer's name again. The number after the slash is
    // the first delay only.
    EXPECT_THAT(network.Values(kLaser, "Notify"),
                testing::UnorderedElementsAre("Laser.Services.Acme/60", "Ann.Sales.Acme/120",
                                              "Bob.Sales.Acme/60", "Carla.Sales.Acme/60"));
    // The text form leaves out the second delay, so the raw values are read to check it.
    const std::vector<DsValue> stored = network.RawValues(kLaser, "Notify");
    for (const DsValue& value : stored) {
        const auto& name = std::get<Typed_Name_T>(value);
        if (name.objectName == "Ann.Sales.Acme") {
            EXPECT_EQ(name.interval, 600u);
        } else if (name.objectName == "Bob.Sales.Acme") {
            EXPECT_EQ(name.interval, 300u);
        }
    }
}

TEST_F(Notification, ArrowsSetTheSelectedRowsAndLeaveTheSecondsOfTheRest) {
    // Ann's 90 and 30 seconds are not whole minutes. They show as 1 and 0, because the rest is
    // dropped and not rounded.
    network.Set(kLaser, "Notify",
                {Typed_Name_T{"Ann.Sales.Acme", 90, 30}, Typed_Name_T{"Bob.Sales.Acme", 300, 600},
                 Typed_Name_T{"Sales.Acme", 600, 900}});
    OpenLaser("Notification");
    EXPECT_THAT(Rows(kGrid),
                ElementsAre("Ann.Sales.Acme| 1| 0", "Bob.Sales.Acme| 5|10", "Sales.Acme|10|15"));
    ClickRow(kGrid, 1);
    ClickRow(kGrid, 2, {.control = true});
    EXPECT_TRUE(console.IsEnabled(kDelete));
    // With two rows selected the field shows the delay of the upper one, 5, and not the 10 of the
    // other.
    EXPECT_EQ(console.Text(kFirst), "5");
    Arrow(kFirstSpin, false);
    // The new value goes to both selected rows: 5 becomes 6, and so does 10. The second column
    // keeps 10 and 15, since only the first field was moved.
    EXPECT_THAT(Rows(kGrid),
                ElementsAre("Ann.Sales.Acme| 1| 0", "Bob.Sales.Acme| 6|10*", "Sales.Acme| 6|15*"));
    console.Click("OK");
    const std::vector<DsValue> stored = network.RawValues(kLaser, "Notify");
    // The values are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(stored.size(), 3u);
    // Untouched, the 90 and 30 seconds stay as they were.
    EXPECT_EQ(std::get<Typed_Name_T>(stored[0]), (Typed_Name_T{"Ann.Sales.Acme", 90, 30}));
    // The 6 minutes are stored as 360 seconds, with the second delay untouched.
    EXPECT_EQ(std::get<Typed_Name_T>(stored[1]), (Typed_Name_T{"Bob.Sales.Acme", 360, 600}));
    EXPECT_EQ(std::get<Typed_Name_T>(stored[2]), (Typed_Name_T{"Sales.Acme", 360, 900}));
}

TEST_F(Notification, DeletingTheOwnerRowClearsItsBox) {
    network.Set(kLaser, "Notify", {Typed_Name_T{kLaser, 60, 300}, Typed_Name_T{"Acme", 60, 60}});
    OpenLaser("Notification");
    ClickRow(kGrid, 0).Click("Delete");
    // The box and the row stand for the same entry, so deleting the row must clear the box as
    // well.
    EXPECT_FALSE(console.IsChecked(kJobOwner));
    EXPECT_THAT(Rows(kGrid), ElementsAre("Acme| 1| 1"));
    console.Click("OK");
    EXPECT_THAT(network.Values(kLaser, "Notify"), ElementsAre("Acme/60"));
}

TEST_F(Notification, WithoutTheRightToOperateTheSettingsStayDisabled) {
    network.Set(kLaser, "Notify", {Typed_Name_T{"Acme", 60, 60}});
    // Carla may read the list, so the rows appear and one can be selected, but she has no right to
    // change it.
    network.Grant(kLaser, "Carla.Sales.Acme", kAttrRead, kAllAttributesName);
    network.LogInAs("Carla.Sales.Acme");
    console.Restart();
    OpenLaser("Notification");
    EXPECT_FALSE(console.IsEnabled("Add..."));
    EXPECT_FALSE(console.IsEnabled(kJobOwner));
    ClickRow(kGrid, 0);
    // A selected row would normally enable these controls. Here the lack of rights outweighs the
    // selection.
    EXPECT_FALSE(console.IsEnabled(kFirstSpin));
    EXPECT_FALSE(console.IsEnabled(kDelete));

    // Nor does coming back to the grid offer what the network would refuse at OK.
    console.Press("Tab Shift+Tab");
    EXPECT_FALSE(console.IsEnabled(kDelete));
    EXPECT_FALSE(console.IsEnabled(kFirstSpin));
    console.Press("Esc");
}

TEST_F(Notification, AUserOfTheLongestNameIsShownWholeAsItIsAddedAndAfterwards) {
    // 64 wide letters and the 11 characters of the context make a name of 75 characters.
    const std::string user = std::string(64, 'W') + ".Sales.Acme";
    network.Add(user, "User", {{"Surname", {"Long"}}});
    OpenLaser("Notification").Click("Add...").Pick(user);
    EXPECT_TRUE(FirstColumnHolds(kGrid, user));
    console.Click("OK");
    // The second look is at a column filled from the stored list, the first at one that an added
    // row had to widen.
    OpenLaser("Notification");
    EXPECT_TRUE(FirstColumnHolds(kGrid, user));
    console.Screenshot("printer_notification_longest").Press("Esc");
}

}  // namespace
