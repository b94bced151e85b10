/*
 * Opens the details window of directories and files through a simulated console, edits its pages
 * and compares what the network's files then hold. Most tests follow one path: open an entry, go
 * to a page, change a control, press OK or Cancel, then read the entry back from the network. The
 * failure tests put a step between the change and OK, taking the server down or removing the
 * entry, and expect one message and no write. Because a refused OK leaves the window open with its
 * changes, those tests finish by cancelling and agreeing to discard. Tests that loop over entries
 * must put the server or directory back before the next round, which opens it again.
 */
#include <functional>

#include "controls/details/mpew_window.h"
#include "framework/console_window.h"
#include "platform/windows/clipboard.h"
#include "resources/pages_files/bindery_picker.h"
#include "resources/pages_files/file_entries.h"
#include "resources/pages_files/file_pages.h"
#include "resources/pages_files/trustees.h"
#include "tests/support/console/console_test.h"
#include "tests/support/network/test_files.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// The search mode is a three-bit field inside the attributes word, so it is compared as a value
// under this mask: 0x500, 0x400 and 0x200 are different modes, not separate flags to add up.
constexpr std::uint32_t kSearchModeBits = 0x700;
constexpr char kDirectory[] = "The directory could not be read.";
constexpr char kFile[] = "The file could not be read.";

class Details : public ConsoleTest {
protected:
    // Selects the entry in the browser and opens its details. The console is returned so that a
    // caller can go straight on to a page.
    Console& Open(std::string_view entry) { return console.Select(entry).Press("Enter"); }
    Texts PageTitles() const { return console.Items(MpewWindow::kPageList); }
    // Affects MAIN alone. A test that sets kDown has to set kByName again before it next opens an
    // entry there.
    void SetReach(network::Reach reach) {
        network.ChangeServer("MAIN", [reach](network::Server& server) { server.reach = reach; });
    }

    // A change on each page of a directory's details that OK writes.
    void Hide() { console.Page("Attributes").Click("Hidden"); }
    void Own() {
        console.Page("Facts").Click(directory_facts::kOwnerBrowse).Pick("Ann.Sales.Acme");
    }
    // The limit field takes input once the restriction box is checked, so the click must come
    // before the fill.
    void Limit() {
        console.Page("Facts").Click(directory_facts::kRestrict).Fill(directory_facts::kLimit, "8");
    }
    void Filter() {
        console.Page("Trustees of this Directory").Click(fs_trustees::kFilter[0].control);
    }
};

// One server with the page titles, in order, that its directories and files must show. The two
// lists are separate because the trustee page is titled differently for a file, and one server
// shows effective rights there instead.
struct Generation {
    const char* server;
    const char* volume;
    Texts directoryPages;
    Texts filePages;
};

class DetailsOnServers : public Details, public WithParamInterface<Generation> {};

// The last argument names each case after its server. GoogleTest needs these names to be unique
// and made of letters and digits, so a server added here must have such a name.
INSTANTIATE_TEST_SUITE_P(
    EveryVersion, DetailsOnServers,
    Values(Generation{"MAIN",
                      "MAIN_SYS.Acme",
                      {"Identification", "Facts", "Trustees of this Directory", "Attributes"},
                      {"Identification", "Facts", "Trustees of this File", "Attributes"}},
           Generation{"LEDGER",
                      "LEDGER_SYS.Legacy.Acme",
                      {"Identification", "Facts", "Trustees of this Directory", "Attributes"},
                      {"Identification", "Facts", "Trustees of this File", "Attributes"}},
           Generation{"RECORDS",
                      "RECORDS_SYS.Legacy.Acme",
                      {"Facts", "Trustees of this Directory", "Attributes"},
                      {"Facts", "Trustees of this File", "Attributes"}},
           Generation{"ARCHIVE",
                      "ARCHIVE_SYS.Legacy.Acme",
                      {"Facts", "Trustees of this Directory", "Attributes"},
                      {"Facts", "Effective Rights", "Attributes"}}),
    [](const auto& info) { return std::string(info.param.server); });

TEST_P(DetailsOnServers, ShowThePagesOfTheServersGeneration) {
    const Generation& generation = GetParam();
    // MAIN's entries are opened throughout these tests without this call; the other servers must
    // be connected before their volumes can be browsed.
    if (std::string_view(generation.server) != "MAIN") network.Connect(generation.server);
    const std::string directory = std::string(generation.volume) + ":PUBLIC";
    const std::string notes =
        network.files.Write(std::string(generation.server) + "/SYS:PUBLIC/NOTES.TXT", "notes");
    // The mask selects the owner and the modifier, and the empty braces give both their default
    // value in place of whatever Write left.
    network.files.Change(notes, kChangeOwner | kChangeModifier, {});

    Open(directory);
    EXPECT_EQ(console.Title(), "Directory: PUBLIC");
    EXPECT_EQ(PageTitles(), generation.directoryPages);
    for (const std::string& page : generation.directoryPages) {
        // The server and page are part of the picture's name, as in directory_MAIN_Facts, so the
        // cases do not overwrite one another's pictures.
        console.Page(page).Screenshot(std::string("directory_") + generation.server + "_" + page);
    }
    console.Click("Cancel");

    Open(directory + "\\NOTES.TXT");
    EXPECT_EQ(PageTitles(), generation.filePages);
    for (const std::string& page : generation.filePages) {
        console.Page(page).Screenshot(std::string("file_") + generation.server + "_" + page);
    }
    console.Click("Cancel");
}

TEST_F(Details, AFigureStandsBesideItsUnit) {
    // Measures from the end of the visible figure, not from the edge of its control, to the left
    // edge of the unit. A left-aligned figure starting at 100 with text 30 wide ends at 130, so a
    // unit at 136 gives a gap of 6.
    const auto gap = [&](int figure, int unit) {
        const HWND value = console.Find(figure);
        const Rect shown = GetWindowRect(value);
        const DeviceContext dc;
        // Right-aligned text ends at the control's right edge. Otherwise the text may be much
        // shorter than its control, so its width has to be measured.
        const int end = GetWindowStyle(value) & SS_RIGHT
                            ? shown.right
                            : shown.left + dc.TextExtent(GetWindowText(value)).width;
        return GetWindowRect(console.Find(unit)).left - end;
    };
    // The allowance follows the font: with an average character width of 6 pixels, the unit may
    // start up to 12 pixels after the figure.
    const int room = 2 * DeviceContext().GetTextMetrics().averageCharWidth;
    Open("MAIN_DATA.Acme:SALES").Page("Facts");
    EXPECT_LE(gap(directory_facts::kAvailable, directory_facts::kAvailableUnit), room);
    console.Click("Cancel");
    Open("MAIN_DATA.Acme:SALES\\PRICES.CSV").Page("Facts");
    EXPECT_LE(gap(file_facts::kSize, file_facts::kSizeUnit), room);
    console.Click("Cancel");
}

TEST_F(Details, AttributesAreStoredAndKeepTheSearchMode) {
    const std::string path =
        network.files.Write("MAIN/DATA:SHARED/PROG.EXE", "program", kFileAttrReadOnly | 0x500);
    Open("MAIN_DATA.Acme:SHARED\\PROG.EXE").Page("Attributes");
    EXPECT_TRUE(console.IsChecked("Read Only"));
    // While Read Only is set, Delete Inhibit may appear either checked or disabled; both are
    // accepted. Clearing Read Only must make it available.
    EXPECT_TRUE(console.IsChecked("Delete Inhibit") || !console.IsEnabled("Delete Inhibit"));
    console.Click("Read Only");
    EXPECT_TRUE(console.IsEnabled("Delete Inhibit"));
    console.Click("Hidden").Click("OK");

    const std::uint32_t attributes = network.files.Info(path).attributes;
    // Masking both bits and expecting one proves two things at once: Read Only was cleared and
    // Hidden was set.
    EXPECT_EQ(attributes & (kFileAttrReadOnly | kFileAttrHidden), kFileAttrHidden);
    // The attributes page has no part in the search mode, so writing its boxes must carry the
    // 0x500 over from the stored word.
    EXPECT_EQ(attributes & kSearchModeBits, 0x500U);
    // A fresh console has to read the attributes from the server again, so the checked box below
    // cannot come from state kept since the first window.
    console.Restart();
    Open("MAIN_DATA.Acme:SHARED\\PROG.EXE").Page("Attributes");
    EXPECT_TRUE(console.IsChecked("Hidden"));
    console.Click("Cancel");
}

TEST_F(Details, AServerThatHasGoneDownIsToldOnceForEachStep) {
    for (const std::string entry : {"MAIN_DATA.Acme:SALES\\PRICES.CSV", "MAIN_DATA.Acme:SALES"}) {
        // Turns the browser's name into the path used by the network's files by keeping what
        // follows the colon: MAIN_DATA.Acme:SALES becomes MAIN/DATA:SALES.
        const std::string path = "MAIN/DATA:" + entry.substr(entry.find(':') + 1);
        const std::uint32_t before = network.files.Info(path).attributes;
        Open(entry).Page("Attributes");
        // The server goes down after the page has been read, so the failure falls on the write and
        // not on opening the page.
        SetReach(network::Reach::kDown);
        // The boxes enable by what the volume told as the page was set up.
        console.Click("Hidden");
        console.Click("OK").Answer("no route exists");
        // The question about discarding shows that the failed OK neither closed the window nor
        // dropped the change.
        console.Click("Cancel").Answer("Discard all changes?", "Yes");
        SetReach(network::Reach::kByName);
        EXPECT_EQ(network.files.Info(path).attributes, before) << entry;

        // A page that cannot read the rights closes the window, and one that shows what it could
        // read stays: either way the connection has explained.
        Open(entry);
        // The titles are copied while the server is up, since the loop below opens a new window
        // for each page and takes the server down inside it.
        const Texts pages = PageTitles();
        console.Click("Cancel");
        for (const std::string& page : pages) {
            // The loop expects a connection error from each page it visits, and this one is left
            // out of that.
            if (page == "Identification") continue;
            Open(entry);
            SetReach(network::Reach::kDown);
            console.Page(page).Answer("no route exists");
            if (page.starts_with("NFS")) console.Click("Cancel");
            // The main window's title shows that the details window is gone, whether it closed
            // itself or was cancelled just above.
            EXPECT_EQ(console.Title(), "Tessark Administrator") << entry << " " << page;
            SetReach(network::Reach::kByName);
        }
    }
}

TEST_F(Details, AServerDownIsToldOnceForEachOKOfAPageThatLooksUpOrWrites) {
    struct Change {
        // A page to open and an edit to make on it. The edit runs while the server is still up,
        // because picking an owner needs the network.
        const char* entry;
        const char* page;
        std::function<void()> make;
    };
    const Change changes[] = {
        // The new owner's name is looked up on the server.
        {"MAIN_DATA.Acme:SALES\\PRICES.CSV", "Facts",
         [this] { console.Click(file_facts::kOwnerBrowse).Pick("Ann.Sales.Acme"); }},
        {"MAIN_DATA.Acme:SALES", "Trustees of this Directory",
         [this] { console.Click(fs_trustees::kFilter[0].control); }},
        // Two pages, each of which writes through a connection of its own.
        {"MAIN_DATA.Acme:SALES\\PRICES.CSV", "Facts",
         [this] {
             console.Click(file_facts::kOwnerBrowse).Pick("Ann.Sales.Acme");
             console.Page("Attributes").Click("Hidden");
         }},
    };
    // Both entries are recorded before any change, so that after all the failed attempts one
    // comparison for each field covers the whole loop.
    const QXENTRY_INFO file = network.files.Info("MAIN/DATA:SALES\\PRICES.CSV");
    const QXENTRY_INFO directory = network.files.Info("MAIN/DATA:SALES");
    for (const Change& change : changes) {
        Open(change.entry).Page(change.page);
        change.make();
        SetReach(network::Reach::kDown);
        console.Click("OK").Answer("no route exists");
        // The second OK must try again and report again: the first failure may not silence later
        // ones, nor may one press give two messages.
        console.Click("OK").Answer("no route exists");
        console.Click("Cancel").Answer("Discard all changes?", "Yes");
        SetReach(network::Reach::kByName);
    }
    EXPECT_EQ(network.files.Info("MAIN/DATA:SALES\\PRICES.CSV").ownerID, file.ownerID);
    EXPECT_EQ(network.files.Info("MAIN/DATA:SALES\\PRICES.CSV").attributes, file.attributes);
    EXPECT_EQ(network.files.Info("MAIN/DATA:SALES").inheritedRightsMask,
              directory.inheritedRightsMask);
}

TEST_F(Details, AnEntryWhoseServerIsDownIsToldOnceAsTheBrowserLooksForIt) {
    // Each looks for the entry before it opens anything.
    const std::function<void()> commands[] = {
        [this] { console.Press("Enter"); },
        [this] { console.Menu("Object", "Details..."); },
        [this] { console.Menu("Object", "Rename..."); },
        [this] { console.Menu("Object", "Move..."); },
        [this] { console.Menu("Object", "Copy..."); },
    };
    for (const char* entry : {"MAIN_DATA.Acme:SALES\\PRICES.CSV", "MAIN_DATA.Acme:SALES"}) {
        for (std::size_t command = 0; command < std::size(commands); ++command) {
            // Selecting needs the server, so it is done before the server goes down. What fails is
            // then the command's own search for the entry.
            console.Select(entry);
            SetReach(network::Reach::kDown);
            commands[command]();
            console.Answer("no route exists");
            // Being back at the main window after one answer shows that the command opened no
            // dialog and left no second message.
            EXPECT_EQ(console.Title(), "Tessark Administrator") << entry << " " << command;
            SetReach(network::Reach::kByName);
        }
    }
}

TEST_F(Details, TheSearchModeChangesOnlyWhenChosen) {
    // The file starts with mode 0x400, which the Facts page shows as an empty choice. Saving
    // another field must not turn that empty choice into a mode.
    const std::string path =
        network.files.Write("MAIN/DATA:SHARED/PROG.EXE", "program", kFileAttrHidden | 0x400);
    const ObjectId bob = network.IdOf("Bob.Sales.Acme");
    network.files.Change(path, kChangeOwner | kChangeModifier, {.ownerID = bob, .modifierID = bob});
    Open("MAIN_DATA.Acme:SHARED\\PROG.EXE").Page("Facts");
    EXPECT_EQ(console.Text(file_facts::kOwner), "Bob.Sales.Acme");
    EXPECT_EQ(console.Text(file_facts::kSearchMode), "");
    console.Click(file_facts::kOwnerBrowse).Pick("Ann.Sales.Acme");
    console.Click("OK");
    EXPECT_EQ(network.files.Info(path).ownerID, network.IdOf("Ann.Sales.Acme"));
    EXPECT_EQ(network.files.Info(path).attributes & kSearchModeBits, 0x400U);

    Open("MAIN_DATA.Acme:SHARED\\PROG.EXE").Page("Facts");
    // The new mode has to replace the old bits. Merely adding 0x200 to 0x400 would give 0x600, and
    // the comparison below would fail; it also checks that Hidden survives.
    console.Choose(file_facts::kSearchMode, "Do not Search").Click("OK");
    EXPECT_EQ(network.files.Info(path).attributes & (kSearchModeBits | kFileAttrHidden),
              0x200U | kFileAttrHidden);

    Open("MAIN_DATA.Acme:SHARED\\HANDBOOK.TXT").Page("Facts");
    // The search mode control is absent for this text file, though the program file above has it.
    EXPECT_FALSE(console.TryFind(file_facts::kSearchMode));
    console.Click("Cancel");
}

TEST_F(Details, VisitingEveryPageWritesNothing) {
    // The snapshot is compared as a whole at the end, so a write made by merely showing a page is
    // caught even if the page reports no change.
    const std::string before = network.Snapshot();
    Open("MAIN_DATA.Acme:SALES");
    for (const std::string& page : PageTitles()) console.Page(page);
    // A disabled OK means that filling the pages with their values was not mistaken for an edit by
    // the user.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Click("Cancel");
    Open("MAIN_DATA.Acme:SALES\\PRICES.CSV");
    for (const std::string& page : PageTitles()) console.Page(page);
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Click("Cancel");
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(Details, ADirectoryLimitIsRoundedToBlocksAndCanBeRemoved) {
    Open("MAIN_DATA.Acme:SHARED").Page("Facts");
    console.Click(directory_facts::kRestrict);
    EXPECT_TRUE(console.IsEnabled(directory_facts::kLimit));
    console.Fill(directory_facts::kLimit, "10").Click("OK");
    const std::uint32_t units = network.files.Info("MAIN/DATA:SHARED").maximumSpace;
    // The stored limit counts units of 4 KB. The typed 10 KB must be rounded up, by less than 64
    // KB: 16 units, or 64 KB, would pass, while 2 units, or 8 KB, would be too few.
    EXPECT_GE(units * 4, 10U);
    EXPECT_LT(units * 4, 10U + 64);

    Open("MAIN_DATA.Acme:SHARED").Page("Facts");
    EXPECT_TRUE(console.IsChecked(directory_facts::kRestrict));
    console.Click(directory_facts::kRestrict).Click("OK");
    // Opened a third time to read the removal back from the server.
    Open("MAIN_DATA.Acme:SHARED").Page("Facts");
    EXPECT_FALSE(console.IsChecked(directory_facts::kRestrict));
    console.Click("Cancel");
}

TEST_F(Details, APastedLimitTooLongForItsFieldLeavesTheLimitShown) {
    Open("MAIN_DATA.Acme:SHARED").Page("Facts");
    console.Click(directory_facts::kRestrict).Fill(directory_facts::kLimit, "120");
    SetClipboardText("1234567890");
    // Ctrl+A selects the old figure, so a paste that was accepted, even cut short, would replace
    // it. Finding 120 unchanged means the paste was refused whole.
    console.Click(directory_facts::kLimit).Press("Ctrl+A Ctrl+V");
    EXPECT_EQ(console.Text(directory_facts::kLimit), "120");
    console.Click("OK");
    const std::uint32_t units = network.files.Info("MAIN/DATA:SHARED").maximumSpace;
    // The limit saved is the one shown: 120 KB is 30 units of 4 KB, and rounding may raise it to
    // at most 45.
    EXPECT_GE(units * 4, 120U);
    EXPECT_LT(units * 4, 120U + 64);
}

TEST_F(Details, ADirectoryThatAnotherStationReplacedGetsNothingFromAnyPage) {
    struct Change {
        const char* entry;
        const char* path;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED", [this] { Hide(); }},
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED", [this] { Own(); }},
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED", [this] { Filter(); }},
        // However many pages find it gone, the user is told once.
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED",
         [this] {
             Hide();
             Own();
             Filter();
         }},
        {"ARCHIVE_SYS.Legacy.Acme:PUBLIC", "ARCHIVE/SYS:PUBLIC", [this] { Hide(); }},
        {"ARCHIVE_SYS.Legacy.Acme:PUBLIC", "ARCHIVE/SYS:PUBLIC",
         [this] {
             Hide();
             Filter();
         }},
    };
    network.Connect("ARCHIVE");
    for (const Change& change : changes) {
        const std::string path = change.path;
        SCOPED_TRACE(path);
        Open(change.entry);
        change.make();
        // The replacement gets the same name and the same owner, so neither of these can tell the
        // window that the directory is a different one.
        const ObjectId owner = network.files.Info(path).ownerID;
        network.files.Remove(path);
        network.files.MakeDirectory(path);
        network.files.Change(path, kChangeOwner, {.ownerID = owner});
        // Recorded after the owner is set, so that any later difference, the sequence included,
        // comes from the console.
        const QXENTRY_INFO theirs = network.files.Info(path);
        const auto trustees = network.files.Trustees(path);

        // The picture is taken before the message is answered, while its box is still on the
        // screen.
        console.Click("OK").Screenshot("directory_details_gone");
        console.Answer("The directory could not be read.");
        // No second box may follow, even in the rows where several pages had something to write.
        EXPECT_EQ(console.BoxText(), std::nullopt);
        console.Click("Cancel").Answer("Discard all changes?", "Yes");
        const QXENTRY_INFO now = network.files.Info(path);
        EXPECT_EQ(now.sequence, theirs.sequence);
        EXPECT_EQ(now.attributes, theirs.attributes);
        EXPECT_EQ(now.ownerID, theirs.ownerID);
        EXPECT_EQ(now.inheritedRightsMask, theirs.inheritedRightsMask);
        EXPECT_EQ(network.files.Trustees(path), trustees);
    }
}

TEST_F(Details, AnEntryThatAnotherStationRemovedIsToldAsUnreadableByEveryPage) {
    // The directory and the file both get a known owner, so opening their details raises no
    // message about a missing one.
    const ObjectId admin = network.IdOf("Admin.Acme");
    network.files.MakeDirectory("MAIN/DATA:PLANS");
    network.files.Change("MAIN/DATA:PLANS", kChangeOwner, {.ownerID = admin});
    network.files.Write("MAIN/DATA:PLANS/ROOMS.TXT", "rooms");
    network.files.Change("MAIN/DATA:PLANS/ROOMS.TXT", kChangeOwner, {.ownerID = admin});
    const struct {
        const char* entry;
        /// What another station removes: the entry, or the directory that holds it.
        const char* removed;
        std::function<void()> make;
        const char* unreadable;
    } changes[] = {
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED", [this] { Hide(); }, kDirectory},
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED", [this] { Own(); }, kDirectory},
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED", [this] { Limit(); }, kDirectory},
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED", [this] { Filter(); }, kDirectory},
        {"MAIN_DATA.Acme:SHARED", "MAIN/DATA:SHARED",
         [this] {
             Hide();
             Own();
             Filter();
         },
         kDirectory},
        {"ARCHIVE_SYS.Legacy.Acme:PUBLIC", "ARCHIVE/SYS:PUBLIC", [this] { Hide(); }, kDirectory},
        {"MAIN_DATA.Acme:PLANS\\ROOMS.TXT", "MAIN/DATA:PLANS", [this] { Hide(); }, kFile},
    };
    network.Connect("ARCHIVE");
    for (const auto& change : changes) {
        SCOPED_TRACE(change.entry);
        Open(change.entry);
        change.make();
        // Read before the removal, because the directory made again for the next row needs the
        // same owner.
        const ObjectId owner = network.files.Info(change.removed).ownerID;
        network.files.Remove(change.removed);
        console.Click("OK").Screenshot("entry_details_removed");
        console.Answer(change.unreadable);
        EXPECT_EQ(console.BoxText(), std::nullopt);
        console.Click("Cancel").Answer("Discard all changes?", "Yes");
        // Neither the failed OK nor the cancel may bring the entry back into being.
        EXPECT_FALSE(network.files.Exists(change.removed));
        // Later rows open the same directory again, so it is restored, but empty. ROOMS.TXT does
        // not come back with PLANS, so a row added after the last one could not open that file.
        network.files.MakeDirectory(change.removed);
        network.files.Change(change.removed, kChangeOwner, {.ownerID = owner});
    }
}

TEST_F(Details, AnOwnerThatIsGoneLeavesTheFieldEmpty) {
    network.files.Change("MAIN/DATA:SHARED", kChangeOwner,
                         {.ownerID = network.IdOf("Carla.Sales.Acme")});
    // The id is looked up and stored as the owner first, since the name can no longer be resolved
    // after this. The directory is left with an owner id that belongs to no object.
    network.Remove("Carla.Sales.Acme");
    Open("MAIN_DATA.Acme:SHARED").Page("Facts");
    console.Answer("The object assigned as the owner of this directory no longer exists.");
    EXPECT_EQ(console.Text(directory_facts::kOwner), "");
    // The empty field must not block the page: a new owner can be picked and saved as usual.
    console.Click(directory_facts::kOwnerBrowse).Pick("Dan.Engineering.Acme").Click("OK");
    EXPECT_EQ(network.files.Info("MAIN/DATA:SHARED").ownerID, network.IdOf("Dan.Engineering.Acme"));
}

TEST_F(Details, AVolumeThatCannotTellItsBlocksTakesTheLimitAsTyped) {
    // With this call failing, the page has no block size and shows an increment of 0.
    network.Fail("QXGetExtendedVolumeInfo", kErrNotFound);
    Open("MAIN_DATA.Acme:SHARED").Page("Facts");
    EXPECT_EQ(console.Text(directory_facts::kIncrements), "(Enter amount in increments of 0 KB.)");
    console.Click(directory_facts::kRestrict).Fill(directory_facts::kLimit, "10").Click("OK");
    // No rounding up to blocks takes place: 10 KB divided by 4 KB units gives 2 whole units, and
    // the remainder is dropped.
    EXPECT_EQ(network.files.Info("MAIN/DATA:SHARED").maximumSpace, 2U);
}

TEST_F(Details, OnAnOlderServerTheBinderyPickerChoosesTheOwner) {
    network.Connect("LEDGER");
    Open("LEDGER_SYS.Legacy.Acme:PUBLIC").Page("Facts");
    console.Click(directory_facts::kOwnerBrowse);
    EXPECT_THAT(console.Items(bindery_picker::kList),
                IsSupersetOf({"SUPERVISOR", "GUEST", "FAY", "EVERYONE", "ACCOUNTS"}));
    // Nothing is chosen yet when the picker opens, so it cannot be accepted.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Screenshot("bindery_picker");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kBinderyPicker.number);
    console.Choose(bindery_picker::kList, "FAY").Click("OK");
    EXPECT_EQ(console.Text(directory_facts::kOwner), "FAY");
    // The OK before this one closed the picker and merely filled the field; this one writes the
    // owner to the server.
    console.Click("OK");
    console.Restart();
    // The restarted console has to be connected to this server again before the volume can be
    // opened.
    network.Connect("LEDGER");
    Open("LEDGER_SYS.Legacy.Acme:PUBLIC").Page("Facts");
    EXPECT_EQ(console.Text(directory_facts::kOwner), "FAY");
    console.Click("Cancel");
}

TEST_F(Details, EveryPageHasItsHelp) {
    Open("MAIN_DATA.Acme:SALES");
    // Each page must ask for its own help context. For MAIN the Attributes pages use the contexts
    // with New in their names, unlike the older servers further down.
    const std::pair<const char*, HelpContext> directoryPages[] = {
        {"Identification", help::kDirectoryIdentification},
        {"Facts", help::kDirectoryFacts},
        {"Attributes", help::kNewDirectoryAttributes},
    };
    for (const auto& [page, context] : directoryPages) {
        console.Page(page).Press("F1");
        EXPECT_EQ(console.TakeHelp(), context.number) << page;
    }
    console.Click("Cancel");
    Open("MAIN_DATA.Acme:SALES\\PRICES.CSV");
    const std::pair<const char*, HelpContext> filePages[] = {
        {"Identification", help::kFileIdentification},
        {"Facts", help::kFileFacts},
        {"Attributes", help::kNewFileAttributes},
    };
    for (const auto& [page, context] : filePages) {
        console.Page(page).Press("F1");
        EXPECT_EQ(console.TakeHelp(), context.number) << page;
    }
    console.Click("Cancel");

    // An older server's entries have Attributes pages of their own.
    const std::pair<const char*, HelpContext> olderAttributes[] = {
        {"ARCHIVE_SYS.Legacy.Acme:PUBLIC", help::kDirectoryAttributes},
        {"ARCHIVE_SYS.Legacy.Acme:PUBLIC\\NOTES.TXT", help::kFileAttributes},
        {"LEDGER_SYS.Legacy.Acme:PUBLIC", help::kDirectoryAttributes},
        {"LEDGER_SYS.Legacy.Acme:PUBLIC\\NOTES.TXT", help::kFileAttributes},
    };
    for (const char* server : {"ARCHIVE", "LEDGER"}) {
        network.Connect(server);
        // The file must exist before the loop below opens it, on both servers.
        network.files.Write(std::string(server) + "/SYS:PUBLIC/NOTES.TXT", "notes");
    }
    for (const auto& [entry, context] : olderAttributes) {
        Open(entry).Page("Attributes").Press("F1");
        EXPECT_EQ(console.TakeHelp(), context.number) << entry;
        // The Help button must lead to the same context as F1.
        console.Click("Help");
        EXPECT_EQ(console.TakeHelp(), context.number) << entry;
        console.Click("Cancel");
    }
}

// The tests log in as another user before launching the console themselves, so that it starts with
// that user's rights.
class FewRights : public LaunchTest {};

TEST_F(FewRights, AReaderSeesFieldsHeCannotChange) {
    network.LogInAs("Gus.Finance.Acme");
    console.Launch();
    console.Select("MAIN_DATA.Acme:SALES\\PRICES.CSV").Press("Enter").Page("Attributes");
    EXPECT_FALSE(console.IsEnabled("Read Only"));
    console.Page("Facts");
    EXPECT_FALSE(console.IsEnabled(file_facts::kOwnerBrowse));
    console.Click("Cancel");
    console.Select("MAIN_DATA.Acme:SALES\\PRICES.CSV").Menu("Object", "Rename...");
    // The refusal comes in place of the rename dialog, before any name is typed.
    console.Answer("To rename this file you must have Modify rights on it.");

    console.Select("MAIN_DATA.Acme:SALES").Press("Insert");
    console.Type("mine").Click("Create").Answer("Insufficient Rights on Directory.");
    // The refused create leaves its dialog open, so it has to be cancelled.
    console.Click("Cancel");
    EXPECT_FALSE(network.files.Exists("MAIN/DATA:SALES/MINE"));
}

// The server takes a directory's limit from whoever controls access to the directory above it.
TEST_F(FewRights, ADirectoryLimitIsOfferedOnlyWhereTheServerTakesIt) {
    // The two directories stand for the two ways to be allowed a limit: the first lies inside a
    // directory the user controls, the second gets its own grant below.
    for (const char* made : {"MAIN/DATA:USERS/ANN/WORK", "MAIN/DATA:SHARED/TEAM"}) {
        network.files.MakeDirectory(made);
        network.files.Change(made, kChangeOwner, {.ownerID = network.IdOf("Ann.Sales.Acme")});
    }
    network.files.Grant("MAIN/DATA:SHARED/TEAM", network.IdOf("Ann.Sales.Acme"),
                        kFileRightSupervisor);
    network.LogInAs("Ann.Sales.Acme");
    console.Launch();
    for (const char* mayNot : {"MAIN_DATA.Acme:SALES", "MAIN_DATA.Acme:USERS\\ANN"}) {
        console.Select(mayNot).Press("Enter").Page("Facts");
        EXPECT_FALSE(console.IsEnabled(directory_facts::kRestrict)) << mayNot;
        EXPECT_FALSE(console.IsEnabled(directory_facts::kLimit)) << mayNot;
        // The rest of the page stays editable, so the limit is disabled by a rule of its own and
        // not because the page is read-only.
        EXPECT_TRUE(console.IsEnabled(directory_facts::kModifiedDate)) << mayNot;
        console.Click("Cancel");
    }

    // Control of the directory above, or supervision of the directory itself, which needs none.
    for (const char* may : {"USERS\\ANN\\WORK", "SHARED\\TEAM"}) {
        console.Select(std::string("MAIN_DATA.Acme:") + may).Press("Enter").Page("Facts");
        console.Click(directory_facts::kRestrict).Fill(directory_facts::kLimit, "8").Click("OK");
    }
    // The 8 KB typed is stored as 2 units of 4 KB, which shows that the server accepted the limit
    // in both cases.
    EXPECT_EQ(network.files.Info("MAIN/DATA:USERS/ANN/WORK").maximumSpace, 2U);
    EXPECT_EQ(network.files.Info("MAIN/DATA:SHARED/TEAM").maximumSpace, 2U);
}

}  // namespace
