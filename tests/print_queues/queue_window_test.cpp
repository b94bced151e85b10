/*
 * Tests the window that opens on a print queue: which pages it has, what they show, and what is
 * written back. Most tests open the laser queue from the console, work through its pages and leave
 * with Esc or OK. They then compare the network's own values with what was there before or what
 * was typed, so a page that only looks right does not pass.
 */
#include "platform/windows/control_messages.h"
#include "platform/windows/drawing.h"
#include "resources/print_queues/queues.h"
#include "tests/print_queues/queue_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class QueueWindow : public QueueTest {};

TEST_F(QueueWindow, AQueueOfItsOwnHasFivePagesAndAReferenceOne) {
    console.Select(kLaserQueue).Press("Enter");
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Assignments", "Operator", "Users", "Job List"));
    EXPECT_EQ(console.Text(queue_identification::kPlace), "MAIN_SYS.Acme");
    EXPECT_TRUE(console.IsChecked(queue_identification::kUsersSubmit));
    console.Screenshot("queue_identification");
    console.Page("Assignments").Screenshot("queue_assignments");
    EXPECT_THAT(console.Items(queue_assignments::kPrintServers),
                ElementsAre("PrintHost.Services.Acme"));
    EXPECT_THAT(console.Items(queue_assignments::kPrinters), ElementsAre("Laser.Services.Acme"));
    console.Page("Operator").Screenshot("queue_operators");
    console.Page("Job List").Screenshot("queue_job_list");
    EXPECT_THAT(Rows(), ElementsAre("SALES|Active", "BUDGET|Ready", "PRICES|Held", "MANUAL|Held",
                                    "LABELS|Ready", "LEDGER|Adding"));
    EXPECT_EQ(console.Text(job_list::kCount), "6");
    console.Press("Esc");

    console.Select("Accounts Queue.Legacy.Acme").Press("Enter");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification"));
    EXPECT_EQ(console.Text(queue_identification::kPlace), "LEDGER\\ACCOUNTS_Q");
    // A reference shows the older server's "server\queue" as its place, where a queue of its own
    // shows a volume, and it has no box for the operator flags at all.
    EXPECT_EQ(console.TryFind(queue_identification::kUsersSubmit), HWND{});
    console.Screenshot("queue_reference_identification").Press("Esc");
}

TEST_F(QueueWindow, VisitingEveryPageAndClosingChangesNothing) {
    // The job list learns whether she is an operator by writing the status back as it is.
    const std::string before = network.Snapshot();
    console.Select(kLaserQueue).Press("Enter");
    for (const std::string& title : PageTitles()) console.Page(title);
    // OK stays disabled after the visit, so merely loading a page must not count as a change.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Press("Esc");
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(QueueWindow, TheAssignmentsScrollSidewaysToAPrinterOfTheLongestName) {
    // 64 letters W and the 14 characters of the context make a name of 78 characters.
    const std::string printer = std::string(64, 'W') + ".Services.Acme";
    network.Add(printer, "Printer");
    network.AddValue(kLaserQueue, "Device", printer);
    console.Select(kLaserQueue).Press("Enter").Page("Assignments");
    const HWND printers = console.Find(queue_assignments::kPrinters);
    const int width = DeviceContext(printers).TextExtent(printer).width;
    // Checks the test's own premise: if the name fitted the list, the scroll width below would
    // prove nothing.
    EXPECT_GT(width, GetClientRect(printers).Width());
    // A list box scrolls sideways only as far as the extent it was given, so an extent below the
    // text's width would leave the end of the name out of reach.
    EXPECT_GE(SendMessage(printers, LB_GETHORIZONTALEXTENT), width);
    console.Screenshot("queue_assignments_longest").Press("Esc");
}

TEST_F(QueueWindow, IdentificationAndOperatorFlagsAreWrittenOnOk) {
    constexpr std::uint32_t kOtherBit = 0x10;
    // The page loads with 0x10 and the no-new-servers bit set. The bit is cleared behind its back,
    // one box is clicked once and another twice. Only the first click may reach the network,
    // giving 0x10 with the no-service bit; writing back the whole status as loaded would bring the
    // cleared bit back.
    SetQueueStatus(kOtherBit | kQueueNoNewServers);
    console.Select(kLaserQueue).Press("Enter");
    // Meanwhile another workstation lets new print servers attach.
    SetQueueStatus(kOtherBit);
    console.Fill("Location", "Print room").Fill("Description", "The laser by the stairs");
    console.Click(queue_identification::kServersService)
        .Click(queue_identification::kUsersSubmit)
        .Click(queue_identification::kUsersSubmit);
    console.Click("OK");
    EXPECT_EQ(network.Value(kLaserQueue, "L"), "Print room");
    EXPECT_EQ(network.Value(kLaserQueue, "Description"), "The laser by the stairs");
    // Clicked twice, a box is as it was; a flag that nobody changed here, and the bits that no
    // box shows, stay as they are now.
    EXPECT_EQ(QueueStatus(), kOtherBit | kQueueNoService);

    console.Restart();
    console.Select(kLaserQueue).Press("Enter");
    EXPECT_EQ(console.Text("Location"), "Print room");
    // The boxes say the opposite of the bits: the no-service bit is set, so this box is clear,
    // while the two whose bits are clear are checked.
    EXPECT_FALSE(console.IsChecked(queue_identification::kServersService));
    EXPECT_TRUE(console.IsChecked(queue_identification::kUsersSubmit));
    EXPECT_TRUE(console.IsChecked(queue_identification::kServersAttach));
    console.Press("Esc");
}

TEST_F(QueueWindow, HelpOpensEachPagesOwnTopic) {
    console.Select(kLaserQueue).Press("Enter");
    const std::pair<const char*, HelpContext> pages[] = {
        {"Identification", help::kQueueIdentification},
        {"Assignments", help::kQueueAssignments},
        {"Operator", help::kQueueOperators},
        {"Users", help::kQueueUsers},
        {"Job List", help::kJobList},
    };
    // The window stays open throughout, so the topic has to follow the page in front.
    for (const auto& [title, context] : pages) {
        console.Page(title).Press("F1");
        EXPECT_EQ(console.TakeHelp(), context.number) << title;
    }
    console.Press("Esc");
}

}  // namespace
