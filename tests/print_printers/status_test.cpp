/*
 * Checks that the Printer Status page and the print server agree about one printer while its jobs
 * run, pause, end or are aborted. Time is simulated: MoveClock sets the server's clock, from which
 * the progress of printing follows, while console.Wait lets the page's refresh timer fire so that
 * it reads the new state. Changes go in through the page's buttons or straight into the network,
 * and Reported asks the print server itself, independently of the page. The last test checks the
 * percentage arithmetic alone, without a console.
 */
#include "client/qxpsrv/print_servers.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/print_servers.h"
#include "network/print/printer_controls.h"
#include "network/print/queue_jobs.h"
#include "network/servers/connections.h"
#include "network/servers/servers.h"
#include "print/printers/status_page.h"
#include "resources/print_printers/printers.h"
#include "tests/print_printers/printer_fixture.h"

namespace {

using namespace printer_status;
using qxprtdev::PercentComplete;
using qxprtdev::PrtStatusDialog;
using testing::ElementsAre;

constexpr char kPrintHost[] = "PrintHost.Services.Acme";
// The print server calls are given the name with a leading dot, the directory lookups the one
// without.
constexpr char kPrintHostName[] = ".PrintHost.Services.Acme";
constexpr char kLaserQueue[] = "Laser Queue.Services.Acme";
constexpr int kHour = 3600;

class PrinterStatus : public PrinterTest {
protected:
    // Tests follow a change of the clock with a Wait, a click or a newly opened page, so that the
    // state is read again.
    void MoveClock(int seconds) { network.SetClock("MAIN", seconds); }
    void UnloadPrintHost() {
        network.Do([](network::Network& open) {
            network::print::PrintServers(open).Unload(open.GetDirectory().IdOf(kPrintHost), true);
        });
    }
    /// What the print server tells an operator of the laser.
    PrinterStatusReply Reported() {
        // Attaches, logs in, asks for printer 0 and detaches, so each call stands on a connection
        // of its own. The checks are EXPECT because ASSERT works only in functions that return
        // void; after a failed step the later ones still run.
        DsContext context;
        PrintServerConnection connection = kNoPrintServer;
        std::uint8_t level = 0;
        PrinterStatusReply reply;
        constexpr auto kMode = PrintConfigMode::kDirectoryObject;
        EXPECT_EQ(QXPSComAttachToPrintServer(kMode, context, 0, kPrintHostName, connection),
                  kSuccess);
        EXPECT_EQ(QXPSComLoginToPrintServer(kMode, context, connection, level), kSuccess);
        EXPECT_EQ(QXPSComGetPrinterStatus(connection, 0, reply), kSuccess);
        QXPSComDetachFromPrintServer(connection);
        return reply;
    }
    std::vector<bool> Buttons() const {
        std::vector<bool> enabled;
        // This order is the order of the flags wherever Buttons() is compared: pause, start, abort
        // job, mount form, eject.
        for (const int button : {kPause, kStart, kAbortJob, kMountForm, kEject}) {
            enabled.push_back(console.IsEnabled(button));
        }
        return enabled;
    }
};

TEST_F(PrinterStatus, AnOperatorPausesAndStartsThePrinterAndItsJobWaitsMeanwhile) {
    MoveClock(kHour);
    OpenLaser("Printer Status").Screenshot("printer_status");
    EXPECT_EQ(console.Text(kStatus), "Printing");
    EXPECT_EQ(console.Text(kServiceMode), "Change forms as needed");
    EXPECT_EQ(console.Text(kQueue), "Laser Queue.Services.Acme");
    EXPECT_EQ(console.Text(kDescription), "Quarterly sales report");
    EXPECT_EQ(console.Text(kCopiesRequested), "1");
    EXPECT_EQ(console.Text(kCopySize), "184000");
    EXPECT_EQ(console.Text(kJobNumber).size(), 8u);
    // std::stoi throws on an empty field, so a page that shows no job fails here and is not taken
    // for 0.
    const int percent = std::stoi(console.Text(kPercent));
    EXPECT_GE(percent, 49);
    EXPECT_LT(percent, 100);
    // Printing: only Pause and Abort Job.
    EXPECT_THAT(Buttons(), ElementsAre(true, false, true, false, false));

    console.Click(kPause);
    EXPECT_EQ(console.Text(kStatus), "Paused");
    // The button just clicked is now disabled, so the focus is expected on Start.
    EXPECT_TRUE(console.HasFocus(kStart));
    EXPECT_THAT(Buttons(), ElementsAre(false, true, true, true, true));
    EXPECT_EQ(Reported().status, kPrinterPaused);
    const std::string printed = console.Text(kBytesPrinted);
    // While it is paused the job gets no further, and does not end.
    MoveClock(5 * kHour);
    // Waiting past a whole period gives the page time to read again, so an unchanged count means
    // that the job stood still and not that the page was out of date.
    console.Wait(PrtStatusDialog::kPeriod + 500);
    EXPECT_EQ(console.Text(kBytesPrinted), printed);
    EXPECT_EQ(console.Text(kDescription), "Quarterly sales report");

    console.Click(kStart);
    EXPECT_EQ(console.Text(kStatus), "Printing");
    EXPECT_EQ(Reported().status, kPrinterPrinting);
    console.Press("Esc");
}

TEST_F(PrinterStatus, APauseThatTheDatabaseRefusesIsToldAndGoesThroughOnceItIsLetGo) {
    MoveClock(kHour);
    OpenLaser("Printer Status");
    {
        // The lock lasts to the end of this block; the second click on Pause comes after it and
        // goes through.
        const auto lock = network.LockAsAnotherProgram();
        console.Click(kPause).Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Text(kStatus), "Printing");
    EXPECT_EQ(Reported().status, kPrinterPrinting);
    console.Click(kPause);
    EXPECT_EQ(Reported().status, kPrinterPaused);
    console.Press("Esc");
}

TEST_F(PrinterStatus, APrinterInTroubleSaysSoWhateverItIsDoing) {
    // Trouble is reported by print server and printer number, 0 being the laser. A page that is
    // already open shows it at its next refresh.
    const auto report = [this](std::uint8_t trouble) {
        network.Do([&](network::Network& open) {
            network::print::PrinterControls(open).ReportTrouble(
                open.GetDirectory().IdOf(kPrintHost), 0, trouble);
        });
    };
    report(kPrinterOutOfPaper);
    OpenLaser("Printer Status");
    EXPECT_EQ(console.Text(kStatus), "Out of Paper");
    // The buttons still follow what it does.
    EXPECT_THAT(Buttons(), ElementsAre(true, false, true, false, false));
    report(kPrinterOffline);
    console.Wait(PrtStatusDialog::kPeriod + 500);
    EXPECT_EQ(console.Text(kStatus), "Offline");
    // With the trouble cleared, the status goes back to what the printer was doing all along.
    report(kPrinterNoTrouble);
    console.Wait(PrtStatusDialog::kPeriod + 500);
    EXPECT_EQ(console.Text(kStatus), "Printing");
    console.Press("Esc");
}

TEST_F(PrinterStatus, APausedPrinterWhoseJobIsAbortedStartsNoOtherUntilItIsStarted) {
    OpenLaser("Printer Status").Click(kPause).Click(kAbortJob);
    // The next job waits at the printer with nothing of it printed.
    EXPECT_EQ(console.Text(kDescription), "Budget for the next year");
    EXPECT_EQ(console.Text(kCopiesComplete), "0");
    EXPECT_EQ(console.Text(kPercent), "0");
    // Looking at the queue, which settles what is due, lets the print server go on to the next
    // job.
    network.Do([](network::Network& open) {
        const network::Connection main{
            .server = network::Servers(open).Get(std::string_view("MAIN")),
            .user = network::kSystemId};
        // Settling the queue must not let the paused printer begin the waiting job: with the clock
        // at one hour its byte count is still 0.
        network::print::QueueJobs(open, main).Settle(open.GetDirectory().IdOf(kLaserQueue));
    });
    MoveClock(kHour);
    console.Wait(PrtStatusDialog::kPeriod + 500);
    EXPECT_EQ(console.Text(kStatus), "Paused");
    EXPECT_EQ(console.Text(kDescription), "Budget for the next year");
    EXPECT_EQ(console.Text(kBytesPrinted), "0");

    console.Click(kStart);
    // A single second past the start is enough for a byte count above 0.
    MoveClock(kHour + 1);
    console.Wait(PrtStatusDialog::kPeriod + 500);
    EXPECT_EQ(console.Text(kStatus), "Printing");
    EXPECT_NE(console.Text(kBytesPrinted), "0");
    console.Press("Esc");
}

// What the printer prints follows its queue by the clock, whether or not anybody has looked at the
// queue since: an aborted job is gone at once, and the next ready one starts.
TEST_F(PrinterStatus, AbortingTheJobEndsItAtOnceAndTheNextReadyOneStarts) {
    OpenLaser("Printer Status").Click(kAbortJob);
    EXPECT_EQ(console.Text(kQueue), "Laser Queue.Services.Acme");
    EXPECT_EQ(console.Text(kDescription), "Budget for the next year");
    EXPECT_EQ(console.Text(kPercent), "0");
    // The print server names the queue with a leading dot, the page shows it without.
    EXPECT_EQ(Reported().queue, ".Laser Queue.Services.Acme");
    console.Press("Esc");
}

TEST_F(PrinterStatus, AbortingTheLastReadyJobEmptiesItsFieldsAtOnce) {
    network.Do([](network::Network& open) {
        network::print::QueueJobs jobs(
            open, {.server = network::Servers(open).Get(std::string_view("MAIN")),
                   .user = network::kSystemId});
        const ObjectId queue = open.GetDirectory().IdOf(kLaserQueue);
        // The job numbers end at the first 0. A job that has a servicing server is kept, so the
        // one being printed stays and aborting it leaves nothing ready to follow.
        for (const std::uint32_t number : jobs.List(queue, 0).jobs) {
            if (!number) break;
            if (!jobs.Read(queue, number).servicingServer) jobs.Remove(queue, number);
        }
    });
    OpenLaser("Printer Status").Click(kAbortJob);
    EXPECT_EQ(console.Text(kQueue), "");
    // With no job the percentage is an empty text, unlike the 0 shown for a job that has not
    // begun.
    EXPECT_EQ(console.Text(kPercent), "");
    EXPECT_FALSE(console.IsEnabled(kAbortJob));
    EXPECT_TRUE(Reported().queue.empty());
    console.Press("Esc");
}

TEST_F(PrinterStatus, TheJobThatFollowsAFinishedOneIsShownThoughNobodyLookedAtTheQueue) {
    // A minute past two hours the first job has ended and the next one is printing, with no call
    // in between that settles the queue.
    MoveClock(2 * kHour + 60);
    OpenLaser("Printer Status");
    EXPECT_EQ(console.Text(kStatus), "Printing");
    EXPECT_EQ(console.Text(kDescription), "Budget for the next year");
    console.Press("Esc");
}

// What the page shows is what the buttons act on, though nobody has looked at the queue since the
// job before it ended.
TEST_F(PrinterStatus, TheJobThatFollowedAFinishedOneIsPausedStartedAndAbortedAsShown) {
    // At two and a half hours the second job stands at 50, which fits a job that began at two
    // hours and takes one hour.
    MoveClock(2 * kHour + kHour / 2);
    OpenLaser("Printer Status");
    // ASSERT, since all that follows acts on this job and would prove nothing about another.
    ASSERT_EQ(console.Text(kDescription), "Budget for the next year");
    const std::string percent = console.Text(kPercent);
    EXPECT_EQ(percent, "50");

    console.Click(kPause);
    EXPECT_EQ(console.Text(kStatus), "Paused");
    EXPECT_EQ(console.Text(kPercent), percent);
    // Two and a half more hours pass during the pause. If they counted, the job would be finished
    // on Start and not still at 50.
    MoveClock(5 * kHour);
    console.Click(kStart);
    EXPECT_EQ(console.Text(kStatus), "Printing");
    EXPECT_EQ(console.Text(kPercent), percent);

    // No other ready job follows it.
    console.Click(kAbortJob);
    EXPECT_EQ(console.Text(kDescription), "");
    EXPECT_EQ(console.Text(kStatus), "Waiting for job");
    console.Press("Esc");
}

TEST_F(PrinterStatus, AFormIsMountedByNumberAndAPageEjected) {
    // The printer is paused first because Mount Form and Eject are disabled while it prints.
    OpenLaser("Printer Status").Click(kPause).Click(kMountForm);
    EXPECT_EQ(console.Title(), "Mount  Form");
    console.Screenshot("mount_form").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kMountForm.number);
    EXPECT_EQ(console.Text(mount_form::kContainer), "Services.Acme");
    // 256 is one past the highest form number. The refusal leaves the dialog open, so the choice
    // below is made in the same one.
    console.Fill(mount_form::kNumber, "256").Click("OK").Answer("range 0 to 255");
    EXPECT_THAT(console.Items(mount_form::kForms), ElementsAre("Letter", "Labels", "Wide Paper"));
    // Choosing a form by name fills in its number, here 1 for Labels.
    console.Choose(mount_form::kForms, "Labels");
    EXPECT_EQ(console.Text(mount_form::kNumber), "1");
    console.Click("OK");
    EXPECT_EQ(Reported().mountedForm, 1);
    EXPECT_EQ(console.Text(kMountedForm), "Labels");
    // A number that no form of the container has is shown as it is.
    console.Click(kMountForm).Fill(mount_form::kNumber, "7").Click("OK");
    EXPECT_EQ(console.Text(kMountedForm), "7");

    console.Click(kEject);
    EXPECT_EQ(console.Text(kStatus), "Mark/Eject");
    EXPECT_EQ(Reported().status, kPrinterMarkEject);
    console.Press("Esc");
}

TEST_F(PrinterStatus, AUserWhoIsNoOperatorSeesTheStatusWithEveryButtonDisabled) {
    network.Grant(kLaser, "Carla.Sales.Acme", 0x02, "[All Attributes Rights]");
    network.LogInAs("Carla.Sales.Acme");
    // The console is restarted after the login, so that the page is opened as Carla and not as the
    // user before her.
    console.Restart();
    OpenLaser("Printer Status");
    EXPECT_EQ(console.Text(kStatus), "Printing");
    EXPECT_THAT(Buttons(), ElementsAre(false, false, false, false, false));
    console.Press("Esc");

    // The print server refuses her, whatever the page shows.
    DsContext context;
    PrintServerConnection connection = kNoPrintServer;
    std::uint8_t level = 0;
    constexpr auto kMode = PrintConfigMode::kDirectoryObject;
    // ASSERT, because the refusals below mean something only on a connection that is attached and
    // logged in.
    ASSERT_EQ(QXPSComAttachToPrintServer(kMode, context, 0, kPrintHostName, connection), kSuccess);
    ASSERT_EQ(QXPSComLoginToPrintServer(kMode, context, connection, level), kSuccess);
    EXPECT_EQ(level, kPrintServerUser);
    // These four functions share one signature, connection and printer number, and so can stand in
    // one list; mounting a form also takes the form number and is called apart.
    for (const auto call :
         {QXPSComPausePrinter, QXPSComStartPrinter, QXPSComAbortPrintJob, QXPSComEjectPage}) {
        EXPECT_EQ(call(connection, 0), kErrNotPrintServerOperator);
    }
    EXPECT_EQ(QXPSComMountForm(connection, 0, 1), kErrNotPrintServerOperator);
    EXPECT_EQ(kErrNotPrintServerOperator, 782);
    QXPSComDetachFromPrintServer(connection);
}

TEST_F(PrinterStatus, APrintServerThatStopsIsReportedOnceAndThePageStaysStill) {
    OpenLaser("Printer Status");
    UnloadPrintHost();
    // The refresh timer finds the print server gone, so the message comes without a click. The
    // last known status stays on the page, but no button can be used any more.
    console.Wait(PrtStatusDialog::kPeriod + 500).Answer("The print server is not responding.");
    EXPECT_EQ(console.Text(kStatus), "Printing");
    EXPECT_THAT(Buttons(), ElementsAre(false, false, false, false, false));
    // No second message.
    console.Wait(2 * PrtStatusDialog::kPeriod + 500);
    console.Press("Esc");
}

TEST_F(PrinterStatus, APrintServerThatStopsBeforeThePageIsShownIsNotAskedAgain) {
    OpenLaser();
    // The details are opened while the print server still runs, so the page is in the list and
    // meets the stopped server only when it is shown.
    UnloadPrintHost();
    console.Page("Printer Status").Answer("The print server is not responding.");
    EXPECT_THAT(Buttons(), ElementsAre(false, false, false, false, false));
    // No timer asks again.
    console.Wait(2 * PrtStatusDialog::kPeriod + 500);
    console.Press("Esc");
}

TEST_F(PrinterStatus, ThePageIsLeftOutWhereThePrintServerIsDownOrGrantsNoAccess) {
    // Unloaded before the details are opened, unlike in the test above, so the page is not in the
    // list and six titles remain.
    UnloadPrintHost();
    OpenLaser();
    EXPECT_EQ(PageTitles().size(), 6u);
    console.Press("Esc");

    // The print server is loaded again, so that its being down cannot be why the page is missing
    // below.
    network.Do([](network::Network& open) {
        network::print::PrintServers(open).Load(open.GetDirectory().IdOf(kPrintHost));
    });
    // With the same grant on the printer Carla was shown the status in an earlier test; the
    // emptied User attribute is what differs here.
    network.Set(kPrintHost, "User", {});
    network.Grant(kLaser, "Carla.Sales.Acme", 0x02, "[All Attributes Rights]");
    network.LogInAs("Carla.Sales.Acme");
    console.Restart();
    OpenLaser();
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Assignments", "Configuration",
                                          "Notification", "Features", "See Also"));
    console.Press("Esc");
}

TEST(PercentComplete, CountsCopiesAndTheBytesOfTheCopyBeingPrinted) {
    // The result is in hundredths of a percent, 10000 being the whole job.
    struct Case {
        std::uint16_t copies, complete;
        std::uint32_t size, printed, percent;
    };
    // The second case shows the rounding down along the way: one of 3 copies is worth 10000 / 3 =
    // 3333, and half of the next adds 1666, which gives 4999 and not 5000. With all copies
    // complete the bytes no longer count, and a size of 0 gives 0 where a division would fail. In
    // the last case the first of 2 copies gives 5000 and three quarters of the second 3750,
    // together 8750.
    const Case cases[] = {
        {0, 0, 1000, 0, 10000},
        {3, 1, 1000, 500, 4999},
        {3, 3, 1000, 500, 10000},
        {1, 0, 0, 0, 0},
        // 45 MB of a 90 MB copy, which times 100 no longer fits 32 bits.
        {1, 0, 90'000'000, 45'000'000, 5000},
        {2, 1, 4'000'000'000, 3'000'000'000, 8750},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentComplete(c.copies, c.complete, c.size, c.printed), c.percent)
            << c.copies << " " << c.complete << " " << c.size << " " << c.printed;
    }
}

}  // namespace
