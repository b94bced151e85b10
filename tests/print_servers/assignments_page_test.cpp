/*
 * Tests the page that assigns printers to a print server. Adding a printer whose queue belongs to
 * an older server leads through a dialog on configuring that queue and then a login to its server;
 * a printer without queues goes straight into the grid. The tests follow both ways, renumbering
 * and deletion, and the failures in between. They keep two kinds of effect apart: changes to the
 * older server and to the printer's queue list happen during the dialogs, while the assignments
 * themselves are written when the page is closed with OK.
 */
#include "client/common/ds_constants.h"
#include "client/qxcalls/connections.h"
#include "controls/grid/club.h"
#include "platform/windows/drawing.h"
#include "resources/print_common/bindery_queue.h"
#include "resources/print_servers/print_servers.h"
#include "tests/support/console/console_test.h"

namespace {

using testing::ElementsAre;
using namespace print_server_assignments;

constexpr char kPrintHost[] = "PrintHost.Services.Acme";
constexpr char kLedgerPrinter[] = "Ledger Printer.Legacy.Acme";

class Assignments : public ConsoleTest {
protected:
    Console& Open() { return console.Select(kPrintHost).Press("Enter").Page("Assignments"); }
    // Looks the window up afresh on each call. The Assignments page must be open, and the
    // reference should not be kept once it closes.
    NClub& Grid() const {
        return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(kGrid)));
    }
    // Finds the row by the exact text of its first column, then clicks 20 pixels in from its left
    // edge at mid-height. If no row has the name, the test is marked as failed but goes on, and
    // nothing is clicked.
    Console& SelectPrinter(std::string_view name) {
        const NClub& grid = Grid();
        for (int row = 0; row < grid.CountRows(); ++row) {
            if (grid.GetString(row, 0).value_or("") == name) {
                const Rect bounds = grid.GetRowRect(row).value();
                return console.Click(kGrid, {bounds.left + 20, bounds.Center().y});
            }
        }
        ADD_FAILURE() << "No printer " << name;
        return console;
    }
    /// "name|number" of each row.
    std::vector<std::string> Rows() const {
        // The number is taken as the grid's text, blanks included, so a loaded 0 reads "  0". A
        // cell without text counts as empty.
        std::vector<std::string> rows;
        const NClub& club = Grid();
        for (int row = 0; row < club.CountRows(); ++row) {
            rows.push_back(club.GetString(row, 0).value_or("") + "|" +
                           club.GetString(row, 1).value_or(""));
        }
        return rows;
    }
};

TEST_F(Assignments, APrinterWithAnOlderServersQueueIsServedThereOnceTheLoginWorks) {
    network.SetBinderyPassword("LEDGER", "SUPERVISOR", "SECRET");
    Open();
    // Number 0 is taken from the start, which is why the printer added below comes in with 1.
    EXPECT_THAT(Rows(), ElementsAre("Laser.Services.Acme|  0"));
    console.Screenshot("print_server_assignments").Click(kAdd).Pick(kLedgerPrinter);
    EXPECT_EQ(console.Title(), "Bindery Queue Reference");
    EXPECT_TRUE(console.IsChecked(queue_option::kConfigure));
    console.Screenshot("print_server_queue_option").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kConfigureQueue.number);
    console.Click("OK");
    EXPECT_EQ(console.Title(), "Server Login");
    EXPECT_EQ(console.Text(print_server_login::kUser), "SUPERVISOR");
    console.Screenshot("print_server_login").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPrintServerLogin.number);
    console.Type("WRONG").Click("OK");
    console.Answer("Could not log in to server, LEDGER, as user, SUPERVISOR.");
    // A refused password leaves the login open, so that the user can try again without adding the
    // printer anew.
    EXPECT_EQ(console.Title(), "Server Login");
    console.Fill(print_server_login::kPassword, "SECRET").Click("OK");
    EXPECT_THAT(Rows(), ElementsAre("Ledger Printer.Legacy.Acme|  1", "Laser.Services.Acme|  0"));
    // Checked before the page's own OK: the print server is entered at the older server's queue as
    // soon as the login succeeds.
    EXPECT_TRUE(network.BinderyQueueServedBy("LEDGER", "ACCOUNTS_Q", "PRINTHOST"));
    console.Click("OK");

    // The assignment is kept at both ends. The print server lists the printer with its number,
    // here 1, and the printer names its print server; a change to one side alone would leave them
    // disagreeing.
    EXPECT_THAT(network.RawValues(kPrintHost, "Printer"),
                testing::Contains(DsValue{Typed_Name_T{kLedgerPrinter, 1, 0}}));
    EXPECT_EQ(
        std::get<Typed_Name_T>(network.RawValues(kLedgerPrinter, "Print Server").at(0)).objectName,
        kPrintHost);
}

TEST_F(Assignments, TheLoginStaysOpenWhenTheConnectionsStateCannotBeRead) {
    network.SetBinderyPassword("LEDGER", "SUPERVISOR", "SECRET");
    Open().Click(kAdd).Pick(kLedgerPrinter);
    console.Click("OK");
    EXPECT_EQ(console.Title(), "Server Login");
    // The failure is set only once the login is open, so that it strikes the login itself and not
    // the steps that lead there.
    network.Fail("QXGetConnectionStatus", kErrNoConnectionToServer);
    console.Type("SECRET").Click("OK").Answer("Could not attach to server, LEDGER.");
    network.StopFailing();
    EXPECT_EQ(console.Title(), "Server Login");
    // The failed attempt must not leave a connection to LEDGER behind, so asking for its handle
    // has to fail too.
    ConnectionHandle left = kNoConnection;
    EXPECT_NE(QXGetConnectionHandle("LEDGER", left), kSuccess);
    EXPECT_FALSE(network.BinderyQueueServedBy("LEDGER", "ACCOUNTS_Q", "PRINTHOST"));
    console.Fill(print_server_login::kPassword, "SECRET").Click("OK");
    EXPECT_TRUE(network.BinderyQueueServedBy("LEDGER", "ACCOUNTS_Q", "PRINTHOST"));
    // The older server's queue is already set up by now, but the new row is not yet saved, hence
    // the question.
    console.Press("Esc").Answer("Discard all changes?", "Yes");
}

TEST_F(Assignments, AQueueThatItsServerNoLongerHasIsKeptWithNothingMoreToSetUp) {
    constexpr char kGoneQueue[] = "Gone Queue.Legacy.Acme";
    network.Add(
        kGoneQueue, "Queue",
        {{"Queue Directory", {"SYS:SYSTEM\\GONE_Q"}}, {"Host Resource Name", {"LEDGER\\GONE_Q"}}});
    // Replaces the printer's queue list, so that the vanished queue is the only one to be
    // configured.
    network.Set(kLedgerPrinter, "Queue", {Typed_Name_T{kGoneQueue, 1, 0}});
    network.SetBinderyPassword("LEDGER", "SUPERVISOR", "SECRET");
    Open().Click(kAdd).Pick(kLedgerPrinter);
    console.Click("OK").Fill(print_server_login::kPassword, "SECRET").Click("OK");
    console.Answer("Queue, GONE_Q, no longer exists on server, LEDGER.", "Yes");
    EXPECT_THAT(Rows(), ElementsAre("Ledger Printer.Legacy.Acme|  1", "Laser.Services.Acme|  0"));
    // The queue stays on the printer at its priority, the 1 after the slash, although its server
    // does not know it.
    EXPECT_THAT(network.Values(kLedgerPrinter, "Queue"), ElementsAre("Gone Queue.Legacy.Acme/1"));
    console.Press("Esc").Answer("Discard all changes?", "Yes");
}

TEST_F(Assignments, NotConfiguringTheQueueTakesItOffThePrinter) {
    Open().Click(kAdd).Pick(kLedgerPrinter);
    console.Click(queue_option::kDoNotConfigure).Click("OK");
    // The queue leaves the printer at once, before the page is saved. Discarding afterwards drops
    // only the new row: the print server's list still holds just its first printer, as the last
    // check shows.
    EXPECT_THAT(network.Values(kLedgerPrinter, "Queue"), testing::IsEmpty());
    EXPECT_THAT(Rows(), ElementsAre("Ledger Printer.Legacy.Acme|  1", "Laser.Services.Acme|  0"));
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    EXPECT_THAT(network.RawValues(kPrintHost, "Printer"),
                ElementsAre(DsValue{Typed_Name_T{"Laser.Services.Acme", 0, 0}}));
}

TEST_F(Assignments, AQueueThatCannotBeTakenOffThePrinterIsNamed) {
    Open().Click(kAdd);
    // Set after Add and limited to one call, so that it hits the attempt to take the queue off the
    // printer and nothing later.
    network.Fail("QXDSModifyObject", kErrNoAccess, {.times = 1});
    console.Pick(kLedgerPrinter).Click(queue_option::kDoNotConfigure).Click("OK");
    console.Answer("Due to insufficient rights, unable to modify the object");
    // A second message follows the general one, since that does not say which queue stayed. It
    // gives the queue's full name but only the printer's own.
    console.Answer(
        "Queue, Accounts Queue.Legacy.Acme, could not be deleted from printer, Ledger Printer.");
    EXPECT_THAT(network.Values(kLedgerPrinter, "Queue"),
                ElementsAre("Accounts Queue.Legacy.Acme/1"));
    console.Press("Esc").Answer("Discard all changes?", "Yes");
}

TEST_F(Assignments, RenumberingRefusesANumberInUseAndOneOutOfRange) {
    Open().Click(kAdd).Pick(kLedgerPrinter);
    // Declining to configure the queue avoids the login, which has no part in this test.
    console.Click(queue_option::kDoNotConfigure).Click("OK");
    SelectPrinter(kLedgerPrinter);
    console.Click(kPrinterNumber);
    EXPECT_EQ(console.Title(), "Printer Number");
    console.Screenshot("print_server_printer_number").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPrinterNumber.number);
    // 0 belongs to the other printer, 255 is the first number past the range, and "two" is no
    // number but gets the same message as one out of range. The dialog stays open after each
    // refusal, so the next value is typed into the same one.
    const std::pair<const char*, const char*> refused[] = {
        {"0", "The selected printer number is already in use."},
        {"255", "Printer numbers must be in the range 0 to 254."},
        {"two", "Printer numbers must be in the range 0 to 254."},
    };
    for (const auto& [typed, message] : refused) {
        console.Fill(printer_number::kNumber, typed).Click("OK").Answer(message);
    }
    console.Fill(printer_number::kNumber, "7").Click("OK");
    // A number typed in the dialog appears without the leading blanks that the loaded 0 has.
    EXPECT_THAT(Rows(), ElementsAre("Ledger Printer.Legacy.Acme|7", "Laser.Services.Acme|  0"));
    SelectPrinter("Laser.Services.Acme");
    console.Click(kDelete);
    EXPECT_THAT(Rows(), ElementsAre("Ledger Printer.Legacy.Acme|7"));
    console.Click("OK");
    EXPECT_THAT(network.RawValues(kPrintHost, "Printer"),
                ElementsAre(DsValue{Typed_Name_T{kLedgerPrinter, 7, 0}}));
    // Deleting the row also removes the print server from the printer's own side, once OK is
    // clicked.
    EXPECT_THAT(network.RawValues("Laser.Services.Acme", "Print Server"), testing::IsEmpty());
}

TEST_F(Assignments, APrinterWithoutQueuesIsAddedAtOnceAndDrawnAsEveryChange) {
    constexpr char kPlain[] = "Plain.Services.Acme";
    network.Add(kPlain, "Printer");
    Open();
    // Whatever the grid shows is what a full repaint would draw.
    const auto drawnWhole = [this] {
        // The picture has to be taken before the grid is invalidated. Comparing it with one taken
        // after the full repaint finds cells that a change altered but did not redraw.
        const std::vector<std::uint32_t> shown = console.Picture(kGrid);
        const HWND grid = console.Find(kGrid);
        console.Start([grid] { InvalidateRect(grid); }).Wait(0);
        return console.Picture(kGrid) == shown;
    };
    console.Click(kAdd).Pick(kPlain);
    // With no queue to configure, neither the queue dialog nor the login comes between picking and
    // the new row.
    EXPECT_THAT(Rows(), ElementsAre("Plain.Services.Acme|  1", "Laser.Services.Acme|  0"));
    EXPECT_TRUE(drawnWhole()) << "after Add";
    SelectPrinter(kPlain).Click(kPrinterNumber).Fill(printer_number::kNumber, "9").Click("OK");
    EXPECT_TRUE(drawnWhole()) << "after Printer Number";
    console.Screenshot("print_server_assignments_added").Click("OK");
    EXPECT_THAT(network.RawValues(kPrintHost, "Printer"),
                testing::Contains(DsValue{Typed_Name_T{kPlain, 9, 0}}));
}

TEST_F(Assignments, APrinterPickedByAnotherNameIsNotAddedTwice) {
    network.Add("Laser Alias.Services.Acme", "Alias",
                {{"Aliased Object Name", {std::string("Laser.Services.Acme")}}});
    Open().Click(kAdd).Pick("Laser Alias.Services.Acme");
    EXPECT_THAT(Rows(), ElementsAre("Laser.Services.Acme|  0"));
    // Esc closes without asking about changes, so the duplicate did not mark the page as changed
    // either.
    console.Press("Esc");
}

TEST_F(Assignments, AUserWhoMayNotChangeThePrintersCannotAdd) {
    // Bob may read all attributes but gets no right to write, so the page fills in and yet offers
    // no changes.
    network.Grant(kPrintHost, "Bob.Sales.Acme", kAttrRead, kAllAttributesName);
    network.LogInAs("Bob.Sales.Acme");
    console.Restart();
    Open();
    EXPECT_FALSE(console.IsEnabled(kAdd));
    EXPECT_FALSE(console.IsEnabled(kDelete));
    EXPECT_FALSE(console.IsEnabled(kPrinterNumber));
    // Nor renumber with a double-click, the way round the disabled button.
    SelectPrinter("Laser.Services.Acme");
    EXPECT_FALSE(console.IsEnabled(kPrinterNumber));
    const Rect row = Grid().GetRowRect(0).value();
    console.DoubleClick(kGrid, {row.left + 20, row.Center().y});
    EXPECT_FALSE(console.TryFind(printer_number::kNumber));
    console.Press("Esc");
}

TEST_F(Assignments, APrinterOfTheLongestNameIsShownWholeAsItIsAddedAndAfterwards) {
    const std::string printer = std::string(64, 'W') + ".Services.Acme";
    network.Add(printer, "Printer");
    // The column must be wider than the measured text, not just equal to it. Without a column the
    // width counts as 0, and the check fails.
    const auto holdsIt = [&] {
        const int width = DeviceContext(console.Find(kGrid)).TextExtent(printer).width;
        return Grid().GetColWidth(0).value_or(0) > width;
    };
    Open().Click(kAdd).Pick(printer);
    EXPECT_TRUE(holdsIt());
    console.Screenshot("print_server_assignments_longest").Click("OK");
    // Opened again, the column is sized from the loaded list and not by the adding of a row, so
    // both ways are covered.
    Open();
    EXPECT_TRUE(holdsIt());
    console.Press("Esc");
}

}  // namespace
