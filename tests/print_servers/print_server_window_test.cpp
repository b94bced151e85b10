/*
 * Works the console's window for a print server as a user does, by selecting, pressing, clicking
 * and filling, then checks what the page shows. Where an action changes the server, the fixture's
 * helpers open the network themselves and check the state there, so a window that only looked
 * right would not pass. A test under another login prepares the network first, logs in and then
 * restarts the console.
 */
#include <cstring>

#include "client/common/ds_constants.h"
#include "controls/details/mpew_window.h"
#include "network/accounts/account.h"
#include "network/accounts/password.h"
#include "network/network.h"
#include "network/print/print_servers.h"
#include "resources/browser/dialogs.h"
#include "resources/pagectl/fields.h"
#include "resources/print_servers/print_servers.h"
#include "tests/support/console/console_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using namespace print_server_identification;

// The tests count on this server running when they start and on kAnnex being down.
constexpr char kPrintHost[] = "PrintHost.Services.Acme";
constexpr char kAnnex[] = "Annex Host.Services.Acme";

class PrintServerWindow : public ConsoleTest {
protected:
    std::vector<std::string> PageTitles() const {
        return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
    }
    // The callback fills the local by reference while the network is open; kDown is only its
    // starting value.
    network::print::PrintServerStatus Status(std::string_view printServer = kPrintHost) const {
        auto status = network::print::PrintServerStatus::kDown;
        network.Do([&](network::Network& open) {
            status = network::print::PrintServers(open).Status(network.IdOf(printServer));
        });
        return status;
    }
    // Asks the account whether the password matches, so the test never has to read a password
    // back.
    bool PasswordIs(std::string_view object, std::string_view password) const {
        bool matches = false;
        network.Do([&](network::Network& open) {
            matches =
                network::Password(network::Account(open, network.IdOf(object))).Matches(password);
        });
        return matches;
    }
};

TEST_F(PrintServerWindow, ARunningPrintServerShowsItsVersionAndStatusOnItsPages) {
    console.Select(kPrintHost).Press("Enter");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Assignments", "Users", "Operator",
                                          "Auditing Log", "Print Layout"));
    EXPECT_EQ(console.Title(), "Print Server : PrintHost");
    EXPECT_EQ(console.Text(kStatus), "Running");
    EXPECT_EQ(console.Text(kVersion), "Tessark Loadable Module 4.10");
    EXPECT_EQ(console.Text("Advertising Name"), "PRINTHOST");
    EXPECT_NE(console.Text("Network Address"), "");
    EXPECT_TRUE(console.IsEnabled(kUnload));
    EXPECT_TRUE(console.IsEnabled(kChangePassword));
    console.Screenshot("print_server_identification");
    const std::pair<const char*, HelpContext> pages[] = {
        {"Identification", help::kPrintServerIdentification},
        {"Assignments", help::kPrintServerAssignments},
        {"Users", help::kPrintServerUsers},
        {"Operator", help::kPrintServerOperators},
        {"Auditing Log", help::kPrintServerAudit},
        {"Print Layout", help::kPrintLayout},
    };
    // F1 asks for help on the page in front, so each page is turned to before the key is pressed.
    for (const auto& [title, context] : pages) {
        console.Page(title).Press("F1");
        EXPECT_EQ(console.TakeHelp(), context.number) << title;
    }
    console.Press("Esc");

    console.Select(kAnnex).Press("Enter");
    EXPECT_EQ(console.Text(kStatus), "Down");
    EXPECT_EQ(console.Text(kVersion), "");
    EXPECT_FALSE(console.IsEnabled(kUnload));
    console.Press("Esc");
}

TEST_F(PrintServerWindow, UnloadingAfterTheCurrentJobsLeavesItGoingDown) {
    console.Select(kPrintHost).Press("Enter").Click(kUnload);
    EXPECT_EQ(console.Title(), "Unload Print Server");
    // This choice is already made when the box opens, so OK alone takes it.
    EXPECT_TRUE(console.IsChecked(confirm_unload::kAfterJobs));
    console.Screenshot("print_server_unload").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kConfirmUnload.number);
    console.Click("OK");
    EXPECT_EQ(console.Text(kStatus), "Going Down");
    EXPECT_FALSE(console.IsEnabled(kUnload));
    EXPECT_EQ(Status(), network::print::PrintServerStatus::kGoingDown);
    // The clicked button is disabled now and cannot keep the focus, so Tab has to land on one that
    // works.
    EXPECT_TRUE(console.Press("Tab").HasFocus(kChangePassword)) << "Tab starts the page again";
    console.Press("Esc");

    // A window opened anew must show the state that the network holds, not start again from
    // Running.
    console.Select(kPrintHost).Press("Enter").Click(kUnload);
    EXPECT_EQ(console.Text(kStatus), "Going Down");
    EXPECT_FALSE(console.IsEnabled(kUnload));
    console.Press("Esc");
}

TEST_F(PrintServerWindow, UnloadingAtOnceTakesItDown) {
    console.Select(kPrintHost).Press("Enter").Click(kUnload);
    // Here the choice is changed before OK, and the server must be down at once, not going down.
    console.Click(confirm_unload::kImmediately).Click("OK");
    EXPECT_EQ(console.Text(kStatus), "Down");
    EXPECT_EQ(Status(), network::print::PrintServerStatus::kDown);
    console.Press("Esc");
}

TEST_F(PrintServerWindow, ItsSupervisorSetsThePasswordAndABlankOneAsksFirst) {
    console.Select(kPrintHost).Press("Enter").Click(kChangePassword);
    // Control 650 takes the old password, which a supervisor need not give; 651 takes the new one
    // and 652 the same again.
    EXPECT_FALSE(console.IsEnabled(650));
    console.Screenshot("print_server_password").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPrintServerPassword.number);
    // The focus starts in 651, so typing needs no Fill. The two entries differ in their last
    // digit, and after the message the box is still open for the next line to correct them.
    console.Type("Printing1").Press("Tab").Type("Printing2").Click("OK");
    console.Answer("Retype the new password.");
    console.Fill(651, "Printing1").Fill(652, "Printing1").Click("OK");
    EXPECT_TRUE(PasswordIs(kPrintHost, "Printing1"));
    EXPECT_TRUE(console.HasFocus(kChangePassword)) << "the focus is not back on the button";

    // Both fields are left blank here. No must keep Printing1, so the second round starts from a
    // password that Yes can really remove.
    console.Click(kChangePassword).Click("OK");
    console.Answer("remove the password for the print server", "No");
    EXPECT_TRUE(PasswordIs(kPrintHost, "Printing1"));
    console.Click(kChangePassword).Click("OK");
    console.Answer("remove the password for the print server", "Yes");
    EXPECT_TRUE(PasswordIs(kPrintHost, ""));
    console.Press("Esc");
}

TEST_F(PrintServerWindow, WhoMayRenameItChangesItsPasswordWithTheOldOne) {
    // Bob is granted the right to rename the server and not a supervisor's, and so the box asks
    // him for the old password.
    network.SetPassword(kPrintHost, "Printing1");
    network.Grant(kPrintHost, "Bob.Sales.Acme", kEntryBrowse | kEntryRename);
    network.LogInAs("Bob.Sales.Acme");
    console.Restart();
    console.Select(kPrintHost).Press("Enter").Click(kChangePassword);
    EXPECT_TRUE(console.IsEnabled(650));
    EXPECT_TRUE(console.HasFocus(650));
    // The new entries agree, so only the old password can be what is refused. Type reaches 650
    // because the focus was just found there.
    console.Type("Wrong").Fill(651, "Printing2").Fill(652, "Printing2").Click("OK");
    console.Answer("The password is invalid.");
    EXPECT_TRUE(PasswordIs(kPrintHost, "Printing1"));
    console.Fill(650, "Printing1").Fill(651, "Printing2").Fill(652, "Printing2").Click("OK");
    EXPECT_TRUE(PasswordIs(kPrintHost, "Printing2"));
    console.Press("Esc");
}

TEST_F(PrintServerWindow, AUserSeesItsStateButMayNeitherUnloadItNorSetItsPassword) {
    network.LogInAs("Bob.Sales.Acme");
    console.Restart();
    console.Select(kPrintHost).Press("Enter");
    EXPECT_EQ(console.Text(kStatus), "Running");
    // The server is running, so it is the missing rights that turn the button off, unlike for
    // kAnnex.
    EXPECT_FALSE(console.IsEnabled(kUnload));
    EXPECT_FALSE(console.IsEnabled(kChangePassword));
    console.Press("Esc");
}

TEST_F(PrintServerWindow, InsertMakesAPrintServerAndOpensItsDetails) {
    console.Expand("Services.Acme")
        .Press("Insert")
        .Choose(add_dialog::kClasses, "Print Server")
        .Click("OK");
    EXPECT_EQ(console.Title(), "Create Print Server");
    console.Screenshot("create_print_server").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreatePrintServer.number);
    // kDefineProperties makes Create go on to the new server's details, which the checks below
    // read.
    console.Fill(create_object::kName, "Tower Host")
        .Click(create_object::kDefineProperties)
        .Click("Create");
    EXPECT_EQ(network.ClassOf("Tower Host.Services.Acme"), "Print Server");
    EXPECT_THAT(console.Rows(), Contains(testing::HasSubstr("Tower Host")));
    EXPECT_EQ(console.Text(kStatus), "Down");
    // The page's Advertising Name is kept in the attribute SAP Name, so the value is read back
    // under that name.
    console.Fill("Advertising Name", "TOWER").Click("OK");
    EXPECT_EQ(network.Value("Tower Host.Services.Acme", "SAP Name"), "TOWER");
}

}  // namespace
