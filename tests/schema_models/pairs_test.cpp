/*
 * Edits the members of a group and the occupants of a role, and checks that the objects on the
 * other side follow. A PairList gathers additions and removals, and Save writes them out to both
 * sides. A group's members carry it in Group Membership and Security Equals, a role's occupants
 * carry the role in Security Equals alone. The failure cases show which side stays changed when a
 * request is refused.
 */
#include "schema/lists/pair_lists.h"
#include "schema/models/group.h"
#include "schema/models/organizational_role.h"
#include "tests/schema/schema_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kBob[] = "Bob.Sales.Acme";
constexpr char kDan[] = "Dan.Engineering.Acme";
// Bob is a member from the start, which the tests that remove him rely on.
constexpr char kStaff[] = "Staff.Acme";
constexpr char kHelpdesk[] = "Helpdesk.Acme";

using Pairs = SchemaTest;

TEST_F(Pairs, ANewGroupsMembersCanBeSeenFromTheRoot) {
    Try([] { return ModelDSGROUP::AddObject("Sales.Acme", "Crew.Elsewhere"); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.ClassOf("Crew.Sales.Acme"), "Group");
    const std::vector<DsValue> acl = network.RawValues("Crew.Sales.Acme", "ACL");
    EXPECT_THAT(acl, Contains(DsValue(Object_ACL_T{"Member", "[Root]", kAttrRead})));
}

TEST_F(Pairs, MembersGainAndLoseTheGroupOnTheirSide) {
    const auto staff = Open<ModelDSGROUP>(kStaff);
    // The reference points into the list that the model holds, so staff has to stay alive while
    // members is used.
    auto& members = staff->List<PairList>("Member");
    members.AddPair(kAnn);
    members.DeletePair(kBob);
    // Both come and go within the edit, so nothing is written to Carla.
    members.AddPair("Carla.Sales.Acme");
    members.DeletePair("Carla.Sales.Acme");
    Save(staff);
    EXPECT_TRUE(Succeeded());

    for (const char* attribute : {"Group Membership", "Security Equals"}) {
        EXPECT_THAT(network.Values(kAnn, attribute), Contains(kStaff)) << attribute;
        EXPECT_THAT(network.Values(kBob, attribute), Not(Contains(kStaff))) << attribute;
    }
    EXPECT_THAT(network.Values("Carla.Sales.Acme", "Group Membership"), Not(Contains(kStaff)));
    EXPECT_THAT(network.Values(kStaff, "Member"), Contains(kAnn));
}

TEST_F(Pairs, AMemberThatCannotBeChangedIsReportedAndTheOthersAreStillDone) {
    const auto staff = Open<ModelDSGROUP>(kStaff);
    auto& members = staff->List<PairList>("Member");
    members.AddPair(kAnn);
    members.AddPair("Carla.Sales.Acme");
    // Only the first equivalence request fails, and that is Ann's, as she was added before Carla.
    network.Fail("QXDSAddSecurityEquiv", kErrNoAccess, {.times = 1});
    Save(staff);
    ui.Answer("unable to modify the object:\nAnn.Sales.Acme");
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values(kAnn, "Group Membership"), Not(Contains(kStaff)));
    EXPECT_THAT(network.Values("Carla.Sales.Acme", "Group Membership"), Contains(kStaff));
    // The group still lists Ann although her own object was refused, so the two sides differ after
    // such a save.
    EXPECT_THAT(network.Values(kStaff, "Member"), Contains(kAnn));
}

TEST_F(Pairs, ARemovedMemberLosesTheEquivalenceBeforeTheMembership) {
    const auto staff = Open<ModelDSGROUP>(kStaff);
    staff->List<PairList>("Member").DeletePair(kBob);
    // The equivalence is the first thing to go. When that fails the membership is left alone, and
    // Bob keeps both instead of an equivalence without a membership.
    network.Fail("QXDSRemSecurityEquiv", kErrSystemFailure, {.times = 1});
    Save(staff);
    Dismiss("could not be modified", "116:-632");
    EXPECT_THAT(network.Values(kBob, "Group Membership"), Contains(kStaff));
    EXPECT_THAT(network.Values(kBob, "Security Equals"), Contains(kStaff));
}

TEST_F(Pairs, ANewOccupantIsEquivalentToTheRoleAndAFormerOneNoLonger) {
    const auto role = Open<ModelDSORGANIZATIONAL_ROLE>(kHelpdesk);
    auto& occupants = role->List<PairList>("Role Occupant");
    occupants.DeletePair(kDan);
    occupants.AddPair(kAnn);
    Save(role);
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values(kHelpdesk, "Role Occupant"), ElementsAre(kAnn));
    EXPECT_THAT(network.Values(kAnn, "Security Equals"), Contains(kHelpdesk));
    EXPECT_THAT(network.Values(kDan, "Security Equals"), Not(Contains(kHelpdesk)));
    EXPECT_THAT(network.Values(kAnn, "Group Membership"), Not(Contains(kHelpdesk)));

    // As read, the occupants need no equivalence to be written.
    network.Fail("QXDSAddSecurityEquiv", kErrSystemFailure);
    // No .times is given, so a single equivalence request during the save would fail and show up
    // in the result.
    network.Fail("QXDSRemSecurityEquiv", kErrSystemFailure);
    const auto again = Open<ModelDSORGANIZATIONAL_ROLE>(kHelpdesk);
    again->List("Description").Add("Also Engineering");
    Save(again);
    EXPECT_TRUE(Succeeded());

    Try([] { return ModelDSORGANIZATIONAL_ROLE::AddObject("Acme", "Front Desk"); });
    EXPECT_EQ(network.ClassOf("Front Desk.Acme"), "Organizational Role");
    EXPECT_THAT(network.Values("Front Desk.Acme", "Role Occupant"), IsEmpty());
}

}  // namespace
