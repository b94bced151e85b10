/*
 * Creates and saves users through ModelDSUSER and checks what the network then holds: attributes,
 * group membership, the home directory and its trustee. Create hands AddObject to Try; a test then
 * answers the boxes through ui and reads the outcome from network, not from the model. Faults must
 * be planted with network.Fail before the Create or Save that is to meet them, and a template gets
 * its attributes before its model is opened.
 */
#include "schema/lists/pair_lists.h"
#include "schema/lists/stream_list.h"
#include "schema/models/user.h"
#include "tests/schema/schema_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kStaff[] = "Staff.Acme";
constexpr char kTemplate[] = "USER_TEMPLATE.Finance.Acme";
// Compared as a whole mask, so one right too many or too few on a new home directory fails a test.
constexpr FileRights kHomeRights = 0x1FB;

const Path_T kHome{.volumeName = "MAIN_DATA.Acme", .path = "USERS\\ZED"};

class Users : public SchemaTest {
protected:
    // Filled by the work given to Try, so until a later Create has finished it still holds the
    // model of the user before.
    Use<ModelDSUSER> created;

    /// The model comes only once the work is done.
    Use<ModelDSUSER> Create(std::string_view container, std::string_view name,
                            std::optional<Path_T> home = {}, NModelDSDetails* from = nullptr) {
        // The names are copied into strings because the views may be gone when the work runs. The
        // template is captured as a bare pointer, so its owner has to live until the work is done.
        Try([=, this, container = std::string(container), name = std::string(name)] {
            created = ModelDSUSER::AddObject(container, name, "Zeta", home, from);
            return static_cast<bool>(created);
        });
        return created;
    }
};

TEST_F(Users, ANewUserGetsAPasswordAHomeAndTheDefaults) {
    // The container decides the context: Zed.Elsewhere created in Acme becomes Zed.Acme.
    Create("Acme", "Zed.Elsewhere", kHome);
    EXPECT_TRUE(Succeeded());
    const char* const zed = "Zed.Acme";
    EXPECT_EQ(network.Value(zed, "Surname"), "Zeta");
    EXPECT_EQ(network.TryLogIn(zed), kSuccess);
    EXPECT_EQ(network.Value(zed, "Language"), "English");
    EXPECT_EQ(network.Value(zed, "Message Server"), "MAIN.Acme");
    for (const char* attribute : {"Group Membership", "Security Equals"})
        EXPECT_THAT(network.Values(zed, attribute), ElementsAre("Everyone.Acme"));
    // Membership is kept at both ends, so the group has to list the user as well.
    EXPECT_THAT(network.Values("Everyone.Acme", "Member"), Contains(zed));

    EXPECT_TRUE(network.RawValues(zed, "Home Directory") == std::vector<DsValue>{kHome});
    EXPECT_EQ(network.files.Trustees("MAIN/DATA:USERS/ZED").at(network.IdOf(zed)), kHomeRights);
}

TEST_F(Users, WithoutAnEveryoneOrAHomeOnlyThoseAreLeftOut) {
    Create("Sales.Acme", "Zed");
    EXPECT_THAT(network.Values("Zed.Sales.Acme", "Group Membership"), IsEmpty());
    EXPECT_EQ(network.Value("Zed.Sales.Acme", "Language"), "English");
    EXPECT_THAT(network.Values("Zed.Sales.Acme", "Home Directory"), IsEmpty());

    // A lower-case user_template counts as a template too: it is created, but the login that
    // succeeds for Zed in the first test fails for it.
    Create("Sales.Acme", "user_template");
    EXPECT_TRUE(Succeeded());
    EXPECT_NE(network.TryLogIn("user_template.Sales.Acme"), kSuccess);
}

TEST_F(Users, AUserWaitsForTheServerToKnowItOrGoesWithoutTrustee) {
    // The fault strikes once, so the first lookup of the new user's ID fails and Retry finds it.
    network.Fail("QXDSMapNameToID", kErrNoSuchEntry, {.times = 1});
    Create("Acme", "Zed", kHome);
    ui.Answer(
        "trustee assignments for this User could not be made to Home or KVB directories being "
        "created on MAIN.",
        "Retry");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.files.Trustees("MAIN/DATA:USERS/ZED").at(network.IdOf("Zed.Acme")),
              kHomeRights);

    // Without a count the fault stays, and another Retry would fail as well. Cancel gives up the
    // trustee and the Home Directory attribute, while the directory already made remains.
    network.Fail("QXDSMapNameToID", kErrNoSuchEntry);
    Create("Acme", "Yan", Path_T{kHome.nameSpace, kHome.volumeName, "USERS\\YAN"});
    ui.Answer("Use Master=TRUE", "Cancel");
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:USERS/YAN"));
    EXPECT_THAT(network.files.Trustees("MAIN/DATA:USERS/YAN"), IsEmpty());
    EXPECT_THAT(network.Values("Yan.Acme", "Home Directory"), IsEmpty());
}

TEST_F(Users, AUserFromATemplateTakesItsValuesAndScripts) {
    network.Set(kTemplate, "Login Script", {Octet_String_T{"MAP F:=MAIN/DATA:FINANCE\r\n"}});
    network.Set(kTemplate, "Group Membership", {kStaff});
    network.Set(kTemplate, "Security Equals", {kStaff});
    network.Set(kTemplate, "Title", {"Clerk"});
    network.Set(kTemplate, "Login Intruder Attempts", {2});
    const auto from = NModelDSDetails::GetModel<ModelDSUSER>(kTemplate);
    const Path_T nowhere{0, "MAIN_DATA.Acme", "MISSING\\ZED"};
    // Only the raw pointer of the template is handed over, so from has to stay in scope until the
    // box is answered.
    Create("Finance.Acme", "Zed", nowhere, from.Get());
    ui.Answer("");  // The home directory cannot be made in a directory that is missing.
    EXPECT_TRUE(Succeeded());

    const char* const zed = "Zed.Finance.Acme";
    EXPECT_EQ(network.Value(zed, "Login Script"), "MAP F:=MAIN/DATA:FINANCE\r\n");
    EXPECT_EQ(network.Value(zed, "Title"), "Clerk");
    EXPECT_EQ(network.Value(zed, "Password Minimum Length"), "8");
    EXPECT_EQ(network.Value(zed, "OU"), "Finance");
    // The 2 set on the template counts attempts on that account and must not reach the new user.
    EXPECT_THAT(network.Values(zed, "Login Intruder Attempts"), IsEmpty());
    EXPECT_THAT(network.Values(zed, "Message Server"), IsEmpty());
    EXPECT_THAT(network.Values(zed, "Security Equals"), ElementsAre(kStaff));
    EXPECT_THAT(network.Values(kStaff, "Member"), Contains(zed));
    // The attribute is kept although the directory could not be made, unlike after the Cancel in
    // the test before.
    EXPECT_TRUE(network.RawValues(zed, "Home Directory") == std::vector<DsValue>{nowhere});
}

TEST_F(Users, AScriptOfATemplateThatCannotBeReadIsNotCopied) {
    network.Set(kTemplate, "Login Script", {Octet_String_T{"SECRET"}});
    network.Set(kTemplate, "Title", {"Clerk"});
    // Planted before the template is opened, so that a read of its script fails whether it comes
    // with the model or with Create.
    network.Fail("QXDSOpenStream", kErrNoAccess);
    const auto from = NModelDSDetails::GetModel<ModelDSUSER>(kTemplate);
    Create("Finance.Acme", "Zed", {}, from.Get());
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value("Zed.Finance.Acme", "Title"), "Clerk");
    EXPECT_NE(network.Value("Zed.Finance.Acme", "Login Script"), "SECRET");
}

TEST_F(Users, GroupsLearnOfTheirNewAndFormerMembers) {
    const auto ann = Open<ModelDSUSER>(kAnn);
    auto& groups = ann->List<PairList>("Group Membership");
    groups.AddPair(kStaff);
    groups.DeletePair("Sales Team.Sales.Acme");
    Save(ann);
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values(kStaff, "Member"), Contains(kAnn));
    EXPECT_THAT(network.Values("Sales Team.Sales.Acme", "Member"), Not(Contains(kAnn)));
    // Security Equals follows the groups: Staff comes in, Sales Team goes, and Everyone, which was
    // not touched, stays.
    EXPECT_THAT(network.Values(kAnn, "Security Equals"),
                UnorderedElementsAre(kStaff, "Everyone.Acme"));

    const auto carla = Open<ModelDSUSER>("Carla.Sales.Acme");
    carla->List<PairList>("Group Membership").AddPair(kStaff);
    carla->List("Title").Add("Ombudsman");
    // The first modification, that of the user, passes and the next, that of the group, is
    // refused. The new title is therefore stored although the box reports Staff.Acme.
    network.Fail("QXDSModifyObject", kErrNoAccess, {.after = 1});
    Save(carla);
    ui.Answer("unable to modify the object:\nStaff.Acme");
    EXPECT_THAT(network.Values("Carla.Sales.Acme", "Title"), Contains("Ombudsman"));
}

TEST_F(Users, ARefusalOfAnEmptyHomeIsShownAsItIs) {
    const auto ann = Open<ModelDSUSER>(kAnn);
    ann->List("Home Directory").DeleteAll();
    network.Fail("QXDSModifyObject", kErrSyntaxViolation, {.times = 1});
    Save(ann);
    Dismiss("could not be modified", "114:-613");
    EXPECT_TRUE(Failed());

    // With a path in the list, the same refusal is told as an invalid directory and names its
    // volume. The emptied list above has no volume to name.
    ann->List<PathList>("Home Directory").Set({.volumeName = "Nowhere.Acme"});
    network.Fail("QXDSModifyObject", kErrSyntaxViolation, {.times = 1});
    Save(ann);
    ui.Answer("invalid:\nNowhere.Acme");
}

TEST_F(Users, AMessagingServersMailLiesOnItsHostOrOnTheServerItIsNamedAfter) {
    // MAIN_MSG.Acme leads to a server's full name, SRV1_MSG.Acme loses _MSG and its context, and
    // MSGHOST.Acme, without that ending, comes back whole.
    EXPECT_EQ(ModelDSUSER::GetKVBJWRServerName("MAIN_MSG.Acme"), "MAIN.Acme");
    EXPECT_EQ(ModelDSUSER::GetKVBJWRServerName("SRV1_MSG.Acme"), "SRV1");
    EXPECT_EQ(ModelDSUSER::GetKVBJWRServerName("MSGHOST.Acme"), "MSGHOST.Acme");
}

TEST_F(Users, AHomeIsSpelledAsTheUserLikesButStaysOnItsVolume) {
    // A leading backslash, a doubled one and lower case still mean USERS\YAN.
    Create("Acme", "Yan", Path_T{0, "MAIN_DATA.Acme", "\\users\\\\yan"});
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.files.Trustees("MAIN/DATA:USERS/YAN").at(network.IdOf("Yan.Acme")),
              kHomeRights);

    // The first ".." leads from USERS to the root and the second would leave the volume. The user
    // is created all the same, without a home.
    Create("Acme", "Zed", Path_T{0, "MAIN_DATA.Acme", "USERS\\..\\..\\ZED"});
    ui.Answer("The home directory could not be created.");
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values("Zed.Acme", "Home Directory"), IsEmpty());
    EXPECT_FALSE(network.files.Exists("MAIN/SYS:ZED"));
}

}  // namespace
