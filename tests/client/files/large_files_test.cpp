// The bytes of large files lie in files of their own beside the database. Whatever is done to such
// a file, it reads as it should, and the folder holds a file for each body that the database names
// and no other.

#include <fstream>
#include <random>

#include "client/qxcalls/files/salvage.h"
#include "network/network.h"
#include "network/volumes/contents.h"
#include "tests/client/files/files_fixture.h"

namespace {

constexpr std::size_t kMiB = 1 << 20;

std::string Noise(std::size_t length, unsigned seed = 1) {
    std::minstd_rand random(seed);
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}

class LargeFiles : public FilesFixture {
protected:
    static network::Store& Store() { return network::Network::Current().GetStore(); }

    /// Every body is named, and as many as `count`.
    static void ExpectBodies(std::size_t count) {
        EXPECT_EQ(TestNetwork::BodiesLying(), TestNetwork::BodiesNamed());
        EXPECT_EQ(TestNetwork::BodiesNamed().size(), count);
        EXPECT_EQ(Store().SelectOne<int>("SELECT count(*) FROM bodies"), static_cast<int>(count));
    }

    SalvageLocation FindDeleted() const {
        SalvageLocation location;
        QXDELETED_INFO found;
        EXPECT_EQ(QXScanSalvageableFiles(connection, work, location, found), kSuccess);
        return location;
    }
};

TEST_F(LargeFiles, LieBesideTheDatabaseUntilNothingNamesThem) {
    const std::string first = Noise(3 * kMiB, 1);
    const std::string second = Noise(2 * kMiB + 5, 2);
    ASSERT_FALSE(WriteFile(At("BIG"), first));
    ASSERT_FALSE(WriteFile(At("SMALL"), "a few bytes"));
    EXPECT_TRUE(files.Read(At("BIG")) == first);
    ExpectBodies(1);
    const auto mode = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(mode(Store().BodyFolder()), std::filesystem::perms::owner_all);
    EXPECT_EQ(mode(Store().BodyFolder() / *TestNetwork::BodiesLying().begin()),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The file that a new one replaces keeps its bytes while it can be salvaged.
    ASSERT_FALSE(WriteFile(At("BIG"), second));
    EXPECT_TRUE(files.Read(At("BIG")) == second);
    ExpectBodies(2);
    ASSERT_FALSE(RemoveFile(At("BIG")));
    ExpectBodies(2);
    EXPECT_EQ(QXRecoverSalvageableFile(connection, FindDeleted(), "FIRST"), kSuccess);
    EXPECT_TRUE(files.Read(At("FIRST")) == first);

    // Purged, it frees them.
    EXPECT_EQ(QXPurgeSalvageableFile(connection, FindDeleted()), kSuccess);
    ExpectBodies(1);
    ASSERT_FALSE(RemoveFile(At("FIRST")));
    EXPECT_EQ(QXPurgeSalvageableFile(connection, FindDeleted()), kSuccess);
    ExpectBodies(0);
    EXPECT_EQ(files.Read(At("SMALL")), "a few bytes");
    EXPECT_THAT(Store().Problems(), IsEmpty());
}

TEST_F(LargeFiles, ComeBackIntoTheDatabaseToBeWrittenAgainAndGoOutWhenClosed) {
    std::string expected = Noise(kMiB);
    ASSERT_FALSE(WriteFile(At("A"), expected));
    const TestFiles::Texts before = TestNetwork::BodiesLying();
    {
        const std::unique_ptr<File> file = Open("A", kUpdate);
        ASSERT_FALSE(file->Seek(5000) || file->Write("again"));
        expected.replace(5000, 5, "again");
        ExpectBodies(0);
        ASSERT_FALSE(file->Write(Noise(300'000, 2)) || file->Close());
        expected.replace(5005, 300'000, Noise(300'000, 2));
    }
    EXPECT_TRUE(files.Read(At("A")) == expected);
    ExpectBodies(1);
    EXPECT_NE(TestNetwork::BodiesLying(), before)
        << "a body that was finished is never written again";

    // Cut small, its bytes stay in the database.
    ASSERT_FALSE(Open("A", kUpdate)->SetLength(1000));
    EXPECT_TRUE(files.Read(At("A")) == expected.substr(0, 1000));
    ExpectBodies(0);
}

// Where a stream lies is looked for once and known until its place is written: by this
// workstation, in a call undone, or by another between two of this one's reads.
TEST_F(LargeFiles, AreReadWhereverTheirBytesHaveMovedSince) {
    ASSERT_FALSE(WriteFile(At("A"), "small"));
    EXPECT_EQ(files.Read(At("A")), "small");
    network::Network other(network::Network::DefaultFile());
    const std::string large = Noise(kMiB, 3);
    TestFiles(&other).Do(At("A"), [&](const network::VolumeSession& session, network::Node& file) {
        WriteContents(session, file, network::FileStream::kData, 0, large);
        FinishWriting(session, file, file.modified);
    });
    ExpectBodies(1);
    EXPECT_TRUE(files.Read(At("A")) == large);

    {
        const network::Transaction undone(Store(), network::Access::kWrite);
        ASSERT_FALSE(Open("A", kUpdate)->Write("changed"));
        EXPECT_EQ(files.Read(At("A")).substr(0, 8), "changed" + large.substr(7, 1));
    }
    EXPECT_TRUE(files.Read(At("A")) == large);
    ExpectBodies(1);
}

TEST_F(LargeFiles, AreCarriedOutOfAnOlderNetworkWhenNextWritten) {
    // Kept in pieces, as an earlier version of the network kept every file.
    const std::string bytes = Noise(kMiB);
    files.Write(At("OLD"), "");
    files.Do(At("OLD"), [&](const network::VolumeSession& session, network::Node& file) {
        WriteContents(session, file, network::FileStream::kData, 0, bytes);
    });
    ExpectBodies(0);
    EXPECT_TRUE(files.Read(At("OLD")) == bytes);

    const std::unique_ptr<File> file = Open("OLD", kUpdate);
    ASSERT_FALSE(file->Write("new") || file->Close());
    EXPECT_TRUE(files.Read(At("OLD")) == "new" + bytes.substr(3));
    ExpectBodies(1);
    EXPECT_EQ(Store().SelectOne<int>("SELECT count(*) FROM stream_pieces"
                                     " WHERE piece >> 19 NOT IN (SELECT file FROM stream_bodies)"),
              Store().SelectOne<int>("SELECT count(*) FROM stream_pieces"));
}

TEST_F(LargeFiles, ThatNoRowNamesAreRemovedByTheNextProgram) {
    ASSERT_FALSE(WriteFile(At("BIG"), Noise(kMiB)));
    // What a writer that died before its commit leaves behind.
    const std::filesystem::path stray = Store().BodyFolder() / "999999";
    std::ofstream(stray) << "left";
    network.Restart();
    files.Exists(At("BIG"));
    EXPECT_FALSE(exists(stray));
    ExpectBodies(1);
    EXPECT_TRUE(files.Read(At("BIG")) == Noise(kMiB));
}

}  // namespace
