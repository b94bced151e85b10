#include "browser/browser.h"
#include "dircore/fs_init.h"
#include "framework/snapins/snapin.h"
#include "resources/pagectl/fields.h"
#include "resources/pages_files/file_entries.h"
#include "tests/support/console/console_test.h"
#include "tests/support/network/test_files.h"

namespace {

using namespace testing;

class Renaming : public ConsoleTest {
protected:
    Console& Rename(std::string_view entry) {
        return console.Select(entry).Menu("Object", "Rename...");
    }
};

struct Place {
    const char* server;
    const char* volume;
};

class RenamingOnServers : public Renaming, public WithParamInterface<Place> {
protected:
    /// Puts OLD.TXT and OLDDIR into PUBLIC of the server's SYS, and answers the folder's name in
    /// the browser.
    std::string MakeEntries() {
        if (server != "MAIN") network.Connect(server);
        network.files.Write(server + "/SYS:PUBLIC/OLD.TXT", "text");
        network.files.MakeDirectory(server + "/SYS:PUBLIC/OLDDIR");
        return std::string(GetParam().volume) + ":PUBLIC\\";
    }

    const std::string server = GetParam().server;
};

INSTANTIATE_TEST_SUITE_P(EveryVersion, RenamingOnServers,
                         Values(Place{"MAIN", "MAIN_SYS.Acme"},
                                Place{"LEDGER", "LEDGER_SYS.Legacy.Acme"},
                                Place{"HOSTED", "HOSTED_SYS.Legacy.Acme"},
                                Place{"RECORDS", "RECORDS_SYS.Legacy.Acme"},
                                Place{"ARCHIVE", "ARCHIVE_SYS.Legacy.Acme"}),
                         [](const auto& info) { return std::string(info.param.server); });

TEST_P(RenamingOnServers, FilesAndDirectoriesTakeTheirNewNames) {
    const std::string folder = MakeEntries();

    Rename(folder + "OLD.TXT");
    EXPECT_EQ(console.Text(rename_entry::kName), "OLD.TXT");
    console.Fill(rename_entry::kName, "new.txt").Click("OK");
    Rename(folder + "OLDDIR").Fill(rename_entry::kName, "newdir").Click("OK");

    EXPECT_TRUE(network.files.Exists(server + "/SYS:PUBLIC/NEW.TXT"));
    EXPECT_FALSE(network.files.Exists(server + "/SYS:PUBLIC/OLD.TXT"));
    EXPECT_TRUE(network.files.Exists(server + "/SYS:PUBLIC/NEWDIR"));
    EXPECT_THAT(console.Rows(),
                AllOf(Contains(EndsWith("  NEW.TXT")), Contains(EndsWith("  NEWDIR")),
                      Not(Contains(EndsWith("  OLD.TXT")))));
}

TEST_P(RenamingOnServers, ANameWithAPathInItIsRefused) {
    const std::string folder = MakeEntries();
    // A path that leads somewhere is no name either.
    network.files.MakeDirectory(server + "/SYS:PUBLIC/XX/YY");
    const auto before = network.files.List(server + "/SYS:PUBLIC");
    const auto beforeBelow = network.files.List(server + "/SYS:PUBLIC/XX");

    for (const char* entry : {"OLD.TXT", "OLDDIR"}) {
        for (const char* name : {"XX\\YY", "XX/YY", "XX\\ZZ", "XX/ZZ", "..", "SYS:YY"}) {
            SCOPED_TRACE(std::string(entry) + " to " + name);
            Rename(folder + entry)
                .Fill(rename_entry::kName, name)
                .Click("OK")
                .Answer("An error occurred during an attempt to rename the file or directory.");
        }
    }
    EXPECT_EQ(network.files.List(server + "/SYS:PUBLIC"), before);
    EXPECT_EQ(network.files.List(server + "/SYS:PUBLIC/XX"), beforeBelow);
}

TEST_F(Renaming, FlagsRightsAndTakenNamesAreRefused) {
    network.files.Write("MAIN/DATA:SHARED/BOTH.TXT", "x",
                        kFileAttrReadOnly | kFileAttrRenameInhibit);
    network.files.Write("MAIN/DATA:SHARED/KEPT.TXT", "x", kFileAttrRenameInhibit);
    Rename("MAIN_DATA.Acme:SHARED\\BOTH.TXT")
        .Answer("BOTH.TXT could not be renamed because it is flagged Read-Only.");
    Rename("MAIN_DATA.Acme:SHARED\\KEPT.TXT")
        .Answer("KEPT.TXT could not be renamed because it is flagged Rename-Inhibit.");

    Rename("MAIN_DATA.Acme:SALES\\PRICES.CSV");
    console.Screenshot("rename");
    console.Fill(rename_entry::kName, "");
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kRenameEntry.number);
    console.Fill(rename_entry::kName, "CLIENTS.DB")
        .Click("OK")
        .Answer("The new file or directory name already exists.");
    EXPECT_TRUE(network.files.Exists("MAIN/DATA:SALES/PRICES.CSV"));
}

TEST_F(Renaming, CreatedFilesAndOddNames) {
    // The browser offers only directories; whoever else asks for a file gets this dialog.
    console.Expand("MAIN_DATA.Acme:SHARED");
    const Use<NModel> shared =
        NSnapin::CallSnapinFunc(kNewModel, NMFSEntryInfoInit("MAIN/DATA:\\SHARED", "Directory"));
    console.Start([&] {
        NSnapin::CallSnapinFunc(kAddObject, NBrowserAddInit("File", *shared, &console.Browser()));
    });
    EXPECT_EQ(console.Title(), "Create File");
    console.Screenshot("create_file");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreateFile.number);
    console.Type("notes.txt").Click("Define Additional Properties").Click("Create");
    EXPECT_EQ(console.Title(), "File: MAIN/DATA:\\SHARED\\NOTES.TXT");
    console.Click("Cancel");
    EXPECT_EQ(network.files.Read("MAIN/DATA:SHARED/NOTES.TXT"), "");

    EXPECT_THAT(console.Rows(), Contains("      NOTES.TXT"));
    console.Select("MAIN_DATA.Acme:SHARED").Press("Insert");
    for (const char* name : {"A\\B", "..", "X:Y"}) {
        console.Type(name).Click("Create").Answer("Could not create new directory.");
        console.Fill(create_object::kName, "");
    }
    console.Click("Cancel");
    EXPECT_EQ(network.files.List("MAIN/DATA:SHARED"),
              (std::vector<std::string>{"HANDBOOK.TXT", "NOTES.TXT"}));
}

}  // namespace
