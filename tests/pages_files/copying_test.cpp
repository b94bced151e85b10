/*
 * Copies and moves files and directories through the Move/Copy dialog, opened by key or by drop,
 * and checks the outcome in the test network's files and in the rows of the open browsers. A test
 * selects its sources first, since the dialog takes whatever is selected; CopyTo then opens it,
 * fills in the destination and presses OK. Questions and errors that follow are answered on the
 * console it returns. After a failure the dialog stays open, so such tests leave it with Cancel.
 * One test is repeated for several servers, and a last fixture works as a user with few rights.
 */
#include "framework/console_window.h"
#include "network/network.h"
#include "network/volumes/file_lock.h"
#include "resources/pages_files/file_entries.h"
#include "tests/support/console/console_test.h"
#include "tests/support/network/test_files.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// This is the file as the console addresses it, below the volume's object. kPricesPath is the same
// file as network.files addresses it, by server and volume.
constexpr char kPrices[] = "MAIN_DATA.Acme:SALES\\PRICES.CSV";
constexpr char kPricesPath[] = "MAIN/DATA:SALES/PRICES.CSV";

class Copying : public ConsoleTest {
protected:
    /// Fills the destination and copies or moves whatever is selected.
    Console& CopyTo(std::string_view destination, bool move = false) {
        // The key alone decides between move and copy; the option in the dialog is not touched
        // afterwards. The console is returned with OK already clicked, so a question may be
        // waiting for the caller to answer.
        console.Press(move ? "F7" : "F8");
        EXPECT_EQ(console.Title(), "Move/Copy");
        return console.Fill(copy_entries::kDestination, destination).Click("OK");
    }
};

struct Server {
    const char* name;
    // What the user types as destination. The entries differ in case, in the slash after the
    // server and in a backslash after the colon, so that each way of writing a path is accepted
    // somewhere.
    const char* typed;
};

class CopyingToServers : public Copying, public WithParamInterface<Server> {};

INSTANTIATE_TEST_SUITE_P(EveryVersion, CopyingToServers,
                         Values(Server{"MAIN", "main\\data:shared"},
                                Server{"LEDGER", "LEDGER\\SYS:PUBLIC"},
                                Server{"HOSTED", "hosted/sys:public"},
                                Server{"RECORDS", "RECORDS/SYS:\\PUBLIC"},
                                Server{"ARCHIVE", "ARCHIVE\\SYS:PUBLIC"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(CopyingToServers, AFileKeepsItsDataAndDates) {
    const Server server = GetParam();
    if (std::string_view(server.name) != "MAIN") network.Connect(server.name);
    console.Select(kPrices);
    CopyTo(server.typed);

    // This path has to agree with what the table types for the server: DATA:SHARED on MAIN and
    // SYS:PUBLIC on the others.
    const std::string copy = std::string(server.name) + (std::string_view(server.name) == "MAIN"
                                                             ? "/DATA:SHARED/PRICES.CSV"
                                                             : "/SYS:PUBLIC/PRICES.CSV");
    ASSERT_TRUE(network.files.Exists(copy));
    EXPECT_EQ(network.files.Read(copy), network.files.Read(kPricesPath));
    EXPECT_EQ(network.files.Info(copy).modified.date,
              network.files.Info(kPricesPath).modified.date);
    // The source must still be there, which tells a copy from a move.
    EXPECT_TRUE(network.files.Exists(kPricesPath));
}

TEST_F(Copying, F7MovesAndF8CopiesOnEveryKindOfEntry) {
    console.Select("MAIN_DATA.Acme").Menu("Tools", "Browse");
    const char* const rows[] = {"MAIN_DATA.Acme:SALES", "MAIN_DATA.Acme:SALES\\REPORTS", kPrices,
                                "MAIN_DATA.Acme:DELETED.SAV"};
    for (const char* row : rows) {
        // Each round ends with Cancel, so no entry is moved and the following rounds find the same
        // rows.
        for (const bool move : {true, false}) {
            SCOPED_TRACE(std::string(row) + (move ? " F7" : " F8"));
            console.Select(row).Press(move ? "F7" : "F8");
            ASSERT_EQ(console.Title(), "Move/Copy");
            EXPECT_EQ(console.IsChecked("Move"), move);
            EXPECT_EQ(console.Items(copy_entries::kSources).size(), 1u);
            console.Click("Cancel");
        }
    }
}

TEST_F(Copying, ADroppedTreeIsCopiedAndWithCtrlMovedAndEveryBrowserFollows) {
    // A second browser is opened on SHARED, and Ctrl+F6 goes back to the first. Both show SHARED,
    // so both have to follow what happens there.
    console.Expand("MAIN_DATA.Acme:SHARED").Menu("Tools", "Browse").Press("Ctrl+F6");
    console.Expand("MAIN_DATA.Acme:SALES")
        .Select("MAIN_DATA.Acme:SALES\\REPORTS")
        .Drag("MAIN_DATA.Acme:SALES\\REPORTS", "MAIN_DATA.Acme:SHARED")
        .Drop();
    EXPECT_EQ(console.Title(), "Move/Copy");
    EXPECT_TRUE(console.IsChecked("Copy"));
    EXPECT_EQ(console.Text(copy_entries::kDestination), "MAIN/DATA:\\SHARED");
    console.Screenshot("copy");
    console.Click("OK");
    // Tree can be compared across two directories because its names do not include the directory
    // asked about.
    EXPECT_EQ(network.files.Tree("MAIN/DATA:SHARED/REPORTS"),
              network.files.Tree("MAIN/DATA:SALES/REPORTS"));
    EXPECT_THAT(console.Rows(), Contains("      REPORTS"));

    // Holding Ctrl during the drag makes the dialog open with Move; the drag above, without it,
    // gave Copy.
    console.Select(kPrices).Drag(kPrices, "MAIN_DATA.Acme:SHARED", {.control = true}).Drop();
    EXPECT_TRUE(console.IsChecked("Move"));
    console.Click("OK");
    EXPECT_FALSE(network.files.Exists(kPricesPath));
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:SHARED/PRICES.CSV"));
    // The rows include their indentation, so these matchers compare an entry's depth as well as
    // its name.
    EXPECT_THAT(console.Rows(),
                AllOf(Contains("      PRICES.CSV"), Not(Contains("    PRICES.CSV"))));
    // In the other browser SHARED is the root, so its entries are indented by just two spaces.
    console.Press("Ctrl+F6");
    EXPECT_THAT(console.Rows(), IsSupersetOf({"  REPORTS", "  PRICES.CSV"}));
}

TEST_F(Copying, AFileDroppedOntoAVolumeGoesIntoItsRoot) {
    console.Expand("MAIN_DATA.Acme:SALES").Select(kPrices).Drag(kPrices, "MAIN_DATA.Acme").Drop();
    EXPECT_EQ(console.Title(), "Move/Copy");
    EXPECT_TRUE(console.IsChecked("Copy"));
    console.Click("OK");
    EXPECT_EQ(network.files.Read("MAIN/DATA:PRICES.CSV"), network.files.Read(kPricesPath));

    console.Select(kPrices).Drag(kPrices, "MAIN_DATA.Acme", {.control = true}).Drop();
    EXPECT_TRUE(console.IsChecked("Move"));
    // The copy made above is already in the root, so the move meets a file of the same name and
    // has to ask before replacing it.
    console.Click("OK").Answer("PRICES.CSV exists in the destination directory", "Yes");
    EXPECT_FALSE(network.files.Exists(kPricesPath));
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:PRICES.CSV"));
}

TEST_F(Copying, TheKeyboardMovesFilesAndTreesAcrossServers) {
    network.Connect("LEDGER");
    console.Select(kPrices);
    CopyTo("MAIN/DATA:SHARED", /*move=*/true);
    EXPECT_FALSE(network.files.Exists(kPricesPath));
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:SHARED/PRICES.CSV"));

    // The tree is read before the move, as there is nothing left to read at the source afterwards.
    const auto tree = network.files.Tree("MAIN/DATA:SALES/REPORTS");
    console.Select("MAIN_DATA.Acme:SALES\\REPORTS");
    CopyTo("LEDGER/SYS:PUBLIC", /*move=*/true);
    EXPECT_EQ(network.files.Tree("LEDGER/SYS:PUBLIC/REPORTS"), tree);
    EXPECT_FALSE(network.files.Exists("MAIN/DATA:SALES/REPORTS"));
    EXPECT_THAT(console.Rows(), Not(Contains("    REPORTS")));
}

TEST_F(Copying, AMoveWithinAVolumeKeepsTrusteesAndMergesWithADirectoryOfItsName) {
    const ObjectId ann = network.IdOf("Ann.Sales.Acme");
    // A trustee is put on the file itself, so that the check can tell a real move from a copy that
    // starts out without trustees.
    network.files.Grant(kPricesPath, ann, kFileRightRead);
    console.Select(kPrices);
    CopyTo("MAIN/DATA:SHARED", /*move=*/true);
    EXPECT_FALSE(network.files.Exists(kPricesPath));
    EXPECT_EQ(network.files.Trustees("MAIN/DATA:SHARED/PRICES.CSV"),
              (std::map<ObjectId, FileRights>{{ann, kFileRightRead}}));

    // This file makes SHARED contain a REPORTS directory already. The move then has to merge the
    // two: everything from the source must arrive, and NOTE.TXT must survive.
    network.files.Write("MAIN/DATA:SHARED/REPORTS/NOTE.TXT", "n");
    const auto tree = network.files.Tree("MAIN/DATA:SALES/REPORTS");
    console.Select("MAIN_DATA.Acme:SALES\\REPORTS");
    CopyTo("MAIN/DATA:SHARED", /*move=*/true);
    EXPECT_FALSE(network.files.Exists("MAIN/DATA:SALES/REPORTS"));
    EXPECT_THAT(network.files.Tree("MAIN/DATA:SHARED/REPORTS"),
                AllOf(IsSupersetOf(tree), Contains("NOTE.TXT")));
}

TEST_F(Copying, AMoveMergesWithADirectoryOfItsNameWhateverItsFilesAreFlagged) {
    constexpr std::uint32_t kFlagged = kFileAttrReadOnly | kFileAttrRenameInhibit;
    // moved holds the flags of TOOL.EXE in the source directory, replaced those of its namesake in
    // the destination. For example, UTIL moves an unflagged file over a flagged one.
    struct Case {
        const char* directory;
        std::uint32_t moved;
        std::uint32_t replaced;
    };
    const Case cases[] = {
        {"BIN", 0, 0}, {"UTIL", 0, kFlagged}, {"TOOLS", kFlagged, kFlagged}, {"LIB", 0, kFlagged}};
    const auto path = [](const char* parent, const char* directory) {
        return std::string("MAIN/DATA:") + parent + "/" + directory;
    };
    // HELP.TXT exists in the source alone and TOOL.EXE on both sides, so each directory has one
    // file that simply arrives and one that must replace another.
    for (const auto& [directory, moved, replaced] : cases) {
        network.files.Write(path("SALES", directory) + "/HELP.TXT", "help");
        network.files.Write(path("SALES", directory) + "/TOOL.EXE", "new", moved);
        network.files.Write(path("SHARED", directory) + "/TOOL.EXE", "old", replaced);
    }
    // LIB is left out here, because its second question is answered with No further down.
    for (const auto& [directory, moved, replaced] : std::span(cases).first(3)) {
        SCOPED_TRACE(directory);
        console.Select(std::string("MAIN_DATA.Acme:SALES\\") + directory);
        CopyTo("MAIN/DATA:SHARED", /*move=*/true)
            .Answer("TOOL.EXE exists in the destination directory", "Yes");
        // A flagged file in the destination costs a second question: BIN asks once, UTIL and TOOLS
        // ask twice.
        if (replaced) {
            console.Answer("TOOL.EXE is flagged Read-Only or Delete-Inhibit.  Replace file?",
                           "Yes");
        }
        // What is flagged Read-Only stays where it was, and says so.
        if (moved) {
            console.Answer(std::string(directory) +
                           " was copied to destination directory but could not be deleted");
            console.Click("Cancel");
        }
        EXPECT_EQ(network.files.Read(path("SHARED", directory) + "/TOOL.EXE"), "new");
        EXPECT_EQ(network.files.Read(path("SHARED", directory) + "/HELP.TXT"), "help");
        // The source directory is gone after the move unless its own file was flagged, so of these
        // three only TOOLS remains.
        EXPECT_EQ(network.files.Exists(path("SALES", directory)), moved != 0);
    }

    // A file that may not be replaced is named as such.
    console.Select("MAIN_DATA.Acme:SALES\\LIB");
    CopyTo("MAIN/DATA:SHARED", /*move=*/true)
        .Answer("TOOL.EXE exists in the destination directory", "Yes")
        .Answer("TOOL.EXE is flagged Read-Only or Delete-Inhibit.  Replace file?", "No")
        .Answer(
            "LIB could not be replaced because it is flagged Read-Only, Delete-Inhibit or "
            "Transactional.");
    // The refused replacement leaves the dialog open. Both files are then as before, the old one
    // in SHARED and the new one still in SALES.
    console.Click("Cancel");
    EXPECT_EQ(network.files.Read("MAIN/DATA:SHARED/LIB/TOOL.EXE"), "old");
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:SALES/LIB/TOOL.EXE"));
}

TEST_F(Copying, TheQuestionsNameAFileByTheNameItWasMadeWith) {
    constexpr char kLongName[] = "Quarterly Report.doc";
    const std::string source =
        network.files.Write(std::string("MAIN/DATA:SALES/") + kLongName, "new", 0, NameSpace::kOs2);
    const std::string copy = network.files.Write(std::string("MAIN/DATA:SHARED/") + kLongName,
                                                 "old", kFileAttrReadOnly, NameSpace::kOs2);
    // The row is found by the last part of the path that Write returned, while the questions below
    // must use the long name the file was written with.
    console.Select("MAIN_DATA.Acme:SALES\\" + source.substr(source.rfind('\\') + 1));
    CopyTo("MAIN/DATA:SHARED")
        .Answer("Quarterly Report.doc may exist in the destination directory.", "Yes")
        .Answer("Quarterly Report.doc is flagged Read-Only or Delete-Inhibit.  Replace file?",
                "Yes");
    EXPECT_EQ(network.files.Read(copy), "new");
}

TEST_F(Copying, ATypedVolumeRootIsShownBelowTheVolumesObject) {
    console.Select("MAIN_DATA.Acme").Menu("Tools", "Browse").Press("Ctrl+F6");
    console.Expand("MAIN_DATA.Acme:SALES").Select(kPrices);
    // Nothing follows the colon, which makes the volume's root the destination.
    CopyTo("main\\data:");
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:PRICES.CSV"));
    // The same name appears twice in this browser: four spaces in for the new file in the root,
    // six for the source inside SALES.
    EXPECT_THAT(console.Rows(), IsSupersetOf({"    PRICES.CSV", "      PRICES.CSV"}));
    console.Press("Ctrl+F6");
    EXPECT_THAT(console.Rows(), Contains("  PRICES.CSV"));
}

TEST_F(Copying, ATypedPathWinsOverTheDropTarget) {
    // The drop fills in SHARED as destination. Typing another directory before OK must replace
    // that target completely.
    console.Expand("MAIN_DATA.Acme:SALES").Select(kPrices).Drag(kPrices, "MAIN_DATA.Acme:SHARED");
    console.Drop().Fill(copy_entries::kDestination, "MAIN/DATA:USERS").Click("OK");
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:USERS/PRICES.CSV"));
    EXPECT_FALSE(network.files.Exists("MAIN/DATA:SHARED/PRICES.CSV"));
}

TEST_F(Copying, AFailureNamesTheEntryAndKeepsTheRest) {
    network.files.Write("MAIN/DATA:SALES/A.TXT", "a");
    network.files.Write("MAIN/DATA:SALES/HANDBOOK.TXT", "b");
    network.files.Write("MAIN/DATA:SALES/ZED.TXT", "z");
    console.Select("MAIN_DATA.Acme:SALES\\A.TXT");
    console.Select("MAIN_DATA.Acme:SALES\\HANDBOOK.TXT", {.control = true});
    console.Select("MAIN_DATA.Acme:SALES\\ZED.TXT", {.control = true});
    // A.TXT is copied, HANDBOOK.TXT is refused at its second question, and the last answer is for
    // the error naming it. ZED.TXT comes after it and is never reached.
    CopyTo("MAIN/DATA:SHARED")
        .Answer("HANDBOOK.TXT exists in the destination directory", "Yes")
        .Answer("HANDBOOK.TXT is flagged Read-Only or Delete-Inhibit.  Replace file?", "No")
        .Answer("HANDBOOK.TXT");
    // What has been copied leaves the list of sources; the entry that failed and the one not yet
    // tried stay in it.
    EXPECT_EQ(console.Items(copy_entries::kSources),
              (Texts{"MAIN/DATA:\\SALES\\HANDBOOK.TXT", "MAIN/DATA:\\SALES\\ZED.TXT"}));
    console.Click("Cancel");
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:SHARED/A.TXT"));
    EXPECT_FALSE(network.files.Exists("MAIN/DATA:SHARED/ZED.TXT"));
    EXPECT_EQ(network.files.Read("MAIN/DATA:SHARED/HANDBOOK.TXT"),
              "Welcome to Acme Manufacturing.\r\n");
}

TEST_F(Copying, ACopyOrMoveThatHandlesNothingKeepsTheSelection) {
    network.files.Write("MAIN/DATA:SALES/A.TXT", "a");
    network.files.Write("MAIN/DATA:SALES/ZED.TXT", "z");
    console.Select("MAIN_DATA.Acme:SALES\\A.TXT");
    console.Select("MAIN_DATA.Acme:SALES\\ZED.TXT", {.control = true});
    console.Press("F8").Click("Cancel");
    EXPECT_THAT(console.Selection(), ElementsAre("A.TXT", "ZED.TXT"));
    // Nothing is selected anew for this call or for the one further down. Both work only because
    // the selection outlived the Cancel and the failed attempt before them.
    CopyTo("MAIN/DATA:NOWHERE", /*move=*/true)
        .Answer("The selected destination directory was not found")
        .Click("Cancel");
    EXPECT_THAT(console.Selection(), ElementsAre("A.TXT", "ZED.TXT"));

    CopyTo("MAIN/DATA:SHARED", /*move=*/true);
    EXPECT_THAT(console.Rows(), AllOf(Not(Contains("    A.TXT")), Not(Contains("    ZED.TXT"))));
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:SHARED/ZED.TXT"));
}

TEST_F(Copying, WrongDestinationsAreRefused) {
    console.Select(kPrices);
    // The name has neither a server nor a volume, so it is refused as a name before any directory
    // is looked for.
    CopyTo("SHARED").Answer("An invalid directory name was given");
    // A refusal leaves the dialog open, so the next destination is typed into the same one. The
    // last, valid destination shows that it still works after three refusals.
    console.Fill(copy_entries::kDestination, "MAIN/DATA:NOWHERE")
        .Click("OK")
        .Answer("The selected destination directory was not found");
    console.Fill(copy_entries::kDestination, "MAIN/DATA:SALES")
        .Click("OK")
        .Answer("Source directory and destination directory cannot be the same");
    console.Fill(copy_entries::kDestination, "MAIN/DATA:SHARED").Click("OK");
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:SHARED/PRICES.CSV"));
}

TEST_F(Copying, ATreeGoesToAnotherServerWithEachFilesBytesAndDatePastAFileInUseAndANamesake) {
    network.Connect("LEDGER");
    const char* const copied[] = {"TREE/A.TXT", "TREE/B.TXT", "TREE/SUB/C.TXT"};
    std::uint16_t date = 0x3000;
    for (const char* file : copied) {
        const std::string path = std::string("MAIN/DATA:SALES/") + file;
        // Each file contains its own path, so a copy that got another file's bytes would be
        // noticed.
        network.files.Write(path, path);
        // The date is raised before each use, which gives the files 0x3001, 0x3002 and 0x3003. A
        // copy with another file's date would be noticed too.
        network.files.Change(path, kChangeModifyDate, {.modified = {++date, 0}});
    }
    network.files.Write("LEDGER/SYS:PUBLIC/TREE/A.TXT", "old");
    // Another workstation has B.TXT open, and lets no one else read it.
    network::Network other(network::Network::DefaultFile());
    // The lock lasts as long as this object, which is to the end of the test. It is declared after
    // the network it uses and is therefore destroyed before it.
    const network::FileLock held(other.GetStore(),
                                 network.files.Info("MAIN/DATA:SALES/TREE/B.TXT").sequence,
                                 Fork::kData, network::FileLock::Kind::kExclusive);

    console.Select("MAIN_DATA.Acme:SALES\\TREE");
    CopyTo("LEDGER\\SYS:PUBLIC")
        .Answer(
            "A.TXT exists in the destination directory.  Do you want to replace the existing "
            "file?",
            "Yes")
        .Answer("TREE could not be copied because it is in use.");
    console.Click("Cancel");
    EXPECT_FALSE(network.files.Exists("LEDGER/SYS:PUBLIC/TREE/B.TXT"));
    // C.TXT comes after the locked file, so finding it at the destination shows that the copy went
    // on past B.TXT. A.TXT replaced its namesake, whose content was different.
    for (const char* file : {copied[0], copied[2]}) {
        SCOPED_TRACE(file);
        const std::string source = std::string("MAIN/DATA:SALES/") + file;
        const std::string copy = std::string("LEDGER/SYS:PUBLIC/") + file;
        EXPECT_EQ(network.files.Read(copy), source);
        EXPECT_EQ(network.files.Info(copy).modified, network.files.Info(source).modified);
    }
}

}  // namespace

namespace {

/// Kim may read SALES and no other directory.
class CopyingAsAReader : public Copying {
protected:
    // The base class sets up the network and console first. The user and the grant must exist
    // before the login, and the restart follows it so that the console comes up as Kim.
    void SetUp() override {
        Copying::SetUp();
        network.Add("Annex.Acme", "Organizational Unit");
        network.Add("Kim.Annex.Acme", "User");
        network.files.Grant("MAIN/DATA:SALES", network.IdOf("Kim.Annex.Acme"),
                            kFileRightRead | kFileRightFileScan);
        network.LogInAs("Kim.Annex.Acme");
        console.Restart();
    }
};

TEST_F(CopyingAsAReader, NeitherCopiesNorMovesWhereSheMayNotWrite) {
    // The snapshot is taken after SetUp has made its changes, so the comparison at the end covers
    // just what the two attempts did.
    const std::string before = network.Snapshot();
    console.Select(kPrices);
    CopyTo("MAIN\\DATA:SALES\\REPORTS").Answer("PRICES.CSV was not copied (0x8984).");
    console.Select(kPrices);
    // A move copies first, and stops where the copy is refused.
    CopyTo("MAIN\\DATA:SALES\\REPORTS", true).Answer("PRICES.CSV was not copied (0x8984).");
    EXPECT_EQ(network.Snapshot(), before);
}

}  // namespace
