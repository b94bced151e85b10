/*
 * Drives the volume dialogs from end to end: the tests work the console as a user would, then
 * compare what the controls show with what the test network holds. Edits wait in the details
 * window until its OK, so tests read the network on both sides of that click. Opening the volume
 * again after Restart() shows that a value was stored and not just remembered by a page. Limits
 * are typed and shown in KB but stored in units of 4 KB, which is why 47400 comes back as 11,850.
 */
#include <gmock/gmock.h>

#include "client/common/file_records.h"
#include "client/common/server_constants.h"
#include "controls/details/mpew_window.h"
#include "controls/grid/club.h"
#include "controls/spin/spin_control.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/servers/bindery.h"
#include "network/servers/servers.h"
#include "network/volumes/volume.h"
#include "network/volumes/volume_session.h"
#include "pages/files/volume_pie_graph.h"
#include "platform/system/files.h"
#include "platform/windows/dialog.h"
#include "resources/browser/dialogs.h"
#include "resources/dircore/dialogs.h"
#include "resources/pagectl/fields.h"
#include "resources/pages_files/bindery_picker.h"
#include "resources/pages_files/volume.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// This volume's server takes its users from the directory, while the ledger's has accounts of its
// own, so owners and limits are tested on both.
constexpr char kData[] = "MAIN_DATA.Acme";
constexpr char kLedger[] = "LEDGER_SYS.Legacy.Acme";
constexpr char kAnn[] = "Ann.Sales.Acme";

// Packs a date as the volume's records hold it: years since 1980 from bit 9, the month from bit 5,
// then the day. 15 June 2025 is 45 << 9 | 6 << 5 | 15 = 23,247.
constexpr std::uint16_t PackedDate(int year, int month, int day) {
    return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}
// Seconds are kept in steps of two, so an odd one is lost. 11:59:58 is 11 << 11 | 59 << 5 | 29 =
// 24,445.
constexpr std::uint16_t PackedTime(int hour, int minute, int second) {
    return static_cast<std::uint16_t>(hour << 11 | minute << 5 | second / 2);
}

// The helpers that act return the console, so that a test can go on with the same chain.
class VolumeWindow : public ConsoleTest {
protected:
    /// Logs in to an older server, which has its own accounts, the first time.
    Console& Open(std::string_view volume) {
        console.Select(volume).Menu("Object", "Details...");
        // A title other than the login's means that no login is wanted, and the caller gets the
        // console as it stands.
        if (console.Title() != "Server Login") return console;
        return console.Fill(server_login::kUser, "SUPERVISOR").Click("OK");
    }
    // Reads the list of whichever window is active, so message boxes must be answered first.
    Texts Pages() const {
        return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
    }
    // Leaves the create dialog open and empty of a name, for the caller to fill in.
    Console& Create(std::string_view container) {
        return console.Expand(container)
            .Press("Insert")
            .Choose(add_dialog::kClasses, "Volume")
            .Click("OK");
    }
    // The grid exists only while the User Space Limits page is shown. On another page there is
    // nothing to dereference, so go to that page first and don't keep the reference past the
    // window.
    NClub& Grid() const {
        return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(volume_space::kGrid)));
    }
    /// "name|limit|in use|available" for each row.
    Texts Rows() const {
        Texts rows;
        const NClub& grid = Grid();
        for (int row = 0; row < grid.CountRows(); ++row) {
            // The name is read with a third argument of 1, as SelectUser does; the other three
            // columns do without it. A cell without text becomes an empty string, so a row keeps
            // its three bars.
            std::string text = grid.GetString(row, 0, 1).value_or("");
            for (int column = 1; column < 4; ++column) {
                text += '|' + grid.GetString(row, column).value_or("");
            }
            rows.push_back(std::move(text));
        }
        return rows;
    }
    // Clicks the row just inside its left edge at half its height, as a user would, so that the
    // page's buttons follow the selection. A name that is not listed fails the test but does not
    // end it: the rest of the chain then acts on whatever was selected before.
    Console& SelectUser(std::string_view name) {
        const NClub& grid = Grid();
        for (int row = 0; row < grid.CountRows(); ++row) {
            if (grid.GetString(row, 0, 1) != name) continue;
            const Rect bounds = grid.GetRowRect(row).value();
            return console.Click(volume_space::kGrid, {bounds.left + 4, bounds.Center().y});
        }
        ADD_FAILURE() << name << " is not listed";
        return console;
    }
    // A bindery name is looked up together with its type, so a test has to say whether it means a
    // user or a group. The id leaves the callback through the captured variable.
    ObjectId BinderyId(std::string_view server, std::string_view name, BinderyType type) const {
        ObjectId id = 0;
        network.Do([&](network::Network& store) {
            id = network::Bindery(store, network::Servers(store).Get(server)).Get(name, type).id;
        });
        return id;
    }
    /// Writes a file of that many KB as the user who is logged in.
    std::error_code WriteAs(std::string_view path, int kilobytes) {
        // The result is an error code, which is true when the write failed. That is why the tests
        // use EXPECT_FALSE for a write that must succeed.
        return WriteFile(path, std::string(kilobytes * 1024, 'x'));
    }
};

// Creating.

TEST_F(VolumeWindow, CreatesTheObjectOfAServersVolumeWhateverItsCase) {
    Create("Engineering.Acme");
    EXPECT_EQ(console.Title(), "Create Volume");
    EXPECT_EQ(console.Text(volume_create::kPhysicalVolume), "SYS");
    console.Fill(create_object::kName, "Manuals");
    // A name alone is not enough for Create; the host server is needed as well, while the volume
    // already starts out as SYS.
    EXPECT_FALSE(console.IsEnabled("Create"));
    console.Fill(volume_create::kHostServer, "LAB.Engineering.Acme");
    EXPECT_TRUE(console.IsEnabled("Create"));
    console.Click(volume_create::kPhysicalVolume).Press("Alt+Down");
    // Not SCRATCH, which is not mounted.
    EXPECT_THAT(console.Items(volume_create::kPhysicalVolume),
                ElementsAre("SYS", "MANUALS", "MEDIA"));
    // Esc closes the list that Alt+Down opened and leaves the dialog up. The name goes in as small
    // letters here, and the object must hold it in the server's capitals.
    console.Press("Esc").Fill(volume_create::kPhysicalVolume, "manuals");
    console.Screenshot("volume_create").Click("Create");

    const std::string made = "Manuals.Engineering.Acme";
    EXPECT_EQ(network.ClassOf(made), "Volume");
    EXPECT_EQ(network.Value(made, "Host Server"), "LAB.Engineering.Acme");
    EXPECT_EQ(network.Value(made, "Host Resource Name"), "MANUALS");
    EXPECT_THAT(console.Rows(), Contains("    Manuals"));
}

// Goes through three refusals in one dialog: a host that does not exist, an object that is no
// server, and a volume that is not mounted. After each the dialog stays open with its fields, so
// the next attempt changes just what it needs to.
TEST_F(VolumeWindow, AnUnknownHostOrVolumeIsNamedAndSelected) {
    const std::string before = network.DirectorySnapshot();
    Create("Engineering.Acme");
    console.Fill(create_object::kName, "Tapes")
        .Fill(volume_create::kHostServer, "NOWHERE.Acme")
        .Fill(volume_create::kPhysicalVolume, "SYS")
        .Click("Create")
        .Answer("NOWHERE.Acme", "OK");

    // An object that is no server.
    console.Fill(volume_create::kHostServer, "Reception.Acme").Click("Create");
    EXPECT_THAT(console.BoxText().value_or(""), HasSubstr("Reception.Acme"));
    EXPECT_THAT(console.BoxText().value_or(""), HasSubstr("Host Server is down"));
    console.Answer("Reception.Acme", "OK");
    // Typing without a click shows the selection: had the caret merely been placed in the field,
    // the old name would still be part of the text.
    EXPECT_EQ(console.Type("LAB").Text(volume_create::kHostServer), "LAB");

    console.Fill(volume_create::kHostServer, "LAB.Engineering.Acme")
        .Fill(volume_create::kPhysicalVolume, "SCRATCH")
        .Click("Create")
        .Answer("The following entries are invalid:\nSCRATCH", "OK");
    // The whole name is selected, so that it is typed over.
    EXPECT_EQ(console.Type("MEDIA").Text(volume_create::kPhysicalVolume), "MEDIA");
    console.Click("Cancel");
    // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print both snapshots whole on a
    // mismatch.
    EXPECT_TRUE(network.DirectorySnapshot() == before) << "nothing is made";
}

TEST_F(VolumeWindow, TheHostServerIsPickedFromTheTreeAndCreateHasItsHelp) {
    Create("Engineering.Acme").Click("Help");
    EXPECT_EQ(console.TakeHelp(), help::kCreateVolume.number);
    // The picker hands back the full name with its context, the form that the field takes when it
    // is typed.
    console.Click(volume_create::kBrowseServer).Pick("LAB.Engineering.Acme");
    EXPECT_EQ(console.Text(volume_create::kHostServer), "LAB.Engineering.Acme");
    console.Click("Cancel");
}

// The window.

TEST_F(VolumeWindow, OffersThePagesThatTheServerCanFill) {
    const struct {
        const char* volume;
        Texts pages;
    } cases[] = {
        {kData,
         {"Identification", "Statistics", "Dates and Times", "User Space Limits",
          "Trustees of the Root Directory", "Attributes", "See Also"}},
        {kLedger,
         {"Identification", "Statistics", "Dates and Times", "User Space Limits",
          "Trustees of the Root Directory", "Attributes", "See Also"}},
        {"HOSTED_SYS.Legacy.Acme",
         {"Identification", "Statistics", "Dates and Times", "User Space Limits",
          "Trustees of the Root Directory", "Attributes", "See Also"}},
        {"RECORDS_SYS.Legacy.Acme",
         {"Identification", "Statistics", "Dates and Times", "User Space Limits",
          "Trustees of the Root Directory", "Attributes", "See Also"}},
        {"ARCHIVE_SYS.Legacy.Acme",
         {"Identification", "Statistics", "Trustees of the Root Directory", "See Also"}},
    };
    for (const auto& [volume, pages] : cases) {
        SCOPED_TRACE(volume);
        Open(volume);
        EXPECT_EQ(Pages(), pages);
        // Only the sets of seven pages have the limits page; the archive's four do not, and asking
        // for it there would fail.
        if (pages.size() > 5) {
            console.Page("User Space Limits");
            // Only the directory's users are found in a context.
            EXPECT_EQ(console.TryFind(volume_space::kSearchContext) != 0, volume == kData);
        }
        // Closes the details window, so that the next volume is selected in the tree again.
        console.Press("Esc");
    }
}

TEST_F(VolumeWindow, AVolumeThatIsNotMountedIsSaidSo) {
    // The object is added directly, because the create dialog refuses a volume that is not
    // mounted.
    network.Add("LAB_SCRATCH.Engineering.Acme", "Volume",
                {{"Host Server", {std::string("LAB.Engineering.Acme")}},
                 {"Host Resource Name", {std::string("SCRATCH")}}});
    console.Select("LAB_SCRATCH.Engineering.Acme").Menu("Object", "Details...");
    console.Answer(
        "Volume LAB_SCRATCH.Engineering.Acme could not be read.  The volume may not be "
        "mounted.",
        "OK");
    // The pages that need the volume itself are left out, but the host volume is still shown, as
    // the object names it.
    EXPECT_THAT(Pages(), ElementsAre("Identification", "See Also"));
    EXPECT_EQ(console.Text(volume_identification::kHostVolume), "SCRATCH");
    console.Press("Esc");
}

TEST_F(VolumeWindow, NamesAHostServerOfTheLongestNameWhole) {
    // Capital W is among the widest letters, so this is about the most room that a server's name
    // can ask for. The screenshot shows how it fits, and the check below that no letter is lost.
    const std::string server(kMaxBinderyNameBytes, 'W');
    const std::string host = server + ".Engineering.Acme";
    network.Do([&](network::Network& store) {
        network::Servers(store).Install({.name = server},
                                        store.GetDirectory().IdOf("Engineering.Acme"));
    });
    network.Add("FAR_SYS.Engineering.Acme", "Volume",
                {{"Host Server", {host}}, {"Host Resource Name", {std::string("SYS")}}});
    console.Select("FAR_SYS.Engineering.Acme").Menu("Object", "Details...");
    // The box is answered if it comes, as the new server may not have the volume to read. The test
    // is about the name alone.
    if (console.BoxText()) console.Answer("could not be read", "OK");
    console.Screenshot("volume_longest_host");
    EXPECT_EQ(console.Text(volume_identification::kHostServer), host);
    console.Press("Esc");
}

TEST_F(VolumeWindow, AVolumeWhoseServerIsDownIsSaidSoOnceByEach) {
    console.Select("SPARE_SYS.Services.Acme").Menu("Object", "Details...");
    // Two boxes come in this order, first about the route to the server and then about the volume.
    // Pages() looks at the active window, so the line after it also needs both of them gone.
    console.Answer("no route exists").Answer("could not be read");
    EXPECT_THAT(Pages(), ElementsAre("Identification", "See Also"));
    EXPECT_EQ(console.Text(volume_identification::kVersion), "");
    console.Press("Esc");
}

TEST_F(VolumeWindow, AnObjectThatNamesNoVolumeStandsForSys) {
    // Host Resource Name is left out on purpose. The Statistics page then shows that SYS was
    // really read, and not just put in the field.
    network.Add("LAB_FIRST.Engineering.Acme", "Volume",
                {{"Host Server", {std::string("LAB.Engineering.Acme")}}});
    Open("LAB_FIRST.Engineering.Acme");
    EXPECT_EQ(console.Text(volume_identification::kHostVolume), "SYS");
    EXPECT_THAT(Pages(), Contains("Statistics"));
    console.Press("Esc");
}

TEST_F(VolumeWindow, IdentificationNamesTheHostAndKeepsItsEdits) {
    Open(kData);
    EXPECT_EQ(console.Text(volume_identification::kHostServer), "MAIN.Acme");
    EXPECT_EQ(console.Text(volume_identification::kHostVolume), "DATA");
    EXPECT_THAT(console.Text(volume_identification::kVersion), HasSubstr("4.10"));
    console.Screenshot("volume_identification");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kVolumeIdentification.number);
    // The field is found by its attribute's name in the page's table, so the test does not depend
    // on the order of the controls.
    console.Fill(IdOf(volume_identification::kFields, "L"), "Basement").Click("OK");
    console.Restart();
    EXPECT_EQ(network.Value(kData, "L"), "Basement");
}

// Statistics.

TEST_F(VolumeWindow, StatisticsOfAVolumeWithMoreThanFortyGigabytesInUse) {
    using namespace volume_statistics;
    Open("LAB_MEDIA.Engineering.Acme").Page("Statistics").Screenshot("volume_statistics_media");
    // 65,536 M is 67,108,864 KB and 19,759 M is 20,233,216 KB, which leaves 46,875,648 KB in use.
    // That is 69.85 per cent, and the graph below cuts it to 69.
    EXPECT_EQ(console.Text(kTotalSpace), "65,536 M");
    EXPECT_EQ(console.Text(kFreeSpace), "19,759 M");
    EXPECT_EQ(console.Text(kBlockSize), "65,536");
    EXPECT_EQ(console.Text(kRemovable), "Non-Removable Volume");
    const HWND pie = console.Find(kSpacePie);
    const auto* graph = dynamic_cast<qxpagesc::NSPieGraphControl*>(TWindowsObject::FromHandle(pie));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Percent(), 69);
    // Left of the centre lies in the pie, which is blue between a quarter and three quarters.
    const Rect bounds = GetClientRect(pie);
    // The pie fills the square of the shorter side from the top left corner, so its centre is at
    // (r, r). It grows from the top towards the left, and 69 per cent covers the whole left half.
    const int r = std::min(bounds.Width(), bounds.Height()) / 2;
    EXPECT_EQ(console.PixelAt(pie, {r / 2, r}), (Color{0, 0, 255}));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kVolumeStatistics.number);
    console.Press("Esc");
}

TEST_F(VolumeWindow, AVolumeOfSixteenTerabytesIsShownWhole) {
    // 16,777,215 MB is 17,179,868,160 KB, four times what 32 bits count, so a figure held in KB
    // would wrap. In units of 4 KB it is 4,294,967,040, which just fits.
    network.files.AddVolume("MAIN",
                            {.name = "HUGE", .megabytes = 16'777'215, .blockKilobytes = 64});
    network.Add("MAIN_HUGE.Engineering.Acme", "Volume",
                {{"Host Server", {std::string("MAIN.Acme")}},
                 {"Host Resource Name", {std::string("HUGE")}}});
    Open("MAIN_HUGE.Engineering.Acme").Page("Statistics").Screenshot("volume_statistics_huge");
    EXPECT_EQ(console.Text(volume_statistics::kTotalSpace), "16,777,215 M");
    EXPECT_EQ(console.Text(volume_statistics::kFreeSpace), "16,777,215 M");
    console.Page("User Space Limits");
    // Dan is listed without a search of the subtree, because the search starts in the container
    // that the volume's object is in. Having no limit, he may use all that is free.
    EXPECT_THAT(Rows(), Contains("Dan.Engineering.Acme|Unlimited|0 K|17,179,868,160 K"));
    console.Press("Esc");
}

TEST_F(VolumeWindow, AnOlderServersDeletedFilesOfMoreSectorsThanCountedShowAsManyAsCan) {
    network.files.AddVolume("LEDGER",
                            {.name = "HUGE", .megabytes = 16'777'215, .blockKilobytes = 64});
    network.Add("LEDGER_HUGE.Legacy.Acme", "Volume",
                {{"Host Server", {std::string("LEDGER.Legacy.Acme")}},
                 {"Host Resource Name", {std::string("HUGE")}}});
    // 2.4 TB of deleted files: more sectors than 32 bits count.
    network.files.Write("LEDGER/HUGE:GONE", "x");
    network.files.Remove("LEDGER/HUGE:GONE");
    network.files.Do("LEDGER/HUGE:", [](const network::VolumeSession& session, network::Node&) {
        // 600,000,000 units of 4 KB are 4,800,000,000 sectors of 512 bytes, more than the
        // 4,294,967,295 that fit in 32 bits.
        session.store.Execute("UPDATE volume_usage SET units = ? WHERE volume = ? AND kind = 2",
                              600'000'000, session.volume.id);
    });
    Open("LEDGER_HUGE.Legacy.Acme").Page("Statistics");
    // The count stops at its largest value instead of wrapping: 4,294,967,295 sectors are
    // 2,147,483,647.5 KB, and the half is dropped.
    EXPECT_EQ(console.Text(volume_statistics::kPurgeableSize), "2,147,483,647 K");
    console.Press("Esc");
}

// What a server cannot report has no controls at all, rather than empty ones. TryFind is used for
// these, as it gives a null handle for a control that is missing.
TEST_F(VolumeWindow, StatisticsShowWhatEachServerReports) {
    using namespace volume_statistics;
    Open(kData).Page("Statistics").Screenshot("volume_statistics");
    EXPECT_THAT(console.Items(kNameSpaces), ElementsAre("DOS", "Macintosh", "NFS", "OS/2"));
    EXPECT_THAT(console.Items(kFeatures), Contains("Data Compression"));
    EXPECT_EQ(console.Text(kMigratedCount), "1");
    EXPECT_EQ(console.Text(kCompressedCount), "1");
    EXPECT_THAT(console.Text(kCompression), EndsWith("%"));
    EXPECT_EQ(console.Text(kDeletedCount), "4");
    console.Press("Esc");

    // This server reports name spaces and deleted files, but neither features nor compression.
    Open(kLedger).Page("Statistics");
    EXPECT_NE(console.TryFind(kNameSpaces), HWND{});
    EXPECT_EQ(console.TryFind(kFeatures), HWND{});
    EXPECT_EQ(console.TryFind(kCompressedGroup), HWND{});
    EXPECT_NE(console.TryFind(kPurgeableSize), HWND{});
    console.Press("Esc");

    // The archive's server lacks name spaces and deleted files too, so little more than the space
    // figures is left to check.
    Open("ARCHIVE_SYS.Legacy.Acme").Page("Statistics");
    EXPECT_EQ(console.TryFind(kNameSpaces), HWND{});
    EXPECT_EQ(console.TryFind(kDeletedGroup), HWND{});
    EXPECT_NE(console.Text(kTotalSpace), "");
    console.Press("Esc");
}

// Dates.

TEST_F(VolumeWindow, DatesOwnerAndArchiverAreWrittenAndLast) {
    using namespace volume_dates;
    // Gives the root a known archive date and time to step from. They are set before the window
    // opens, since the page shows what it read then.
    network.files.Change("MAIN/DATA:", kChangeArchivedDate | kChangeArchivedTime,
                         {.archived = {PackedDate(2025, 6, 15), PackedTime(10, 0, 0)}});
    Open(kData).Page("Dates and Times");
    EXPECT_FALSE(console.IsEnabled(kCreatedOn));
    EXPECT_FALSE(console.IsEnabled(kModifiedOn));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kVolumeDates.number);
    // The first fields are the month and the hour.
    console.Click(kArchivedOn, Point{6, 8}).Press("Up").Click(kArchivedAt, Point{6, 8}).Press("Up");
    console.Fill(kOwner, "Bob.Sales.Acme").Fill(kArchiver, "Ann.Sales.Acme");
    // Left behind, the stepped fields look as they do in a page that they never had the focus in.
    const std::vector<std::uint32_t> dateLeft = console.Picture(kArchivedOn);
    const std::vector<std::uint32_t> timeLeft = console.Picture(kArchivedAt);
    console.Screenshot("volume_dates").Click("OK");

    const QXENTRY_INFO root = network.files.Info("MAIN/DATA:");
    EXPECT_EQ(root.archived.date, PackedDate(2025, 7, 15));
    EXPECT_EQ(root.archived.time, PackedTime(11, 0, 0));
    EXPECT_EQ(root.ownerID, network.IdOf("Bob.Sales.Acme"));
    EXPECT_EQ(root.archiverID, network.IdOf(kAnn));

    console.Restart();
    Open(kData).Page("Dates and Times");
    EXPECT_EQ(console.Text(kOwner), "Bob.Sales.Acme");
    EXPECT_EQ(console.Text(kArchiver), "Ann.Sales.Acme");
    EXPECT_EQ(console.Picture(kArchivedOn), dateLeft) << "shows a selection or a caret";
    EXPECT_EQ(console.Picture(kArchivedAt), timeLeft) << "shows a selection or a caret";
    console.Press("Esc");
}

TEST_F(VolumeWindow, ARootNeverArchivedShowsNoTimeOfItUntilOneIsGiven) {
    using namespace volume_dates;
    // Looks the control up at each call, so it can be used only while the page is open.
    const auto shown = [&](int id) {
        return dynamic_cast<const NSpinControl*>(TWindowsObject::FromHandle(console.Find(id)));
    };
    Open(kData).Page("Dates and Times");
    EXPECT_FALSE(shown(kCreatedAt)->IsEmpty());
    EXPECT_TRUE(shown(kArchivedOn)->IsEmpty());
    EXPECT_TRUE(shown(kArchivedAt)->IsEmpty()) << "no time of a day that is none";

    // Tab moves on within the control, through month, day and year. The year 28 is taken as 2028,
    // a leap year, so 29 February is a date that exists.
    console.Click(kArchivedOn, Point{6, 8}).Type("2\t29\t28");
    // 58 is even and so survives the packing in steps of two seconds; 59 would read back as 58.
    console.Click(kArchivedAt, Point{6, 8}).Type("11\t59\t58").Click("OK");
    const QXENTRY_INFO root = network.files.Info("MAIN/DATA:");
    EXPECT_EQ(root.archived.date, PackedDate(2028, 2, 29));
    EXPECT_EQ(root.archived.time, PackedTime(11, 59, 58));
}

// Here each name stands for itself: the wrong owner is refused while the archiver from the same OK
// is written. In a bindery one wrong name holds back both.
TEST_F(VolumeWindow, AnUnknownOwnerOrARefusedWriteKeepsTheWindowOpenButTheRestIsWritten) {
    using namespace volume_dates;
    Open(kData).Page("Dates and Times");
    console.Fill(kOwner, "Nobody.Acme").Fill(kArchiver, "Ann.Sales.Acme").Click("OK");
    console.Answer("Nobody.Acme is not a valid object name.", "OK");
    EXPECT_EQ(network.files.Info("MAIN/DATA:").archiverID, network.IdOf(kAnn));
    // Fails one call only, so the OK after the message goes through without StopFailing.
    network.Fail("QXModifyEntryInfo", kErrNoModifyRights, {.times = 1});
    // No click comes first: the refused name is still selected, and typing replaces it.
    console.Type("Bob.Sales.Acme");
    EXPECT_EQ(console.Text(kOwner), "Bob.Sales.Acme");
    console.Click("OK").Answer("An error occurred during an attempt to write a property value.",
                               "OK");
    EXPECT_NE(network.files.Info("MAIN/DATA:").ownerID, network.IdOf("Bob.Sales.Acme"));
    // Nothing is typed again. The refused change must still be waiting in the page for this OK to
    // write it.
    console.Click("OK");
    EXPECT_EQ(network.files.Info("MAIN/DATA:").ownerID, network.IdOf("Bob.Sales.Acme"));
}

TEST_F(VolumeWindow, DatesThatTheDatabaseRefusesAreToldAsSuchAndKeptForTheNextOk) {
    using namespace volume_dates;
    Open(kData).Page("Dates and Times").Fill(kOwner, "Bob.Sales.Acme");
    {
        // The lock lasts as long as this variable. The inner block ends it before the second OK,
        // which would otherwise meet the same message.
        const auto lock = network.LockAsAnotherProgram();
        console.Click("OK").Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Text(kOwner), "Bob.Sales.Acme");
    EXPECT_NE(network.files.Info("MAIN/DATA:").ownerID, network.IdOf("Bob.Sales.Acme"));
    console.Click("OK");
    EXPECT_EQ(network.files.Info("MAIN/DATA:").ownerID, network.IdOf("Bob.Sales.Acme"));
}

TEST_F(VolumeWindow, InABinderyAGroupCanOwnTheRootAndAnUnknownNameWritesNothing) {
    using namespace volume_dates;
    Open(kLedger).Page("Dates and Times");
    const std::string before = network.Snapshot();
    // The owner is a valid group and the archiver is not known, both given in one OK. The snapshot
    // shows that the valid one is not written on its own either.
    console.Fill(kOwner, "ACCOUNTS").Fill(kArchiver, "NOBODY").Click("OK");
    console.Answer("NOBODY is not a valid object name.", "OK");
    EXPECT_TRUE(network.Snapshot() == before) << "nothing is written";
    console.Type("FAY");
    EXPECT_EQ(console.Text(kArchiver), "FAY");
    console.Click("OK");

    const QXENTRY_INFO root = network.files.Info("LEDGER/SYS:");
    // The two ids are looked up under different types: the owner as a group, the archiver as a
    // user.
    EXPECT_EQ(root.ownerID, BinderyId("LEDGER", "ACCOUNTS", BinderyType::kGroup));
    EXPECT_EQ(root.archiverID, BinderyId("LEDGER", "FAY", BinderyType::kUser));
}

TEST_F(VolumeWindow, InABinderyThePickerChoosesTheOwner) {
    using namespace volume_dates;
    // The picker puts the bare bindery name in the field, without a context, and the page's OK
    // turns it into the group's id.
    Open(kLedger).Page("Dates and Times").Click(kBrowseOwner);
    console.Choose(bindery_picker::kList, "ACCOUNTS").Click("OK");
    EXPECT_EQ(console.Text(kOwner), "ACCOUNTS");
    console.Click("OK");
    EXPECT_EQ(network.files.Info("LEDGER/SYS:").ownerID,
              BinderyId("LEDGER", "ACCOUNTS", BinderyType::kGroup));
}

TEST_F(VolumeWindow, AUserWithoutTheModifyRightSeesTheDatesAndLimitsReadOnly) {
    // The program is restarted after the change of login, so that nothing read with the former
    // user's rights is left.
    network.LogInAs(kAnn);
    console.Restart();
    Open(kData).Page("Dates and Times");
    // The owner is read-only rather than disabled, so its text can still be selected; the button
    // and the date beside it are disabled.
    EXPECT_TRUE(GetWindowStyle(console.Find(volume_dates::kOwner)) & ES_READONLY);
    EXPECT_FALSE(console.IsEnabled(volume_dates::kBrowseOwner));
    EXPECT_FALSE(console.IsEnabled(volume_dates::kArchivedOn));
    console.Page("User Space Limits");
    // A user is selected first, so that Modify... cannot be disabled merely for want of a
    // selection.
    SelectUser("Admin.Acme");
    EXPECT_FALSE(console.IsEnabled("Modify..."));
    console.Press("Esc");
}

// User space limits.

TEST_F(VolumeWindow, ALimitSetChangedAndRemovedIsWhatTheVolumeEnforces) {
    using namespace volume_space;
    const ObjectId ann = network.IdOf(kAnn);
    Open(kData).Page("User Space Limits");
    EXPECT_EQ(console.Text(kSearchContext), "Acme");
    // The context alone holds one user. The others are in containers below it and show up once the
    // subtree is searched.
    EXPECT_THAT(Rows(), ElementsAre(StartsWith("Admin.Acme|Unlimited|")));
    console.Click(kSubtree);
    EXPECT_THAT(Rows(), Contains("Bob.Sales.Acme|20,480 K|4 K|20,476 K"));
    console.Screenshot("volume_space_limits");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kVolumeSpaceDirectory.number);

    SelectUser(kAnn).Click("Modify...");
    EXPECT_EQ(console.Title(), "Volume Space Restriction");
    console.Click("Help");
    EXPECT_EQ(console.TakeHelp(), help::kVolumeRestriction.number);
    console.Click(volume_restriction::kLimited);
    // A wrong entry leaves the restriction dialog open, so the loop can fill the same field again.
    // The empty text is refused because a limit was asked for but not given.
    for (const char* wrong : {"abc", "10,000", "268435456", ""}) {
        console.Fill(volume_restriction::kLimit, wrong).Click("OK");
        EXPECT_EQ(console.Title(), "Tessark Administrator");
        console.Answer("The restriction limit is invalid.", "OK");
    }
    // Ann has 47,296 KB in use; this leaves her 104 KB.
    console.Fill(volume_restriction::kLimit, "47400").Screenshot("volume_restriction").Click("OK");
    // The row follows the dialog's OK at once, but the volume still has no limit: that waits for
    // the OK of the details window.
    EXPECT_THAT(Rows(), Contains("Ann.Sales.Acme|47,400 K|47,296 K|104 K"));
    EXPECT_EQ(network.files.Limit("MAIN/DATA:", ann), kNoObjectLimit) << "not before OK";
    console.Click("OK");
    // 47,400 KB in units of 4 KB.
    EXPECT_EQ(network.files.Limit("MAIN/DATA:", ann), 11'850u);

    // The files have to be written as Ann, since the limit counts what she owns. The first 40 KB
    // fit in the 104 that she has left, and 200 KB do not.
    network.LogInAs(kAnn);
    const std::string home = "\\\\MAIN\\DATA\\USERS\\ANN\\";
    EXPECT_FALSE(WriteAs(home + "SMALL.DAT", 40));
    EXPECT_EQ(WriteAs(home + "BIG.DAT", 200), std::errc::no_space_on_device);
    // Back to the administrator before the restart, as Ann may not change limits.
    network.LogInAs("Admin.Acme");

    console.Restart();
    Open(kData).Page("User Space Limits").Click(kSubtree);
    SelectUser(kAnn).Click("Modify...");
    EXPECT_TRUE(console.IsChecked(volume_restriction::kLimited));
    EXPECT_EQ(console.Text(volume_restriction::kLimit), "47400");
    // This click takes the tick away, which empties and disables the field. OK then means no
    // limit, not a limit of nothing.
    console.Click(volume_restriction::kLimited);
    EXPECT_FALSE(console.IsEnabled(volume_restriction::kLimit));
    EXPECT_EQ(console.Text(volume_restriction::kLimit), "");
    // The first OK closes the restriction dialog and the second one writes the change.
    console.Click("OK").Click("OK");
    EXPECT_EQ(network.files.Limit("MAIN/DATA:", ann), kNoObjectLimit);
    network.LogInAs(kAnn);
    EXPECT_FALSE(WriteAs(home + "BIG.DAT", 200));
}

TEST_F(VolumeWindow, TheLargestLimitIsShownWhole) {
    Open(kData).Page("User Space Limits").Click(volume_space::kSubtree);
    SelectUser(kAnn).Click("Modify...").Click(volume_restriction::kLimited);
    console.Fill(volume_restriction::kLimit, "268435455").Click("OK");
    // The limit is cut to whole units of 4 KB: 268,435,455 / 4 gives 67,108,863, and that times 4
    // is 268,435,452. The row shows the figure that will be enforced, not the one typed.
    EXPECT_THAT(Rows(), Contains(StartsWith("Ann.Sales.Acme|268,435,452 K|")));
    console.Screenshot("volume_space_largest");

    // The grid leaves its cells a margin of 3 pixels on each side.
    const NClub& grid = Grid();
    DeviceContext dc;
    for (int row = 0; row < grid.CountRows(); ++row) {
        // Checks the three columns of figures in each row; names are left out. The title's width
        // stands for that of the cells under it.
        for (int column = 1; column < 4; ++column) {
            const std::string text = grid.GetString(row, column).value_or("");
            const std::optional<Rect> cell = grid.GetTitleRect(column);
            ASSERT_TRUE(cell.has_value());
            EXPECT_GE(cell->Width(), dc.TextExtent(text).width + 6) << text;
        }
    }
    // The limit was never written, so leaving the window asks first. Yes drops it.
    console.Press("Esc").Answer("Discard all changes?", "Yes");
}

TEST_F(VolumeWindow, ChangesWaitThroughAnotherSearchAndARefusedOneKeepsTheWindowOpen) {
    using namespace volume_space;
    const auto setLimit = [&](const char* user, const char* kilobytes) {
        SelectUser(user).Click("Modify...");
        // The box toggles, so clicking it when it is already ticked would remove the limit instead
        // of setting one.
        if (!console.IsChecked(volume_restriction::kLimited)) {
            console.Click(volume_restriction::kLimited);
        }
        console.Fill(volume_restriction::kLimit, kilobytes).Click("OK");
    };
    Open(kData).Page("User Space Limits").Click(kSubtree);
    setLimit(kAnn, "400");
    setLimit("Carla.Sales.Acme", "800");
    // The new listing shows what the server has, and the changes still wait.
    console.Click(kBrowseContext).Pick("Sales.Acme");
    EXPECT_EQ(console.Text(kSearchContext), "Sales.Acme");
    // Ann shows as unlimited although 400 KB wait for her: the list is read from the server and
    // waiting changes are not mixed in.
    EXPECT_THAT(Rows(), AllOf(Contains(StartsWith("Ann.Sales.Acme|Unlimited|")),
                              Not(Contains(StartsWith("Admin.Acme|")))));
    // The later change of a user wins.
    setLimit(kAnn, "1200");

    // Fails every call until StopFailing, unlike the single failure in the test of the dates.
    network.Fail("QXSetObjectVolumeRestriction", kErrNoModifyRights);
    console.Click("OK").Answer("An error occurred during an attempt to write a property value.",
                               "OK");
    EXPECT_EQ(network.files.Limit("MAIN/DATA:", network.IdOf(kAnn)), kNoObjectLimit);
    network.StopFailing();
    console.Click("OK");
    // 1,200 KB are 300 units, so the 400 KB set first are gone. Carla's 800 KB, set before the
    // other search, are written as 200. Ann has far more than her limit in use, and it is accepted
    // all the same.
    EXPECT_EQ(network.files.Limit("MAIN/DATA:", network.IdOf(kAnn)), 300u);
    EXPECT_EQ(network.files.Limit("MAIN/DATA:", network.IdOf("Carla.Sales.Acme")), 200u);
}

TEST_F(VolumeWindow, TheBinderyVariantListsTheServersUsers) {
    Open(kLedger).Page("User Space Limits").Screenshot("volume_space_bindery");
    EXPECT_THAT(Rows(), IsSupersetOf({StartsWith("FAY|Unlimited|"), StartsWith("GUS|Unlimited|")}));
    console.Press("F1");
    // The bindery's form of the page has a help topic of its own, other than the directory's.
    EXPECT_EQ(console.TakeHelp(), help::kVolumeSpaceBindery.number);
    // FAY has 5,120 KB in use; this leaves her 80 KB.
    SelectUser("FAY").Click("Modify...").Click(volume_restriction::kLimited);
    // Two windows are closed here, the restriction dialog and then the details. 5,200 KB are
    // stored as 1,300 units.
    console.Fill(volume_restriction::kLimit, "5200").Click("OK").Click("OK");
    EXPECT_EQ(network.files.Limit("LEDGER/SYS:", BinderyId("LEDGER", "FAY", BinderyType::kUser)),
              1300u);

    // Connects to this one server as FAY, so the files count against her limit: 40 KB fit in the
    // 80 that are left, 200 do not.
    network.Connect("LEDGER", "FAY");
    EXPECT_FALSE(WriteAs("\\\\LEDGER\\SYS\\ACCOUNTS\\NOTES.TXT", 40));
    EXPECT_EQ(WriteAs("\\\\LEDGER\\SYS\\ACCOUNTS\\LEDGER.DAT", 200), std::errc::no_space_on_device);
}

}  // namespace
