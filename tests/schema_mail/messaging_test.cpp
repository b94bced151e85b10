/*
 * Checks the models of messaging servers, routing groups and external entities, and the helpers
 * that name, find and rename mailboxes. Operations are run through Try, then their questions are
 * answered, and after that Succeeded or Failed tells the outcome. Tests that change lists take a
 * working copy, call ReadDetails, edit the lists and call Modify, often several times on the same
 * copy. What they look for is mostly the effect on other objects: rights, security equivalences
 * and links back.
 */
#include "platform/system/format.h"
#include "schema/mail/mailbox_dirs.h"
#include "schema/mail/mailbox_rename.h"
#include "schema/mail/memberships.h"
#include "schema/models/external_entity.h"
#include "schema/models/messaging_server.h"
#include "schema/models/routing_group.h"
#include "schema/models/user.h"
#include "tests/schema_mail/mail_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kDan[] = "Dan.Engineering.Acme";
constexpr char kRoute[] = "Mail Route.Services.Acme";
constexpr char kMtaIn[] = "MAIN/SYS:KVB/MAIL/MTA_IN";

class Messaging : public MailTest {
protected:
    // Gets the model through GetModel. The deletion tests use it, as they change no lists, while
    // tests that edit take a working copy.
    template <typename Model>
    Use<Model> Shared(std::string_view object) {
        return NModelDSDetails::GetModel<Model>(object);
    }
};

TEST(MailNames, MailboxIdsArePlainShortNames) {
    for (const char* id : {"ANN", "ANN0", "12345678", "a_b-c"})
        EXPECT_TRUE(mail::IsValidMailboxId(id)) << id;
    // The limit is eight characters, so "12345678" passes above and "123456789" fails here. Empty
    // names, dots, wildcards, and the separators of paths and volumes are refused too.
    for (const char* id : {"", "..", ".", "A.B", "*", "A?", "A\\B", "A/B", "SYS:A", "123456789"}) {
        EXPECT_FALSE(mail::IsValidMailboxId(id)) << id;
    }
}

// The result is true for a match, the reverse of stricmp, where 0 means equal. Case is ignored, a
// blank equals an underscore, and a longer second name such as "User_Templates" still matches.
TEST(MailNames, TemplateNamesMatchWithBlanksForUnderscores) {
    EXPECT_TRUE(mail::DNstricmp("USER_TEMPLATE", "user template"));
    EXPECT_TRUE(mail::DNstricmp("USER_TEMPLATE", "User_Templates"));
    EXPECT_FALSE(mail::DNstricmp("USER_TEMPLATE", "Ann"));
}

TEST_F(Messaging, AServerWithoutAHostDeviceIsHostedByTheServerOfItsName) {
    EXPECT_EQ(ModelDSUSER::GetKVBJWRServerName(kMainMail), "MAIN.Acme");
    // Without the attribute the name is made from the object's own: "MAIN_MSG.Acme" gives "MAIN",
    // with the ending and the context dropped.
    network.Set(kMainMail, "Host Device", {});
    EXPECT_EQ(ModelDSUSER::GetKVBJWRServerName(kMainMail), "MAIN");
    network.Set(kLabMail, "Messaging Database Location",
                {Path_T{.volumeName = "LAB_SYS.Engineering.Acme", .path = "\\DB\\"}});
    // The volume object LAB_SYS gives "SYS:", the path gives "\DB\", and the fixed part
    // "KVB\MAIL\USERS" follows. The path already ends in a backslash, and no second one may be put
    // in.
    EXPECT_EQ(mail::ReadMailBase(kLabMail)->Users(), "SYS:\\DB\\KVB\\MAIL\\USERS");
}

TEST_F(Messaging, AMessagingServerIsDeletedOnlyAfterItsQuestions) {
    const auto server = Shared<ModelDSMSG_SERVER>(kMainMail);
    // CanDelete asks and reports, and the server itself stays, so the same model can be asked
    // three times. "No" to the first question ends it before the second is shown.
    Try([&] { return server->CanDelete(); });
    ui.Answer("highly discouraged", "No");
    EXPECT_TRUE(Failed());

    Try([&] { return server->CanDelete(); });
    ui.Answer("highly discouraged", "Yes").Answer("The selected server is active.", "No");
    EXPECT_TRUE(Failed());

    // With this status the server no longer counts as active, so one "Yes" is enough and the
    // second question does not come.
    network.Set(kMainMail, "Status", {1});
    Try([&] { return server->CanDelete(); });
    ui.Answer("highly discouraged", "Yes");
    EXPECT_TRUE(Succeeded());

    const auto route = Shared<ModelDSMSGPIPE>(kRoute);
    Try([&] { return route->CanDelete(); });
    ui.Answer("may require reinstallation", "Yes");
    EXPECT_TRUE(Succeeded());
}

TEST_F(Messaging, EachClassIsCreatedWithItsValues) {
    Try([] { return ModelDSMSG_SERVER::AddObject("Services.Acme", "SPARE_MSG"); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value("SPARE_MSG.Services.Acme", "Version"), "KVB 4.10");

    Try([] { return ModelDSMSGPIPE::AddObject("Services.Acme", "Backup Route", kDan); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value("Backup Route.Services.Acme", "Owner"), kDan);
    // This differs from an owner added later: the routing group test adds one through Modify and
    // finds the rights in the ACL.
    EXPECT_EQ(network.Values("Backup Route.Services.Acme", "ACL"), std::vector<std::string>{})
        << "an owner named at creation gets no rights";

    Try([] { return ModelDSExEntity::AddObject("Services.Acme", "Courier"); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.ClassOf("Courier.Services.Acme"), "External Entity");
}

// One new value in "Postmaster" reaches several objects: the messaging server, the server that
// hosts it, the mail attributes of its users, and the postmaster's own "Security Equals".
TEST_F(Messaging, APostmasterControlsTheServerAndTheMailboxesOfItsUsers) {
    // Ann has to be a user of the server before the change, since the rights to mailboxes are
    // given on the users found there.
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    const auto server = NModelDSDetails::GetWorkingCopy<ModelDSMSG_SERVER>(kMainMail);
    Try([&] { return server->ReadDetails(); });
    server->List("Postmaster").Add(kDan);
    Try([&] { return server->Modify(); });
    EXPECT_TRUE(Succeeded());

    EXPECT_THAT(network.Values(kMainMail, "Postmaster"), ElementsAre(kDan));
    EXPECT_THAT(network.Values(kMainMail, "ACL"), Contains(Format("[Entry Rights]/%s/16", kDan)));
    EXPECT_THAT(network.Values("MAIN.Acme", "ACL"),
                Contains(Format("Messaging Server/%s/32", kDan)));
    for (const char* attribute : {"Mailbox Location", "Mailbox ID", "EMail Address"}) {
        EXPECT_THAT(network.Values(kAnn, "ACL"), Contains(Format("%s/%s/32", attribute, kDan)));
    }
    EXPECT_THAT(network.Values(kDan, "Security Equals"), Contains(kMainMail));
    // The postmaster also becomes equivalent to the routing group to which the server belongs.
    EXPECT_THAT(network.Values(kDan, "Security Equals"), Contains(kRoute));

    // Taken away, the postmaster loses what it was given.
    server->List("Postmaster").DeleteAll();
    // The same copy is modified again without another ReadDetails, so after a successful Modify
    // its lists must take the saved values as their new starting point.
    Try([&] { return server->Modify(); });
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values(kMainMail, "Postmaster"), IsEmpty());
    EXPECT_THAT(network.Values(kDan, "Security Equals"), Not(Contains(kMainMail)));
    EXPECT_THAT(network.Values(kAnn, "ACL"), Not(Contains(Format("Mailbox ID/%s/32", kDan))));

    // An equivalence that cannot be taken away is not passed over.
    server->List("Postmaster").Add(kDan);
    Try([&] { return server->Modify(); });
    // The failure is set after the postmaster has been added again, so that it hits the removal.
    // The user must then be told, and the equivalence is still there.
    network.Fail("QXDSRemSecurityEquiv", kErrNoAccess);
    server->List("Postmaster").DeleteAll();
    Try([&] { return server->Modify(); });
    Dismiss("attempt to save changes", "585:2952");
    EXPECT_THAT(network.Values(kDan, "Security Equals"), Contains(kMainMail));
}

TEST_F(Messaging, ARoutingGroupHasRightsToTheMailInTransitOfItsServers) {
    // The test network already has the group with both servers as members, so these rights exist
    // before anything is changed.
    EXPECT_EQ(RightsOf(kRoute, kMtaIn), 0xCB);
    const auto route = NModelDSDetails::GetWorkingCopy<ModelDSMSGPIPE>(kRoute);
    Try([&] { return route->ReadDetails(); });
    route->List("Member").DeleteAttr(kMainMail);
    Try([&] { return route->Modify(); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(RightsOf(kRoute, kMtaIn), 0);
    EXPECT_EQ(RightsOf(kRoute, "MAIN/SYS:KVB/MAIL/PARCEL"), 0);
    EXPECT_THAT(network.Values(kRoute, "Member"), ElementsAre(kLabMail));
    // Membership is stored on both sides. Removing the member from the group must also clear the
    // group from the server.
    EXPECT_THAT(network.Values(kMainMail, "Message Routing Group"), IsEmpty());

    // A right is granted by hand before the server joins again. The expected value is the union of
    // both, so joining must add to the trustee's rights and not replace them.
    network.files.Grant(kMtaIn, network.IdOf(kRoute), kFileRightErase);
    route->List("Member").Add(kMainMail);
    Try([&] { return route->Modify(); });
    EXPECT_EQ(RightsOf(kRoute, kMtaIn), 0xCB | kFileRightErase);
    EXPECT_THAT(network.Values(kMainMail, "Message Routing Group"), ElementsAre(kRoute));
    EXPECT_THAT(network.Values(kMainMail, "ACL"), Contains(Format("[Entry Rights]/%s/1", kRoute)));

    // An owner may see the group's servers.
    route->List("Owner").Add(kDan);
    Try([&] { return route->Modify(); });
    EXPECT_THAT(network.Values(kRoute, "ACL"), Contains(Format("[Entry Rights]/%s/16", kDan)));
    // The owner's rights reach the member servers as well as the group itself.
    EXPECT_THAT(network.Values(kLabMail, "ACL"),
                Contains(Format("[All Attributes Rights]/%s/2", kDan)));
}

TEST_F(Messaging, AnExternalEntityJoinsAGroupByItselfAlone) {
    const char* entity = "Supplier.Services.Acme";
    const auto supplier = NModelDSDetails::GetWorkingCopy<ModelDSExEntity>(entity);
    Try([&] { return supplier->ReadDetails(); });
    supplier->List("Group Membership").Add("Staff.Acme");
    Try([&] { return supplier->Modify(); });
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values(entity, "Group Membership"), ElementsAre("Staff.Acme"));
    // The entity's own attribute is written, but the group does not list it as a member, unlike
    // the links between routing groups and servers, which are kept on both sides.
    EXPECT_THAT(network.Values("Staff.Acme", "Member"), Not(Contains(entity)));
}

TEST_F(Messaging, AMailboxDirectoryFollowsANewIdOrStaysAsItWas) {
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    // The ID is given in lower case, and the directory is named in upper case: "anne" becomes
    // ANNE.
    Try([] { return mail::RenameMailboxDirectory(kAnn, "anne"); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.files.Read("MAIN/SYS:KVB/MAIL/USERS/ANNE/MAIL.MSG"), "Hello ANN");

    // The call gets just the user and the new ID, and it renames the directory, so the test stores
    // the ID itself. The next calls need the two in step to find the current directory.
    network.Set(kAnn, "Mailbox ID", {"ANNE"});
    for (const char* id : {"..", "BOB\\X", ""}) {
        Try([id] { return mail::RenameMailboxDirectory(kAnn, id); });
        ui.Answer("is invalid");
        EXPECT_TRUE(Failed());
    }
    // The target exists already, so the rename has to fail with a message and leave the mailbox
    // under its old name.
    network.files.MakeDirectory("MAIN/SYS:KVB/MAIL/USERS/TAKEN");
    Try([] { return mail::RenameMailboxDirectory(kAnn, "TAKEN"); });
    Dismiss("sufficient rights", "585:2983");
    EXPECT_TRUE(network.files.Exists("MAIN/SYS:KVB/MAIL/USERS/ANNE/MAIL.MSG"));

    const ConnectionHandle main = network.Connect("MAIN");
    // The lookup ignores case: "anne" finds the directory ANNE and gives 1, while a name without a
    // directory gives 0.
    EXPECT_EQ(MailboxAlreadyOnMsgServer(0, main, kMainMail, "anne"), 1);
    EXPECT_EQ(MailboxAlreadyOnMsgServer(0, main, kMainMail, "NOBODY"), 0);
}

}  // namespace
