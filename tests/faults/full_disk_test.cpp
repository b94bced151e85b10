// Copies to a network that lies on a disk which fills while the copy writes: the copy is refused as
// a full volume, it leaves nothing of the wrong length under the file's name, and the network stays
// sound and usable once there is room again.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "network/network.h"
#include "platform/system/format.h"
#include "resources/pages_files/file_entries.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr std::size_t kMiB = 1 << 20;
constexpr char kSource[] = "MAIN/DATA:SHARED/BULK.DAT";
constexpr char kCopy[] = "LAB/MEDIA:BULK.DAT";

/// A filesystem of its own, as small as asked, on which the test's network then lies. Mounting
/// takes root, which the test runs as wherever it builds.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder(folder) {
        std::filesystem::create_directory(folder);
        const std::string options = Format("size=%zuk,mode=0700", bytes / 1024);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            throw std::system_error(errno, std::generic_category(),
                                    "mounting a small filesystem, which takes root");
        }
    }
    ~SmallDisk() { umount2(folder.c_str(), MNT_DETACH); }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Takes all the room that is left but `left`.
    void FillBut(std::size_t left) {
        const std::filesystem::space_info space = std::filesystem::space(folder);
        const int file = open((folder / "FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(file, 0);
        const std::string block(64 * 1024, 'f');
        for (std::size_t written = 0; written + left < space.available;) {
            const ssize_t count = write(file, block.data(), block.size());
            if (count <= 0) break;
            written += static_cast<std::size_t>(count);
        }
        close(file);
    }
    void Empty() { std::filesystem::remove(folder / "FILLER"); }

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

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

}  // namespace
