/*
 * Drives the trustee page and the effective rights dialog through a test console, and compares
 * what they show with what the test network has stored. The fixture builds an entry model from a
 * path, puts a page for it into a details window and hands that window over; a test then chooses
 * lines, clicks boxes, answers messages and presses OK. The page gathers changes and writes them
 * on OK, so tests read the stored trustees before opening it and again afterwards. Failures are
 * set up on the network just ahead of the click that is to meet them. Tests on other servers
 * connect there before they open the page.
 */
#include "client/qxcalls/files/trustees.h"

#include "client/qxcalls/bindery.h"
#include "controls/details/mpew_window.h"
#include "dircore/classes.h"
#include "framework/console_window.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/volume_model.h"
#include "pages/files/effective_rights_page.h"
#include "pages/files/trustee_page.h"
#include "platform/classes/module.h"
#include "platform/windows/control_messages.h"
#include "resources/dircore/dialogs.h"
#include "resources/pages_files/bindery_picker.h"
#include "resources/pages_files/trustees.h"
#include "schema/models/volume.h"
#include "tests/support/console/console_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using namespace qxpagesc;

namespace {

using Trustees = std::map<ObjectId, FileRights>;

// The volume as an object in the tree, which is the form Open hands to GetFSModel. kSales names a
// directory of the same volume by server and volume, the form that network.files takes.
constexpr char kData[] = "MAIN_DATA.Acme";
constexpr char kSales[] = "MAIN/DATA:SALES";
constexpr char kTeam[] = "Sales Team.Sales.Acme";
constexpr char kFinance[] = "Finance.Acme";
constexpr char kAnn[] = "Ann.Sales.Acme";

constexpr int kList = fs_trustees::kTrustees;
constexpr int kObjects = select_object::kObjects;
constexpr int kNavigation = select_object::kNavigation;
// The boxes are picked by position in the page's table of rights, so these names hold only while
// the order of that table stays as it is. On the oldest servers the same boxes carry other rights.
constexpr int kSupervisorBox = fs_trustees::kRights[0].control;
constexpr int kReadBox = fs_trustees::kRights[1].control;
constexpr int kWriteBox = fs_trustees::kRights[2].control;
constexpr int kEraseBox = fs_trustees::kRights[4].control;
constexpr int kScanBox = fs_trustees::kRights[6].control;
constexpr int kAccessControlBox = fs_trustees::kRights[7].control;
constexpr int kFilterWrite = fs_trustees::kFilter[0].control;

/// The page alone in a details window of the test's own.
class FileTrustees : public ConsoleTest {
protected:
    // The kind is used twice: Open chooses the class name by it, and the page receives it too. The
    // lambda captures this and reads entry when it is called, because Open sets entry only shortly
    // before.
    void OpenPage(std::string_view path, EntryKind kind = EntryKind::kDirectory,
                  std::string_view volume = kData) {
        Open(path, kind, volume, [this, kind](MpewWindow& window) {
            window.AddPage<NDlgTrustee>("Trustees", help::kFileTrusteesPage, *entry, kind,
                                        /*standAlone=*/false);
        });
    }
    void Open(std::string_view path, EntryKind kind, std::string_view volume,
              std::function<void(MpewWindow&)> addPage) {
        // The two views are copied into strings that the lambda owns, so its work does not depend
        // on the caller's text still being there when it runs.
        console.Start([=, this, path = std::string(path), volume = std::string(volume)] {
            const std::string_view className =
                kind == EntryKind::kFile ? classes::kFile : classes::kDirectory;
            // An empty volume means that there is no volume object to start from, and the entry is
            // built from the full path alone. Otherwise the path is relative to the volume, whose
            // model supplies the record for it.
            if (volume.empty()) {
                entry = NSnapin::CallSnapinFunc(kNewModel, NMFSEntryInfoInit(path, className))
                            .As<NModelFSEntry>();
            } else {
                root = NModelDSVolume::GetFSModel(volume);
                ASSERT_TRUE(root) << volume;
                entry = NSnapin::CallSnapinFunc(kNewModel, root->ChildRecord(path, className))
                            .As<NModelFSEntry>();
            }
            // A failed assertion returns from this lambda, so no window is made around an entry
            // that is not there.
            ASSERT_TRUE(entry) << path;
            // Pages have to be added before MakeWindow, since the window is moved away there and
            // the local pointer is empty afterwards.
            auto window = std::make_unique<MpewWindow>(GETCONSOLEWINDOW(), entry->ObjectName());
            addPage(*window);
            TModule::MakeWindow(std::move(window));
        });
    }
    /// On a server without an object in the tree.
    void OpenPageAt(std::string_view path) {
        // The empty volume is what sends Open to the branch that works from the path alone.
        Open(path, EntryKind::kDirectory, {}, [this](MpewWindow& window) {
            window.AddPage<NDlgTrustee>("Trustees", help::kFileTrusteesPage, *entry,
                                        EntryKind::kDirectory, /*standAlone=*/false);
        });
    }
    /// What the screen shows across a line of the trustee list, counted from the first; the list
    /// is found before a window with controls of its own, such as the error dialog, is over it.
    std::vector<Color> Across(HWND list, int line) const {
        Rect first;
        SendMessage(list, LB_GETITEMRECT, 0, ToParam(&first));
        return console.LineAt(list, first.Center().y + line * first.Height());
    }
    // Gray is a third state of the check itself and says nothing about whether the box can be
    // used, so tests ask IsEnabled separately.
    int State(int box) const {
        return static_cast<int>(SendMessage(console.Find(box), BM_GETCHECK, 0, 0));
    }
    Trustees On(std::string_view path) const { return network.files.Trustees(path); }
    ObjectId Id(std::string_view object) const { return network.IdOf(object); }

    // Both are set inside the lambda of Open, and entry is read by the lambdas that add the page.
    // root stays unset when a path is opened without a volume.
    Use<NModelFSVolume> root;
    Use<NModelFSEntry> entry;
};

TEST_F(FileTrustees, SeveralTrusteesShareABoxThatOneClickSetsForAll) {
    const Trustees before = On(kSales);
    OpenPage("SALES");
    EXPECT_THAT(console.Items(kList), ElementsAre(kFinance, kTeam));
    // None selected: nothing to show, nothing to change.
    EXPECT_EQ(State(kReadBox), BF_GRAYED);
    EXPECT_FALSE(console.IsEnabled(kReadBox));

    // Control adds the team to the selection. Read is checked because both trustees have it, Erase
    // is gray because only the team has it, and Supervisor is unchecked because neither has it.
    console.Choose(kList, kFinance).Choose(kList, kTeam, {.control = true});
    EXPECT_EQ(State(kReadBox), BF_CHECKED);
    EXPECT_EQ(State(kEraseBox), BF_GRAYED);
    EXPECT_EQ(State(kSupervisorBox), BF_UNCHECKED);
    // The effective rights dialog shows one trustee, so its button is off while two are selected.
    EXPECT_FALSE(console.IsEnabled("Effective Rights..."));
    console.Click(kEraseBox).Screenshot("file_trustees");
    EXPECT_EQ(State(kEraseBox), BF_CHECKED);
    // Two more clicks bring the box round to checked again, as the rights written on OK confirm.
    // Until that OK the stored trustees are untouched.
    console.Click(kEraseBox).Click(kEraseBox);
    EXPECT_EQ(On(kSales), before);
    console.Click("OK");
    // Each trustee keeps its own earlier rights and gains Erase; the rights of one are not copied
    // to the other.
    EXPECT_THAT(On(kSales),
                UnorderedElementsAre(Pair(Id(kFinance), before.at(Id(kFinance)) | kFileRightErase),
                                     Pair(Id(kTeam), before.at(Id(kTeam)) | kFileRightErase)));
}

TEST_F(FileTrustees, EnterInTheListOfThePageIsTheDetailsWindowsOk) {
    const Trustees before = On(kSales);
    // The team must have Erase beforehand, so that the single click below takes it away and the
    // last check has a change to find.
    ASSERT_TRUE(before.at(Id(kTeam)) & kFileRightErase);
    OpenPage("SALES");
    // The handle is taken while the window is open, because after Enter it can no longer be found
    // as the active one.
    const HWND window = console.ActiveWindow();
    // The team is chosen a second time to get back from the box to the list, where Enter is to be
    // pressed.
    console.Choose(kList, kTeam).Click(kEraseBox).Choose(kList, kTeam).Press("Enter");
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(On(kSales).at(Id(kTeam)), before.at(Id(kTeam)) & ~kFileRightErase);
}

TEST_F(FileTrustees, AddedAndDeletedTrusteesAndTheFilterAreWrittenOnOk) {
    OpenPage("SALES");
    console.Click("Add Trustee...").Open(kNavigation, "Sales").Choose(kObjects, "Ann");
    // This OK belongs to the browser of objects. The addition is then only in the page's list, and
    // the server learns of it with the OK of the page.
    console.Click("OK");
    EXPECT_THAT(console.Items(kList), ElementsAre(kAnn, kFinance, kTeam));
    // A new trustee becomes the selected one and starts with Read and File Scan, which the boxes
    // show at once.
    EXPECT_EQ(State(kReadBox), BF_CHECKED);
    EXPECT_EQ(State(kScanBox), BF_CHECKED);
    EXPECT_EQ(State(kWriteBox), BF_UNCHECKED);

    // The browser starts where it was left, and an object is a trustee once.
    console.Click("Add Trustee...").Choose(kObjects, "Ann").Click("OK");
    console.Answer("This object is already a trustee:  Ann.Sales.Acme");
    // A refused add leaves the selection and its rights as they were.
    std::vector<int> selected;
    SendMessage(console.Find(kList), LB_GETSELITEMS, 0, ToParam(&selected));
    EXPECT_THAT(selected, ElementsAre(0));
    EXPECT_EQ(State(kReadBox), BF_CHECKED);

    console.Choose(kList, kFinance)
        .Click("Delete Trustee")
        .Answer("Delete selected trustee?", "Yes");
    EXPECT_THAT(console.Items(kList), ElementsAre(kAnn, kTeam));
    EXPECT_EQ(State(kFilterWrite), BF_CHECKED);
    // Write starts out in the filter, so one click takes it out; the inherited rights mask is
    // checked for that after OK.
    console.Click(kFilterWrite);
    EXPECT_EQ(State(kFilterWrite), BF_UNCHECKED);
    console.Click("OK");

    // The matcher demands exactly these two pairs, which also proves that Finance is gone. The
    // team's rights are left open, as they are not what is tested here.
    EXPECT_THAT(On(kSales),
                UnorderedElementsAre(Pair(Id(kAnn), kFileRightRead | kFileRightFileScan),
                                     Pair(Id(kTeam), testing::_)));
    EXPECT_FALSE(network.files.Info(kSales).inheritedRightsMask & kFileRightWrite);
}

TEST_F(FileTrustees, WhatAnAddTellsPartOfTheWayShowsTheTrusteesAddedBeforeIt) {
    OpenPage("SALES");
    ASSERT_THAT(console.Items(kList), ElementsAre(kFinance, kTeam));
    // The list's third line, and the line below it.
    const HWND list = console.Find(kList);
    ASSERT_TRUE(Across(list, 2) == Across(list, 3));

    // Staff is added first, and then Finance is told to be a trustee already.
    console.Click("Add Trustee...")
        .Choose(kObjects, "Finance")
        .Choose(kObjects, "Staff", {.control = true})
        .Click("OK");
    // BoxText looks at the message without answering it, so the screen is compared while the add
    // is still halfway through.
    ASSERT_THAT(console.BoxText(), testing::Optional(testing::HasSubstr(kFinance)));
    EXPECT_TRUE(Across(list, 2) != Across(list, 3)) << "The trustee added is not shown";
    console.Answer("This object is already a trustee:  Finance.Acme");
    EXPECT_THAT(console.Items(kList), ElementsAre(kFinance, kTeam, "Staff.Acme"));
}

TEST_F(FileTrustees, AnAddThatFailsPartOfTheWayShowsTheTrusteesAddedBeforeIt) {
    OpenPage("SALES");
    const HWND list = console.Find(kList);
    ASSERT_TRUE(Across(list, 2) == Across(list, 3));

    // Bob is added, and then Ann's object cannot be read.
    console.Click("Add Trustee...")
        .Open(kNavigation, "Sales")
        .Choose(kObjects, "Ann")
        .Choose(kObjects, "Bob", {.control = true});
    // The first read of an object passes and the one after it fails, which lets Bob through and
    // stops at Ann. It is set just before OK, so that reads made while choosing the objects do not
    // use up the count.
    network.Fail("QXDSReadObjectInfo", kErrSystemFailure, {.after = 1, .times = 1});
    console.Click("OK");
    ASSERT_THAT(console.BoxText(),
                testing::Optional(testing::HasSubstr("attempt to add new trustees")));
    EXPECT_TRUE(Across(list, 2) != Across(list, 3)) << "The trustee added is not shown";
    console.Answer("attempt to add new trustees");
    EXPECT_THAT(console.Items(kList), ElementsAre("Bob.Sales.Acme", kFinance, kTeam));
}

TEST_F(FileTrustees, ATrusteeDeletedAndAddedAgainHasTheRightsOfANewOne) {
    // If the team already had just Read and File Scan, the last check could not tell a new
    // assignment from the old one brought back.
    ASSERT_NE(On(kSales).at(Id(kTeam)), kFileRightRead | kFileRightFileScan);
    OpenPage("SALES");
    console.Choose(kList, kTeam).Click("Delete Trustee").Answer("Delete selected trustee?", "Yes");
    console.Click("Add Trustee...").Open(kNavigation, "Sales").Choose(kObjects, "Sales Team");
    // The first OK closes the browser of objects, the second writes the page. Deletion and
    // addition thus reach the server with the same OK.
    console.Click("OK").Click("OK");
    EXPECT_EQ(On(kSales).at(Id(kTeam)), kFileRightRead | kFileRightFileScan);
}

TEST_F(FileTrustees, TheRightsThatAreWrittenDecideWhatTheUserMayDo) {
    // Each call logs in as Ann for one question and then puts Admin back, so that the page opened
    // next works with Admin's rights. The path starts at the volume because the connection already
    // names the server.
    const auto rightsOfAnn = [this] {
        network.LogInAs(kAnn);
        FileRights rights = 0;
        EXPECT_EQ(QXGetEffectiveRightsOfEntry(network.Connect("MAIN"), kNoDirectoryHandle,
                                              "DATA:FINANCE\\BUDGET.XLS", rights),
                  kSuccess);
        network.LogInAs("Admin.Acme");
        return rights;
    };
    // Ann has nothing here at first. The assignment is made on FINANCE but asked about on a file
    // inside it, so the final check also shows that the rights reach down: Read and File Scan from
    // the add, Write from the click.
    EXPECT_EQ(rightsOfAnn(), 0);
    OpenPage("FINANCE");
    console.Click("Add Trustee...").Open(kNavigation, "Sales");
    console.Choose(kObjects, "Ann").Click("OK").Click(kWriteBox).Click("OK");
    EXPECT_EQ(rightsOfAnn(), kFileRightRead | kFileRightFileScan | kFileRightWrite);
}

TEST_F(FileTrustees, ATrusteeWhoseObjectIsGoneIsNamedAndKept) {
    const Trustees before = On("MAIN/DATA:SALES\\REPORTS");
    ASSERT_EQ(before.size(), 1u);
    OpenPage("SALES\\REPORTS");
    console.Answer("An object assigned as a trustee of this directory no longer exists.");
    EXPECT_THAT(console.Items(kList), IsEmpty());
    // Changing the filter gives OK something to write. The trustee that could not be listed must
    // still be stored afterwards, although the page's list was empty.
    console.Click(kFilterWrite).Click("OK");
    EXPECT_EQ(On("MAIN/DATA:SALES\\REPORTS"), before);
}

TEST_F(FileTrustees, AUserWithoutAccessControlSeesAnEmptyPageThatChangesNothing) {
    network.LogInAs(kAnn);
    // The login comes first and the restart second, so that the console comes up as Ann.
    console.Restart();
    OpenPage("SALES");
    console.Answer("You do not have sufficient rights to read or modify the trustee list");
    EXPECT_THAT(console.Items(kList), IsEmpty());
    EXPECT_FALSE(console.IsEnabled("Add Trustee..."));
    EXPECT_FALSE(console.IsEnabled(kFilterWrite));
}

TEST_F(FileTrustees, ARefusalOfTheServerKeepsThePageOpen) {
    OpenPage("SALES");
    console.Choose(kList, kTeam).Click(kWriteBox);
    // The failure is set once the change is made, so it meets the write on OK and not the reading
    // of the page.
    network.Fail("QXAddTrustee", kErrNotFound);
    console.Click("OK").Answer("You no longer have access control rights on this directory.");
    network.StopFailing();
    // The page is still open after the refusal, and this second OK meets no failure. Even so Write
    // is not among the team's rights: the refused change is not sent again.
    console.Click("OK");
    EXPECT_FALSE(On(kSales).at(Id(kTeam)) & kFileRightWrite);
}

TEST_F(FileTrustees, ADirectoryThatAnotherStationReplacedGetsNoneOfTheChanges) {
    // A change of rights is merged with the trustees read again; an addition or a deletion is not.
    const std::function<void()> edits[] = {
        [this] { console.Choose(kList, kTeam).Click(kWriteBox); },
        [this] {
            console.Choose(kList, kTeam).Click("Delete Trustee");
            console.Answer("Delete selected trustee?", "Yes");
        },
    };
    for (const auto& edit : edits) {
        OpenPage("SALES");
        edit();
        // The path stays the same, but the directory is a different one. The team is granted Read
        // on it so that a change meant for the old directory would show, and so that the second
        // round, which opens this new directory, still finds the team in its list.
        network.files.Remove(kSales);
        network.files.MakeDirectory(kSales);
        network.files.Grant(kSales, Id(kTeam), kFileRightRead);
        const Trustees theirs = On(kSales);
        console.Click("OK").Screenshot("file_trustees_gone");
        console.Answer("The directory could not be read.");
        // Nothing can be changed any more; Cancel leaves.
        EXPECT_FALSE(console.IsEnabled(kReadBox));
        console.Click("Cancel").Answer("Discard all changes?", "Yes");
        EXPECT_EQ(On(kSales), theirs);
    }
}

TEST_F(FileTrustees, DroppingUsersOnADirectoryOpensTheDialogWithThemAdded) {
    console.Expand("Sales.Acme");
    console.Select(kAnn).Select("Bob.Sales.Acme", {.control = true});
    // Dragging one of the selected users takes the other along. Both are in the list when the
    // dialog opens, next to Finance, but nothing is stored yet.
    console.Drag(kAnn, "MAIN_DATA.Acme:FINANCE").Drop();
    EXPECT_EQ(console.Title(), "MAIN/DATA:\\FINANCE");
    EXPECT_THAT(console.Items(kList), ElementsAre(kAnn, "Bob.Sales.Acme", kFinance));
    console.Screenshot("file_trustees_dialog").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kFileTrusteesDialog.number);
    // Enter in the list is OK once something has changed.
    console.Choose(kList, kAnn).Press("Enter");
    EXPECT_EQ(On("MAIN/DATA:FINANCE").at(Id(kAnn)), kFileRightRead | kFileRightFileScan);
    EXPECT_EQ(On("MAIN/DATA:FINANCE").at(Id("Bob.Sales.Acme")),
              kFileRightRead | kFileRightFileScan);

    // Unchanged, it is Cancel.
    const Trustees now = On("MAIN/DATA:FINANCE");
    // Finance is a trustee already, so dropping it changes nothing, OK stays disabled and Enter
    // just closes the dialog.
    console.Select(kFinance).Drag(kFinance, "MAIN_DATA.Acme:FINANCE").Drop();
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Choose(kList, kFinance).Press("Enter");
    EXPECT_NE(console.Title(), "MAIN/DATA:\\FINANCE");
    EXPECT_EQ(On("MAIN/DATA:FINANCE"), now);
}

TEST_F(FileTrustees, TheOldestServersHaveTheirOwnRightsOnTheSameBoxes) {
    // The connection is made before the page opens, as in the other tests on servers of this kind.
    network.Connect("ARCHIVE");
    OpenPage("PUBLIC", EntryKind::kDirectory, "ARCHIVE_SYS.Legacy.Acme");
    EXPECT_EQ(console.Text(kSupervisorBox), "Read");
    EXPECT_EQ(console.Text(kWriteBox), "Open");
    EXPECT_EQ(console.Text(fs_trustees::kFilterGroup), "Maximum Rights Filter");
    console.Choose(kList, "EVERYONE");
    // Read, Open and Search, as such a server stores them.
    EXPECT_EQ(State(kSupervisorBox), BF_CHECKED);
    EXPECT_EQ(State(kWriteBox), BF_CHECKED);
    EXPECT_EQ(State(kScanBox), BF_CHECKED);
    EXPECT_EQ(State(kReadBox), BF_UNCHECKED);
    EXPECT_EQ(State(fs_trustees::kFilterSupervisor), BF_CHECKED);
    EXPECT_FALSE(console.IsEnabled(fs_trustees::kFilterSupervisor));
    // The box called kReadBox carries Write on this server. The click therefore adds Write to
    // Read, Open and File Scan, which gives the four rights expected below; EVERYONE is the one
    // trustee, so begin() finds it.
    console.Click(kReadBox).Screenshot("file_trustees_old").Click("OK");
    EXPECT_EQ(On("ARCHIVE/SYS:PUBLIC").begin()->second,
              kFileRightRead | kFileRightWrite | kFileRightOpen | kFileRightFileScan);
}

// Effective rights.

constexpr int kTrustee = fs_effective_rights::kTrustee;
constexpr int kBrowse = fs_effective_rights::kBrowse;
// This dialog shows a right by enabling its control and the lack of one by graying it. That is why
// the tests below ask IsEnabled and not State.
constexpr int kShownRead = fs_effective_rights::kRights[1].control;
constexpr int kShownWrite = fs_effective_rights::kRights[2].control;
constexpr int kShownScan = fs_effective_rights::kRights[6].control;
constexpr int kShownSupervisor = fs_effective_rights::kRights[0].control;

TEST_F(FileTrustees, EffectiveRightsAreThoseOfTheSelectedTrusteeOrOfAnotherOne) {
    OpenPage("SALES");
    console.Choose(kList, kFinance).Click("Effective Rights...");
    EXPECT_EQ(console.Title(), "Effective Rights");
    EXPECT_EQ(console.Text(kTrustee), kFinance);
    EXPECT_TRUE(console.IsEnabled(kShownRead));
    EXPECT_TRUE(console.IsEnabled(kShownScan));
    EXPECT_FALSE(console.IsEnabled(kShownWrite));
    console.Screenshot("file_effective_rights");

    // Ann has them through her group, the Sales Team.
    console.Click(kBrowse).Open(kNavigation, "Sales").Choose(kObjects, "Ann").Click("OK");
    EXPECT_EQ(console.Text(kTrustee), kAnn);
    EXPECT_TRUE(console.IsEnabled(kShownWrite));
    EXPECT_FALSE(console.IsEnabled(kShownSupervisor));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kFileEffectiveRights.number);
    // Close ends the effective rights dialog, and Cancel then ends the details window beneath it.
    console.Click("Close").Click("Cancel");
}

TEST_F(FileTrustees, EffectiveRightsThatCannotBeReadAreGrayedAndTheDialogStays) {
    OpenPage("SALES");
    console.Choose(kList, kFinance);
    // The dialog reads the rights as it opens, so the failure has to be in place before the button
    // is clicked.
    network.Fail("QXGetObjectEffectiveRights", kErrNetworkReceive);
    console.Click("Effective Rights...");
    console.Answer("An error occurred during an attempt to get the effective rights.");
    network.StopFailing();
    EXPECT_EQ(console.Title(), "Effective Rights");
    EXPECT_FALSE(console.IsEnabled(kShownRead));
    console.Click("Close").Click("Cancel");
}

TEST_F(FileTrustees, AUserWhoDoesNotManageTheServerSeesItsOwnEffectiveRights) {
    network.LogInAs(kAnn);
    console.Restart();
    OpenPage("USERS\\ANN");
    EXPECT_THAT(console.Items(kList), ElementsAre(kAnn));
    // No trustee is chosen before the click, and the dialog opens with the user who is logged in.
    console.Click("Effective Rights...");
    EXPECT_EQ(console.Text(kTrustee), kAnn);
    EXPECT_TRUE(console.IsEnabled(kShownWrite));
    EXPECT_FALSE(console.IsEnabled(kShownSupervisor));
    console.Click("Close");
}

TEST_F(FileTrustees, OnABinderyServerTheUserLoggedInThereIsShown) {
    network.Connect("LEDGER");
    OpenPage("ACCOUNTS", EntryKind::kDirectory, "LEDGER_SYS.Legacy.Acme");
    EXPECT_THAT(console.Items(kList), ElementsAre("ACCOUNTS"));
    console.Click("Effective Rights...");
    EXPECT_EQ(console.Text(kTrustee), "SUPERVISOR");
    EXPECT_TRUE(console.IsEnabled(kShownSupervisor));
    // Another object cannot be chosen on this server, whereas the test with PARTNER below does
    // choose one.
    EXPECT_FALSE(console.IsEnabled(kBrowse));
    console.Click("Close");
}

TEST_F(FileTrustees, OnABinderyServerThePickerAddsTrusteesWhoseRightsDecideWhatTheyMayDo) {
    constexpr char kAccounts[] = "LEDGER/SYS:ACCOUNTS";
    // Connects as FAY for one question and then again without a name, so that what follows is not
    // done as FAY.
    const auto rightsOfFay = [this, kAccounts] {
        FileRights rights = 0;
        EXPECT_EQ(QXGetEffectiveRightsOfEntry(network.Connect("LEDGER", "FAY"), kNoDirectoryHandle,
                                              "SYS:ACCOUNTS", rights),
                  kSuccess);
        network.Connect("LEDGER");
        return rights;
    };
    const FileRights before = rightsOfFay();
    // Access Control must be missing beforehand, or the final check would not show that the page's
    // click granted it.
    EXPECT_FALSE(before & kFileRightAccessControl);
    network.Connect("LEDGER");
    OpenPage("ACCOUNTS", EntryKind::kDirectory, "LEDGER_SYS.Legacy.Acme");
    console.Click("Add Trustee...");
    // The supervisor needs no trustee assignment.
    EXPECT_THAT(console.Items(bindery_picker::kList),
                ElementsAre("GUEST", "FAY", "GUS", "EVERYONE", "ACCOUNTS"));
    console.Choose(bindery_picker::kList, "FAY")
        .Choose(bindery_picker::kList, "ACCOUNTS", {.control = true})
        .Screenshot("bindery_picker_trustees")
        .Click("OK");
    // The refusal concerns ACCOUNTS alone. FAY is added all the same, because the chosen objects
    // are handled one at a time.
    console.Answer("This object is already a trustee:");
    EXPECT_THAT(console.Items(kList), ElementsAre("ACCOUNTS", "FAY"));
    EXPECT_EQ(State(kReadBox), BF_CHECKED);
    EXPECT_EQ(State(kScanBox), BF_CHECKED);
    console.Click(kAccessControlBox).Click("OK");

    ObjectId fay = 0;
    // The id is asked for by name and type. The assertion ends the test if that fails, before a
    // zero id is looked up among the trustees.
    ASSERT_EQ(QXGetObjectID(network.Connect("LEDGER"), "FAY", BinderyType::kUser, fay), kSuccess);
    EXPECT_EQ(On(kAccounts).at(fay), kFileRightRead | kFileRightFileScan | kFileRightAccessControl);
    EXPECT_EQ(rightsOfFay(), before | kFileRightAccessControl);
}

TEST_F(FileTrustees, OnTheOldestServersATrusteeFromThePickerMayReadOpenAndSearch) {
    network.Connect("ARCHIVE");
    OpenPage("PUBLIC", EntryKind::kDirectory, "ARCHIVE_SYS.Legacy.Acme");
    console.Click("Add Trustee...").Choose(bindery_picker::kList, "GUS").Click("OK").Click("OK");
    // A new trustee gets Open here besides Read and File Scan. The id is left open, and the count
    // of two shows that one trustee joined the one already there.
    EXPECT_THAT(
        On("ARCHIVE/SYS:PUBLIC"),
        testing::Contains(Pair(testing::_, kFileRightRead | kFileRightOpen | kFileRightFileScan)));
    EXPECT_EQ(On("ARCHIVE/SYS:PUBLIC").size(), 2u);
}

TEST_F(FileTrustees, OnABinderyServerOfTheNewestKindTheEffectiveRightsOfAnyoneCanBeChosen) {
    network.Connect("PARTNER");
    OpenPageAt("PARTNER/SYS:ACCOUNTS");
    console.Click("Effective Rights...");
    EXPECT_EQ(console.Text(kTrustee), "SUPERVISOR");
    EXPECT_TRUE(console.IsEnabled(kShownSupervisor));
    // This picker does offer SUPERVISOR, unlike the one for adding trustees, since here any
    // object's rights may be of interest.
    console.Click(kBrowse);
    EXPECT_THAT(console.Items(bindery_picker::kList), testing::Contains("SUPERVISOR"));
    console.Choose(bindery_picker::kList, "GUS").Click("OK");
    EXPECT_EQ(console.Text(kTrustee), "GUS");
    // Gus is in no group that is a trustee there.
    EXPECT_FALSE(console.IsEnabled(kShownSupervisor));
    EXPECT_FALSE(console.IsEnabled(kShownRead));
    console.Click(kBrowse).Choose(bindery_picker::kList, "FAY").Click("OK");
    EXPECT_TRUE(console.IsEnabled(kShownRead));
    EXPECT_FALSE(console.IsEnabled(kShownSupervisor));
    console.Click("Close").Click("Cancel");
}

TEST_F(FileTrustees, OnTheOldestServersAFilesWindowShowsTheRightsOfWhoIsLoggedIn) {
    network.Connect("ARCHIVE");
    // The file's own window is opened from the browser instead of through OpenPage, so the page
    // seen here is the one that window adds itself.
    console.Select("ARCHIVE_SYS.Legacy.Acme:PUBLIC\\README.TXT").Press("Enter");
    console.Page("Effective Rights");
    EXPECT_EQ(console.Text(kTrustee), "SUPERVISOR");
    EXPECT_EQ(console.Text(kShownSupervisor), "Read");
    EXPECT_EQ(console.Text(kShownWrite), "Open");
    // The supervisor has every right.
    for (const fs_rights::Right& right : fs_effective_rights::kRights) {
        EXPECT_TRUE(console.IsEnabled(right.control)) << right.control;
    }
    EXPECT_FALSE(console.IsEnabled(kBrowse));
    console.Screenshot("file_effective_rights_page").Click("Cancel");
}

TEST_F(FileTrustees, AVolumesWindowEditsTheTrusteesOfItsRoot) {
    // The volume's window is opened from the menu for the same reason: it must bring the page
    // itself, aimed at the root directory.
    console.Select(kData).Menu("Object", "Details...").Page("Trustees of the Root Directory");
    console.Click("Add Trustee...").Open(kNavigation, "Sales").Choose(kObjects, "Ann");
    console.Click("OK").Click("OK");
    EXPECT_EQ(On("MAIN/DATA:").at(Id(kAnn)), kFileRightRead | kFileRightFileScan);
}

TEST_F(FileTrustees, F1OpensTheTopicOfThePage) {
    OpenPage("SALES");
    console.Press("F1");
    // The page has a topic of its own, apart from that of the dialog opened by a drop.
    EXPECT_EQ(console.TakeHelp(), help::kFileTrusteesPage.number);
}

}  // namespace
