/*
 * Drives the dialogs for asking, creating and renaming through a simulated console, then compares
 * what the user saw with what the simulated network holds. A dialog runs inside a function handed
 * to console.Start, and the test goes on to type, click and answer messages while it is open.
 * Results come back through variables that outlive that function, such as outcome and made, so
 * they are read after the step that closes the dialog. Checks of the network show whether a
 * refused or cancelled dialog left it alone.
 */
#include "pagectl/dialogs/input_dialog.h"
#include "pagectl/dialogs/rename_dialog.h"
#include "platform/windows/clipboard.h"
#include "resources/pagectl/fields.h"
#include "schema/models/containers.h"
#include "tests/pagectl/test_details.h"

namespace {

using namespace testing;
using namespace test_details;

class Asking : public ConsoleTest {};

TEST_F(Asking, ForAChoiceAndATextThatBothMustBeGiven) {
    // A starting value that the dialog could not produce, so a later comparison shows whether a
    // refused OK wrote to it.
    std::string result = "unchanged";
    int outcome = 0;
    console.Start([&] {
        outcome = QXInputComboDialog(&console.Frame(), kChoice, "Supported Gateway", '/',
                                     "/SMTP/X.400/", result, &Module())
                      .Execute();
    });
    EXPECT_EQ(console.Title(), "Supported Gateway");
    // The character '/' given above separates the choices, and the ones at both ends add no empty
    // item. The dot inside "X.400" is kept.
    EXPECT_THAT(console.Items(input_dialog::kChoice), ElementsAre("SMTP", "X.400"));
    console.Fill(input_dialog::kText, "MAIN_GW");
    // A text alone is not enough, because nothing has been chosen yet.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Choose(input_dialog::kChoice, "X.400").Screenshot("choice_and_text");
    // The reverse case: a choice without a text. Enter must not hand back "X.400/" with nothing
    // after it.
    console.Fill(input_dialog::kText, "").Press("Enter");
    EXPECT_EQ(result, "unchanged");
    SetClipboardText("MAIN\tGW");
    console.Press("Ctrl+V").Click("OK").Answer("invalid characters");
    EXPECT_EQ(result, "unchanged");
    console.Fill(input_dialog::kText, "MAIN_GW").Click("OK");
    EXPECT_EQ(outcome, IDOK);
    // The answer is the choice, the separator and the text, in that order.
    EXPECT_EQ(result, "X.400/MAIN_GW");
}

class Creating : public ConsoleTest {
protected:
    Console& Create() {
        return console.Start([this] {
            const Use<NModelDS> container = NModelDS::Open("Sales.Acme");
            made = ComputerIcon::Add(NBrowserAddInit(classes::kComputer, *container, nullptr));
        });
    }

    // Set inside the function given to Start, so it stays null until the dialog has created
    // something. After several creations in one run it holds the last.
    Use<NModel> made;
};

TEST_F(Creating, ChecksTheNameAndCreatesAsManyAsAsked) {
    Create();
    EXPECT_FALSE(console.IsEnabled("Create"));
    console.Type("Front.Desk");
    EXPECT_TRUE(console.IsEnabled("Create"));
    // Having some text is enough to enable Create. The name itself is checked on the click, and
    // the refused text stays in the field for correction.
    console.Click("Create").Answer("An invalid name was entered.");
    EXPECT_EQ(console.Text(create_object::kName), "Front.Desk");
    console.Fill(create_object::kName, "").Click("Create").Answer("All fields must be filled in.");

    // The two check boxes exclude each other: while one is checked the other is disabled. That is
    // why a box is clicked again to clear it before the other is used. Here the creation of
    // "Kiosk" happens with "Create Another Computer" checked, at the end of the second chain.
    console.Type("Kiosk").Click("Create Another Computer").Screenshot("create_object");
    EXPECT_FALSE(console.IsEnabled("Define Additional Properties"));
    console.Click("Create Another Computer").Click("Define Additional Properties");
    EXPECT_FALSE(console.IsEnabled("Create Another Computer"));
    console.Click("Define Additional Properties").Click("Create Another Computer").Click("Create");

    EXPECT_TRUE(console.IsChecked("Create Another Computer"));
    // Names are compared without regard to case, so "kiosk" collides with the "Kiosk" just
    // created.
    console.Type("kiosk").Click("Create").Answer("already");
    // Clearing the first box ends the series after this computer, and it also frees the second
    // box, which opens the details window of the new object.
    console.Fill(create_object::kName, "Kiosk 2").Click("Create Another Computer");
    console.Click("Define Additional Properties").Click("Create");
    EXPECT_EQ(console.Title(), "Computer : Kiosk 2");
    console.Press("Esc");
    EXPECT_EQ(made->ObjectName(), "Kiosk 2.Sales.Acme");
    EXPECT_EQ(network.ClassOf("Kiosk.Sales.Acme"), "Computer");
    EXPECT_EQ(network.ClassOf("Kiosk 2.Sales.Acme"), "Computer");
}

TEST_F(Creating, CancelCreatesNothing) {
    const std::string before = network.Snapshot();
    Create().Type("Kiosk").Click("Cancel");
    EXPECT_FALSE(made);
    EXPECT_EQ(network.Snapshot(), before);
}

// The tests call Launch themselves, which leaves them room to add objects, grant rights or log in
// as another user beforehand.
class Renaming : public LaunchTest {
protected:
    Console& Rename(std::string object) {
        return console.Start([this, object] {
            // The dialog gets a reference to the model, so the model is held here until Execute
            // has returned.
            const auto model = NModelDSDetails::GetModel<ModelDSCOMPUTER>(object);
            outcome = NRenDialog(&console.Frame(), *model).Execute();
        });
    }

    int outcome = 0;
};

TEST_F(Renaming, ChecksTheNameAndCanKeepTheOldOne) {
    console.Launch();
    Rename(kComputer).Screenshot("rename");
    // The field starts with the object's own name, without the container. OK stays disabled while
    // that name is unchanged.
    EXPECT_EQ(console.Text(rename_object::kName), "Reception");
    EXPECT_FALSE(console.IsEnabled("OK"));
    EXPECT_TRUE(console.IsEnabled("Save Old Name"));
    EXPECT_FALSE(console.IsEnabled("Create Alias in Place of Renamed Container"));

    // The field stops at 64 characters, so the last 6 of these 70 are dropped without a message.
    console.Fill(rename_object::kName, std::string(70, 'x'));
    EXPECT_EQ(console.Text(rename_object::kName), std::string(64, 'x'));
    console.Fill(rename_object::kName, "Front.Desk").Click("OK").Answer("An invalid name");
    // A tab pasted in is refused as the dot is, and the dialog stays open.
    SetClipboardText("Front\tDesk");
    console.Fill(rename_object::kName, "").Press("Ctrl+V").Click("OK").Answer("An invalid name");
    // What is typed next replaces the name refused.
    console.Type("Front Desk");
    EXPECT_EQ(console.Text(rename_object::kName), "Front Desk");
    // With the old name saved, CN keeps "Reception" as a second value, though the object can no
    // longer be found under it.
    console.Click("Save Old Name").Click("OK");
    EXPECT_EQ(outcome, IDOK);
    EXPECT_FALSE(network.Exists(kComputer));
    EXPECT_THAT(network.Values("Front Desk.Acme", "CN"),
                UnorderedElementsAre("Front Desk", "Reception"));
}

/// The model tells why a rename failed, and the dialog closes after it as after one that did not.
TEST_F(Renaming, ANameThatIsTakenIsToldAndTheDialogCloses) {
    network.Add("Kiosk.Acme", "Computer");
    console.Launch();
    Rename(kComputer).Fill(rename_object::kName, "Kiosk").Click("OK").Answer("already");
    EXPECT_EQ(outcome, IDOK);
    EXPECT_TRUE(network.Exists(kComputer));

    // Nor does a container whose rename failed leave an alias under its name.
    console.Start([this] {
        const auto model = NModelDSDetails::GetModel<ModelDSORGANIZATIONAL_UNIT>("Services.Acme");
        outcome = NRenDialog(&console.Frame(), *model).Execute();
    });
    console.Fill(rename_object::kName, "Kiosk")
        .Click("Create Alias in Place of Renamed Container")
        .Click("OK")
        .Answer("already");
    EXPECT_EQ(outcome, IDOK);
    // Still the container itself. An alias made in spite of the failure would show here as class
    // "Alias".
    EXPECT_EQ(network.ClassOf("Services.Acme"), "Organizational Unit");
    EXPECT_EQ(network.ClassOf("Kiosk.Acme"), "Computer");
}

TEST_F(Renaming, ACountryHasTwoLetters) {
    console.Launch().Start(
        [this] { outcome = NRenDialog(&console.Frame(), *NModelDS::Open("US")).Execute(); });
    // The field holds two characters for a country, so the third letter is not taken.
    console.Fill(rename_object::kName, "CAN").Screenshot("rename_country");
    EXPECT_EQ(console.Text(rename_object::kName), "CA");
    console.Click("Cancel");
    EXPECT_EQ(outcome, IDCANCEL);
    EXPECT_TRUE(network.Exists("US"));
}

TEST_F(Renaming, AContainerLeavesAnAliasThatItsTrusteesMayBrowse) {
    // With 0 granted to [Public] at the root, the alias needs an entry of its own for Ann, who is
    // a trustee of the container.
    network.Grant("[Root]", "[Public]", 0);
    network.Grant("Services.Acme", "Ann.Sales.Acme", kEntryBrowse);
    console.Launch().Start([this] {
        const auto model = NModelDSDetails::GetModel<ModelDSORGANIZATIONAL_UNIT>("Services.Acme");
        outcome = NRenDialog(&console.Frame(), *model).Execute();
    });
    console.Fill(rename_object::kName, "Support")
        .Click("Create Alias in Place of Renamed Container")
        .Click("OK");
    EXPECT_EQ(outcome, IDOK);
    EXPECT_EQ(network.ClassOf("Support.Acme"), "Organizational Unit");
    EXPECT_EQ(network.ClassOf("Services.Acme"), "Alias");
    EXPECT_EQ(network.Value("Services.Acme", "Aliased Object Name"), "Support.Acme");
    // The right that Ann has on the container turns up on the alias, next to the entry for
    // Admin.Acme.
    EXPECT_THAT(
        network.Values("Services.Acme", "ACL"),
        UnorderedElementsAre("[Entry Rights]/Admin.Acme/31", "[Entry Rights]/Ann.Sales.Acme/1"));
}

TEST_F(Renaming, NeedsTheRenameRight) {
    network.LogInAs("Ann.Sales.Acme");
    console.Launch();
    // Refused before any name can be entered. The outcome is IDCANCEL and not the initial 0, so
    // Execute did run and return.
    Rename(kComputer).Answer("You must have Object Rename rights to rename Reception.Acme.");
    EXPECT_EQ(outcome, IDCANCEL);
}

}  // namespace
