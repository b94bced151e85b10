/*
 * Drives the details and creation dialogs of a server object through a simulated console and
 * checks both what the screen shows and what the simulated network stores. A test selects an
 * object in the browser, opens it with Enter, works its pages and closes it, then compares the
 * directory attributes or the log files. The error log tests share two log paths, one on MAIN and
 * one on LAB, and rewrite those files between openings. A dialog has to be closed before the next
 * key can act on the browser again.
 */
#include "resources/pages_leaves/file_server.h"

#include "framework/console_window.h"
#include "platform/system/files.h"
#include "resources/browser/dialogs.h"
#include "resources/pagectl/fields.h"
#include "resources/pages_leaves/accounting.h"
#include "resources/pages_leaves/error_log.h"
#include "tests/pages/server_test.h"

namespace {

using namespace testing;

constexpr char kMain[] = "MAIN.Acme";
constexpr char kMainLog[] = R"(MAIN/SYS:SYSTEM\SYS$LOG.ERR)";
constexpr char kLabLog[] = R"(LAB/SYS:SYSTEM\SYS$LOG.ERR)";

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class FileServer : public ServerTest {};

TEST_F(FileServer, AndTheMessagingServerShowTheLongestVersionWhole) {
    // The prefix has 20 characters, so with 44 more the version is 64 long. W is a wide letter,
    // which makes the text wide as well as long.
    const std::string version = "Tessark Server 4.10 " + std::string(44, 'W');
    for (const char* server : {kMain, "MAIN_MSG.Acme"}) {
        network.Set(server, "Version", {version});
        console.Select(server).Press("Enter");
        EXPECT_EQ(console.Text(server_pages::kVersion), version);
        console.Press("Esc");
    }
}

TEST_F(FileServer, ShowsItsStatusAndVersionAndKeepsWhatIsChanged) {
    console.Select(kMain).Press("Enter").Screenshot("file_server_identification");
    EXPECT_EQ(console.Title(), "Tessark Server : MAIN");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Error Log", "Operator",
                                          "Supported Services", "Resource", "See Also", "Users"));
    EXPECT_EQ(console.Text(server_pages::kStatus), "Up");
    EXPECT_EQ(console.Text(server_pages::kVersion), network.Value(kMain, "Version"));
    // The address control is looked up by its label in the field table, so the test does not
    // depend on a fixed control number.
    const int address = IdOf(file_server::kAddressFields, "Network Address");
    EXPECT_THAT(console.Text(address), StartsWith("IPX: "));
    EXPECT_TRUE(GetWindowStyle(console.Find(address)) & ES_READONLY);

    console.Fill("Department", "Head office");
    console.Page("Supported Services").Click("Add...").Type("Backup").Click("OK");
    console.Page("Resource").Click("Add...").Pick("Reception.Acme");
    console.Page("Users").Click("Add...").Pick("Ann.Sales.Acme").Click("OK");
    // The page labels this field Department, but the directory keeps it under the attribute OU.
    EXPECT_EQ(network.Value(kMain, "OU"), "Head office");
    EXPECT_EQ(network.Value(kMain, "Supported Services"), "Backup");
    EXPECT_EQ(network.Value(kMain, "Resource"), "Reception.Acme");
    EXPECT_THAT(network.Values(kMain, "User"), Contains("Ann.Sales.Acme"));
    // A user may see the server's object.
    EXPECT_THAT(network.Values(kMain, "ACL"), Contains("[Entry Rights]/Ann.Sales.Acme/1"));

    // A restarted console has to read the values back from the directory, so this proves that they
    // were stored and not just left on the screen.
    console.Restart().Select(kMain).Press("Enter");
    EXPECT_EQ(console.Text("Department"), "Head office");
    console.Page("Supported Services");
    EXPECT_THAT(console.Items(list_page::kValues), ElementsAre("Backup"));
    console.Press("Esc");
}

TEST_F(FileServer, OkAfterOnlyVisitingEveryPageChangesNothing) {
    // Opening a page loads its values. Comparing whole snapshots catches a page that would write
    // them back, or add an empty value, although nothing was edited.
    const std::string before = network.Snapshot();
    console.Select("LAB.Engineering.Acme").Press("Enter");
    for (const std::string& title : PageTitles()) {
        console.Page(title).Screenshot("file_server_" + title);
    }
    console.Press("Enter").Press("Esc");
    // The frame being active again shows that no dialog or message is left open.
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(FileServer, WithoutAConnectionHasNoErrorLogAndNoAccounting) {
    // The failed connection is reported first, and that message has to be answered before the
    // details can be examined.
    console.Select("SPARE.Services.Acme")
        .Press("Enter")
        .Answer("Unable to establish a connection with the server");
    EXPECT_THAT(PageTitles(), Not(Contains("Error Log")));
    EXPECT_EQ(console.Text(server_pages::kStatus), "Down");
    EXPECT_FALSE(console.IsEnabled("Accounting"));
    console.Press("Esc");
}

TEST_F(FileServer, IsCreatedForAServerThatNoObjectNamesYet) {
    // Makes a server reachable that has no object in the directory, which is the precondition for
    // creating one.
    network.Connect("DEPOT");
    console.Select("Legacy.Acme").Press("Insert");
    console.Choose(add_dialog::kClasses, "Tessark Server").Click("OK");
    console.Screenshot("file_server_create");
    // MAIN is already represented by MAIN.Acme, so a second object for it is refused even though
    // the new one would go into another container. The dialog stays open and takes the next name.
    console.Type("MAIN").Click("Create").Answer("already exists in the Directory tree");
    console.Fill(create_object::kName, "DEPOT").Click("Create");
    // The class is chosen as Tessark Server but stored under the schema name JWR Server. Version
    // and address were not typed here; creation fills them in.
    EXPECT_EQ(network.ClassOf("DEPOT.Legacy.Acme"), "JWR Server");
    EXPECT_THAT(network.Value("DEPOT.Legacy.Acme", "Version"), HasSubstr("3.12"));
    EXPECT_THAT(network.Values("DEPOT.Legacy.Acme", "Network Address"), SizeIs(1));
}

// The error log.

TEST_F(FileServer, ShowsTheLatestPartOfALongErrorLogFromAWholeEntryAndClearsIt) {
    // The log that a new network's server keeps fits whole.
    console.Select(kMain).Press("Enter").Page("Error Log");
    EXPECT_EQ(console.Text(error_log::kText), network.files.Read(kMainLog));
    console.Press("Esc");

    std::string log;
    // An entry takes 51 characters plus the digits of its number. Entries 0 to 911 make 49138,
    // still within 49152, so entry 912 is added and the log ends at 49192, just over the limit.
    for (int entry = 0; log.size() <= 49152; ++entry) {
        log += "2026-03-04 05:06:07  MAIN\r\n     Routine entry " + std::to_string(entry) +
               ".\r\n\r\n";
    }
    network.files.Write(kMainLog, log);
    console.Press("Enter").Page("Error Log");
    console.Answer("unable to display the entire contents of the error log");
    console.Screenshot("file_server_error_log");
    const std::string shown = console.Text(error_log::kText);
    // To its very end, and from the first entry that begins after the cut.
    EXPECT_TRUE(log.ends_with(shown));
    // The tail of 49149 characters starts at offset 43, inside entry 0. The blank line that ends
    // this entry is found at 6 in the tail, so the text shown must start at 9 and be 49140 long:
    // the whole log without the 52 characters of entry 0.
    EXPECT_EQ(log.substr(log.size() - 49149).find("\n\r\n") + 3 + shown.size(), 49149u);
    EXPECT_THAT(shown, StartsWith("20"));

    // Typing into the log must leave it as it was, since the text is only for reading.
    console.Click(error_log::kText).Type("x");
    EXPECT_EQ(console.Text(error_log::kText), shown);
    console.Click("Clear Error Log");
    EXPECT_EQ(console.Text(error_log::kText), "");
    EXPECT_FALSE(console.IsEnabled("Clear Error Log"));
    // Clearing removes the file itself instead of leaving an empty one, and the button goes grey
    // with it.
    EXPECT_FALSE(network.files.Exists(kMainLog));
    console.Press("Esc");
}

TEST_F(FileServer, ShowsAShortLogWholeAndLinesEndedByLineFeedsAlone) {
    const std::string log = network.files.Read(kLabLog);
    console.Select("LAB.Engineering.Acme").Press("Enter").Page("Error Log");
    EXPECT_EQ(console.Text(error_log::kText), log);
    console.Press("Esc");

    network.files.Write(kLabLog, "first\nsecond\r\nthird\n");
    console.Press("Enter").Page("Error Log");
    // A lone line feed is shown as a space, while a carriage return with line feed still breaks
    // the line. Hence first and second share a line and the final line feed becomes a trailing
    // space.
    EXPECT_EQ(console.Text(error_log::kText), "first second\r\nthird ");
    console.Press("Esc");

    // An empty log is no failure.
    network.files.Write(kLabLog, "");
    console.Press("Enter").Page("Error Log");
    EXPECT_EQ(console.Text(error_log::kText), "");
    // The file exists although it is empty, so it can still be cleared; after a clearing, when the
    // file is gone, the button is disabled.
    EXPECT_TRUE(console.IsEnabled("Clear Error Log"));
    console.Press("Esc");
}

TEST_F(FileServer, KeepsALogThatAnotherProgramHoldsOpen) {
    // The handle lives until the end of the test, so the file is still open when the button is
    // clicked. Closing it earlier would let the clearing succeed.
    Result<std::unique_ptr<File>> held =
        OpenFile(R"(\\LAB\SYS\SYSTEM\SYS$LOG.ERR)", OpenMode::kRead);
    ASSERT_TRUE(held);
    console.Select("LAB.Engineering.Acme").Press("Enter").Page("Error Log");
    const std::string shown = console.Text(error_log::kText);
    console.Click("Clear Error Log").Answer("The server error log file could not be cleared.");
    EXPECT_EQ(console.Text(error_log::kText), shown);
    EXPECT_TRUE(network.files.Exists(kLabLog));
    console.Press("Esc");
}

TEST_F(FileServer, AnAliasShowsAndClearsTheLogOfTheServerThatItStandsFor) {
    // An alias that bears another server's name.
    network.Add("MAIN.Sales.Acme", "Alias", {{"Aliased Object Name", {"LAB.Engineering.Acme"}}});
    const std::string lab = network.files.Read(kLabLog);
    console.Select("MAIN.Sales.Acme").Press("Enter").Page("Error Log");
    EXPECT_EQ(console.Text(error_log::kText), lab);
    console.Click("Clear Error Log");
    EXPECT_FALSE(network.files.Exists(kLabLog));
    // MAIN's log must survive, which proves that the name of the alias was not used for the
    // deletion.
    EXPECT_TRUE(network.files.Exists(kMainLog));
    console.Press("Esc");
}

}  // namespace

namespace {

TEST_F(FileServer, EveryPageAndDialogHasItsOwnHelp) {
    // The charge pages in the table below are there only once accounting is installed, so this is
    // agreed to first.
    console.Select(kMain).Press("Enter").Click("Accounting").Answer("install accounting", "Yes");
    const std::pair<const char*, HelpContext> pages[] = {
        {"Identification", help::kFileServerIdentification},
        {"Supported Services", help::kSupportedServices},
        {"Resource", help::kResource},
        {"Users", help::kFileServerUsers},
        {"Blocks Read", help::kBlocksRead},
        {"Blocks Written", help::kBlocksWritten},
        {"Connect Time", help::kConnectTime},
        {"Disk Storage", help::kDiskStorage},
        {"Service Requests", help::kServiceRequests},
    };
    for (const auto& [title, help] : pages) {
        console.Page(title).Press("F1");
        // The title is added to the message because a failure inside the loop would not tell which
        // page it was.
        EXPECT_EQ(console.TakeHelp(), help.number) << title;
    }
    console.Page("Error Log").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kErrorLog.number);
    // The charge rate dialog opens on top of the details, so Cancel closes it first and Esc then
    // closes the details.
    console.Page("Blocks Read").Click("Add Charge Rate...").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kAddChargeRate.number);
    console.Click("Cancel").Press("Esc");

    console.Select("Legacy.Acme").Press("Insert");
    console.Choose(add_dialog::kClasses, "Tessark Server").Click("OK").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreateFileServer.number);
    console.Click("Cancel");
}

}  // namespace
