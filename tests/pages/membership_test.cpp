/*
 * Adds and removes members on a group's Members page and reads the result from both ends: the
 * group's own values and those of each user. The steps go through the console, and most results
 * are then read straight from the network. One test also counts the messages sent to the list, to
 * keep adding many names cheap.
 */
#include "platform/windows/control_messages.h"
#include "resources/pagectl/fields.h"
#include "tests/support/console/console_test.h"
#include "tests/support/driver/message_count.h"

namespace {

using namespace testing;

constexpr char kGroup[] = "Staff.Acme";
constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kBob[] = "Bob.Sales.Acme";
constexpr char kCarla[] = "Carla.Sales.Acme";

class Membership : public ConsoleTest {
protected:
    // Opens the group's window anew on each call, so the window opened before has to be closed
    // first, with OK or Esc.
    Console& Members() { return console.Select(kGroup).Press("Enter").Page("Members"); }
    /// Those listed on the user's own page.
    std::vector<std::string> MembershipsOf(std::string_view user) {
        console.Select(user).Press("Enter").Page("Group Membership");
        std::vector<std::string> groups = Listed();
        console.Press("Esc");
        return groups;
    }
    std::vector<std::string> Listed() const { return console.Items(list_page::kValues); }
};

TEST_F(Membership, JoiningAndLeavingAGroupChangesTheUserToo) {
    // Taken before any change, so that the last checks can demand exactly the former members,
    // whatever the sample holds.
    const std::vector<std::string> before = network.Values(kGroup, "Member");
    Members().Click("Add...").PickAll({kAnn, kCarla});
    EXPECT_THAT(Listed(), IsSupersetOf({kAnn, kCarla}));
    // Those who are listed already are left out.
    console.Click("Add...").Pick(kAnn);
    // IsSupersetOf would not notice a second entry, so the entries are counted: Ann, picked twice,
    // must still give 1.
    EXPECT_EQ(std::ranges::count(Listed(), std::string(kAnn)), 1);
    console.Screenshot("group_members").Click("OK");
    EXPECT_THAT(network.Values(kGroup, "Member"), IsSupersetOf({kAnn, kCarla}));
    EXPECT_THAT(network.Values(kAnn, "Group Membership"), Contains(kGroup));
    EXPECT_THAT(network.Values(kCarla, "Group Membership"), Contains(kGroup));
    EXPECT_THAT(MembershipsOf(kAnn), Contains(kGroup));

    // The control key adds Carla to a selection that already holds Ann, so one Delete removes
    // both.
    Members()
        .Choose(list_page::kValues, kAnn)
        .Choose(list_page::kValues, kCarla, {.control = true});
    console.Click("Delete");
    // The chosen names are gone and nothing is selected any more, so there is nothing left to
    // delete.
    EXPECT_FALSE(console.IsEnabled("Delete"));
    EXPECT_THAT(Listed(), AllOf(Not(Contains(kAnn)), Not(Contains(kCarla))));
    console.Click("OK");
    // Compared without regard to order, as adding and removing may change it.
    EXPECT_THAT(network.Values(kGroup, "Member"), UnorderedElementsAreArray(before));
    EXPECT_THAT(network.Values(kAnn, "Group Membership"), Not(Contains(kGroup)));
    EXPECT_THAT(network.Values(kCarla, "Group Membership"), Not(Contains(kGroup)));
    EXPECT_THAT(MembershipsOf(kCarla), Not(Contains(kGroup)));
}

// A search of the list for each chosen name folds every member listed again: with thousands of
// members, adding a thousand took half a second.
TEST_F(Membership, ChosenMembersAreToldFromTheListedOnesWithoutASearchForEach) {
    Members();
    {
        // Lives only for this block, so it counts the searches made while names are added and none
        // made later.
        const MessageCount searches(console.Find(list_page::kValues), LB_FINDSTRINGEXACT);
        console.Click("Add...").PickAll({kAnn, kBob, kCarla});
        // Three names are picked: a search for each would give at least 3.
        EXPECT_LE(searches.Count(), 1);
    }
    EXPECT_EQ(std::ranges::count(Listed(), std::string(kBob)), 1);
    EXPECT_THAT(Listed(), IsSupersetOf({kAnn, kCarla}));
    console.Click("OK");
    // Dan and Fay are not picked here; they were members before and must stay. The exact match
    // also fails if a name is stored twice.
    EXPECT_THAT(
        network.Values(kGroup, "Member"),
        UnorderedElementsAre(kAnn, kBob, kCarla, "Dan.Engineering.Acme", "Fay.Finance.Acme"));
    EXPECT_THAT(network.Values(kCarla, "Group Membership"), Contains(kGroup));
}

TEST_F(Membership, TheMembersPageOffersOnlyUsers) {
    Members().Click("Add...");
    console.Screenshot("group_members_select");
    const std::vector<std::string> offered = console.Items("Objects");
    // An empty list would pass the next check without proving anything.
    EXPECT_THAT(offered, Not(IsEmpty()));
    EXPECT_THAT(offered, Not(Contains(HasSubstr("Everyone"))));
    console.Click("Cancel").Press("Esc");
}

}  // namespace
