/*
 * Checks the rules for directory names and labels, then creates and deletes storage directories
 * through the Tools menu. Create and Delete of the fixture only open the dialogs; the tests fill
 * them in, answer the boxes and compare the service's list, the files on the volume and the rows
 * of the tree, which have to agree. Deletions that fail must leave the directory both on the
 * volume and switched on in the service. The last test goes through the menus and the help topics
 * of their commands.
 */
#include <span>

#include "storage/wire/commands.h"
#include "tests/storage/storage_fixture.h"

namespace {

using namespace vktr;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(StorageNames, LabelsAndDirectoryNamesTakeOneToEightCharactersBeforeTheDot) {
    // Up to three characters may follow the dot: DATA.OLD passes and DATA.TEXT does not. NINECHARS
    // has nine before it and .A none. ÄRGER shows that letters outside ASCII are taken too.
    const std::pair<const char*, bool> directories[] = {
        {"DATA", true},   {"DATA.OLD", true},      {"A_1", true},        {"DATA.TEXT", false},
        {"A.B.C", false}, {"DATA-1", false},       {"NINECHARS", false}, {".", false},
        {".A", false},    {"ABCDEFGHIJ.K", false}, {"", false},          {"ÄRGER", true},
    };
    for (const auto& [name, valid] : directories) {
        EXPECT_EQ(IsValidDirectoryName(name), valid) << name;
    }
    EXPECT_TRUE(IsValidLabel("ARC_96"));
    // A label takes no dot, even where the same form would do for a directory such as DATA.OLD.
    EXPECT_FALSE(IsValidLabel("ARC.96"));
    EXPECT_FALSE(IsValidLabel("ABCDEFGHI"));
}

class StorageDirectories : public StorageTest {
protected:
    Console& Create() {
        return console.Select(kOpticalVolume).Menu("Tools", "Create Storage Directory...");
    }
    Console& Delete(std::string_view directory) {
        return console.Select(directory).Menu("Tools", "Delete Storage Directory...");
    }
};

TEST_F(StorageDirectories, AreCreatedAtTheVolumesRootWithTheNameRules) {
    // The volume is expanded first so that the new directories can be looked for among the rows at
    // the end.
    console.Expand(kOpticalVolume);
    Create();
    EXPECT_EQ(console.Title(), "Create Storage Directory");
    EXPECT_EQ(console.Text(ctl::kParentName), "VAULT_OPTICAL:");
    EXPECT_FALSE(console.IsEnabled("Create"));
    console.Screenshot("storage_create").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreate.number);
    console.Fill(ctl::kDirectoryName, "DATA.TEXT")
        .Click("Create")
        .Answer("not a valid directory name");
    // What is typed after a refusal replaces the name refused.
    console.Type("drawings").Press("Enter").Answer("in use already: VAULT_OPTICAL:");
    // The clash with DRAWINGS was found in spite of the lower case, and the field keeps the name
    // as it was typed.
    EXPECT_EQ(console.Text(ctl::kDirectoryName), "drawings");

    // With "create another", the dialog stays for the next name.
    console.Click(ctl::kCreateAnother).Fill(ctl::kDirectoryName, "plans").Click("Create");
    EXPECT_EQ(console.Text(ctl::kDirectoryName), "");
    EXPECT_FALSE(console.IsEnabled("Create"));
    // The second click takes the check mark off again, so this Create closes the dialog.
    console.Click(ctl::kCreateAnother).Fill(ctl::kDirectoryName, "OLD.95").Click("Create");
    EXPECT_NE(console.Title(), "Create Storage Directory");

    // Names are stored in upper case, and ElementsAre checks the order as well: the new
    // directories follow DRAWINGS in the order in which they were made.
    EXPECT_THAT(Directories(), ElementsAre("OPTICAL:DRAWINGS", "OPTICAL:PLANS", "OPTICAL:OLD.95"));
    EXPECT_TRUE(network.files.Exists("VAULT/OPTICAL:PLANS"));
    EXPECT_THAT(console.Rows(), Contains("      OLD.95"));
}

TEST_F(StorageDirectories, AreDeletedFromTheServiceAndTheVolume) {
    WithService([](network::StorageService& service) { service.AddDirectory("OPTICAL:SPARE"); });
    console.Expand(kOpticalVolume);
    Delete("VAULT_OPTICAL.Engineering.Acme:SPARE");
    EXPECT_EQ(console.Title(), "Delete Storage Directory");
    // The tree names the directory by its volume object, the dialog by the volume's own name as
    // the service knows it.
    EXPECT_EQ(console.Text(ctl::kDeletedPath), "OPTICAL:SPARE");
    console.Screenshot("storage_delete").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kDelete.number);
    console.Click("Delete");
    EXPECT_THAT(Directories(), ElementsAre("OPTICAL:DRAWINGS"));
    EXPECT_FALSE(network.files.Exists("VAULT/OPTICAL:SPARE"));
    EXPECT_THAT(console.Rows(), Not(Contains("      SPARE")));
}

TEST_F(StorageDirectories, ADeleteThatFailsInTheConsoleIsUndoneInTheService) {
    WithService([](network::StorageService& service) { service.AddDirectory("OPTICAL:SPARE"); });
    // The file keeps the volume from removing SPARE after the service has already let it go, which
    // is the case that needs undoing.
    network.files.Write("VAULT/OPTICAL:SPARE/KEEP.TXT", "kept");
    console.Expand(kOpticalVolume);
    Delete("VAULT_OPTICAL.Engineering.Acme:SPARE").Click("Delete");
    // Whatever the console says of the directory that is not empty, the storage side is undone.
    while (console.BoxText() &&
           console.BoxText()->find("could not be deleted") == std::string::npos) {
        // Passes over boxes with other texts. The loop also ends when no box is left, and the
        // Answer below then has nothing to match.
        console.Press("Enter");
    }
    console.Answer("The storage directory could not be deleted.");
    EXPECT_THAT(Directories(), Contains("OPTICAL:SPARE"));
    // Being listed again is not enough, as a directory can be listed and switched off. The flag
    // carries the state out of the callback.
    bool on = false;
    WithService(
        [&](network::StorageService& service) { on = service.IsDirectoryOn("OPTICAL:SPARE"); });
    EXPECT_TRUE(on);
    EXPECT_TRUE(network.files.Exists("VAULT/OPTICAL:SPARE/KEEP.TXT"));
}

TEST_F(StorageDirectories, ADirectoryThatTheServiceKeepsStaysInService) {
    // DRAWINGS holds the sides of a medium, so the service does not let it go.
    console.Expand(kOpticalVolume);
    Delete(kDrawings).Click("Delete").Answer("The storage directory could not be deleted.");
    bool on = false;
    WithService(
        [&](network::StorageService& service) { on = service.IsDirectoryOn("OPTICAL:DRAWINGS"); });
    EXPECT_TRUE(on);
    // The refusal of the service comes before the files are touched, so the side is still there.
    EXPECT_TRUE(network.files.Exists("VAULT/OPTICAL:DRAWINGS/ARC95A"));
}

TEST_F(StorageDirectories, OnlyAStorageDirectoryAtTheRootIsDeleted) {
    // Made on the volume alone, so the service does not know it.
    network.files.MakeDirectory("VAULT/OPTICAL:PLAIN");
    console.Expand(kOpticalVolume);
    Delete("VAULT_OPTICAL.Engineering.Acme:PLAIN").Answer("is not a storage directory");
    console.Expand(kDrawings);
    // ARC95A lies inside a storage directory, but one level below the root, and is therefore
    // turned down as well.
    Delete("VAULT_OPTICAL.Engineering.Acme:DRAWINGS\\ARC95A").Answer("is not a storage directory");
    console.Expand("MAIN_SYS.Acme");
    Delete("MAIN_SYS.Acme:PUBLIC").Answer("VKTR-4.10-16417: The storage service is not running");
    console.Select("MAIN_SYS.Acme")
        .Menu("Tools", "Create Storage Directory...")
        .Answer("VKTR-4.10-16417: The storage service is not running");
    EXPECT_NE(console.Title(), "Create Storage Directory");
}

TEST_F(StorageDirectories, TheStorageCommandsStandInTheToolsAndHelpMenus) {
    const std::vector<std::string> tools = console.ItemsOfMenu("Tools");
    for (const char* item : {"Storage Media", "(Create Storage Directory...)",
                             "(Delete Storage Directory...)", "(Migration Settings...)"}) {
        EXPECT_THAT(tools, Contains(item));
    }
    const std::vector<std::string> help = console.ItemsOfMenu("Help");
    const auto storage = std::ranges::find(help, "Storage Help");
    // Ends the test if the item is missing, because the next check steps on from its position and
    // reads what follows.
    ASSERT_NE(storage, help.end());
    EXPECT_EQ(*std::next(storage), "Glossary");
    EXPECT_EQ(help.back(), "About Storage...");

    console.Menu("Help", "About Storage...");
    EXPECT_EQ(console.Title(), "About Storage");
    EXPECT_EQ(console.Text(ctl::kAboutVersion), "Storage commands, version 1.00");
    console.Screenshot("storage_about").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kAbout.number);
    console.Click("OK").Menu("Help", "Storage Help");
    // The contents of the storage help file.
    EXPECT_EQ(console.TakeHelp(), 10);

    // F1 on a highlighted command opens the topic of the window that it opens.
    console.Expand(kOpticalVolume);
    // The selected object goes with the command: unloading and deleting start from a directory,
    // the other commands here from the volume.
    const struct {
        const char* selected;
        std::vector<const char*> path;
        HelpContext topic;
    } kCommands[] = {
        {kOpticalVolume, {"Tools", "Storage Media", "Load Medium..."}, help::kLoad},
        {kDrawings, {"Tools", "Storage Media", "Unload Medium..."}, help::kUnload},
        {kOpticalVolume, {"Tools", "Create Storage Directory..."}, help::kCreate},
        {kDrawings, {"Tools", "Delete Storage Directory..."}, help::kDelete},
        {kOpticalVolume, {"Tools", "Migration Settings..."}, help::kDecider},
        {kOpticalVolume, {"Help", "About Storage..."}, help::kAbout},
        // The storage help's contents, which the one opens and which lists the other's commands.
        {kOpticalVolume, {"Help", "Storage Help"}, help::kContents},
        {kOpticalVolume, {"Tools", "Storage Media"}, help::kContents},
    };
    for (const auto& [selected, path, topic] : kCommands) {
        SCOPED_TRACE(path.back());
        console.Select(selected);
        // Opens the menus on the way and leaves the last entry to be highlighted. For "Load
        // Medium..." these are Tools and Storage Media; for the entry that ends at Storage Media,
        // it is Tools alone.
        for (const char* menu : std::span(path).first(path.size() - 1)) console.Menu(menu);
        EXPECT_EQ(console.Highlight(path.back()).Press("F1").TakeHelp(), topic.number);
    }
}

}  // namespace
