// Another workstation writes to the same network while the console has an object open: the test's
// own helpers are that workstation.

#include "platform/windows/window.h"
#include "resources/framework/fatal_message.h"
#include "resources/pages_accounts/user_resources.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr char kAnn[] = "Ann.Sales.Acme";

class TwoStations : public ConsoleTest {
protected:
    HWND OpenAnn() {
        console.Select(kAnn).Press("Enter");
        return console.ActiveWindow();
    }
};

TEST_F(TwoStations, KeepTheChangesOfBothToOneObject) {
    const HWND details = OpenAnn();
    console.Fill(IdOf(user_identify::kFields, "Title"), "Director")
        .Fill(IdOf(user_identify::kFields, "L"), "Floor 3");
    // Both change the numbers: this one replaces the one it shows, the other adds one.
    console.Fill(IdOf(user_identify::kFields, "Telephone Number"), "503-555-0199");
    network.Set(kAnn, "Description", {"Theirs"});
    network.AddValue(kAnn, "Telephone Number", "503-555-0100");
    console.Click("OK");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Value(kAnn, "Title"), "Director");
    EXPECT_EQ(network.Value(kAnn, "L"), "Floor 3");
    EXPECT_EQ(network.Value(kAnn, "Description"), "Theirs");
    EXPECT_THAT(network.Values(kAnn, "Telephone Number"),
                UnorderedElementsAre("503-555-0199", "503-555-0100"));
}

TEST_F(TwoStations, AnObjectDeletedWhileItIsOpenIsToldAndNotMadeAgain) {
    const HWND details = OpenAnn();
    console.Fill(IdOf(user_identify::kFields, "Title"), "Director");
    network.Remove(kAnn);
    const std::string theirs = network.Snapshot();
    console.Click("OK");
    console.Answer("could not be modified");
    EXPECT_EQ(console.ActiveWindow(), details);
    EXPECT_EQ(console.Text(IdOf(user_identify::kFields, "Title")), "Director");
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Snapshot(), theirs);
    EXPECT_FALSE(network.Exists(kAnn));
}

}  // namespace
