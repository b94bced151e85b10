/*
 * Drives the console's create dialog through a fixture helper and checks the result twice, in the
 * network's files and in the browser rows. The test keeps one dialog open over several names, so
 * its steps depend on the names made before them.
 */
#include "resources/browser/dialogs.h"
#include "resources/pagectl/fields.h"
#include "tests/support/console/console_test.h"
#include "tests/support/network/test_files.h"

namespace {

using namespace testing;

class Creating : public ConsoleTest {
protected:
    // Leaves the create dialog open for the caller to fill in, whether or not a class had to be
    // chosen first.
    Console& Create(std::string_view parent, std::string_view className) {
        console.Expand(parent).Press("Insert");
        // Where only one class can be made, the console asks for none.
        if (!console.TryFind(add_dialog::kClasses)) return console;
        return console.Choose(add_dialog::kClasses, className).Click("OK");
    }
};

TEST_F(Creating, MakesDirectoriesInCapitalsInAVolumeAndADirectory) {
    console.Expand("MAIN_DATA.Acme").Menu("Tools", "Browse");
    Create("MAIN_DATA.Acme", "Directory");
    EXPECT_EQ(console.Title(), "Create Directory");
    console.Screenshot("create_directory");
    console.Type("reports").Click("Create Another Directory").Click("Create");
    EXPECT_TRUE(console.IsChecked("Create Another Directory"));
    EXPECT_FALSE(console.IsEnabled("Define Additional Properties"));
    console.Type("plans").Click("Create");
    // The name is already taken by the first directory, so this attempt must fail and leave the
    // dialog open.
    console.Type("reports").Click("Create").Answer("Could not create new directory.");
    // What is typed next replaces the name refused.
    console.Type("drafts");
    EXPECT_EQ(console.Text(create_object::kName), "DRAFTS");
    console.Click("Cancel");
    EXPECT_FALSE(network.files.Exists("MAIN/DATA:DRAFTS"));

    EXPECT_TRUE(network.files.Exists("MAIN/DATA:REPORTS"));
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:PLANS"));
    EXPECT_THAT(console.Rows(), IsSupersetOf({"  REPORTS", "  PLANS"}));
    // Moves to the other browser window, where the same directories sit one level deeper and so
    // are indented by four spaces, not two.
    console.Press("Ctrl+F6");
    EXPECT_THAT(console.Rows(), IsSupersetOf({"    REPORTS", "    PLANS"}));
}

}  // namespace
