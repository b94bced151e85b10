/*
 * Checks what a user who administers only part of the tree can change through the console. The
 * fixture adds the units, users and grants to the network, logs in as Ann and only then launches
 * the console. The test first opens a user below the filter and expects pages that can't be
 * changed, then edits a user of the unit itself and reads the saved value from the network.
 */
#include "client/common/ds_constants.h"
#include "resources/pagectl/fields.h"
#include "tests/pages/class_test.h"

namespace {

using namespace testing;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kIvy[] = "Ivy.Region.Acme";
/// Below the filter that keeps the Supervisor right of Region from reaching East.
constexpr char kJon[] = "Jon.East.Region.Acme";

/// Ann administers Region.Acme, and through its filter only part of East.Region.Acme.
class UnitAdministrator : public LaunchTest {
protected:
    void SetUp() override {
        network.Add("Region.Acme", "Organizational Unit");
        network.Add("East.Region.Acme", "Organizational Unit");
        network.Add(kIvy, "User");
        network.Add(kJon, "User");
        network.Grant("Region.Acme", kAnn, kEntrySupervisor);
        // The mask clears the Supervisor bit alone, so that right ends here while the other entry
        // rights may still pass down.
        network.Grant("East.Region.Acme", std::string(kInheritanceMaskName),
                      kAllEntryRights & ~kEntrySupervisor);
        network.LogInAs(kAnn);
        console.Launch();
    }
};

TEST_F(UnitAdministrator, EditsTheUsersOfTheUnitButNotThoseBehindTheFilter) {
    console.Select(kJon).Press("Enter").Screenshot("unit_administrator_filtered");
    // Ivy is added in the same way and shows a last name below, so the blank here comes from Ann's
    // missing rights, not from missing data.
    EXPECT_EQ(console.Text("Last Name"), "");
    EXPECT_TRUE(IsReadOnly(console, "Last Name"));
    EXPECT_TRUE(IsReadOnly(console, "Description"));
    console.Page("Password Restrictions");
    EXPECT_FALSE(console.IsEnabled("Change Password..."));
    console.Page("Print Job Configuration")
        .Answer("The print job configuration could not be read.");
    EXPECT_FALSE(console.IsEnabled("New..."));
    console.Page("Login Script");
    EXPECT_NE(GetWindowStyle(console.Find(stream_page::kText)) & ES_READONLY, 0U);
    console.Press("Esc");

    console.Select(kIvy).Press("Enter");
    EXPECT_EQ(console.Text("Last Name"), "Ivy");
    console.Fill("Description", "Runs the region").Click("OK");
    EXPECT_EQ(network.Value(kIvy, "Description"), "Runs the region");
    // Jon's window was left with Esc, so the save must have reached Ivy alone.
    EXPECT_EQ(network.Value(kJon, "Description"), "");
}

}  // namespace
