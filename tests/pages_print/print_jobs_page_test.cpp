/*
 * Drives the print job page of a details window by clicks and keys, then checks both what the
 * screen shows and what the network holds. A test opens the page on an object, selects a row,
 * works in the editor and compares the grid's rows with records read from the network, past the
 * page. Names match whole and in their case when a row is selected, so "standard" and "Standard"
 * are two rows. Where a result has to outlast the program, the test closes the window, restarts
 * the console and opens the page again.
 */
#include "pages/accounts/print_jobs_page.h"

#include "client/qxpsrv/print_jobs.h"
#include "controls/details/mpew_window.h"
#include "dircore/model_ds.h"
#include "framework/console_window.h"
#include "framework/resources.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/job_store.h"
#include "platform/classes/module.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/drawing.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"
#include "resources/pages_accounts/print_jobs.h"
#include "tests/support/console/console_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

namespace editor = print_job_editor;
constexpr int kGrid = print_jobs_page::kGrid;
constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kSales[] = "Sales.Acme";
constexpr char kJobs[] = "Print Job Configuration";
constexpr auto kMode = PrintConfigMode::kDirectoryObject;

/// A details window of the test's own making, which has only the page.
class PrintJobsPage : public ConsoleTest {
protected:
    // The window is built inside the callable given to console.Start. A failed ASSERT_TRUE leaves
    // just that callable, so no window is made for an object that cannot be opened.
    void OpenPage(const std::string& object) {
        console.Start([this, object] {
            model = NModelDS::Open(object);
            ASSERT_TRUE(model) << object;
            auto window = std::make_unique<MpewWindow>(GETCONSOLEWINDOW(),
                                                       "Details : " + model->ObjectTitle());
            AddPrintJobConfigPage(*window, *model);
            TModule::MakeWindow(std::move(window));
        });
    }
    /// Closes the details window with OK.
    void CloseWithOk() {
        // A refused save would leave the window and its grid in place, so the missing grid is the
        // proof that OK went through.
        console.Click("OK");
        EXPECT_EQ(console.TryFind(kGrid), HWND{});
    }

    // Looked up anew at each call, because a test that closes the page and opens it again gets
    // another grid.
    NClub& Grid() const {
        return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(kGrid)));
    }
    /// "name|owner" for each row, with "*" after the default's.
    std::vector<std::string> Rows() const {
        // The default is known in the grid by its picture alone, so the test loads the same
        // picture and compares. A row "Drafts" of Ann's that carries it becomes
        // "Drafts|Ann.Sales.Acme*"; a cell without text becomes an empty string.
        const Bitmap printer = LoadBitmap(ConsoleResources(), print_jobs_page::kDefaultPicture);
        std::vector<std::string> rows;
        const NClub& grid = Grid();
        for (int row = 0; row < grid.CountRows(); ++row) {
            rows.push_back(grid.GetString(row, 0, 1).value_or("") + '|' +
                           grid.GetString(row, 1).value_or("") +
                           (grid.GetBitmap(row, 0) == printer ? "*" : ""));
        }
        return rows;
    }
    // Clicks the first row with exactly this name and returns the console, so that a button can be
    // clicked in the same chain.
    Console& SelectRow(std::string_view name) {
        const NClub& grid = Grid();
        for (int row = 0; row < grid.CountRows(); ++row) {
            if (grid.GetString(row, 0, 1) != name) continue;
            // The click lands 24 to the right of the row's left edge and halfway down its height.
            // A row without a rectangle makes value() throw.
            const Rect bounds = grid.GetRowRect(row).value();
            return console.Click(kGrid, {bounds.left + 24, bounds.Center().y});
        }
        // This records a failure without ending the test; what is chained after it still runs, on
        // whatever was selected before.
        ADD_FAILURE() << "No row " << name;
        return console;
    }
    // The owner is the object that holds the configuration, not the one whose page is open. A
    // failed read is reported with the job's name, and the record is returned even then.
    PrintJobRecord Stored(std::string_view owner, std::string_view name) const {
        PrintJobRecord record;
        EXPECT_EQ(QXPSJOBREAD(kMode, NModelDS::context, owner, name, record), kSuccess) << name;
        return record;
    }
    /// "name|owner" of the object's default, read from the network.
    std::string DefaultOf(std::string_view object) const {
        // A default is kept as a name and an owner, since it may belong to a container above:
        // Ann's can read "Standard|Acme". With no default both are empty and the result is "|".
        network::print::JobStore store;
        network.Do([&](network::Network& open) {
            const auto& directory = open.GetDirectory();
            store = network::print::ReadJobStore(directory, directory.IdOf(object));
        });
        return store.defaultName + "|" + store.defaultOwner;
    }

    // Kept in the fixture so that it outlasts the callable in OpenPage that sets it. Opening a
    // page again puts another model here.
    Use<NModelDS> model;
};

TEST_F(PrintJobsPage, ListsTheObjectsOwnAndThoseOfTheContainersAbove) {
    OpenPage(kAnn);
    // ElementsAre checks the order too: rows go by name, whichever object owns them.
    EXPECT_THAT(Rows(), ElementsAre("Drafts|Ann.Sales.Acme*", "Labels|Ann.Sales.Acme",
                                    "Sales Laser|Sales.Acme", "Standard|Acme"));
    // No row has been clicked yet, so the page must offer Modify... from the moment it opens.
    EXPECT_TRUE(console.IsEnabled("Modify..."));
    for (const ScrollBarKind bar : {SB_VERT, SB_HORZ}) {
        EXPECT_EQ(GetScrollRange(console.Find(kGrid), bar).max, 0) << "the rows and columns fit";
    }
    console.Screenshot("print_jobs_page");
}

TEST_F(PrintJobsPage, ANewConfigurationStartsFromTheDefaultAndSurvivesARestart) {
    OpenPage(kAnn);
    console.Click("New...");
    // A copy of the default, Drafts, until it is changed.
    EXPECT_EQ(console.Text(editor::kCopies), "2");
    // The editor shows the name without the leading dot that the stored record has, as the check
    // of reports.destination below shows.
    EXPECT_EQ(console.Text(editor::kDestination), "Laser.Services.Acme");
    EXPECT_THAT(console.Items(editor::kDevice), ElementsAre("Laser PS", "Dot Matrix", "(NONE)"));
    EXPECT_EQ(console.Text(editor::kMode), "Two-sided");
    EXPECT_EQ(console.Text(editor::kForm), "Letter");
    console.Click("Help");
    EXPECT_EQ(console.TakeHelp(), help::kNewPrintJob.number);
    console.Fill(editor::kName, "Reports").Fill(editor::kCopies, "3");
    // One click on the form feed box turns the feed off, which the record expresses as a set flag,
    // kJobNoFormFeed.
    console.Choose(editor::kLocalPrinter, "lpt3").Click(editor::kFormFeed);
    console.Screenshot("print_job_editor").Click("OK");
    EXPECT_THAT(Rows(), Contains("Reports|Ann.Sales.Acme"));

    // The details window is still open here: the editor's own OK has already written the
    // configuration.
    const PrintJobRecord reports = Stored(kAnn, "Reports");
    const PrintJobRecord drafts = Stored(kAnn, "Drafts");
    EXPECT_EQ(reports.copies, 3);
    EXPECT_EQ(reports.localPrinter, 3);
    // Comparing with the flags of Drafts shows that the copy took over the others and that the
    // click changed just this one.
    EXPECT_EQ(reports.flags, drafts.flags | kJobNoFormFeed);
    EXPECT_EQ(FieldText(reports.mode), "Two-sided");
    EXPECT_EQ(FieldText(reports.destination), ".Laser.Services.Acme");

    CloseWithOk();
    // After a restart the row can come only from what was stored, not from the grid's memory.
    console.Restart();
    OpenPage(kAnn);
    EXPECT_THAT(Rows(), Contains("Reports|Ann.Sales.Acme"));
}

// A name has to be unique within one owner, not within the list. The two names differ in case
// alone and sort as equal, so the owner decides: "Acme" comes before "Ann.Sales.Acme".
TEST_F(PrintJobsPage, AContainersNameMayBeTakenAgainAndSortsByOwner) {
    OpenPage(kAnn);
    console.Click("New...").Fill(editor::kName, "standard").Click("OK");
    EXPECT_THAT(Rows(),
                ElementsAre("Drafts|Ann.Sales.Acme*", "Labels|Ann.Sales.Acme",
                            "Sales Laser|Sales.Acme", "Standard|Acme", "standard|Ann.Sales.Acme"));
}

TEST_F(PrintJobsPage, ModifyingKeepsTheNameAndTheModeThatTheRecordHas) {
    OpenPage(kAnn);
    SelectRow("Drafts").Click("Modify...");
    // The name may be locked in either of two ways, by a disabled field or by a read-only one; the
    // check fails only for a field that is enabled and can be edited.
    EXPECT_FALSE(console.IsEnabled(editor::kName) &&
                 !(GetWindowStyle(console.Find(editor::kName)) & ES_READONLY));
    // Through the device's list and past it, which fills the modes again.
    console.Click(editor::kDevice).Press("Escape Tab Tab");
    // Filling the modes again must select the record's mode once more. If the choice were lost
    // here, the OK below would store the loss along with the new number of copies.
    EXPECT_EQ(console.Text(editor::kMode), "Two-sided");
    console.Fill(editor::kCopies, "5").Click("OK");
    const PrintJobRecord drafts = Stored(kAnn, "Drafts");
    EXPECT_EQ(drafts.copies, 5);
    // These fields were not edited, so they must come back from the save as they were.
    EXPECT_EQ(FieldText(drafts.mode), "Two-sided");
    EXPECT_EQ(FieldText(drafts.device), "Laser PS");
    EXPECT_TRUE(drafts.flags & kJobToPrinter);

    CloseWithOk();
    console.Restart();
    OpenPage(kAnn);
    SelectRow("Drafts").Click("Modify...");
    EXPECT_EQ(console.Text(editor::kCopies), "5");
    console.Screenshot("print_job_editor_modify").Click("Help");
    EXPECT_EQ(console.TakeHelp(), help::kModifyPrintJob.number);
    console.Click("Cancel");
}

TEST_F(PrintJobsPage, CopiesPastedWithBlanksAroundThemAreStored) {
    OpenPage(kAnn);
    SelectRow("Drafts").Click("Modify...");
    SetClipboardText("  120  ");
    console.Click(editor::kCopies).Press("Ctrl+A Ctrl+V");
    // The blanks go at the paste itself, before OK is clicked.
    EXPECT_EQ(console.Text(editor::kCopies), "120");
    console.Click("OK");
    EXPECT_EQ(Stored(kAnn, "Drafts").copies, 120);
}

TEST_F(PrintJobsPage, AConfigurationSavedUnchangedStoresNothing) {
    // Taken before the page opens, so that a write by the opening, by the editor's OK or by the
    // window's OK would show as a difference.
    const std::string before = network.Snapshot();
    OpenPage(kAnn);
    SelectRow("Drafts").Click("Modify...").Click("OK");
    CloseWithOk();
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(PrintJobsPage, AConfigurationChangedAtAnotherWorkstationIsNotWrittenOver) {
    OpenPage(kAnn);
    // The editor has to be open before the other workstation writes, so that what it read is out
    // of date by the time of its OK.
    SelectRow("Drafts").Click("Modify...");
    network.Do([](network::Network& open) {
        auto& directory = open.GetDirectory();
        const auto ann = directory.IdOf(kAnn);
        PrintJobRecord theirs = network::print::ReadJob(directory, ann, "Drafts");
        // The other workstation changes a different field from the one edited here. The save must
        // be refused even so, because writing the whole record would put the old tab size back.
        theirs.tabSize = 4;
        network::print::WriteJob(directory, ann, "Drafts", theirs);
    });
    console.Fill(editor::kCopies, "5").Click("OK");
    console.Answer("was changed at another workstation after it was read here");
    // The refusal leaves the editor open with the typed value still in it.
    EXPECT_EQ(console.Text(editor::kCopies), "5");
    console.Click("Cancel");
    EXPECT_EQ(Stored(kAnn, "Drafts").tabSize, 4);

    // Opened again, it shows theirs and takes the change.
    SelectRow("Drafts").Click("Modify...");
    console.Fill(editor::kCopies, "5").Click("OK");
    const PrintJobRecord drafts = Stored(kAnn, "Drafts");
    // Both changes are now in the record: the copies from here and the tab size from there.
    EXPECT_EQ(drafts.copies, 5);
    EXPECT_EQ(drafts.tabSize, 4);
}

TEST_F(PrintJobsPage, ANewConfigurationDoesNotReplaceOneAddedAtAnotherWorkstation) {
    OpenPage(kAnn);
    PrintJobRecord theirs{};
    // Written after the page has read its list, so the grid does not show "Reports" and the
    // duplicate has to be found in the network.
    network.Do([&](network::Network& open) {
        auto& directory = open.GetDirectory();
        const auto ann = directory.IdOf(kAnn);
        theirs = network::print::ReadJob(directory, ann, "Drafts");
        theirs.copies = 7;
        network::print::WriteJob(directory, ann, "Reports", theirs);
    });
    // Typed in lower case, the name still counts as the same one as "Reports".
    console.Click("New...").Fill(editor::kName, "reports").Fill(editor::kCopies, "3").Click("OK");
    console.Answer("The job name entered is a duplicate");
    console.Click("Cancel");
    // 7 is the other workstation's number; 3 would mean that the new configuration had replaced
    // it.
    EXPECT_EQ(Stored(kAnn, "Reports").copies, 7);

    // Another name is still taken.
    console.Click("New...").Fill(editor::kName, "Weekly").Click("OK");
    EXPECT_THAT(Rows(), Contains("Weekly|Ann.Sales.Acme"));
}

TEST_F(PrintJobsPage, AQueueTypedOverAPrinterIsStoredAsAQueue) {
    OpenPage(kAnn);
    SelectRow("Drafts").Click("Modify...");
    // Drafts pointed to a printer until now. The object typed here decides the kind, so the save
    // must also clear kJobToPrinter.
    console.Fill(editor::kDestination, "Laser Queue.Services.Acme").Click("OK");
    const PrintJobRecord drafts = Stored(kAnn, "Drafts");
    EXPECT_EQ(FieldText(drafts.destination), ".Laser Queue.Services.Acme");
    EXPECT_FALSE(drafts.flags & kJobToPrinter);
    // The lists were filled anew for the queue, with nothing chosen.
    EXPECT_EQ(FieldText(drafts.device), "(NONE)");
    EXPECT_EQ(FieldText(drafts.mode), "(NONE)");
    // A form that is not chosen is stored as an empty name, while the device and the mode are
    // stored as the text "(NONE)".
    EXPECT_EQ(FieldText(drafts.formName), "");
}

TEST_F(PrintJobsPage, ABrowsedPrinterBringsItsForms) {
    OpenPage(kAnn);
    SelectRow("Labels").Click("Modify...").Click(editor::kBrowse);
    console.Pick("Laser.Services.Acme");
    EXPECT_EQ(console.Text(editor::kDestination), "Laser.Services.Acme");
    // The list holds the forms of the printer just picked, followed by the entry for no form.
    EXPECT_THAT(console.Items(editor::kForm),
                ElementsAre("Letter", "Labels", "Wide Paper", "(NONE)"));
    console.Choose(editor::kForm, "Wide Paper").Click("OK");
    const PrintJobRecord labels = Stored(kAnn, "Labels");
    EXPECT_TRUE(labels.flags & kJobToPrinter);
    EXPECT_EQ(FieldText(labels.formName), "Wide Paper");
}

TEST_F(PrintJobsPage, DeleteRemovesTheRowAndTheConfiguration) {
    OpenPage(kAnn);
    SelectRow("Labels").Click("Delete");
    EXPECT_THAT(Rows(), Not(Contains("Labels|Ann.Sales.Acme")));
    // The deletion leaves no row selected, and these three buttons need one.
    EXPECT_FALSE(console.IsEnabled("Modify...") || console.IsEnabled("Delete") ||
                 console.IsEnabled("Default"));
    PrintJobRecord record;
    // The read is made directly and not through Stored, which would count the expected error as a
    // failure.
    EXPECT_EQ(QXPSJOBREAD(kMode, NModelDS::context, kAnn, "Labels", record), kErrNoSuchProperty);
    CloseWithOk();
    console.Restart();
    OpenPage(kAnn);
    EXPECT_THAT(Rows(), Not(Contains("Labels|Ann.Sales.Acme")));
}

TEST_F(PrintJobsPage, DefaultMovesTheMarkAndTwiceLeavesNone) {
    OpenPage(kAnn);
    SelectRow("Standard").Click("Default");
    EXPECT_THAT(Rows(), ElementsAre("Drafts|Ann.Sales.Acme", "Labels|Ann.Sales.Acme",
                                    "Sales Laser|Sales.Acme", "Standard|Acme*"));
    // The configuration stays in Acme; Ann's object stores just the reference to it, by name and
    // owner.
    EXPECT_EQ(DefaultOf(kAnn), "Standard|Acme");
    CloseWithOk();
    console.Restart();
    OpenPage(kAnn);
    EXPECT_THAT(Rows(), Contains("Standard|Acme*"));

    // Default works as a switch: on the row that already has the mark, it takes the mark away.
    SelectRow("Standard").Click("Default");
    // Contains compares whole strings, so a row that still had its "*" would not match.
    EXPECT_THAT(Rows(), Contains("Standard|Acme"));
    EXPECT_EQ(DefaultOf(kAnn), "|");
}

TEST_F(PrintJobsPage, AContainersPageListsItsOwnAndThoseAbove) {
    OpenPage(kSales);
    // The list looks upwards only, so Ann's configurations are missing here. The mark is also the
    // container's own: Sales has "Sales Laser" where Ann has "Drafts".
    EXPECT_THAT(Rows(), ElementsAre("Sales Laser|Sales.Acme*", "Standard|Acme"));
    SelectRow("Sales Laser").Click("Modify...");
    console.Fill(editor::kCopies, "4").Click("OK");
    EXPECT_EQ(Stored(kSales, "Sales Laser").copies, 4);
}

// One editor stays open through the refusals, so each step fills in just the fields that it
// changes and relies on the rest being kept.
TEST_F(PrintJobsPage, BadInputIsRefusedAndKeepsWhatWasTyped) {
    OpenPage(kAnn);
    console.Click("New...").Fill(editor::kName, "").Click("OK");
    console.Answer("Please enter a configuration name.");
    console.Fill(editor::kName, "drafts").Click("OK").Answer("is a duplicate");
    // 70000 is past the limit and past 16 bits as well. Cut to 16 bits it would become 4464, which
    // lies within the range, so the check must come before any such narrowing.
    console.Fill(editor::kName, "Other").Fill(editor::kCopies, "70000").Click("OK");
    console.Answer("between 1 and 65000");
    EXPECT_EQ(console.Text(editor::kCopies), "70000");
    // Ann exists but is neither a printer nor a queue. Nobody.Acme, tried next, does not exist at
    // all and gets a different message.
    console.Fill(editor::kCopies, "7").Fill(editor::kDestination, "Ann.Sales.Acme").Click("OK");
    console.Answer("valid printer or queue");
    console.Fill(editor::kDestination, "Nobody.Acme").Click("OK").Answer("could not be located");
    // Twelve characters of two bytes each do not fit.
    console.Fill(editor::kDestination, "Laser.Services.Acme")
        .Fill(editor::kBannerName, "éééééééééééé")
        .Click("OK")
        .Answer("does not fit");
    // The text is refused whole: it is not shortened to fit.
    EXPECT_EQ(console.Text(editor::kBannerName), "éééééééééééé");
    console.Fill(editor::kBannerName, "Ann");

    // The write fails until StopFailing is called. The message has to give the network's own code,
    // and a second OK in the same editor must then succeed.
    network.Fail("QXPSJOBWRITE", kErrNoSuchProperty);
    console.Click("OK").Answer("Error code: 89fb");
    network.StopFailing();
    EXPECT_EQ(console.Text(editor::kName), "Other");
    console.Click("OK");
    const PrintJobRecord other = Stored(kAnn, "Other");
    EXPECT_EQ(other.copies, 7);
    EXPECT_EQ(FieldText(other.bannerName), "Ann");
}

TEST_F(PrintJobsPage, ANumberFieldTakesDigitsAndNamesItsRangeWhenLeft) {
    OpenPage(kAnn);
    SelectRow("Drafts").Click("Modify...");
    // The counter runs on from earlier beeps, so the test measures the increase: three refused
    // letters, three beeps.
    const int beeps = BeepCount();
    console.Fill(editor::kCopies, "abc");
    EXPECT_EQ(BeepCount(), beeps + 3);
    EXPECT_EQ(console.Text(editor::kCopies), "2");
    console.Fill(editor::kCopies, "").Press("Tab").Answer("between 1 and 65000");
    // An empty field has no number to keep, so the last one, 2, is put back. The 0 entered next is
    // out of range but stays as typed.
    EXPECT_EQ(console.Text(editor::kCopies), "2");
    EXPECT_TRUE(console.HasFocus(editor::kCopies));
    console.Fill(editor::kCopies, "0").Press("Tab").Answer("between 1 and 65000");
    EXPECT_EQ(console.Text(editor::kCopies), "0");
    // Out of range, but a number all the same: it stays for the user to mend.
    console.Fill(editor::kCopies, "65535").Press("Tab").Answer("between 1 and 65000");
    EXPECT_EQ(console.Text(editor::kCopies), "65535");
    console.Click("Cancel");
    // Cancel drops the 65535 left in the field, so the stored 2 is untouched.
    EXPECT_EQ(Stored(kAnn, "Drafts").copies, 2);
}

TEST_F(PrintJobsPage, AListThatCouldNotBeReadIsToldAndTakesNoNewConfiguration) {
    // Read first, while nothing is failing yet, to have a value to compare with at the end.
    const std::uint16_t copies = Stored(kAnn, "Drafts").copies;
    // One failure is enough to spoil the page's reading of its list; later calls work again.
    network.Fail("QXPSJOBGETFIRSTJOB", kErrSystemFailure, {.times = 1});
    OpenPage(kAnn);
    console.Answer("The print job configuration could not be read.");
    EXPECT_THAT(Rows(), ElementsAre());
    // Without the list no name can be told taken, so a new one would replace what it names.
    EXPECT_FALSE(console.IsEnabled("New..."));
    EXPECT_FALSE(console.IsEnabled("Default") || console.IsEnabled("Modify..."));
    console.Screenshot("print_jobs_page_unread");
    console.Press("Esc");
    EXPECT_EQ(Stored(kAnn, "Drafts").copies, copies);
}

TEST_F(PrintJobsPage, WithoutTheRightToWriteTheConfigurationsNewAndDefaultAreOff) {
    // The console is restarted after the login so that it runs as Bob from its start.
    network.LogInAs("Bob.Sales.Acme");
    console.Restart();
    OpenPage(kSales);
    EXPECT_THAT(Rows(), ElementsAre("Sales Laser|Sales.Acme*", "Standard|Acme"));
    EXPECT_FALSE(console.IsEnabled("New..."));
    // With a row selected, the disabled buttons can be put down to the missing right and not to a
    // missing selection.
    SelectRow("Standard");
    EXPECT_FALSE(console.IsEnabled("Default") || console.IsEnabled("Modify..."));
    console.Screenshot("print_jobs_page_read_only");
}

TEST_F(PrintJobsPage, AnEarlierStoreIsAnnouncedOnce) {
    network::print::JobStore old;
    old.version = {4, 0};
    // This replaces Ann's whole store with an empty one of version 4.0. Her own rows and her
    // default therefore vanish, and just the containers' rows remain, without a mark.
    network.Set(kAnn, kJobs, {Octet_String_T{old.Encode()}});
    OpenPage(kAnn);
    console.Answer("pre-4.10 PRTJOBS database");
    EXPECT_THAT(Rows(), ElementsAre("Sales Laser|Sales.Acme", "Standard|Acme"));
}

}  // namespace
