/*
 * Drives the details window of messaging servers: what its pages show, how gateways and
 * postmasters are added, how a server is created and which help each page asks for. Each test
 * opens the window through the browser or by a call to the snap-in, and closes it again. Changes
 * are compared with the network's values after OK, or with a snapshot after a cancel.
 */
#include "resources/pages_leaves/messaging_server.h"

#include "client/common/ds_values.h"
#include "dircore/model_ds.h"
#include "framework/console_window.h"
#include "framework/snapins/snapin.h"
#include "resources/pagectl/fields.h"
#include "tests/pages/server_test.h"

namespace {

using namespace testing;

constexpr char kMainMail[] = "MAIN_MSG.Acme";

class MessagingServer : public ServerTest {};

TEST_F(MessagingServer, ShowsWhereItRunsAndKeepsItsMail) {
    console.Select(kMainMail).Press("Enter").Screenshot("messaging_server_identification");
    EXPECT_EQ(console.Title(), "Messaging Server : MAIN_MSG");
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Message Routing Groups", "Supported Gateways",
                            "Resource", "See Also", "Postmasters", "Users"));
    EXPECT_EQ(console.Text(messaging_server::kHostServer), "MAIN.Acme");
    // The location is the volume's name, then ".:" and the path; here the path is empty and
    // nothing follows the colon.
    EXPECT_EQ(console.Text(messaging_server::kDatabaseLocation), "MAIN_SYS.Acme.:");
    EXPECT_EQ(console.Text(server_pages::kStatus), "Up");
    EXPECT_EQ(console.Text(server_pages::kVersion), "KVB 4.10");
    // PageTitles returns its own vector, so turning the pages does not disturb the loop.
    for (const std::string& title : PageTitles()) {
        console.Page(title).Screenshot("messaging_server_" + title);
    }
    console.Press("Esc");

    console.Select("LAB_MSG.Engineering.Acme").Press("Enter");
    EXPECT_EQ(console.Text(server_pages::kStatus), "Down");
    console.Press("Esc");
}

TEST_F(MessagingServer, ADatabaseDeepInItsVolumeIsShownWhole) {
    // The path has 5 + 100 + 9 = 114 characters, so a field that cuts or shortens long text would
    // fail the comparison.
    const std::string path = "MAIL\\" + std::string(100, 'W') + "\\DATABASE";
    network.Set(kMainMail, "Messaging Database Location", {Path_T{0, "MAIN_SYS.Acme", path}});
    console.Select(kMainMail).Press("Enter");
    EXPECT_EQ(console.Text(messaging_server::kDatabaseLocation), "MAIN_SYS.Acme.:" + path);
    console.Press("Esc");
}

TEST_F(MessagingServer, AddsAGatewayOfATypeAndAName) {
    console.Select(kMainMail).Press("Enter").Page("Supported Gateways").Click("Add...");
    EXPECT_EQ(console.Title(), "Supported Gateways");
    EXPECT_THAT(console.Items(input_dialog::kChoice),
                ElementsAre("GKVB", "PROFS", "SMTP", "SNADS", "X400"));
    // Nine characters are typed and eight are kept: the field takes no more, and the final 2 is
    // lost.
    console.Fill(input_dialog::kText, "MAILHUBS2");
    EXPECT_EQ(console.Text(input_dialog::kText), "MAILHUBS");
    // A name alone is not enough: no type has been chosen yet, so there is nothing to accept.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Screenshot("messaging_server_gateway").Click("Cancel");
    EXPECT_THAT(console.Items(list_page::kValues), ElementsAre("SMTP/ACMEMAIL"));

    console.Click("Add...").Choose(input_dialog::kChoice, "X400");
    console.Fill(input_dialog::kText, "HUB").Click("OK");
    EXPECT_THAT(console.Items(list_page::kValues), ElementsAre("SMTP/ACMEMAIL", "X400/HUB"));
    console.Click("OK");
    // A gateway is stored as one string, its type and name joined by a slash: X400 and HUB give
    // X400/HUB.
    EXPECT_THAT(network.Values(kMainMail, "Supported Gateway"),
                UnorderedElementsAre("SMTP/ACMEMAIL", "X400/HUB"));
}

TEST_F(MessagingServer, CancelAsksAndDiscards) {
    const std::string before = network.Snapshot();
    console.Select(kMainMail).Press("Enter").Fill("Location", "Basement");
    console.Page("Supported Gateways").Click("Add...").Choose(input_dialog::kChoice, "SMTP");
    // This OK closes only the gateway dialog and changes the page; the window still holds the
    // change, and Esc has to ask about it.
    console.Fill(input_dialog::kText, "HUB").Click("OK");
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    // With the frame active again, the details window is closed and no question is left open.
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
    EXPECT_EQ(network.Snapshot(), before);
}

// The browser's list of classes leaves it out; a program may still ask for one.
TEST_F(MessagingServer, IsCreatedAsTheBrowserAsksForAnObjectOfItsClass) {
    // The call brings up a dialog, and Start returns while it is still open, so the test can go on
    // to fill it in.
    console.Start([] {
        const Use<NModelDS> container = NModelDS::Open("Services.Acme");
        NSnapin::CallSnapinFunc(kAddObject, {classes::kMessagingServer, *container, nullptr});
    });
    EXPECT_EQ(console.Title(), "Create Messaging Server");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreateMessagingServer.number);
    // With Define Additional Properties marked, Create goes on to the new object's details window,
    // which the next checks read.
    console.Type("FAX_MSG").Click("Define Additional Properties").Click("Create");
    EXPECT_EQ(console.Title(), "Messaging Server : FAX_MSG");
    // No version was typed, so the creation itself must have supplied it.
    EXPECT_EQ(console.Text(server_pages::kVersion), "KVB 4.10");
    console.Press("Esc");
    EXPECT_EQ(network.ClassOf("FAX_MSG.Services.Acme"), "Messaging Server");
}

TEST_F(MessagingServer, NamesItsPostmastersAmongTheUsers) {
    console.Select(kMainMail).Press("Enter").Page("Postmasters").Click("Add...");
    // Pick closes the selection dialog itself; this OK is the server window's and saves the
    // change.
    console.Pick("Bob.Sales.Acme").Click("OK");
    EXPECT_EQ(network.Value(kMainMail, "Postmaster"), "Bob.Sales.Acme");
}

}  // namespace

namespace {

TEST_F(MessagingServer, EveryPageAndDialogHasItsOwnHelp) {
    console.Select(kMainMail).Press("Enter");
    const std::pair<const char*, HelpContext> pages[] = {
        {"Identification", help::kMessagingServerIdentification},
        {"Message Routing Groups", help::kMessagingServerRoutingGroups},
        {"Supported Gateways", help::kSupportedGateways},
        {"Postmasters", help::kPostmasters},
        {"Users", help::kMessagingServerUsers},
    };
    for (const auto& [title, help] : pages) {
        console.Page(title).Press("F1");
        // The title goes into the failure message, as each round of the loop fails at the same
        // line.
        EXPECT_EQ(console.TakeHelp(), help.number) << title;
    }
    // The dialog over the page has a topic of its own, so F1 must no longer give the page's.
    console.Page("Supported Gateways").Click("Add...").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kGatewayEntry.number);
    console.Click("Cancel").Press("Esc");
}

}  // namespace
