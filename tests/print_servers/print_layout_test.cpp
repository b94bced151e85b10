/*
 * Tests the page that draws print servers, their printers, the queues of those and the waiting
 * jobs as a tree, together with the status window, or peek, of a row. The tests open the page on a
 * container or on one print server, then change the network behind it and check what Update, a
 * newly opened row or a new peek finds. Pictures are checked by pixel, since a red sign is the
 * only mark of trouble. Two functions beneath the page, one reading job numbers in replies and one
 * turning a printer's configuration into text, are also tested directly.
 */
#include "resources/print_common/print_layout.h"

#include "client/common/print_job_record.h"
#include "network/network.h"
#include "network/print/print_servers.h"
#include "network/print/queue_jobs.h"
#include "network/servers/connections.h"
#include "network/servers/servers.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/window.h"
#include "print/common/print_layout_page.h"
#include "tests/support/console/console_test.h"

namespace {

using testing::ElementsAre;
using namespace print_layout;

constexpr char kPrintHost[] = "PrintHost.Services.Acme";
constexpr char kQueue[] = "Laser Queue.Services.Acme";

class PrintLayout : public ConsoleTest {
protected:
    // Takes the print server down on the network itself, not through the console. An open page
    // shows the change only once it is updated or a peek is opened.
    void Unload(bool immediately) {
        network.Do([&](network::Network& open) {
            network::print::PrintServers(open).Unload(network.IdOf(kPrintHost), immediately);
        });
    }
    /// Whether the row's state, its first picture, shows the red sign of a problem.
    bool IsRed(std::string_view text) const {
        const std::vector<std::string> rows = console.Items(kTree);
        const auto found = std::ranges::find(rows, text);
        EXPECT_NE(found, rows.end()) << text;
        Rect row;
        SendMessage(console.Find(kTree), LB_GETITEMRECT, WPARAM(found - rows.begin()),
                    reinterpret_cast<LPARAM>(&row));
        // The sign's disc fills the lower left of the picture.
        for (const Point point :
             {Point{row.left + 3, row.top + 11}, {row.left + 4, row.top + 12}}) {
            const Color pixel = console.PixelAt(kTree, point);
            if (pixel.red > 180 && pixel.green < 100 && pixel.blue < 100) return true;
        }
        return false;
    }
    // Adds jobs in the system's name over a connection to MAIN, numbered from "Job 0" to one below
    // the count. They come after whatever jobs the queue already holds.
    void AddJobs(int count) {
        network.Do([&](network::Network& open) {
            const network::Connection main{
                .server = network::Servers(open).Get(std::string_view("MAIN")),
                .user = network::kSystemId};
            network::print::QueueJobs jobs(open, main);
            for (int index = 0; index < count; ++index) {
                network::print::NewQueueJob job;
                EXPECT_TRUE(SetFieldText(job.entry.description, "Job " + std::to_string(index)));
                jobs.Add(network.IdOf(kQueue), job);
            }
        });
    }
};

TEST_F(PrintLayout, AContainerShowsItsPrintServersPrintersQueuesAndOnDemandJobs) {
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    // A print server without printers is a single row. The queue starts closed, so its jobs are
    // not listed until it is opened.
    EXPECT_THAT(console.Items(kTree),
                ElementsAre("Annex Host.Services.Acme", kPrintHost, "Laser.Services.Acme", kQueue));
    console.Open(kTree, kQueue);
    EXPECT_THAT(console.Items(kTree),
                ElementsAre("Annex Host.Services.Acme", kPrintHost, "Laser.Services.Acme", kQueue,
                            "SALES", "BUDGET", "PRICES", "MANUAL", "LABELS", "LEDGER"));
    console.Screenshot("print_layout_container");
    // A job is no node to open.
    console.Open(kTree, "BUDGET");
    EXPECT_EQ(console.Items(kTree).size(), 10u);
    // Opening a row that is already open closes it: the ten rows shrink to two, as the printer,
    // the queue and its six jobs all lie below this one.
    console.Open(kTree, kPrintHost);
    EXPECT_THAT(console.Items(kTree), ElementsAre("Annex Host.Services.Acme", kPrintHost));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPrintLayout.number);
    console.Press("Esc");
}

TEST_F(PrintLayout, RowsOpenAndCloseFromTheKeyboardAndKeepTheirPlace) {
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    const HWND tree = console.Find(kTree);
    // Gives the text of the selected row, or an empty one when the list box reports no selection
    // with a negative index. It also checks that the focus mark sits on the same row, because the
    // next key starts from there.
    const auto chosen = [&] {
        const auto row = SendMessage(tree, LB_GETCURSEL);
        EXPECT_EQ(SendMessage(tree, LB_GETCARETINDEX), row) << "the focus mark is elsewhere";
        return row < 0 ? std::string() : console.Items(kTree).at(row);
    };
    console.Open(kTree, kQueue);
    EXPECT_EQ(console.Items(kTree).size(), 10u);
    EXPECT_EQ(chosen(), kQueue);
    // Left on an open row only closes it: the six jobs go, and the selection stays on the queue.
    console.Press("Left");
    EXPECT_EQ(console.Items(kTree).size(), 4u);
    EXPECT_EQ(chosen(), kQueue);
    console.Press("Right");
    EXPECT_EQ(console.Items(kTree).size(), 10u);
    // Once open, a row leads to its first child, and a child back to its parent; a job is
    // nothing to open.
    console.Press("Right");
    EXPECT_EQ(console.Items(kTree).size(), 10u);
    EXPECT_EQ(chosen(), "SALES");
    // Neither the arrow nor the minus and plus keys may do anything to a job, so rows and
    // selection stay as they were.
    console.Press("Right Num- Num+");
    EXPECT_EQ(console.Items(kTree).size(), 10u);
    EXPECT_EQ(chosen(), "SALES");
    console.Press("Left");
    EXPECT_EQ(chosen(), kQueue);
    // The first Left closes the queue, leaving four rows, and the second moves from the closed row
    // up to its printer.
    console.Press("Left Left");
    EXPECT_EQ(console.Items(kTree).size(), 4u);
    EXPECT_EQ(chosen(), "Laser.Services.Acme");
    // The same once more, a level higher: the printer closes, which hides the queue and leaves
    // three rows, then the selection moves up to the print server.
    console.Press("Left Left");
    EXPECT_EQ(console.Items(kTree).size(), 3u);
    EXPECT_EQ(chosen(), kPrintHost);
    // The print server is still open, so the first Right moves to its printer and the second opens
    // that printer.
    console.Press("Right Right");
    EXPECT_EQ(chosen(), "Laser.Services.Acme");
    // Now the first Right moves to the queue and the second opens it, which brings the six jobs
    // back: four rows and six make ten.
    console.Press("Right Right");
    EXPECT_EQ(console.Items(kTree).size(), 10u);

    console.Choose(kTree, kPrintHost).Press("Num-");
    EXPECT_THAT(console.Items(kTree), ElementsAre("Annex Host.Services.Acme", kPrintHost));
    EXPECT_EQ(chosen(), kPrintHost);
    console.Type("+");
    // Ten rows and not three: the printer and the queue below were open when this row was closed,
    // and they come back open.
    EXPECT_EQ(console.Items(kTree).size(), 10u);
    EXPECT_EQ(chosen(), kPrintHost);
    // Update asks again, and leaves the choice and Status as they were.
    console.Click(kUpdate);
    // An update reads the tree anew, so the page has to find the chosen row again; otherwise
    // Status would be disabled, with nothing to show.
    EXPECT_EQ(chosen(), kPrintHost);
    EXPECT_TRUE(console.IsEnabled(kStatusButton));
    console.Press("Esc");
}

TEST_F(PrintLayout, StatusShowsTheSelectedRowAndUpdateAsksAgain) {
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    // There is nothing to show the status of until a row is chosen.
    EXPECT_FALSE(console.IsEnabled(kStatusButton));
    console.Choose(kTree, kPrintHost).Click(kStatusButton);
    EXPECT_EQ(console.Title(), kPrintHost);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Running on Tessark Server: MAIN");
    EXPECT_EQ(console.Text(layout_peek::kVersion), "4.1");
    EXPECT_EQ(console.Text(layout_peek::kAdvertisingName), "PRINTHOST");
    EXPECT_TRUE(console.Text(layout_peek::kDirectory).starts_with("MAIN/SYS:SYSTEM\\"))
        << console.Text(layout_peek::kDirectory);
    console.Screenshot("print_layout_server_peek").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPrintServerPeek.number);
    console.Click("Close");

    console.Choose(kTree, "Laser.Services.Acme").Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Printing");
    console.Screenshot("print_layout_printer_peek").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPrinterPeek.number);
    console.Click("Close");
    console.Choose(kTree, kQueue).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Currently Being Serviced.");
    EXPECT_EQ(console.Text(layout_peek::kJobCount), "6");
    // Its id on its server, found only now: eight hex digits, not the count that stands in for it.
    const std::string id = console.Text(layout_peek::kId);
    EXPECT_EQ(id.size(), 8u);
    // The blank among the allowed characters lets an id through that is padded instead of filled
    // with zeros.
    EXPECT_EQ(id.find_first_not_of(" 0123456789ABCDEF"), std::string::npos) << id;
    EXPECT_EQ(console.Text(layout_peek::kVolume), "MAIN_SYS.Acme");
    console.Screenshot("print_layout_queue_peek").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kQueuePeek.number);
    console.Click("Close");

    Unload(true);
    // Update must come after the unloading and before the row is chosen, so that the choice is
    // made in the tree as it now is.
    console.Click(kUpdate).Choose(kTree, kQueue).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Not Currently Being Serviced.");
    console.Click("Close").Choose(kTree, kPrintHost).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Down");
    console.Click("Close");
    console.Screenshot("print_layout_down").Press("Esc");
}

TEST_F(PrintLayout, APrintServersPeekTellsItsVersionOnceItCanBeReached) {
    Unload(true);
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    console.Choose(kTree, kPrintHost).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Down");
    EXPECT_EQ(console.Text(layout_peek::kVersion), "Unknown");
    EXPECT_EQ(console.Text(layout_peek::kDirectory), "Unknown");
    // The advertised name is known even while the print server is down, unlike its version and
    // directory, which only the running one can tell.
    EXPECT_EQ(console.Text(layout_peek::kAdvertisingName), "PRINTHOST");
    console.Click("Close");

    // It comes up while the page is open: its next peek reaches it.
    network.Do([&](network::Network& open) {
        network::print::PrintServers(open).Load(network.IdOf(kPrintHost));
    });
    // Update is left out on purpose: the peek itself has to ask again.
    console.Choose(kTree, kPrintHost).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Running on Tessark Server: MAIN");
    EXPECT_EQ(console.Text(layout_peek::kVersion), "4.1");
    EXPECT_TRUE(console.Text(layout_peek::kDirectory).starts_with("MAIN/SYS:SYSTEM\\"))
        << console.Text(layout_peek::kDirectory);
    console.Click("Close");

    // What it told once it keeps, as it goes down again.
    Unload(true);
    // A peek that finds the print server down must not wipe the version read earlier; only the
    // status changes.
    console.Choose(kTree, kPrintHost).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Down");
    EXPECT_EQ(console.Text(layout_peek::kVersion), "4.1");
    console.Click("Close").Press("Esc");
}

TEST_F(PrintLayout, RowsTurnRedWhereAPrintServerIsDownAPrinterInTroubleOrAQueueNotServed) {
    // The queue stays the printer's, but the print server no longer serves it.
    network.Set(kQueue, "Server", {});
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    EXPECT_TRUE(IsRed("Annex Host.Services.Acme"));
    EXPECT_FALSE(IsRed(kPrintHost));
    EXPECT_FALSE(IsRed("Laser.Services.Acme"));
    EXPECT_TRUE(IsRed(kQueue));
    console.Screenshot("print_layout_unserved_queue");
    // A closed row shows the first problem below it.
    console.Open(kTree, "Laser.Services.Acme");
    // The queue is hidden now, so its printer's row carries the sign; a moment ago, open, the same
    // row showed only its own state.
    EXPECT_TRUE(IsRed("Laser.Services.Acme"));
    console.Open(kTree, kPrintHost);
    EXPECT_TRUE(IsRed(kPrintHost));
    // Opened from the top down, since a printer's row has to be there before it can be opened. The
    // checks below need the queue's row in view.
    console.Open(kTree, kPrintHost).Open(kTree, "Laser.Services.Acme");

    network.Set(kQueue, "Server", {std::string(kPrintHost)});
    console.Click(kUpdate);
    EXPECT_FALSE(IsRed(kQueue));
    EXPECT_FALSE(IsRed("Laser.Services.Acme"));
    {
        // Only the printer's status is made to fail, so its row alone turns red while the queue
        // and the print server stay as they were. The block keeps the reference to the failure
        // from outliving the call that stops it.
        const auto& trouble = network.Fail("QXPSComGetPrinterStatus", kErrNoSuchPrinter);
        console.Click(kUpdate);
        EXPECT_TRUE(IsRed("Laser.Services.Acme"));
        EXPECT_FALSE(IsRed(kQueue));
        EXPECT_FALSE(IsRed(kPrintHost));
        console.Open(kTree, kPrintHost);
        EXPECT_TRUE(IsRed(kPrintHost));
        // Open again, so that the printer and the queue have rows for the checks that follow.
        console.Open(kTree, kPrintHost);
        // Shows that the page really made the failing call, so that the red sign comes from the
        // printer's status.
        EXPECT_GT(trouble.Hits(), 0);
    }
    network.StopFailing();

    // Of a print server that is down, nothing else is asked, and nothing else turns red.
    network.Set(kQueue, "Server", {});
    // The queue has no server again and would be red by itself. With the print server down it must
    // not be, which shows that the check is skipped.
    Unload(true);
    console.Click(kUpdate);
    EXPECT_TRUE(IsRed(kPrintHost));
    EXPECT_FALSE(IsRed("Laser.Services.Acme"));
    EXPECT_FALSE(IsRed(kQueue));
    console.Press("Esc");
}

TEST_F(PrintLayout, AQueueOfManyJobsShowsThemAll) {
    // 251 is one more than the 250 jobs that the fullest reply in the cases below carries. The
    // queue already holds six, so 245 are added, the last of them "Job 244".
    AddJobs(251 - 6);
    console.Select(kPrintHost).Press("Enter").Page("Print Layout").Open(kTree, kQueue);
    const std::vector<std::string> rows = console.Items(kTree);
    // Three rows for the print server, its printer and the queue, then the jobs. It stops the test
    // on a wrong number, before the last row is read.
    ASSERT_EQ(rows.size(), 3u + 251u);
    EXPECT_EQ(rows.back(), "Job 244");
    console.Press("Esc");
}

// Calls the reading loop directly, with a function in place of the network that hands out prepared
// replies and notes where each request starts. Positions count from 1, so after 250 numbers the
// next request starts at 251.
TEST(JobNumbers, AreReadReplyByReplyUntilTheTotalOrAnEmptyReply) {
    struct Reply {
        std::uint32_t total;
        std::uint32_t count;
    };
    struct Case {
        std::vector<Reply> replies;
        std::vector<std::uint32_t> starts;
        std::size_t numbers;
    };
    // In the first case 250 of 251 have come, so a second request fetches the last one. In the
    // second the total is reached at once, and a further request would be one too many. An empty
    // queue is still asked once. In the last case 50 are missing for good, and only the empty
    // reply ends the loop, with 250 numbers kept.
    const Case cases[] = {
        {{{251, 250}, {251, 1}}, {1, 251}, 251},
        {{{250, 250}}, {1}, 250},
        {{{0, 0}}, {1}, 0},
        // A queue that lost jobs between the replies says it holds more than it gives.
        {{{300, 250}, {300, 0}}, {1, 251}, 250},
    };
    for (const Case& test : cases) {
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> numbers;
        const ServerResult result = print_pages::ReadJobNumbers(
            [&](std::uint32_t start, QueueJobList& list) -> ServerResult {
                // One request more than prepared gets an error, which the check for success below
                // then reports, so a loop that does not stop in time is caught.
                if (starts.size() == test.replies.size()) return kErrNoSuchQueue;
                const Reply& reply = test.replies[starts.size()];
                starts.push_back(start);
                list.total = reply.total;
                list.count = reply.count;
                for (std::uint32_t index = 0; index < reply.count; ++index) {
                    // Each number equals its position in the queue, so the replies follow on from
                    // one another without a gap.
                    list.jobs[index] = start + index;
                }
                return kSuccess;
            },
            numbers);
        EXPECT_EQ(result, kSuccess);
        EXPECT_EQ(starts, test.starts);
        EXPECT_EQ(numbers.size(), test.numbers);
    }
}

TEST_F(PrintLayout, APrintersTypeComesFromItsConfiguration) {
    // Each word is a byte offset and the value to put there. Type 1 gives LPT and type 2 COM, with
    // ports counted from 0, so type 2 with port 3 reads COM4. At 50 only 1 means Auto Load; 0 and
    // 2 both read as Manual Load. At 52, 0 is polled, 1 takes the interrupt number from 54, and 2
    // makes the whole type unknown.
    struct Case {
        std::vector<std::pair<std::size_t, int>> words;
        std::string text;
    };
    // The type at 0; a port's number, its loading and its interrupt at 48, 50, 52 and 54.
    const Case cases[] = {
        {{{0, 0}}, "Other"},
        {{{0, 1}, {48, 0}, {50, 1}, {52, 0}}, "Auto Load (Local) in polled mode on LPT1"},
        {{{0, 1}, {48, 2}, {50, 0}, {52, 0}}, "Manual Load (Remote) in polled mode on LPT3"},
        {{{0, 1}, {48, 1}, {50, 1}, {52, 1}, {54, 7}}, "Auto Load (Local) using IRQ7 on LPT2"},
        {{{0, 1}, {48, 0}, {50, 0}, {52, 1}, {54, 5}}, "Manual Load (Remote) using IRQ5 on LPT1"},
        {{{0, 2}, {48, 3}, {50, 1}, {52, 0}}, "Auto Load (Local) in polled mode on COM4"},
        {{{0, 2}, {48, 0}, {50, 0}, {52, 0}}, "Manual Load (Remote) in polled mode on COM1"},
        {{{0, 2}, {48, 1}, {50, 1}, {52, 1}, {54, 4}}, "Auto Load (Local) using IRQ4 on COM2"},
        {{{0, 2}, {48, 0}, {50, 2}, {52, 1}, {54, 3}}, "Manual Load (Remote) using IRQ3 on COM1"},
        {{{0, 2}, {52, 2}}, "Type unknown"},
        {{{0, 3}}, "ZUZ"},
        {{{0, 6}, {50, 1}}, "Auto Load (Local) AIO"},
        {{{0, 6}, {50, 0}}, "Manual Load (Remote) AIO"},
        {{{0, 5}}, ""},
        {{{0, 0xFFFF}}, "Elsewhere"},
        {{{0, 7}}, "Type unknown"},
    };
    for (const Case& test : cases) {
        // Starts from zeros for each case, so words that a case leaves out are 0 and nothing
        // carries over from the one before.
        std::string configuration(1072, '\0');
        for (const auto& [at, value] : test.words) {
            // Low byte first, so 7 becomes 07 00 and 0xFFFF fills both bytes.
            configuration[at] = char(value & 0xFF);
            configuration[at + 1] = char(value >> 8);
        }
        EXPECT_EQ(print_pages::PrinterTypeText(configuration), test.text) << test.text;
    }
    std::string appleTalk(1072, '\0');
    // Type 4 has two texts in place of the port's words, the name at 48 and the kind at 82. Each
    // replacement is as long as the text it writes, so the size stays 1,072, and the zeros behind
    // it end the text.
    appleTalk[0] = 4;
    appleTalk.replace(48, 6, "Studio");
    appleTalk.replace(82, 11, "LaserWriter");
    EXPECT_EQ(print_pages::PrinterTypeText(appleTalk),
              "Appletalk Printer Name: Studio  Type: LaserWriter");
    std::string unixHost(1072, '\0');
    // Type 5 takes its text from 304. With that text empty, as in the table above, the result is
    // empty too, without even the words before the name.
    unixHost[0] = 5;
    unixHost.replace(304, 4, "lp12");
    EXPECT_EQ(print_pages::PrinterTypeText(unixHost), "UNIX Printer Name: lp12");
}

TEST_F(PrintLayout, APrintersPeekReadsItsConfiguration) {
    // Type 3, form 2, a buffer of 6 KB, forms kept together within each queue, a PostScript banner.
    std::string configuration(1072, '\0');
    // The fields are words, low byte first. These values are all below 256, so one byte each is
    // enough and the upper one stays zero.
    for (const auto& [at, value] : {std::pair{0, 3}, {2, 2}, {4, 6}, {6, 1}, {10, 1}}) {
        configuration[at] = char(value);
    }
    network.Set("Laser.Services.Acme", "Printer Configuration", {Octet_String_T{configuration}});
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    console.Choose(kTree, "Laser.Services.Acme").Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kType), "ZUZ");
    EXPECT_EQ(console.Text(layout_peek::kBufferSize), "6");
    EXPECT_EQ(console.Text(layout_peek::kCurrentForm), "2");
    EXPECT_EQ(console.Text(layout_peek::kBannerType), "Postscript");
    EXPECT_EQ(console.Text(layout_peek::kServiceMode), "Minimize form changes within print queues");
    console.Click("Close").Press("Esc");
}

TEST_F(PrintLayout, AQueueWhoseServerMayNotBeReadIsNoCorruptReference) {
    // The queue's attributes are refused, not missing. The peek must tell the two apart, and opens
    // with the volume instead of calling the queue corrupted.
    network.Fail("QXPSCfgGetFirstPrintQueueAttr", kErrNoAccess);
    console.Select(kPrintHost).Press("Enter").Page("Print Layout");
    console.Choose(kTree, kQueue).Click(kStatusButton);
    EXPECT_EQ(console.Title(), kQueue);
    EXPECT_EQ(console.Text(layout_peek::kVolume), "MAIN_SYS.Acme");
    console.Click("Close").Press("Esc");
}

TEST_F(PrintLayout, AQueueThatStandsForAnOlderServersIsToldByItsPeek) {
    // Without a host server, a queue stands for one of an older server, which it names.
    network.Set(kQueue, "Host Server", {});
    // Both changes come before the page opens, since the page is to find the queue in this state
    // from the start.
    network.Set(kQueue, "Host Resource Name", {std::string("OLDSERVER\\PRINTQ")});
    console.Select(kPrintHost).Press("Enter").Page("Print Layout");
    console.Choose(kTree, kQueue).Click(kStatusButton);
    // The label changes along with the value: the same field that holds a volume for an ordinary
    // queue names the older server and its queue here.
    EXPECT_EQ(console.Text(layout_peek::kVolumeLabel), "Server\\Queue:");
    EXPECT_EQ(console.Text(layout_peek::kVolume), "OLDSERVER\\PRINTQ");
    console.Screenshot("print_layout_reference_peek").Click("Close").Press("Esc");

    // One that names none is corrupt: its row shows, and its peek refuses.
    network.Set(kQueue, "Host Resource Name", {});
    // Opened anew, so that the tree is built from the queue as it now is, with neither a host
    // server nor an older server's name.
    console.Select(kPrintHost).Press("Enter").Page("Print Layout");
    console.Choose(kTree, kQueue).Click(kStatusButton).Answer("The queue selected is corrupted.");
    console.Press("Esc");
}

TEST_F(PrintLayout, AQueuesPeekTellsWhereItLiesAsItFirstOpens) {
    console.Select(kPrintHost).Press("Enter").Page("Print Layout");
    // Moved by another workstation after the page opened: the peek reads it as it opens.
    network.Set(kQueue, "Volume", {std::string("MAIN_DATA.Acme")});
    // No Update comes between the move and this peek, so the new volume can only come from a
    // reading made as the peek opens.
    console.Choose(kTree, kQueue).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kVolume), "MAIN_DATA.Acme");
    console.Click("Close").Press("Esc");

    // Removed since: it is no corrupt one, and where it lay and its jobs are unknown.
    console.Select(kPrintHost).Press("Enter").Page("Print Layout");
    // Removed while its row is still in the tree, so that the peek opens on a queue that cannot be
    // found any more.
    network.Remove(kQueue);
    console.Choose(kTree, kQueue).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kVolumeLabel), "Volume:");
    EXPECT_EQ(console.Text(layout_peek::kVolume), "Unknown");
    EXPECT_EQ(console.Text(layout_peek::kPriority), "1");
    // Id and job count show the same text here, as neither can be read from a queue that is gone;
    // its priority still shows.
    EXPECT_EQ(console.Text(layout_peek::kId), console.Text(layout_peek::kJobCount));
    console.Screenshot("print_layout_removed_queue_peek").Click("Close").Press("Esc");
}

TEST_F(PrintLayout, EachPrinterKeepsItsOwnQueuesAndConfigurationBesideOthers) {
    constexpr char kAnnex[] = "Annex Host.Services.Acme";
    constexpr char kAtticQueue[] = "Attic Queue.Services.Acme";
    std::string zuz(1072, '\0');
    zuz[0] = 3;
    network.Add(kAtticQueue, "Queue",
                {{"Queue Directory", {std::string("QUEUES\\ANNEX.QDR")}},
                 {"Host Server", {std::string("MAIN.Acme")}},
                 {"Volume", {std::string("MAIN_SYS.Acme")}},
                 {"Server", {std::string(kAnnex)}}});
    // The level is the queue's priority at this printer. In the print server's list below, the
    // same field carries the printer's number, 0 and 1.
    network.Add("Attic Printer.Services.Acme", "Printer",
                {{"Queue", {Typed_Name_T{.objectName = kAtticQueue, .level = 1}}},
                 {"Printer Configuration", {Octet_String_T{zuz}}}});
    // This printer has neither a queue nor a configuration, and is read between two that have
    // both.
    network.Add("Attic Spare.Services.Acme", "Printer");
    network.AddValue(kAnnex, "Printer", Typed_Name_T{"Attic Printer.Services.Acme", 0});
    network.AddValue(kAnnex, "Printer", Typed_Name_T{"Attic Spare.Services.Acme", 1});

    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    // The tree runs depth first: each print server is followed by its printers, and each printer
    // by its own queues. The spare printer has no queue row after it, so it has not taken over the
    // one before.
    EXPECT_THAT(console.Items(kTree), ElementsAre(kAnnex, "Attic Printer.Services.Acme",
                                                  kAtticQueue, "Attic Spare.Services.Acme",
                                                  kPrintHost, "Laser.Services.Acme", kQueue));
    const std::pair<const char*, const char*> types[] = {
        {"Attic Printer.Services.Acme", "ZUZ"},
        {"Attic Spare.Services.Acme", "Type unknown"},
        {"Laser.Services.Acme", "Auto Load (Local) using IRQ7 on LPT1"},
    };
    // Without a configuration of its own the spare printer must read as unknown; "ZUZ" here would
    // mean that the previous printer's bytes were still in use.
    for (const auto& [printer, type] : types) {
        console.Choose(kTree, printer).Click(kStatusButton);
        EXPECT_EQ(console.Text(layout_peek::kType), type) << printer;
        console.Click("Close");
    }
    console.Press("Esc");
}

TEST_F(PrintLayout, APrintServerShowsItsOwnLayout) {
    console.Select(kPrintHost).Press("Enter").Page("Print Layout");
    // Opened on a print server and not on its container, the tree leaves out the other print
    // server beside it.
    EXPECT_THAT(console.Items(kTree), ElementsAre(kPrintHost, "Laser.Services.Acme", kQueue));
    console.Press("Esc");
}

TEST_F(PrintLayout, AQueueWhoseJobsMayNotBeReadSaysSoAndStaysClosed) {
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    // The failure can be set after the page is open, because the job list is not asked for until
    // the queue's row is opened. Refused, the row stays closed and the tree keeps its four rows.
    network.Fail("QXGetQueueJobList2", kErrNoQueueRights);
    console.Open(kTree, kQueue).Answer("You do not have sufficient rights");
    EXPECT_THAT(console.Items(kTree),
                ElementsAre("Annex Host.Services.Acme", kPrintHost, "Laser.Services.Acme", kQueue));
    console.Press("Esc");
}

}  // namespace
