/*
 * Drives the page of a user's rights to files through its window, as a user would. A test opens
 * the page on an object, lists volumes or adds entries through the browse dialog, changes rows and
 * check boxes, and clicks OK. The list, the grid and the boxes tell what the page shows, while
 * network.files tells what was saved. Calls on network between these steps play another station or
 * a failing server, so their place in the sequence is what a test is about. A test that logs in as
 * someone else restarts the console before it opens the page.
 */
#include "controls/details/mpew_window.h"
#include "dircore/model_ds.h"
#include "framework/console_window.h"
#include "pagectl/files/trustee_paths_page.h"
#include "platform/classes/module.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/window.h"
#include "resources/dircore/dialogs.h"
#include "resources/dircore/rights/dialogs.h"
#include "resources/pagectl/files.h"
#include "resources/pages_files/file_entries.h"
#include "tests/support/console/console_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

namespace {

using Texts = std::vector<std::string>;
using Trustees = std::map<ObjectId, FileRights>;

constexpr char kBob[] = "Bob.Sales.Acme";
constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kData[] = "MAIN_DATA.Acme";
constexpr char kSys[] = "MAIN_SYS.Acme";
constexpr char kBobsHome[] = "MAIN/DATA:USERS/BOB";

constexpr int kGrid = trustee_page::kGrid;
constexpr int kVolumes = trustee_page::kVolumes;
constexpr int kNavigation = select_object::kNavigation;
constexpr int kObjects = select_object::kObjects;
// These indices depend on the order of kRights. A right inserted ahead of them in that table would
// make the tests click and read a different box, with no compile error to tell of it.
constexpr int kReadBox = trustee_page::kRights[1].control;
constexpr int kWriteBox = trustee_page::kRights[2].control;
constexpr int kScanBox = trustee_page::kRights[6].control;

/// A details window of the user's own making, which has only the page.
class FilePages : public ConsoleTest {
protected:
    void OpenPage(const std::string& object) {
        // ASSERT_TRUE returns from the lambda alone: if the object does not open, no window is
        // made, but the test body goes on to its next step.
        console.Start([this, object] {
            model = NModelDS::Open(object);
            ASSERT_TRUE(model) << object;
            auto window =
                std::make_unique<MpewWindow>(GETCONSOLEWINDOW(), "User : " + model->ObjectTitle());
            window->AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage,
                                                       help::kRightsToFiles, *model);
            TModule::MakeWindow(std::move(window));
        });
    }
    /// Shows the volumes through the browse dialog, which starts in the user's container and then
    /// where the last one ended.
    Console& ShowVolumes(const Texts& shown, bool first = true) {
        console.Click("Show...");
        // From Sales.Acme one step up reaches Acme, where the volumes are. A later browse already
        // starts there and a second step would leave it, so a test that has browsed before passes
        // false.
        if (first) console.Open(kNavigation, "..");
        // Control adds each volume to the selection, so that one OK takes them all.
        for (const std::string& volume : shown) console.Choose(kObjects, volume, {.control = true});
        return console.Click("OK");
    }
    /// In the browse dialog, goes from the container of the volumes into the directory, and chooses
    /// the entry.
    Console& AddEntry(const Texts& directories, const std::string& entry) {
        // Add... has to be clicked first, and the browser has to stand in Acme. With no
        // directories the entry is taken from the volume's root: {} and "FRESH" give the path
        // FRESH, {"USERS"} and "BOB" give USERS\BOB.
        console.Open(kNavigation, "MAIN_DATA");
        for (const std::string& directory : directories) console.Open(kNavigation, directory);
        return console.Choose(kObjects, entry).Click("OK");
    }
    // Clicks a point 4 pixels in from the row's left edge, at half its height. The row must exist,
    // since value() throws when there is no rectangle. A plain click replaces the selection and
    // one with control extends it. The console is returned so that a button can be clicked next.
    Console& SelectRow(int row, Mouse mouse = {}) {
        NClub& grid = Grid();
        const Rect bounds = grid.GetRowRect(row).value();
        return console.Click(kGrid, {bounds.left + 4, bounds.Center().y}, mouse);
    }
    // Finds the grid by its control on each call, so the page has to be open.
    NClub& Grid() const {
        return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(kGrid)));
    }
    /// "VOLUME.Acme|PATH" for each row.
    Texts Rows() const {
        Texts rows;
        const NClub& grid = Grid();
        // Column 0 is left out. A cell without text counts as empty, so the row of a volume itself
        // ends at the bar: "MAIN_DATA.Acme|".
        for (int row = 0; row < grid.CountRows(); ++row) {
            rows.push_back(grid.GetString(row, 1).value_or("") + '|' +
                           grid.GetString(row, 2).value_or(""));
        }
        return rows;
    }
    // The check state has a third value, BF_GRAYED, beside checked and unchecked. It is separate
    // from whether the box can be clicked, which IsEnabled tells: a disabled box can still be
    // BF_CHECKED.
    int State(int box) const {
        return static_cast<int>(SendMessage(console.Find(box), BM_GETCHECK, 0, 0));
    }
    // Gives 0 both for an object that is no trustee of the path and for a trustee whose assignment
    // holds no rights. A test that has to tell these apart looks at Trustees itself.
    FileRights RightsOf(std::string_view path, std::string_view trustee) const {
        const Trustees trustees = network.files.Trustees(path);
        const auto found = trustees.find(network.IdOf(trustee));
        return found == trustees.end() ? 0 : found->second;
    }

    // Kept in the fixture because OpenPage hands *model to the page inside a lambda: the model has
    // to outlast that call.
    Use<NModelDS> model;
};

TEST_F(FilePages, ShowListsAVolumesAssignmentsAndOkWritesTheChangedRights) {
    const FileRights before = RightsOf(kBobsHome, kBob);
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA"});
    EXPECT_THAT(console.Items(kVolumes), ElementsAre(kData));
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|USERS\\BOB"));
    // No row is selected yet, so the box has no assignment to speak for and shows the third state.
    EXPECT_EQ(State(kReadBox), BF_GRAYED);

    SelectRow(0);
    EXPECT_EQ(State(kReadBox), BF_CHECKED);
    console.Click(kWriteBox).Screenshot("rights_to_files");
    // The click has changed the page alone. The network keeps the old rights until OK.
    EXPECT_EQ(RightsOf(kBobsHome, kBob), before);
    console.Click("OK");
    EXPECT_EQ(RightsOf(kBobsHome, kBob), before & ~kFileRightWrite);
}

TEST_F(FilePages, ARightThatAnotherStationChangesMeanwhileIsKept) {
    const FileRights before = RightsOf(kBobsHome, kBob);
    // Both conditions give the test its meaning: Write must be set for the click to take it away,
    // and Supervisor must be missing for the other station's grant to change anything.
    ASSERT_TRUE(before & kFileRightWrite);
    ASSERT_FALSE(before & kFileRightSupervisor);
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA"});
    SelectRow(0).Click(kWriteBox);
    network.files.Grant(kBobsHome, network.IdOf(kBob), before | kFileRightSupervisor);
    console.Click("OK");
    // OK applies the one changed bit to the rights that the server has by then. Writing back the
    // set read at Show would lose Supervisor, and leaving the server's set alone would lose the
    // click.
    EXPECT_EQ(RightsOf(kBobsHome, kBob), (before | kFileRightSupervisor) & ~kFileRightWrite);
}

TEST_F(FilePages, ShowingAVolumeTwiceListsItOnce) {
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA"});
    // The repeated volume is refused with a message, and the list and the grid stay as they were.
    ShowVolumes({"MAIN_DATA"}, /*first=*/false).Answer("already in the list: MAIN_DATA.Acme");
    EXPECT_THAT(console.Items(kVolumes), ElementsAre(kData));
    // A row that Show listed is the same as one that Add would.
    console.Click("Add...");
    AddEntry({"USERS"}, "BOB").Answer("already a trustee of this directory.");
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|USERS\\BOB"));
}

TEST_F(FilePages, AddBrowsesIntoTheVolumeAndGrantsReadAndFileScan) {
    OpenPage(kAnn);
    console.Click("Add...").Open(kNavigation, "..").Open(kNavigation, "MAIN_DATA");
    console.Open(kNavigation, "FINANCE").Screenshot("browse_files").Choose(kObjects, "PAYROLL");
    console.Click("OK");
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|FINANCE\\PAYROLL"));
    EXPECT_EQ(State(kReadBox), BF_CHECKED);
    EXPECT_EQ(State(kScanBox), BF_CHECKED);
    EXPECT_EQ(State(kWriteBox), BF_UNCHECKED);

    // The browser starts where it was left.
    console.Click("Add...").Choose(kObjects, "PAYROLL").Click("OK");
    // Nothing has been saved yet, so this refusal comes from the page's own rows and not from an
    // assignment on the server.
    console.Answer("already a trustee of this directory. MAIN/DATA:\\FINANCE\\PAYROLL");
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|FINANCE\\PAYROLL"));
    console.Click("OK");
    // The row is written as it was added, with Read and File Scan and without Write.
    EXPECT_EQ(RightsOf("MAIN/DATA:FINANCE/PAYROLL", kAnn), NTrusteePathsInfo::kNewRights);
}

TEST_F(FilePages, AnAssignmentThatAnotherStationMadeMeanwhileKeepsItsRights) {
    constexpr char kPayroll[] = "MAIN/DATA:FINANCE/PAYROLL";
    OpenPage(kAnn);
    console.Click("Add...").Open(kNavigation, "..").Open(kNavigation, "MAIN_DATA");
    console.Open(kNavigation, "FINANCE").Choose(kObjects, "PAYROLL").Click("OK");
    // The other station comes in between Add and OK: late enough for the page to have taken the
    // entry as new, early enough for the save to meet an assignment already there.
    network.files.Grant(kPayroll, network.IdOf(kAnn), kFileRightRead | kFileRightWrite);
    console.Click("OK").Answer("already been made at another station");
    // A new row does not overwrite or merge: Read and Write stay, and the File Scan that the row
    // would have brought is not added. A changed right of an assignment that was already listed is
    // merged instead.
    EXPECT_EQ(RightsOf(kPayroll, kAnn), kFileRightRead | kFileRightWrite);
}

// The rows are saved from the last up: the directory's assignment is in before the file's is
// refused, so the refusal names the file and claims nothing of the others.
TEST_F(FilePages, AnAssignmentRefusedPartOfTheWayIsNamedAndThoseSavedBeforeItStaySaved) {
    constexpr char kBudget[] = "MAIN/DATA:FINANCE/BUDGET.XLS";
    OpenPage(kAnn);
    console.Click("Add...").Open(kNavigation, "..").Open(kNavigation, "MAIN_DATA");
    console.Open(kNavigation, "FINANCE")
        .Choose(kObjects, "BUDGET.XLS")
        .Choose(kObjects, "PAYROLL", {.control = true})
        .Click("OK");
    // Only the file gets an assignment from elsewhere. The directory's is still free to be saved.
    network.files.Grant(kBudget, network.IdOf(kAnn), kFileRightRead | kFileRightWrite);
    console.Click("OK");
    // The text is read while the box is open, before Answer dismisses it.
    EXPECT_THAT(console.BoxText(), testing::Optional(testing::AllOf(
                                       HasSubstr("assignment to MAIN/DATA:\\FINANCE\\BUDGET.XLS"),
                                       HasSubstr("so it was not saved"))));
    console.Answer("already been made at another station");
    EXPECT_EQ(RightsOf("MAIN/DATA:FINANCE/PAYROLL", kAnn), NTrusteePathsInfo::kNewRights);
    EXPECT_EQ(RightsOf(kBudget, kAnn), kFileRightRead | kFileRightWrite);
}

TEST_F(FilePages, WhatAnAddTellsPartOfTheWayShowsTheEntriesAddedBeforeIt) {
    OpenPage(kAnn);
    console.Click("Add...").Open(kNavigation, "..").Open(kNavigation, "MAIN_DATA");
    console.Open(kNavigation, "FINANCE").Choose(kObjects, "PAYROLL").Click("OK");
    // What the screen shows across the grid's second row, and across the row below it.
    const HWND grid = console.Find(kGrid);
    // The rows below do not exist yet and have no rectangle to ask for, so their middle is
    // reckoned from the first row: with a center at 10 and a height of 20, row 1 is sampled at 30
    // and row 2 at 50.
    const Rect first = Grid().GetRowRect(0).value();
    const auto across = [&](int row) {
        return console.LineAt(grid, first.Center().y + row * first.Height());
    };
    // Both lines are still empty background and so must be equal. Without this check a difference
    // found later would prove nothing.
    ASSERT_TRUE(across(1) == across(2));

    // The file is added first, and then the directory is told to be a trustee already.
    console.Click("Add...")
        .Choose(kObjects, "BUDGET.XLS")
        .Choose(kObjects, "PAYROLL", {.control = true});
    // The box is left unanswered while the screen is sampled. Once it is closed the grid could
    // have been drawn at any time, and the test would no longer show that the new row came before
    // the message.
    console.Click("OK");
    ASSERT_THAT(console.BoxText(),
                testing::Optional(HasSubstr("already a trustee of this directory.")));
    EXPECT_TRUE(across(1) != across(2)) << "The file added is not shown";
    console.Answer("already a trustee of this directory.");
    // The rows stand in the order of their paths and not of their adding: BUDGET.XLS came last and
    // is listed first.
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|FINANCE\\BUDGET.XLS",
                                    "MAIN_DATA.Acme|FINANCE\\PAYROLL"));
}

TEST_F(FilePages, ADirectoryMadeInThisSessionShowsItsVolume) {
    // The directories come about in different ways: FRESH is made in the volume's root, INNER
    // inside a directory, and REPORTS by copying one from elsewhere. The page must find the volume
    // of each. The typed names come back in upper case.
    console.Select("MAIN_DATA.Acme").Menu("Tools", "Browse");
    console.Select("MAIN_DATA.Acme").Press("Insert").Type("fresh").Click("Create");
    console.Select("MAIN_DATA.Acme:SHARED").Press("Insert").Type("inner").Click("Create");
    console.Select("MAIN_DATA.Acme:SALES\\REPORTS").Press("F8");
    console.Fill(copy_entries::kDestination, "MAIN/DATA:USERS").Click("OK");
    OpenPage(kAnn);
    console.Click("Add...").Open(kNavigation, "..");
    AddEntry({}, "FRESH");
    // The browser was left in the volume's root by the Add before, so SHARED opens at once. It
    // then stands in SHARED, and the next Add has to go up before it can open USERS.
    console.Click("Add...").Open(kNavigation, "SHARED").Choose(kObjects, "INNER").Click("OK");
    console.Click("Add...").Open(kNavigation, "..").Open(kNavigation, "USERS");
    console.Choose(kObjects, "REPORTS").Click("OK");
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|FRESH", "MAIN_DATA.Acme|SHARED\\INNER",
                                    "MAIN_DATA.Acme|USERS\\REPORTS"));
}

TEST_F(FilePages, ANewAssignmentDeletedBeforeOkNeverReachesTheServer) {
    OpenPage(kAnn);
    console.Click("Add...").Open(kNavigation, "..");
    AddEntry({}, "SHARED");
    // The assignment exists in the page alone, so after Delete there is neither one to make nor
    // one to remove on the server.
    SelectRow(0).Click("Delete");
    EXPECT_THAT(Rows(), IsEmpty());
    console.Click("OK");
    EXPECT_EQ(RightsOf("MAIN/DATA:SHARED", kAnn), 0);
}

TEST_F(FilePages, AddingADeletedAssignmentAgainKeepsIt) {
    const FileRights before = RightsOf(kBobsHome, kBob);
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA"});
    SelectRow(0).Click("Delete");
    console.Click("Add...");
    // The entry can be added again without the "already a trustee" message, because its row was
    // deleted, although the server still has the assignment.
    AddEntry({"USERS"}, "BOB");
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|USERS\\BOB"));
    console.Click("OK");
    // Delete and Add cancel each other out: the old rights stay, Write among them, and are not
    // replaced by the fewer rights of a new assignment.
    EXPECT_EQ(RightsOf(kBobsHome, kBob), before);
}

TEST_F(FilePages, HideSavesOrDiscardsOnlyTheHiddenVolumesChanges) {
    network.files.Grant("MAIN/SYS:PUBLIC", network.IdOf(kBob), kFileRightRead);
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA", "MAIN_SYS"});
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|USERS\\BOB", "MAIN_SYS.Acme|PUBLIC"));

    SelectRow(0).Click("Delete");
    // This is another row than the one before: with USERS\BOB deleted, PUBLIC has moved up to row
    // 0.
    SelectRow(0).Click(kWriteBox);
    // The question concerns MAIN_SYS alone. No drops its Write change, while the deletion on
    // MAIN_DATA stays pending for OK.
    console.Choose(kVolumes, kSys).Click("Hide").Answer("You have made changes", "No");
    EXPECT_THAT(console.Items(kVolumes), ElementsAre(kData));
    // MAIN_DATA is still listed, but its only row has been deleted.
    EXPECT_THAT(Rows(), IsEmpty());

    console.Click("OK");
    EXPECT_EQ(RightsOf("MAIN/SYS:PUBLIC", kBob), kFileRightRead);
    EXPECT_EQ(RightsOf(kBobsHome, kBob), 0);
}

TEST_F(FilePages, OkWritesNoAssignmentToAnEntryThatAnotherStationReplacedOrRemoved) {
    const ObjectId bob = network.IdOf(kBob);
    for (const char* path :
         {"MAIN/DATA:PLANS/DRAFT", "MAIN/DATA:PLANS/GONE", "MAIN/DATA:PLANS/OLD"}) {
        network.files.MakeDirectory(path);
        network.files.Grant(path, bob, kFileRightRead);
    }
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA"});
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|PLANS\\DRAFT", "MAIN_DATA.Acme|PLANS\\GONE",
                                    "MAIN_DATA.Acme|PLANS\\OLD", "MAIN_DATA.Acme|USERS\\BOB"));
    // Control gathers DRAFT, GONE and OLD. USERS\BOB in row 3 stays out, so the click on Write
    // changes three assignments that had Read alone.
    for (int row = 0; row < 3; ++row) SelectRow(row, {.control = true});
    console.Click(kWriteBox);
    network.files.Remove("MAIN/DATA:PLANS/GONE");
    // OLD is removed and made again, so its path exists at OK but leads to another directory than
    // the one listed. A check for the path alone would not notice.
    network.files.Remove("MAIN/DATA:PLANS/OLD");
    network.files.MakeDirectory("MAIN/DATA:PLANS/OLD");

    // Told once for the OK, however many entries are gone, naming the first, over the rows as they
    // were: they go only with the window.
    const auto& grid = *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(kGrid)));
    console.Click("OK").Screenshot("rights_to_files_gone");
    EXPECT_EQ(grid.CountRows(), 4);
    console.Answer("Object MAIN/DATA:\\PLANS\\GONE was not found.");
    // OLD is lost as well, yet no second box follows for it.
    EXPECT_EQ(console.BoxText(), std::nullopt);
    // DRAFT is saved although other rows fail. The new OLD gets no trustee, since the assignment
    // belonged to the directory that was removed.
    EXPECT_EQ(RightsOf("MAIN/DATA:PLANS/DRAFT", kBob), kFileRightRead | kFileRightWrite);
    EXPECT_THAT(network.files.Trustees("MAIN/DATA:PLANS/OLD"), IsEmpty());
    EXPECT_FALSE(network.files.Exists("MAIN/DATA:PLANS/GONE"));
}

TEST_F(FilePages, AServerDownAtOkIsToldOnceAndKeepsTheChange) {
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA"});
    SelectRow(0).Click(kWriteBox);
    // XOR flips the bit whichever way it stood, so the expectation does not rest on Bob having
    // Write. It is worked out before OK can change the rights.
    const FileRights changed = RightsOf(kBobsHome, kBob) ^ kFileRightWrite;
    network.ChangeServer("MAIN", [](auto& server) { server.reach = network::Reach::kDown; });
    console.Click("OK").Answer("no route exists");
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|USERS\\BOB"));
    network.ChangeServer("MAIN", [](auto& server) { server.reach = network::Reach::kByName; });
    // The box is not clicked again: the window has stayed open with the change pending, and this
    // second OK writes it.
    console.Click("OK");
    EXPECT_EQ(RightsOf(kBobsHome, kBob), changed);
}

TEST_F(FilePages, NeitherShowNorAddTakeTheObjectThatHasTakenTheName) {
    OpenPage(kBob);
    // The rename comes first to free the name for the new object. The page was opened on the
    // object now called Former, while the name it knows leads to the newcomer.
    network.Rename(kBob, "Former");
    network.Add(kBob, "User");
    const std::string named = std::string("Object ") + kBob + " was not found.";
    // Going by the name alone, Show would list the newcomer's assignments and Add would make it a
    // trustee. Each must report the original object as not found and leave the page empty.
    ShowVolumes({"MAIN_DATA"}).Screenshot("rights_to_files_name_taken").Answer(named);
    EXPECT_THAT(console.Items(kVolumes), IsEmpty());
    console.Click("Add...");
    AddEntry({"FINANCE"}, "PAYROLL").Answer(named);
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(FilePages, AnAssignmentThatCannotBeReadIsNotListed) {
    OpenPage(kBob);
    console.Click("Show...").Open(kNavigation, "..").Choose(kObjects, "MAIN_DATA");
    // Set after the browsing, so that the failure strikes when OK reads the assignments of the
    // chosen volume.
    network.Fail("QXGetEffectiveRightsOfEntry", kErrInvalidParameter);
    console.Click("OK");
    console.Answer("effective rights");
    // The volume stays in the list: only the row whose rights could not be read is left out.
    EXPECT_THAT(console.Items(kVolumes), ElementsAre(kData));
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(FilePages, FindListsTheVolumesOfTheTreeBelowAContext) {
    OpenPage(kBob);
    console.Click("Find...").Fill(search_context::kContext, "Acme");
    // SPARE is down.
    console.Click("Search Entire Subtree").Click("OK").Answer("no route exists");
    // The server that is down costs the search only its own volumes. Contains is used because the
    // subtree may hold more volumes than the test names.
    EXPECT_THAT(console.Items(kVolumes), Contains(kData));
    EXPECT_THAT(console.Items(kVolumes), Not(Contains("LEDGER_SYS.Legacy.Acme")));
    EXPECT_THAT(Rows(), Contains("MAIN_DATA.Acme|USERS\\BOB"));
    console.Screenshot("rights_to_files_found");
}

TEST_F(FilePages, WhatAFindTellsPartOfTheWayShowsTheVolumesFoundBeforeIt) {
    OpenPage(kBob);
    // Whether the volume list's first line shows anything but its background, within the frame and
    // left of where a scroll bar comes.
    const HWND list = console.Find(kVolumes);
    // Half the height of an item is the middle of the first line, where text would cross it: a
    // height of 16 gives 8.
    const int middle = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0)) / 2;
    const auto showsAVolume = [&] {
        const std::vector<Color> line = console.LineAt(list, middle);
        // Skips 2 pixels of frame and takes half the width: of 200 pixels, those from 2 to 101.
        // The first of them stands for the background, and any other color counts as text.
        const auto inside = std::span(line).subspan(2, line.size() / 2);
        return std::ranges::any_of(inside, [&](const Color& pixel) { return pixel != inside[0]; });
    };
    // Proves that an empty list reads as blank, without which the later check could pass on
    // anything.
    ASSERT_FALSE(showsAVolume());

    // The volumes of the servers that are up are found before the one that is down.
    console.Click("Find...").Fill(search_context::kContext, "Acme");
    console.Click("Search Entire Subtree").Click("OK");
    // The box stays open until the list has been sampled, so the volumes must have been drawn
    // before the message came.
    ASSERT_THAT(console.BoxText(), testing::Optional(HasSubstr("no route exists")));
    ASSERT_THAT(console.Items(kVolumes), Not(IsEmpty()));
    EXPECT_TRUE(showsAVolume()) << "The volumes found are not shown";
    console.Answer("no route exists");
    EXPECT_THAT(console.Items(kVolumes), Contains(kData));
}

TEST_F(FilePages, FindFromTheRootAsksFirst) {
    OpenPage(kBob);
    console.Click("Find...").Fill(search_context::kContext, "[Root]");
    console.Click("Search Entire Subtree").Click("OK");
    // No ends the command before anything is searched, so not even a part of the tree is listed.
    console.Answer("could take a long time", "No");
    EXPECT_THAT(console.Items(kVolumes), IsEmpty());
}

TEST_F(FilePages, AVolumeWhoseTrusteesTheUserMayNotReadIsSaidSo) {
    network.LogInAs(kAnn);
    // The console is started anew so that the page is opened under Ann's login. It still shows
    // Bob, whose assignments she may not read.
    console.Restart();
    OpenPage(kBob);
    console.Click("Show...").Open(kNavigation, "..").Choose(kObjects, "MAIN_DATA").Click("OK");
    console.Answer("not authorized to read this object");
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(FilePages, AssignmentsThatTheUserMayNotChangeAreGray) {
    // Read on SALES does not let Ann change the assignment there. Her own directory, where she
    // may, is the contrast in the second row.
    network.files.Grant("MAIN/DATA:SALES", network.IdOf(kAnn), kFileRightRead);
    network.LogInAs(kAnn);
    console.Restart();
    OpenPage(kAnn);
    ShowVolumes({"MAIN_DATA"});
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|SALES", "MAIN_DATA.Acme|USERS\\ANN"));
    for (const ScrollBarKind bar : {SB_VERT, SB_HORZ}) {
        EXPECT_EQ(GetScrollRange(console.Find(kGrid), bar).max, 0) << "the rows and columns fit";
    }
    SelectRow(0);
    EXPECT_FALSE(console.IsEnabled("Delete"));
    EXPECT_FALSE(console.IsEnabled(kReadBox));
    // A disabled box still tells the right that the assignment holds.
    EXPECT_EQ(State(kReadBox), BF_CHECKED);
    // With both rows selected, the one that she may not change is enough to disable Delete.
    SelectRow(1, {.control = true}).Screenshot("rights_to_files_gray");
    EXPECT_FALSE(console.IsEnabled("Delete"));
    // A plain click leaves only her own directory selected, and the controls come back.
    SelectRow(1);
    EXPECT_TRUE(console.IsEnabled("Delete"));
    EXPECT_TRUE(console.IsEnabled(kReadBox));
}

// Whether the user may change an assignment is read again for each showing, as another station
// makes her a supervisor of the server and then no longer.
TEST_F(FilePages, AssignmentsShownAgainFollowTheSupervisionOfTheServer) {
    network.files.Grant("MAIN/DATA:SALES", network.IdOf(kAnn), kFileRightRead);
    network.LogInAs(kAnn);
    console.Restart();
    OpenPage(kAnn);
    bool first = true;
    // The last round matters most: a page that remembered the answer from the second would still
    // let her change the row.
    for (const bool supervises : {false, true, false}) {
        SCOPED_TRACE(supervises ? "a supervisor" : "no supervisor");
        network.Grant("MAIN.Acme", kAnn, supervises ? kAttrWrite : 0, kAllAttributesName);
        // exchange gives true in the first round and false afterwards, as the browser then starts
        // in Acme.
        ShowVolumes({"MAIN_DATA"}, std::exchange(first, false));
        EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|SALES", "MAIN_DATA.Acme|USERS\\ANN"));
        SelectRow(0);
        EXPECT_EQ(console.IsEnabled(kReadBox), supervises);
        EXPECT_EQ(State(kReadBox), BF_CHECKED);
        // The volume has to leave the list, or the next Show would refuse it as already there.
        // Nothing was changed, so Hide asks no question.
        console.Choose(kVolumes, kData).Click("Hide");
    }
}

TEST_F(FilePages, HideWithoutChangesAsksNothing) {
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA"});
    console.Choose(kVolumes, kData).Click("Hide");
    EXPECT_THAT(console.Items(kVolumes), IsEmpty());
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(FilePages, AVolumeThatCannotBeResolvedKeepsTheBrowserOpen) {
    OpenPage(kAnn);
    console.Click("Add...").Open(kNavigation, "..").Choose(kObjects, "MAIN_DATA");
    // Set after the volume is chosen, so that OK is what meets the failure.
    network.Fail("QXDSRead", kErrNoSuchEntry);
    console.Click("OK").Answer("The object cannot be read.");
    console.Answer("return the selected items");
    network.StopFailing();
    // The volume is not chosen again: the browser has kept its selection, and with the failure
    // gone the same OK succeeds.
    console.Click("OK");
    // The volume itself was chosen and not an entry in it, so the path is empty.
    EXPECT_THAT(Rows(), ElementsAre("MAIN_DATA.Acme|"));
}

}  // namespace

// Tests the dialog behind Effective Rights..., which is opened from the page and so needs the same
// steps before it.
class EffectiveFileRights : public FilePages {
protected:
    /// The texts of the labels that are not gray.
    Texts Held() const {
        Texts held;
        // A right counts as held when its label is enabled. The texts come in the order of
        // kRights, and the ElementsAre expectations below depend on that order.
        for (const auto& [label, bit] : file_effective_rights::kRights) {
            if (console.IsEnabled(label)) held.push_back(console.Text(label));
        }
        return held;
    }
};

TEST_F(EffectiveFileRights, OfTheSelectedAssignmentAndOfABrowsedEntry) {
    OpenPage(kBob);
    ShowVolumes({"MAIN_DATA"});
    SelectRow(0).Click("Effective Rights...");
    // The dialog opens on the entry of the selected row, with no browsing.
    EXPECT_EQ(console.Text(file_effective_rights::kEntry), "MAIN/DATA:\\USERS\\BOB");
    EXPECT_THAT(Held(), ElementsAre("Read", "Write", "Create", "Erase", "Modify", "File Scan",
                                    "Access Control"));
    console.Screenshot("effective_file_rights");

    // Through the group Sales Team, and no further than the filter lets them.
    console.Click(file_effective_rights::kBrowse).Open(kNavigation, "..");
    // One step up has led to the volume's root, so the browser had started in USERS, the directory
    // that holds the entry shown.
    console.Choose(kObjects, "SALES").Click("OK");
    EXPECT_EQ(console.Text(file_effective_rights::kEntry), "MAIN/DATA:\\SALES");
    EXPECT_THAT(Held(), ElementsAre("Read", "Write", "Create", "Erase", "Modify", "File Scan"));

    // Inherited from the directory above; the browser starts where it was left.
    console.Click(file_effective_rights::kBrowse).Open(kNavigation, "USERS");
    console.Open(kNavigation, "BOB").Choose(kObjects, "NOTES.TXT").Click("OK");
    EXPECT_EQ(console.Text(file_effective_rights::kEntry), "MAIN/DATA:\\USERS\\BOB\\NOTES.TXT");
    EXPECT_THAT(Held(), ElementsAre("Read", "Write", "Create", "Erase", "Modify", "File Scan",
                                    "Access Control"));
    console.Click("Close");
}

TEST_F(EffectiveFileRights, HaveTheirOwnHelpAsThePageHas) {
    OpenPage(kBob);
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kRightsToFiles.number);
    // The page is still open beneath the dialog, so the dialog's own help has to win over the
    // page's.
    console.Click("Effective Rights...").Click("Help");
    EXPECT_EQ(console.TakeHelp(), help::kEffectiveFileRights.number);
    console.Click("Close");
}

TEST_F(EffectiveFileRights, WithoutAnEntryShowNone) {
    OpenPage(kBob);
    // No volume is shown and no row selected, so the dialog has no entry to start from.
    console.Click("Effective Rights...");
    EXPECT_EQ(console.Text(file_effective_rights::kEntry), "");
    EXPECT_THAT(Held(), IsEmpty());
    console.Click("Close");
}

TEST_F(EffectiveFileRights, NeedAccessControlOrSupervision) {
    network.LogInAs(kAnn);
    console.Restart();
    OpenPage(kBob);
    console.Click("Effective Rights...").Click(file_effective_rights::kBrowse);
    // With no entry shown the browser starts in the user's container, so the way leads up to Acme
    // and then through the volume.
    console.Open(kNavigation, "..").Open(kNavigation, "MAIN_DATA").Choose(kObjects, "SHARED");
    console.Click("OK").Answer("sufficient rights to view this trustee's effective rights");
    // The refusal must leave every label gray, as a right shown here would tell Ann what she may
    // not know.
    EXPECT_THAT(Held(), IsEmpty());
}
