/*
 * Tests how message routing groups, external entities and distribution lists are created and
 * edited through the console. The tests work the dialogs and property windows as a user would and
 * then read the result from the network, often on both sides of a link, such as a group and its
 * server. Property windows save on OK and are left with Esc where nothing is to be kept. The
 * fixture supplies the shared steps: opening a creation dialog, reading page titles and list
 * entries, and selecting several entries.
 */
#include <gmock/gmock.h>

#include "controls/details/mpew_window.h"
#include "resources/browser/dialogs.h"
#include "resources/pagectl/fields.h"
#include "resources/pagectl/mail.h"
#include "resources/pages_accounts/distribution_list.h"
#include "resources/pages_accounts/external_entity.h"
#include "resources/pages_accounts/routing_group.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr char kRoute[] = "Mail Route.Services.Acme";
constexpr char kSupplier[] = "Supplier.Services.Acme";
constexpr char kNewsletter[] = "Newsletter.Services.Acme";
constexpr char kMainServer[] = "MAIN_MSG.Acme";
constexpr char kLabServer[] = "LAB_MSG.Engineering.Acme";

// Fields are found by attribute name within their page's definition, so no control number is
// written down here.
const int kExternalName = IdOf(external_entity::kIdentification, "External Name");
const int kEntityDescription = IdOf(external_entity::kIdentification, "Description");

class MailObjects : public ConsoleTest {
protected:
    // Leaves the creation dialog of the class open in Services.Acme; the caller fills it in and
    // closes it.
    Console& Create(const char* className) {
        return console.Expand("Services.Acme")
            .Press("Insert")
            .Choose(add_dialog::kClasses, className)
            .Click("OK");
    }
    // Reads the page list of the active window, so an object's window must be in front when this
    // is called.
    std::vector<std::string> PageTitles() const {
        return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
    }
    std::vector<std::string> Listed() const { return console.Items(list_page::kValues); }
    /// Selects the entries of the list page that have these texts.
    Console& SelectListed(std::initializer_list<const char*> entries) {
        for (const char* entry : entries) {
            // With Ctrl held, each choice adds to the selection; without it, the second entry
            // would replace the first.
            console.Choose(list_page::kValues, entry, {.control = true});
        }
        return console;
    }
};

TEST_F(MailObjects, ARoutingGroupIsCreatedOnlyWithItsPostmasterGeneral) {
    Create("Message Routing Group");
    EXPECT_EQ(console.Title(), "Create Message Routing Group");
    console.Type("Relay");
    // A name alone is not enough for this class.
    EXPECT_FALSE(console.IsEnabled("Create"));
    // A cancelled choice enables Create too, and closing says what is missing.
    console.Click(routing_group::kPostmasterBrowse).Click("Cancel");
    EXPECT_TRUE(console.IsEnabled("Create"));
    console.Click("Create").Answer("All fields must be filled in.");
    // The message has left the dialog open with its name kept, so the postmaster can still be
    // chosen.
    console.Click(routing_group::kPostmasterBrowse).Pick("Admin.Acme");
    EXPECT_EQ(console.Text(routing_group::kPostmaster), "Admin.Acme");
    console.Screenshot("create_routing_group").Click("Define Additional Properties");
    console.Click("Create");
    // With additional properties asked for, the new object's own window follows the dialog.
    EXPECT_EQ(console.Title(), "Message Routing Group : Relay");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Messaging Servers", "See Also"));
    console.Press("Esc");

    EXPECT_EQ(network.ClassOf("Relay.Services.Acme"), "Message Routing Group");
    // The postmaster general is kept in the Owner attribute.
    EXPECT_EQ(network.Value("Relay.Services.Acme", "Owner"), "Admin.Acme");
}

TEST_F(MailObjects, ARoutingGroupsServersAreEditedWithTheServersSide) {
    // Location is changed before the page is switched, and the check of L further down shows that
    // one OK saves the changes of both pages.
    console.Select(kRoute).Press("Enter").Fill("Location", "Head office");
    console.Page("Messaging Servers");
    EXPECT_THAT(Listed(), ElementsAre(kLabServer, kMainServer));
    console.Screenshot("routing_group_servers");
    SelectListed({kLabServer, kMainServer}).Click("Delete");
    EXPECT_THAT(Listed(), IsEmpty());
    console.Click("OK");
    EXPECT_THAT(network.Values(kRoute, "Member"), IsEmpty());
    // Deleting a server from the group must also clear the reference that the server holds to the
    // group.
    EXPECT_THAT(network.Values(kLabServer, "Message Routing Group"), IsEmpty());
    EXPECT_EQ(network.Value(kRoute, "L"), "Head office");

    console.Select(kRoute).Press("Enter").Page("Messaging Servers").Click("Add...");
    console.Pick(kLabServer);
    // The same server is picked a second time on purpose: the list must still hold it once.
    console.Click("Add...").Pick(kLabServer);
    EXPECT_THAT(Listed(), ElementsAre(kLabServer));
    console.Click("OK");
    EXPECT_THAT(network.Values(kRoute, "Member"), ElementsAre(kLabServer));
    EXPECT_EQ(network.Value(kLabServer, "Message Routing Group"), kRoute);

    // After a restart, the list has to come from what was stored, not from anything the console
    // still held.
    console.Restart().Select(kRoute).Press("Enter").Page("Messaging Servers");
    EXPECT_THAT(Listed(), ElementsAre(kLabServer));
    console.Press("Esc");
}

TEST_F(MailObjects, AnExternalEntityHasItsTwoPages) {
    Create("External Entity").Type("Vendor").Click("Define Additional Properties");
    console.Click("Create");
    EXPECT_EQ(console.Title(), "External Entity : Vendor");
    console.Press("Esc");
    EXPECT_EQ(network.ClassOf("Vendor.Services.Acme"), "External Entity");

    console.Select(kSupplier).Press("Enter");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Foreign EMail Address"));
    EXPECT_EQ(console.Text(kExternalName), "Globex Purchasing");
    console.Screenshot("external_entity_identification");
    // Typing 300 characters shows the limit of the field: 254 are kept. The text is replaced below
    // before anything is saved.
    console.Type(std::string(300, 'x'));
    EXPECT_EQ(console.Text(kExternalName).size(), 254u);
    console.Fill(kExternalName, "Globex Buying").Fill(kEntityDescription, "Orders go here");
    console.Page("Foreign EMail Address").Screenshot("external_entity_email").Click("OK");
    EXPECT_EQ(network.Value(kSupplier, "External Name"), "Globex Buying");
    EXPECT_EQ(network.Value(kSupplier, "Description"), "Orders go here");
}

TEST_F(MailObjects, AListsCreateFollowsItsNameAndItsMailboxIsOptional) {
    Create("List");
    EXPECT_EQ(console.Title(), "Create Distribution List");
    // The mailbox is chosen before the name to show that it does not enable Create by itself.
    console.Click(distribution_list::kMailboxBrowse).Pick(kMainServer);
    EXPECT_FALSE(console.IsEnabled("Create"));
    console.Type("Staff News");
    EXPECT_TRUE(console.IsEnabled("Create"));
    console.Fill(create_object::kName, "");
    EXPECT_FALSE(console.IsEnabled("Create"));
    // Create Another keeps the dialog open after each Create, so the next two names can be typed
    // straight away.
    console.Type("Staff News").Screenshot("create_list").Click(create_object::kCreateAnother);
    console.Click("Create");
    // No mailbox is picked this time. The checks at the end show that the one chosen for Staff
    // News was not carried over.
    console.Type("Plain").Click("Create");
    // The dot separates the parts of a full name, as in Staff News.Services.Acme, so it is refused
    // within a plain one. The dialog stays open and has to be cancelled.
    console.Type("a.b").Click("Create").Answer("An invalid name was entered.");
    console.Click("Cancel");

    // A mailbox leaves three traces: its location and an id on the list, and an entry for the list
    // among the server's users.
    EXPECT_EQ(network.Value("Staff News.Services.Acme", "Mailbox Location"), kMainServer);
    EXPECT_THAT(network.Values("Staff News.Services.Acme", "Mailbox ID"), Not(IsEmpty()));
    EXPECT_THAT(network.Values(kMainServer, "User"), Contains("Staff News.Services.Acme"));
    EXPECT_EQ(network.ClassOf("Plain.Services.Acme"), "List");
    EXPECT_THAT(network.Values("Plain.Services.Acme", "Mailbox Location"), IsEmpty());
    EXPECT_THAT(network.Values("Plain.Services.Acme", "Mailbox ID"), IsEmpty());
}

TEST_F(MailObjects, AListsMembersAreObjectsOfItsSevenClasses) {
    console.Select(kNewsletter).Press("Enter");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Mailbox", "Foreign EMail Address",
                                          "Members", "See Also"));
    EXPECT_EQ(console.Text(IdOf(distribution_list::kIdentification, "Full Name")),
              "Monthly newsletter");
    console.Screenshot("list_identification").Fill("Owner", "Bob.Sales.Acme");
    console.Page("Members").Screenshot("list_members");
    EXPECT_THAT(Listed(), ElementsAre("Ann.Sales.Acme", kSupplier));
    // One member is added and another deleted before a single OK, so both changes have to be saved
    // together; the supplier must survive them.
    console.Click("Add...").Pick("Staff.Acme");
    SelectListed({"Ann.Sales.Acme"}).Click("Delete");
    console.Click("OK");
    EXPECT_THAT(network.Values(kNewsletter, "Member"),
                UnorderedElementsAre("Staff.Acme", kSupplier));
    EXPECT_EQ(network.Value(kNewsletter, "Owner"), "Bob.Sales.Acme");
}

TEST_F(MailObjects, AListHasItsMailPagesAlsoWhereTheSchemaHasNoMessaging) {
    // Makes the reading of the class definition fail as if the class did not exist. It is set
    // before either window is opened.
    network.Fail("QXDSReadClassDef", kErrNoSuchClass);
    console.Select(kNewsletter).Press("Enter");
    EXPECT_THAT(PageTitles(), Contains("Mailbox"));
    console.Press("Esc");
    // The contrast: under the same failure, an organizational unit does lose both mail pages.
    console.Select("Sales.Acme").Press("Enter");
    EXPECT_THAT(PageTitles(),
                AllOf(Not(Contains("Mailbox")), Not(Contains("Foreign EMail Address"))));
    console.Press("Esc");
}

}  // namespace
