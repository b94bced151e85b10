/*
 * Exercises the fields of a details window: stepping through several values, value lists, choosing
 * names from the tree, checks of input, pasting and read-only fields. Tests set up the simulated
 * network first, open the window on one computer, act on it through the console, and compare the
 * stored values or a snapshot afterwards. Edits stay in the window until OK, so the network is
 * examined after the window has closed. The page and the control numbers come from test_details.
 */
#include "resources/pagectl/fields.h"

#include "platform/windows/clipboard.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "tests/pagectl/test_details.h"
#include "tests/support/driver/message_count.h"

namespace {

using namespace testing;
using namespace test_details;

constexpr char kSeeAlso[] = "See Also";

class Fields : public ConsoleTest {
protected:
    Console& Open() {
        OpenDetails(console);
        return console;
    }
    bool IsReadOnly(int id) const { return (GetWindowStyle(console.Find(id)) & ES_READONLY) != 0; }
    /// Clicks the lower arrow, or the upper one.
    Console& Arrow(int edit, bool down) {
        // The two arrows are one control, the upper half stepping up and the lower half stepping
        // down. A click two pixels from the top or bottom edge, in the middle of the width, hits
        // the wanted one at whatever size the control has.
        const HWND arrows = console.Find(SpinOf(edit));
        const Rect area = GetClientRect(arrows);
        return console.Click(arrows, {area.Width() / 2, down ? area.bottom - 2 : 2});
    }
    bool IsOpen() const { return console.Title().starts_with("Computer : "); }

    // Taken while the fixture is built, before the body of a test runs. A test that first changes
    // the network needs a snapshot of its own to compare with.
    const std::string before = network.Snapshot();
};

TEST_F(Fields, ArrowsAndKeysStepThroughTheValuesAndStoreWhatWasTyped) {
    network.Set(kComputer, "Serial Number", {"A1", "B2", "C3"});
    Open().Screenshot("identification_page");
    EXPECT_EQ(console.Title(), "Computer : Reception");
    EXPECT_EQ(console.Text(identification::kName), "Reception.Acme");
    // The computer's own name is not counted among its other names, so there is nothing to step
    // through.
    EXPECT_FALSE(console.IsEnabled(SpinOf(kOtherName)));

    EXPECT_EQ(console.Text(kSerial), "A1");
    Arrow(kSerial, true);
    EXPECT_EQ(console.Text(kSerial), "B2");
    // Stepping away from an emptied value removes it: A1, B2, C3 becomes A1, C3, and the step
    // lands on C3.
    console.Fill(kSerial, "").Press("Down");
    EXPECT_EQ(console.Text(kSerial), "C3");
    // Down on the last value stays there and does not wrap round, so the Up that follows goes from
    // C3 to A1.
    console.Press("Down Up");
    EXPECT_EQ(console.Text(kSerial), "A1");
    console.Fill(kSerial, "A9");
    // Up on the first value has nowhere to go, but the text just typed must survive the attempt.
    Arrow(kSerial, false);
    EXPECT_EQ(console.Text(kSerial), "A9");
    // Down moves to C3, End puts the caret behind it, and "-4" makes it "C3-4".
    console.Press("Down End").Type("-4").Click("OK");
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(network.Values(kComputer, "Serial Number"), UnorderedElementsAre("A9", "C3-4"));
}

TEST_F(Fields, TypedValuesReplaceTheOnlyOneAndAnEmptiedFieldRemovesIt) {
    Open().Fill(kOtherName, "Front Desk").Fill(kSerial, "").Fill(kDescription, "Lobby");
    // Enter starts a new line in the description, while in the status field it closes the window
    // as OK does.
    console.Press("Enter").Type("East").Fill(kStatus, "3").Press("Enter");
    EXPECT_THAT(network.Values(kComputer, "CN"), UnorderedElementsAre("Reception", "Front Desk"));
    EXPECT_THAT(network.Values(kComputer, "Serial Number"), IsEmpty());
    EXPECT_EQ(network.Value(kComputer, "Description"), "Lobby\r\nEast");
    EXPECT_EQ(network.Value(kComputer, "Status"), "3");
}

TEST_F(Fields, TheValueListAddsAndDeletesAndRefusesADuplicate) {
    Open().Click(kSerial).Press("Insert");
    EXPECT_EQ(console.Title(), "Serial Number");
    EXPECT_THAT(console.Items(value_list::kValues), ElementsAre("AC-20417"));
    EXPECT_FALSE(console.IsEnabled("OK"));
    EXPECT_FALSE(console.IsEnabled("Delete"));

    // The comparison ignores case, so "ac-20417" counts as the "AC-20417" already listed.
    console.Click("Add...").Type("ac-20417").Click("OK").Answer("A duplicate value");
    // The semicolon is not taken while typing, which leaves "ZX 1".
    console.Click("Add...").Type("ZX 1;").Screenshot("add_text");
    EXPECT_EQ(console.Text(input_dialog::kText), "ZX 1");
    console.Click("OK").Click("Add...").Type("AB-7").Click("OK");
    console.Choose(value_list::kValues, "AC-20417").Click("Delete").Screenshot("value_list");
    // The list is kept in order: "AB-7" was added last and stands first, and is therefore the
    // value that the field shows after OK.
    EXPECT_THAT(console.Items(value_list::kValues), ElementsAre("AB-7", "ZX 1"));
    console.Click("OK");
    EXPECT_EQ(console.Text(kSerial), "AB-7");
    EXPECT_TRUE(console.IsEnabled(SpinOf(kSerial)));

    // Cancelling the input and then the list leaves the field's values as they were, so the OK of
    // the window stores two values and no "Q".
    console.Click(ValueListButtonOf(kSerial)).Click("Add...").Type("Q").Click("Cancel");
    console.Click("Cancel").Click("OK");
    EXPECT_THAT(network.Values(kComputer, "Serial Number"), UnorderedElementsAre("AB-7", "ZX 1"));
}

TEST_F(Fields, NamesAreChosenFromTheTree) {
    Open().Click(ValueListButtonOf(kOwner)).Click("Add...").Pick("Ann.Sales.Acme");
    console.Click("Add...").Pick("Carla.Sales.Acme");
    EXPECT_THAT(console.Items(value_list::kValues),
                ElementsAre("Ann.Sales.Acme", "Carla.Sales.Acme"));
    console.Click("OK").Click(kServerBrowse).Pick("MAIN.Acme").Click("OK");
    EXPECT_THAT(network.Values(kComputer, "Owner"),
                UnorderedElementsAre("Ann.Sales.Acme", "Carla.Sales.Acme"));
    EXPECT_EQ(network.Value(kComputer, "Server"), "MAIN.Acme");
}

TEST_F(Fields, TheSeeAlsoPageListsObjectsOnce) {
    Open().Page(kSeeAlso);
    EXPECT_FALSE(console.IsEnabled("Delete"));
    console.Click("Add...").PickAll({"Ann.Sales.Acme", "Bob.Sales.Acme"});
    // Told from those listed at once, not by a search of the list for each.
    {
        // Counts from here to the end of the block, so the first addition above is not included.
        const MessageCount searches(console.Find(list_page::kValues), LB_FINDSTRINGEXACT);
        console.Click("Add...").PickAll({"Ann.Sales.Acme", "Bob.Sales.Acme"});
        EXPECT_LE(searches.Count(), 1);
    }
    console.Screenshot("see_also_page");
    EXPECT_THAT(console.Items(list_page::kValues), ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme"));
    console.Choose(list_page::kValues, "Bob.Sales.Acme").Click("Delete").Click("OK");
    EXPECT_THAT(network.Values(kComputer, "See Also"), ElementsAre("Ann.Sales.Acme"));
}

/// Each is entered into an otherwise untouched window, which must then stay open with the entry.
struct BadEntry {
    int field;
    std::string text;
    // Set for text with characters that typing would filter out. The clipboard gets them into the
    // field, so that the check on OK has something to refuse.
    bool pasted;
    std::string message;
};

TEST_F(Fields, BadInputKeepsTheWindowOpenWithWhatWasEntered) {
    // "10" is a number outside the range and gets the message naming the limits. "99999999999"
    // does not fit 32 bits, whose highest signed value is 2147483647, and shares its message with
    // text that is no number, the empty one included.
    const BadEntry entries[] = {
        {kStatus, "10", false, "The value must be between 0 and 9, inclusive."},
        {kStatus, "99999999999", false, "invalid characters, or the value is too large"},
        {kStatus, "", false, "invalid characters, or the value is too large"},
        {kStatus, "1-2", true, "invalid characters, or the value is too large"},
        {kSerial, "AC;20417", true, "invalid characters"},
        {kOtherName, "Front\tDesk", true, "invalid characters"},
        {kOtherName, "Front\x1b", true, "invalid characters"},
    };
    for (const BadEntry& entry : entries) {
        Open();
        if (entry.pasted) {
            SetClipboardText(entry.text);
            console.Fill(entry.field, "").Press("Ctrl+V");
        } else {
            console.Fill(entry.field, entry.text);
        }
        console.Click("OK").Answer(entry.message);
        EXPECT_TRUE(IsOpen()) << entry.text;
        EXPECT_EQ(console.Text(entry.field), entry.text);
        // Discards the entry, so that the next round opens a window with the stored values again.
        console.Click("Cancel").Answer("Discard all changes?", "Yes");
        EXPECT_EQ(network.Snapshot(), before) << entry.text;
    }
}

TEST_F(Fields, ForbiddenCharactersAreNotTypedAndAStoredValueIsNotStepped) {
    network.Set(kComputer, "Serial Number", {"A1", "B2"});
    // The count is a running total, so it is compared with its value from before the typing. The
    // semicolon adds one beep and the "x" none.
    const int beeps = BeepCount();
    Open().Click(kSerial).Type(";").Type("x");
    EXPECT_EQ(console.Text(kSerial), "A1x");
    EXPECT_EQ(BeepCount(), beeps + 1);
    // The letter and the minus sign are dropped as they are typed, and the digit remains.
    console.Fill(kStatus, "a-7");
    EXPECT_EQ(console.Text(kStatus), "7");

    SetClipboardText("B;");
    // Shift+Insert pastes, unlike Insert alone, which opens the value list. The title shows that
    // no list came up.
    console.Fill(kSerial, "").Press("Shift+Insert");
    EXPECT_EQ(console.Title(), "Computer : Reception");
    // Stepping checks the value it would leave, and a refused one stays in view instead of being
    // stored.
    console.Press("Down").Answer("invalid characters");
    EXPECT_EQ(console.Text(kSerial), "B;");
}

/// A one-line value takes what is pasted up to its first line break; the lines of a description
/// stay as they were pasted.
TEST_F(Fields, APastedLineBreakEndsAOneLineValue) {
    Open();
    SetClipboardText("Front Desk\r\nEast Wing");
    console.Fill(kOtherName, "").Press("Ctrl+V");
    EXPECT_EQ(console.Text(kOtherName), "Front Desk");
    SetClipboardText("B7\nC8");
    // The keys put the caret behind "AC", so "B7" goes in between "AC" and "-20417". The line
    // break and "C8" are left out.
    console.Fill(kSerial, "AC-20417").Press("Home Right Right Ctrl+V");
    EXPECT_EQ(console.Text(kSerial), "ACB7-20417");
    SetClipboardText("Lobby\nEast\r\n");
    console.Fill(kDescription, "").Press("Ctrl+V").Click("OK");
    EXPECT_THAT(network.Values(kComputer, "CN"), UnorderedElementsAre("Reception", "Front Desk"));
    EXPECT_EQ(network.Value(kComputer, "Serial Number"), "ACB7-20417");
    // A lone line feed is stored as a full "\r\n", and the break at the end is kept.
    EXPECT_EQ(network.Value(kComputer, "Description"), "Lobby\r\nEast\r\n");
}

TEST_F(Fields, OpeningAndLeavingAWindowChangesNothing) {
    network.Set(kComputer, "Serial Number", {"A1", "B2"});
    const std::string unchanged = network.Snapshot();
    Open().Click(kSerial).Press("Down Down Up").Page(kSeeAlso).Page("Identification");
    Arrow(kSerial, true);
    // Stepping, changing pages and looking at lists do not count as changes.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Click(ValueListButtonOf(kOwner)).Click("Cancel").Page(kSeeAlso).Press("Esc");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(network.Snapshot(), unchanged);
}

class FieldRightsTest : public LaunchTest {};

TEST_F(FieldRightsTest, FieldsThatTheUserMayNotWriteAreReadOnly) {
    network.Grant(kComputer, "Ann.Sales.Acme", kAttrRead, kAllAttributesName);
    // The grant for this one attribute adds writing to the reading that Ann has on all of them,
    // which makes it the exception among the fields below.
    network.Grant(kComputer, "Ann.Sales.Acme", kAttrRead | kAttrWrite, "Serial Number");
    network.LogInAs("Ann.Sales.Acme");
    console.Launch();
    OpenDetails(console);
    EXPECT_EQ(console.Text(kOwner), "Carla.Sales.Acme");
    for (const int id : {kOtherName, kOwner, kDescription}) {
        EXPECT_TRUE(GetWindowStyle(console.Find(id)) & ES_READONLY) << id;
    }
    EXPECT_FALSE(console.IsEnabled(kStatus));
    EXPECT_FALSE(GetWindowStyle(console.Find(kSerial)) & ES_READONLY);

    // The list still opens for a field that may not be written, so that its values can be read,
    // but neither adding nor deleting is offered.
    console.Click(ValueListButtonOf(kOwner));
    EXPECT_FALSE(console.IsEnabled("Add..."));
    console.Choose(value_list::kValues, "Carla.Sales.Acme");
    EXPECT_FALSE(console.IsEnabled("Delete"));
    console.Click("Cancel").Page(kSeeAlso);
    EXPECT_FALSE(console.IsEnabled("Add..."));

    // Read-only neighbours do not keep the page from storing the one field that may be written.
    console.Page("Identification").Fill(kSerial, "AC-1").Click("OK");
    EXPECT_EQ(network.Value(kComputer, "Serial Number"), "AC-1");
}

}  // namespace
