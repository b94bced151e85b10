/*
 * Works a printer's Assignments page through a scripted console and checks the outcome in the test
 * network. A test prepares queues, passwords or rights in network, opens the page with OpenLaser,
 * clicks and types, then compares the grid's rows and the stored values. Changes to the printer
 * wait on the page until OK writes them, whereas the set-up of a queue on an older server takes
 * effect while the queue is being added. That is why the server is checked before OK and the
 * printer's Queue values after it.
 */
#include "client/qxcalls/connections.h"
#include "resources/print_common/bindery_queue.h"
#include "resources/print_printers/printers.h"
#include "tests/print_printers/printer_fixture.h"

namespace {

using namespace printer_assignments;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLaserQueue[] = "Laser Queue.Services.Acme";
constexpr char kColorQueue[] = "Color Queue.Services.Acme";
constexpr char kDraftQueue[] = "Draft Queue.Services.Acme";
// This queue and the next one are references to queues held by the server LEDGER, so picking
// either raises a question before a row is added.
constexpr char kAccountsQueue[] = "Accounts Queue.Legacy.Acme";
constexpr char kGoneQueue[] = "Gone Queue.Legacy.Acme";

// Adds two ordinary queues, and one reference to a queue that its server lacks, to what the shared
// fixture offers.
class PrinterAssignments : public PrinterTest {
protected:
    void SetUp() override {
        for (const char* queue : {kColorQueue, kDraftQueue}) {
            network.Add(queue, "Queue",
                        {{"Host Server", {"MAIN.Acme"}},
                         {"Volume", {"MAIN_SYS.Acme"}},
                         {"Queue Directory", {"QUEUES\\OTHER.QDR"}}});
        }
        // It stands for a queue that its older server no longer has.
        network.Add(kGoneQueue, "Queue",
                    {{"Queue Directory", {"SYS:SYSTEM\\GONE_Q"}},
                     {"Host Resource Name", {"LEDGER\\GONE_Q"}}});
        // The base set-up runs last, with the three extra queues already in the network.
        PrinterTest::SetUp();
    }

    // Only the result code matters: success means that there is a connection to LEDGER. The handle
    // is dropped.
    static bool IsAttachedToLedger() {
        ConnectionHandle connection = kNoConnection;
        return QXGetConnectionHandle("LEDGER", connection) == kSuccess;
    }
};

TEST_F(PrinterAssignments, AnOlderServersQueueIsSetUpThereAfterALoginWhichIsClosedAgain) {
    // The login box has to accept this password, so it is set before the queue is picked.
    network.SetBinderyPassword("LEDGER", "SUPERVISOR", "SECRET");
    OpenLaser("Assignments").Click("Add...").Pick(kAccountsQueue);
    console.Answer("is a Bindery Queue Reference", "OK");
    EXPECT_EQ(console.Title(), "Server Login");
    console.Fill(print_server_login::kPassword, "SECRET").Click("OK");
    EXPECT_THAT(Rows(kQueues), Contains("Accounts Queue.Legacy.Acme| 1"));
    // The page's OK has not been clicked yet. The server already lets PRINTHOST serve the queue,
    // and the login made for that is closed again.
    EXPECT_TRUE(network.BinderyQueueServedBy("LEDGER", "ACCOUNTS_Q", "PRINTHOST"));
    EXPECT_FALSE(IsAttachedToLedger());
    console.Click("OK");
    // A stored value reads as the queue's name, a slash and its priority, so a new queue at
    // priority 1 ends in /1.
    EXPECT_THAT(network.Values(kLaser, "Queue"), Contains("Accounts Queue.Legacy.Acme/1"));
}

TEST_F(PrinterAssignments, ASetUpLeavesAConnectionThatTheUserHadOpen) {
    network.SetBinderyPassword("LEDGER", "SUPERVISOR", "SECRET");
    // A first set-up that logs in itself, then one on the user's own connection.
    OpenLaser("Assignments").Click("Add...").Pick(kAccountsQueue);
    console.Answer("is a Bindery Queue Reference", "OK");
    console.Fill(print_server_login::kPassword, "SECRET").Click("OK");
    // The stored Laser Queue is row 0 and the queue just added follows it as row 1. Deleting it
    // allows the same queue to be picked again below.
    ClickRow(kQueues, 1).Click("Delete");
    // The connection is made after the first set-up has closed its own. The second set-up must not
    // treat this one as its own merely because the first one logged in.
    network.Connect("LEDGER");
    ASSERT_TRUE(IsAttachedToLedger());
    console.Click("Add...").Pick(kAccountsQueue);
    console.Answer("is a Bindery Queue Reference", "OK");
    // No login is filled in this time: the open connection is used, and the row appears straight
    // after the question is answered.
    EXPECT_THAT(Rows(kQueues), Contains("Accounts Queue.Legacy.Acme| 1"));
    EXPECT_TRUE(IsAttachedToLedger());
    // The added row is still unsaved, so Esc asks before it closes the page.
    console.Press("Esc").Answer("Discard all changes?", "Yes");
}

TEST_F(PrinterAssignments, CancellingTheReferencesQuestionOrItsLoginAddsNothing) {
    OpenLaser("Assignments").Click("Add...").Pick(kAccountsQueue);
    console.Answer("is a Bindery Queue Reference", "Cancel");
    // The second attempt goes one step further than the first, past the question and as far as the
    // login box.
    console.Click("Add...").Pick(kAccountsQueue).Answer("is a Bindery Queue Reference", "OK");
    // Without a login the queue is not added, and nothing more is asked.
    console.Click("Cancel");
    EXPECT_THAT(Rows(kQueues), ElementsAre("Laser Queue.Services.Acme| 1"));
    EXPECT_FALSE(network.BinderyQueueServedBy("LEDGER", "ACCOUNTS_Q", "PRINTHOST"));
    // Neither attempt left a change on the page, so there is no question about discarding to
    // answer here.
    console.Press("Esc");
}

TEST_F(PrinterAssignments, AQueueThatItsServerNoLongerHasIsAddedOnlyIfTheUserSaysSo) {
    network.SetBinderyPassword("LEDGER", "SUPERVISOR", "SECRET");
    OpenLaser("Assignments").Click("Add...").Pick(kGoneQueue);
    // The reference is reported under its directory name, Gone Queue. The later question uses
    // GONE_Q, the name taken from its Host Resource Name, LEDGER\GONE_Q.
    console.Answer("The queue, Gone Queue, is a Bindery Queue Reference", "OK");
    console.Fill(print_server_login::kPassword, "SECRET").Click("OK");
    // That the queue is gone comes to light only after the login, so this question follows it.
    // Cancel leaves the printer's list as it was.
    console.Answer("Do you want to add queue, GONE_Q, to the printer anyway?", "Cancel");
    EXPECT_THAT(Rows(kQueues), ElementsAre("Laser Queue.Services.Acme| 1"));

    console.Click("Add...").Pick(kGoneQueue);
    console.Answer("is a Bindery Queue Reference", "OK");
    // The password is asked for again, because the connection of the cancelled attempt was not
    // kept.
    console.Fill(print_server_login::kPassword, "SECRET").Click("OK");
    // OK adds it as it is, with nothing more to set up.
    console.Answer("no longer exists on server, LEDGER", "OK");
    EXPECT_THAT(Rows(kQueues), Contains("Gone Queue.Legacy.Acme| 1"));
    // The login is closed on this path too, although there was no queue to set up.
    EXPECT_FALSE(IsAttachedToLedger());
    console.Click("OK");
    EXPECT_THAT(network.Values(kLaser, "Queue"), Contains("Gone Queue.Legacy.Acme/1"));
}

TEST_F(PrinterAssignments, QueuesAreAddedPrioritisedTogetherAndWrittenInTheirOrder) {
    OpenLaser("Assignments").Screenshot("printer_assignments");
    EXPECT_EQ(console.Text(kPrintServer), "PrintHost.Services.Acme");
    EXPECT_THAT(Rows(kQueues), ElementsAre("Laser Queue.Services.Acme| 1"));
    EXPECT_EQ(console.Text(kDefaultQueue), kLaserQueue);
    // Delete needs a selected row, and right after opening no row is selected.
    EXPECT_FALSE(console.IsEnabled(kDelete));

    console.Click("Add...").PickAll({"Draft Queue.Services.Acme", "Color Queue.Services.Acme"});
    // The same queue again is not listed twice.
    console.Click("Add...").Pick(kLaserQueue);
    // Three rows are the stored one and the two picked together. The check is an ASSERT because
    // the lines below index rows 1 and 2.
    ASSERT_EQ(Grid(kQueues).CountRows(), 3);
    ClickRow(kQueues, 1);
    // Holding Ctrl adds row 2 to the selection, so the arrows below act on both rows.
    ClickRow(kQueues, 2, {.control = true});
    EXPECT_TRUE(console.IsEnabled(kDelete));
    Arrow(kPrioritySpin, true);
    Arrow(kPrioritySpin, true);
    // Two steps take the priority from 1 to 3, and both selected rows follow. The star at the end
    // of a row's text marks it as selected.
    EXPECT_EQ(console.Text(kPriority), "3");
    EXPECT_THAT(Rows(kQueues)[1], testing::EndsWith("| 3*"));
    EXPECT_THAT(Rows(kQueues)[2], testing::EndsWith("| 3*"));
    // A printer that had queues keeps its default.
    EXPECT_EQ(console.Text(kDefaultQueue), kLaserQueue);
    console.Click("OK");

    const std::vector<std::string> stored = network.Values(kLaser, "Queue");
    ASSERT_EQ(stored.size(), 3u);
    // The order of the two queues that share priority 3 is left open, so only the first value is
    // compared by position.
    EXPECT_EQ(stored[0], "Laser Queue.Services.Acme/1");
    EXPECT_THAT(stored, Contains("Color Queue.Services.Acme/3"));
    EXPECT_THAT(stored, Contains("Draft Queue.Services.Acme/3"));
    EXPECT_EQ(network.Value(kLaser, "Default Queue"), kLaserQueue);
    // Adding a queue is recorded on both sides: the queue's own Device value now names the
    // printer.
    EXPECT_THAT(network.Values(kColorQueue, "Device"), ElementsAre(kLaser));
}

TEST_F(PrinterAssignments, AfterADeletionTheFirstQueueLeftIsTheDefaultAndWithNoneThereIsNone) {
    // The second member of each value is the priority, here 1 to 3.
    network.Set(kLaser, "Queue",
                {Typed_Name_T{kLaserQueue, 1, 0}, Typed_Name_T{kDraftQueue, 2, 0},
                 Typed_Name_T{kColorQueue, 3, 0}});
    // The default is Draft, which is neither first by priority nor first by name, so a change to
    // the first queue can be told apart.
    network.Set(kLaser, "Default Queue", {std::string(kDraftQueue)});
    OpenLaser("Assignments");
    EXPECT_EQ(console.Text(kDefaultQueue), kDraftQueue);
    // The list of defaults is sorted by name, not by priority.
    EXPECT_THAT(console.Items(kDefaultQueue), ElementsAre(kColorQueue, kDraftQueue, kLaserQueue));
    ClickRow(kQueues, 0).Click("Delete");
    // Color has the largest priority number, 3, but comes first by name among the queues left, so
    // it becomes the default.
    EXPECT_EQ(console.Text(kDefaultQueue), kColorQueue);
    console.Click("OK");
    EXPECT_EQ(network.Value(kLaser, "Default Queue"), kColorQueue);

    // The page is opened afresh and now holds the two remaining queues, so rows 0 and 1 are all of
    // them.
    OpenLaser("Assignments");
    ClickRow(kQueues, 0);
    ClickRow(kQueues, 1, {.control = true});
    console.Click("Delete");
    EXPECT_EQ(console.Text(kDefaultQueue), "");
    console.Click("OK");
    EXPECT_THAT(network.Values(kLaser, "Queue"), IsEmpty());
    // With no queue left the Default Queue value is removed, not stored as an empty name.
    EXPECT_THAT(network.Values(kLaser, "Default Queue"), IsEmpty());
}

TEST_F(PrinterAssignments, TheFirstQueuesOfAPrinterWithoutAnyMakeTheFirstOfThemTheDefault) {
    network.Set(kLaser, "Queue", {});
    network.Set(kLaser, "Default Queue", {});
    OpenLaser("Assignments").Click("Add...").PickAll({kLaserQueue, kDraftQueue, kColorQueue});
    // Laser was named first in the pick, yet Color becomes the default: the sorted list decides,
    // not the order of picking.
    EXPECT_EQ(console.Text(kDefaultQueue), kColorQueue);
    console.Click("OK");
    EXPECT_EQ(network.Value(kLaser, "Default Queue"), kColorQueue);
}

TEST_F(PrinterAssignments, WithoutTheRightToOperateNeitherPriorityNorDeleteChange) {
    // With this grant Carla can see the queues, but not change them.
    network.Grant(kLaser, "Carla.Sales.Acme", 0x02, "[All Attributes Rights]");
    network.LogInAs("Carla.Sales.Acme");
    // The console is started again so that it runs under the new login.
    console.Restart();
    OpenLaser("Assignments");
    EXPECT_FALSE(console.IsEnabled("Add..."));
    EXPECT_FALSE(console.IsEnabled(kDefaultQueue));
    ClickRow(kQueues, 0);
    EXPECT_FALSE(console.IsEnabled(kDelete));
    EXPECT_FALSE(console.IsEnabled(kPriority));
    // The arrow and the key are sent although the field is disabled. The priority must stay at 1
    // in the field and in the row.
    Arrow(kPrioritySpin, true);
    console.Press("Down");
    EXPECT_EQ(console.Text(kPriority), "1");
    EXPECT_THAT(Rows(kQueues), ElementsAre("Laser Queue.Services.Acme| 1*"));
    // Coming back to the grid with the row still selected does not offer Delete either.
    console.Press("Tab").Press("Shift+Tab");
    EXPECT_TRUE(console.HasFocus(kQueues));
    EXPECT_FALSE(console.IsEnabled(kDelete));
    console.Press("Esc");
}

// Empty, they would look as though the printer served no queue and told nobody.
TEST_F(PrinterAssignments, ListsThatMayNotBeReadSaySoOnTheirPages) {
    // The two pages have notes with ids of their own, so each page is paired with its note.
    const std::pair<const char*, int> notes[] = {{"Assignments", kUnreadable},
                                                 {"Notification", printer_notify::kUnreadable}};
    for (const char* user : {"Carla.Sales.Acme", "Admin.Acme"}) {
        network.LogInAs(user);
        console.Restart();
        const bool mayRead = std::string_view(user) == "Admin.Acme";
        for (const auto& [page, note] : notes) {
            OpenLaser(page);
            // TryFind gives an empty handle when the note is not there, so this expects the note
            // for Carla and its absence for Admin.
            EXPECT_EQ(console.TryFind(note) == HWND{}, mayRead) << user << " " << page;
            console.Press("Esc");
        }
    }
}

TEST_F(PrinterAssignments, ThePriorityIsChosenOnlyForSelectedRows) {
    OpenLaser("Assignments");
    for (const int id : {kPriority, kPrioritySpin}) EXPECT_FALSE(console.IsEnabled(id)) << id;
    ClickRow(kQueues, 0);
    for (const int id : {kPriority, kPrioritySpin}) EXPECT_TRUE(console.IsEnabled(id)) << id;
    Arrow(kPrioritySpin, true);
    EXPECT_EQ(console.Text(kPriority), "2");
    EXPECT_EQ(Rows(kQueues).front(), "Laser Queue.Services.Acme| 2*");
    console.Click("Delete");
    // The only row is gone and with it the selection, so the priority is disabled again.
    EXPECT_FALSE(console.IsEnabled(kPriority));
    console.Press("Esc").Answer("Discard all changes?", "Yes");
}

TEST_F(PrinterAssignments, AQueueOfTheLongestNameIsShownWholeAsItIsAddedAndAfterwards) {
    // 64 wide letters and the 14 characters of the context make a name of 78 characters.
    const std::string queue = std::string(64, 'W') + ".Services.Acme";
    network.Add(queue, "Queue",
                {{"Host Server", {"MAIN.Acme"}},
                 {"Volume", {"MAIN_SYS.Acme"}},
                 {"Queue Directory", {"QUEUES\\LONG.QDR"}}});
    OpenLaser("Assignments").Click("Add...").Pick(queue);
    EXPECT_TRUE(FirstColumnHolds(kQueues, queue));
    console.Screenshot("printer_assignments_longest").Click("OK");
    // Opening the page again checks the column when it is filled from stored values, not by an
    // added row.
    OpenLaser("Assignments");
    EXPECT_TRUE(FirstColumnHolds(kQueues, queue));
    console.Press("Esc");
}

}  // namespace
