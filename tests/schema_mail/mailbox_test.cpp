/*
 * Saves user and messaging-server models on the test network and compares what is left there
 * afterwards. A test sets up attributes and files, changes the lists of an opened model, saves,
 * answers the questions that follow and then reads the network back. A mailbox exists in several
 * places at once: the user's location and ID, the server's "User" list, and a directory with file
 * rights under USERS. The tests therefore check these together, whether the change starts from the
 * user through Move or from the server through its "User" list.
 */
#include "schema/mail/mail_lists.h"
#include "schema/mail/memberships.h"
#include "schema/models/attribute_table.h"
#include "schema/models/messaging_server.h"
#include "tests/schema_mail/mail_fixture.h"

namespace {

using namespace qxschema;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kBob[] = "Bob.Sales.Acme";

// The lists are looked up by these exact names, in Move and in the test of refused IDs, so a name
// must be changed in all these places together.
constexpr AttributeRow kPersonAttributes[] = {
    Multi<NameList>("CN"),
    Single<MailboxIdList>("Mailbox ID"),
    Single<MBLocList>("Mailbox Location"),
};

/// A user with only the lists of mail.
struct Person : NModelDSDetails {
    static constexpr std::string_view kClassName = classes::kUser;
    explicit Person(const NModelInit& init)
        : NModelDSDetails(init, class_types::kUser, kPersonAttributes) {}
};

class Mailboxes : public MailTest {
protected:
    // Ties the class name of users to Person, so that a user is opened with just the three lists
    // above.
    void RegisterOwnModels() override {
        NSnapin::RegisterSnapinFuncs({{kNewModel, Person::kClassName, NewModel<Person>}});
    }

    /// Changes the user's location, and perhaps its ID, and saves. The model lasts as long as the
    /// messages that saving shows.
    Use<Person> Move(const char* user, const char* server, const char* id = nullptr) {
        const auto person = Open<Person>(user);
        // Modify replaces the value at index 0, so a caller that passes an ID needs a user who
        // already has one. The tests that do so call GiveMailbox first. Without an ID the list is
        // left alone, and saving keeps the stored ID or finds one.
        if (id) person->List("Mailbox ID").Modify(0, id);
        // The old location is emptied first, so that the list ends with one value whether or not
        // the user had a mailbox before.
        person->List("Mailbox Location").DeleteAll();
        person->List("Mailbox Location").Add(server);
        Save(person);
        return person;
    }
};

// Ann starts without a mailbox. No ID is given, so saving derives it from the first part of her
// name: "Ann.Sales.Acme" becomes "ANN", which is both the stored ID and the name of the directory.
TEST_F(Mailboxes, ANewLocationMakesTheMailboxAndEveryLinkToIt) {
    Move(kAnn, kMainMail);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value(kAnn, "Mailbox Location"), kMainMail);
    EXPECT_EQ(network.Value(kAnn, "Mailbox ID"), "ANN");
    EXPECT_THAT(network.Values(kMainMail, "User"), Contains(kAnn));
    EXPECT_THAT(network.files.List(In(kMainUsers, "ANN")), ElementsAre("IPARCEL/", "KVB/"));
    EXPECT_EQ(RightsOf(kAnn, In(kMainUsers, "ANN")), 0xDB);
    EXPECT_EQ(RightsOf(kAnn, In(kMainUsers, "ANN/IPARCEL")), 0xDB);
    EXPECT_EQ(RightsOf(kAnn, "MAIN/SYS:KVB/MAIL/PUBLIC/UID.CTR"), 3);

    // What has been done is not done again.
    const std::string before = network.Snapshot();
    // A fresh model reads the stored state and is saved without a change. Comparing whole
    // snapshots also catches a repeated write to an attribute, file or right that no single check
    // names.
    const auto again = Open<Person>(kAnn);
    Save(again);
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(Mailboxes, ATakenNameIsCountedUpAndStoredAsUsed) {
    // The directory ANN exists although no user has that ID, so the name has to be checked against
    // the files. The next try adds a digit, giving ANN0, and the stored ID must be the counted one
    // or it would lead to the other mailbox.
    network.files.Write(In(kMainUsers, "ANN/MAIL.MSG"), "Somebody else's");
    Move(kAnn, kMainMail);
    EXPECT_EQ(network.Value(kAnn, "Mailbox ID"), "ANN0");
    EXPECT_TRUE(network.files.Exists(In(kMainUsers, "ANN0/KVB")));
    EXPECT_EQ(network.files.Read(In(kMainUsers, "ANN/MAIL.MSG")), "Somebody else's");
    // RightsOf gives 0 when the user is no trustee, so Ann has gained nothing on the directory
    // that was there before.
    EXPECT_EQ(RightsOf(kAnn, In(kMainUsers, "ANN")), 0);
}

TEST_F(Mailboxes, AMoveCopiesTheMailFirstAndAsksNothing) {
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    Move(kAnn, kLabMail);
    EXPECT_TRUE(Succeeded());
    // One file lies directly in the mailbox and one in a subdirectory, which shows that the copy
    // goes down the tree before the source is removed.
    EXPECT_EQ(network.files.Read(In(kLabUsers, "ANN/MAIL.MSG")), "Hello ANN");
    EXPECT_EQ(network.files.Read(In(kLabUsers, "ANN/KVB/INDEX.DAT")), "index");
    EXPECT_FALSE(network.files.Exists(In(kMainUsers, "ANN")));
    EXPECT_EQ(network.Value(kAnn, "Mailbox Location"), kLabMail);
    EXPECT_EQ(network.Value(kAnn, "Mailbox ID"), "ANN");
    EXPECT_THAT(network.Values(kMainMail, "User"), Not(Contains(kAnn)));
    EXPECT_THAT(network.Values(kLabMail, "User"), Contains(kAnn));
}

// Source and target have different names here: the mail comes from ANN on the old server and goes
// to BOB on the new one. GiveMailbox writes the ID into the file, so the text tells whose mail
// arrived. Looking for the source under the new ID would bring "Hello BOB" and take away Bob's
// directory.
TEST_F(Mailboxes, AMoveWithANewIdTakesTheMailOfTheOldOne) {
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    GiveMailbox(kBob, kMainMail, "BOB", kMainUsers);
    Move(kAnn, kLabMail, "BOB");
    EXPECT_EQ(network.files.Read(In(kLabUsers, "BOB/MAIL.MSG")), "Hello ANN");
    EXPECT_EQ(network.Value(kAnn, "Mailbox ID"), "BOB");
    EXPECT_FALSE(network.files.Exists(In(kMainUsers, "ANN")));
    EXPECT_EQ(network.files.Read(In(kMainUsers, "BOB/MAIL.MSG")), "Hello BOB");
}

TEST_F(Mailboxes, AMoveKeepsTheValuesThatTheNewMailboxWasGiven) {
    // Dan is postmaster of the old server, Fay of the new one and Gus of both. After the move
    // Dan's rights must be gone and Fay's present. Gus is the case that depends on order: if the
    // old server's rights were withdrawn after the new ones were given, he would end with none.
    network.Set(kMainMail, "Postmaster", {"Dan.Engineering.Acme", "Gus.Finance.Acme"});
    network.Set(kLabMail, "Postmaster", {"Fay.Finance.Acme", "Gus.Finance.Acme"});
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    Move(kAnn, kLabMail);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value(kAnn, "Mailbox ID"), "ANN");
    const auto acl = network.Values(kAnn, "ACL");
    EXPECT_THAT(acl, Contains("Mailbox ID/[Public]/2"));
    EXPECT_THAT(acl, Contains("Mailbox Location/[Public]/2"));
    EXPECT_THAT(acl, Contains("Mailbox ID/Fay.Finance.Acme/32"));
    EXPECT_THAT(acl, Not(Contains("Mailbox ID/Dan.Engineering.Acme/32")));
    // A postmaster of both servers keeps the rights that the new one gave.
    EXPECT_THAT(acl, Contains("EMail Address/Gus.Finance.Acme/32"));
}

TEST_F(Mailboxes, ASecondSaveAfterARefusalMakesNoSecondMailbox) {
    // The user's own request comes after the two of the mailbox's links.
    network.Fail("QXDSModifyObject", kErrSystemFailure, {.after = 2, .times = 1});
    // The model is kept because the second save must go through the same one. The directory was
    // already made when the user's own request failed, so the retry has to remember it. Otherwise
    // it would find ANN taken and make ANN0 beside it.
    const auto ann = Move(kAnn, kMainMail);
    Dismiss("could not be modified", "116:-632");
    EXPECT_TRUE(Failed());
    Save(ann);
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.files.List(kMainUsers), ElementsAre("ANN/"));
    EXPECT_EQ(network.Value(kAnn, "Mailbox ID"), "ANN");
}

TEST_F(Mailboxes, MailThatCannotBeCopiedStaysWhereItWas) {
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    // One call goes through before the failures begin, so that the move is stopped on its way and
    // not at its very first open. The source may be deleted only after a complete copy.
    network.Fail("QXOpenCreateFileInNameSpace", kErrNoCreateRights, {.after = 1});
    const auto ann = Move(kAnn, kLabMail);
    Dismiss("sufficient rights", "585:2986");
    ui.Answer("could not be copied completely");
    network.StopFailing();
    EXPECT_EQ(network.files.Read(In(kMainUsers, "ANN/MAIL.MSG")), "Hello ANN");
    EXPECT_EQ(network.files.Read(In(kMainUsers, "ANN/KVB/INDEX.DAT")), "index");
}

TEST_F(Mailboxes, AnIdThatIsNoPlainNameIsRefused) {
    // A neighbour's mail serves as a witness: IDs such as ".." or "*" would reach beyond the
    // user's own directory if they were put into a path.
    network.files.Write(In(kMainUsers, "CARLA/MAIL.MSG"), "Carla's");
    // These are a step upwards, a wildcard, a path separator, a name of nine characters where
    // eight are the limit, and a dot.
    for (const char* id : {"..", "*", "A\\B", "TOOLONGID", "A.B"}) {
        SCOPED_TRACE(id);
        const std::string before = network.Snapshot();
        const auto person = Open<Person>(kAnn);
        person->List("Mailbox ID").DeleteAll();
        // The ID is added and not modified as in Move, because Ann has no value at index 0.
        person->List("Mailbox ID").Add(id);
        person->List("Mailbox Location").Add(kMainMail);
        Save(person);
        ui.Answer("is invalid");
        // The location is still empty, so a refused ID stops the whole save and not just the ID's
        // own list.
        EXPECT_EQ(network.Value(kAnn, "Mailbox Location"), "");
        EXPECT_EQ(network.files.Read(In(kMainUsers, "CARLA/MAIL.MSG")), "Carla's");
    }
}

// Here the change starts from the server's side. Ann gets the same directories as if her own
// location had been set, and Bob loses his link.
TEST_F(Mailboxes, UsersAddedAndRemovedOnAServerKeepTheirOwnMail) {
    GiveMailbox(kBob, kMainMail, "BOB", kMainUsers);
    const auto server = Open<ModelDSMSG_SERVER>(kMainMail);
    server->List("User").Add(kAnn);
    server->List("User").DeleteAttr(kBob);
    Save(server);
    // The question is about the files alone. After "No" the mail stays on the volume, while Bob's
    // location and his entry on the server are removed all the same.
    ui.Answer("delete the existing mail for BOB", "No");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.files.Read(In(kMainUsers, "BOB/MAIL.MSG")), "Hello BOB");
    EXPECT_THAT(network.files.List(In(kMainUsers, "ANN")), ElementsAre("IPARCEL/", "KVB/"));
    EXPECT_THAT(network.Values(kMainMail, "User"), ElementsAre(kAnn));
    EXPECT_EQ(network.Value(kBob, "Mailbox Location"), "");
}

TEST_F(Mailboxes, RemovingAGroupLeavesTheMailOfAUserOfTheSameName) {
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    const char* group = "Ann.Finance.Acme";
    // The group carries the same ID and location as Ann, so the path formed from its attributes is
    // that of her mailbox. Removing the group must take away its link and leave the directory.
    network.Add(group, "Group", {{"Mailbox ID", {"ANN"}}, {"Mailbox Location", {kMainMail}}});
    network.AddValue(kMainMail, "User", group);
    const auto server = Open<ModelDSMSG_SERVER>(kMainMail);
    server->List("User").DeleteAttr(group);
    Save(server);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.files.Read(In(kMainUsers, "ANN/MAIL.MSG")), "Hello ANN");
    EXPECT_THAT(network.Values(kMainMail, "User"), ElementsAre(kAnn));
}

TEST_F(Mailboxes, TheChoiceForSeveralUsersDecidesAndCancelAsksForEach) {
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    GiveMailbox(kBob, kMainMail, "BOB", kMainUsers);
    const auto server = Open<ModelDSMSG_SERVER>(kMainMail);
    server->List("User").DeleteAll();
    Save(server);
    // A choice is clicked before Cancel to show that Cancel drops it: the users are then asked
    // about one by one.
    ui.Screenshot("retain-mail").Click("Delete all mail files for all users").Click("Cancel");
    ui.Answer("delete the existing mail for", "Yes");
    ui.Answer("delete the existing mail for", "No");
    EXPECT_TRUE(Succeeded());
    // The order of the two questions is not fixed, so the test does not say whose mail was
    // deleted, just that exactly one of the two directories is left.
    EXPECT_NE(network.files.Exists(In(kMainUsers, "ANN")),
              network.files.Exists(In(kMainUsers, "BOB")));

    // One mailbox was deleted above and both links were removed, so both are set up again for the
    // second round.
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    GiveMailbox(kBob, kMainMail, "BOB", kMainUsers);
    const auto again = Open<ModelDSMSG_SERVER>(kMainMail);
    again->List("User").DeleteAll();
    Save(again);
    // Nothing is chosen for the user, also not what was chosen before.
    for (const char* choice :
         {"Delete all mail files for all users", "Retain all mail files for all users",
          "Individually select option for each user"}) {
        EXPECT_FALSE(ui.IsChecked(choice)) << choice;
    }
    // OK without a choice must leave the dialog open, which the next line sees by finding the
    // button still there.
    ui.Click("OK");
    EXPECT_TRUE(ui.TryFind("Retain all mail files for all users")) << "OK needs a choice";
    ui.Click("Retain all mail files for all users").Click("OK");
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(network.files.Exists(In(kMainUsers, "ANN/MAIL.MSG")));
    EXPECT_TRUE(network.files.Exists(In(kMainUsers, "BOB/MAIL.MSG")));
    // Retaining the files does not retain the users: the links are gone although both mailboxes
    // are still on the volume.
    EXPECT_THAT(network.Values(kMainMail, "User"), IsEmpty());
}

// A user object of this name is a pattern for new users. Its location is stored, but it gets no
// ID, no entry on the server and no directory.
TEST_F(Mailboxes, AUserTemplateGetsOnlyItsLocation) {
    const char* userTemplate = "USER_TEMPLATE.Sales.Acme";
    network.Add(userTemplate, "User");
    Move(userTemplate, kMainMail);
    EXPECT_EQ(network.Value(userTemplate, "Mailbox Location"), kMainMail);
    EXPECT_EQ(network.Value(userTemplate, "Mailbox ID"), "");
    EXPECT_THAT(network.Values(kMainMail, "User"), IsEmpty());
    EXPECT_THAT(network.files.Tree(kMainUsers), IsEmpty());
}

}  // namespace
