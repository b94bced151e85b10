// Copies to a network that lies on a disk which fills while the copy writes: the copy is refused as
// a full volume, it leaves nothing of the wrong length under the file's name, and the network stays
// sound and usable once there is room again. Changes to the directory on that disk are told as a
// full disk, keep what was typed, and go through once there is room; so does a file salvaged there.

#include <algorithm>

#include "controls/grid/club.h"
#include "network/network.h"
#include "platform/system/format.h"
#include "resources/browser/dialogs.h"
#include "resources/dircore/dialogs.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/pages_files/file_entries.h"
#include "resources/pages_files/salvage.h"
#include "tests/support/console/console_test.h"
#include "tests/support/small_disk.h"

namespace {

using namespace testing;

constexpr std::size_t kMiB = 1 << 20;
constexpr char kSource[] = "MAIN/DATA:SHARED/BULK.DAT";
constexpr char kCopy[] = "LAB/MEDIA:BULK.DAT";

class FullDisk : public LaunchTest {
protected:
    void SetUp() override {
        // The sample, and a file too large for the room that the copy will find.
        network.files.Write(kSource, std::string(6 * kMiB, 'x'));
        network.Restart();
        const std::filesystem::path moved = disk.Folder() / "network.db";
        TestNetwork::CopyNetwork(network::Network::DefaultFile(), moved);
        setenv("TESSARK_NETWORK", moved.c_str(), 1);
        disk.FillBut(kMiB);
        console.Launch();
    }

    void TearDown() override {
        LaunchTest::TearDown();
        network.Restart();
        unsetenv("TESSARK_NETWORK");
    }

    /// Copies or moves the source into LAB/MEDIA from the dialog.
    Console& Bring(bool move) {
        console.Select("MAIN_DATA.Acme:SHARED\\BULK.DAT").Press(move ? "F7" : "F8");
        EXPECT_EQ(console.Title(), "Move/Copy");
        return console.Fill(copy_entries::kDestination, "LAB/MEDIA:").Click("OK");
    }

    void ExpectRoomAgainAndSound() {
        disk.Empty();
        network.Restart();
        EXPECT_THAT(network::Network::Current().GetStore().Problems(), IsEmpty());
        // The bytes of the refused copy's file went with it.
        EXPECT_EQ(TestNetwork::BodiesLying(), TestNetwork::BodiesNamed());
        EXPECT_EQ(network.files.Read(kSource), std::string(6 * kMiB, 'x'));
    }

    SmallDisk disk{network.Home() / "small", 24 * kMiB};
};

TEST_F(FullDisk, ACopyIsRefusedAsAFullVolumeAndLeavesNoFileBehind) {
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        Bring(move).Answer(
            "BULK.DAT could not be copied because there is no space left on the destination "
            "volume.  You may have exceeded your disk restrictions or the volume may be full.");
        console.Click("Cancel");
        EXPECT_FALSE(network.files.Exists(kCopy));
        EXPECT_TRUE(network.files.Exists(kSource));
    }
    ExpectRoomAgainAndSound();
    EXPECT_FALSE(network.files.Exists(kCopy));

    // With room again, the same copy goes through.
    network.Restart();
    console.Restart();
    Bring(/*move=*/false);
    EXPECT_EQ(network.files.Read(kCopy), network.files.Read(kSource));
}

TEST_F(FullDisk, AChangeToTheDirectoryIsToldAsAFullDiskAndGoesThroughOnceThereIsRoom) {
    constexpr char kFull[] = "has no room left on its disk.\n\nNothing was changed";
    constexpr int kTelephone = IdOf(user_identify::kFields, "Telephone Number");
    struct Window {
        const char* name;
        std::function<void()> open;
        const char* button;
        int field;
        std::function<bool()> done;
        // The rename dialog closes after any attempt, and the user opens it again.
        bool staysOpen = true;
    };
    const Window windows[] = {
        {"details",
         [&] { console.Select("Ann.Sales.Acme").Press("Enter").Fill(kTelephone, "555-0199"); },
         "OK", kTelephone,
         [&] { return network.Value("Ann.Sales.Acme", "Telephone Number") == "555-0199"; }},
        {"create",
         [&] {
             console.Expand("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "Group");
             console.Click("OK").Fill(create_object::kName, "Crew");
         },
         "Create", create_object::kName, [&] { return network.Exists("Crew.Sales.Acme"); }},
        {"rename",
         [&] {
             console.Select("Carla.Sales.Acme").Menu("Object", "Rename...");
             console.Fill(rename_object::kName, "Carlotta");
         },
         "OK", rename_object::kName, [&] { return network.Exists("Carlotta.Sales.Acme"); }, false},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        window.open();
        const std::string typed = console.Text(window.field);
        disk.FillBut(0);
        console.Click(window.button).Answer(kFull);
        EXPECT_FALSE(window.done());
        if (window.staysOpen) {
            EXPECT_EQ(console.Text(window.field), typed);
        } else {
            window.open();
        }
        disk.Empty();
        console.Click(window.button);
        EXPECT_TRUE(window.done());
    }
}

// A group's members are written on the group and on each member within one transaction, so a full
// disk refuses them all at its commit: the window keeps every member as still to be written.
TEST_F(FullDisk, AGroupsMembersRefusedForAFullDiskAreSavedOnBothSidesOnceThereIsRoom) {
    constexpr char kStaff[] = "Staff.Acme";
    constexpr char kAnn[] = "Ann.Sales.Acme";
    const auto names = [&](std::string_view object, std::string_view attribute,
                           std::string_view named) {
        return std::ranges::count(network.Values(object, attribute), named) > 0;
    };
    const auto saved = [&] {
        return std::vector<bool>{names(kStaff, "Member", kAnn),
                                 names(kAnn, "Group Membership", kStaff),
                                 names(kAnn, "Security Equals", kStaff)};
    };
    console.Select(kStaff).Press("Enter").Page("Members");
    console.Click("Add...").Pick(kAnn);
    disk.FillBut(0);
    console.Click("OK").Answer("has no room left on its disk.\n\nNothing was changed");
    EXPECT_THAT(saved(), Each(false));
    disk.Empty();
    console.Click("OK");
    EXPECT_FALSE(console.BoxText().has_value());
    EXPECT_THAT(saved(), Each(true));
}

TEST_F(FullDisk, ASalvageIsToldAsAFullDiskNotAFullDirectoryAndGoesThroughOnceThereIsRoom) {
    constexpr char kGone[] = "MAIN/DATA:SHELF/GONE.TXT";
    network.files.Write(kGone, "Gone");
    network.files.Remove(kGone);
    console.Select("MAIN_DATA.Acme").Press("Num-");
    console.Select("MAIN_DATA.Acme:SHELF").Menu("Tools", "Salvage...").Click("List");
    console.Answer("deletor for one of the salvageable files no longer exists");
    const auto salvage = [&] {
        const auto& grid =
            *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(salvage::kGrid)));
        const Rect row = grid.GetRowRect(0).value();
        console.Click(salvage::kGrid, {row.left + 4, row.Center().y}).Click("Salvage");
    };
    disk.FillBut(0);
    salvage();
    console.Answer("has no room left on its disk.\n\nNothing was changed");
    EXPECT_FALSE(network.files.Exists(kGone));
    disk.Empty();
    salvage();
    EXPECT_EQ(network.files.Read(kGone), "Gone");
}

}  // namespace
