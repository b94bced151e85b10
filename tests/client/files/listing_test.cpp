// Listings give one entry a call, but read ahead of their caller: each call must still answer what
// the server would answer at that moment.

#include "client/qxcalls/files/salvage.h"
#include "network/network.h"
#include "network/servers/connections.h"
#include "platform/system/format.h"
#include "tests/client/files/files_fixture.h"

namespace {

using testing::ElementsAreArray;

class Listings : public FilesFixture {
protected:
    /// Starts listing the files of a directory of the working one.
    FileSearch Start(std::string_view directory) const {
        FileSearch search;
        EXPECT_EQ(QXIntFileSearchInitialize(connection, 0, At(directory), search), kSuccess);
        return search;
    }

    /// Up to `count` more names of the listing; fewer at its end.
    std::vector<std::string> Next(FileSearch& search, std::size_t count = 1'000) const {
        // Stops at a refusal as it does at the end of the listing, and the names alone do not tell
        // which it was.
        std::vector<std::string> names;
        QXENTRY_INFO found;
        // The count is tested before the call, so a full batch leaves the search at its last name
        // and the next batch goes on from there.
        while (names.size() < count && QXIntFileSearchContinue(connection, search, kSearchAllFiles,
                                                               "*", found) == kSuccess) {
            names.push_back(found.name);
        }
        return names;
    }

    // The upper bound is left out: Names(0, 3) gives F0000000, F0000001 and F0000002, as WriteMany
    // names the files.
    static std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> names;
        for (int number = from; number < to; ++number) names.push_back(Format("F%07d", number));
        return names;
    }

    void Join(std::vector<std::string>& names, const std::vector<std::string>& more) const {
        names.insert(names.end(), more.begin(), more.end());
    }
};

TEST_F(Listings, GiveEveryEntryOnceAndInOrderWhileTwoGoOnInTurn) {
    files.WriteMany(At("ONE"), 600);
    files.WriteMany(At("TWO"), 40);
    FileSearch one = Start("ONE");
    FileSearch two = Start("TWO");
    // The 600 names are taken as 5, 300 and the last 295, the 40 as 25 and 15, in turn on one
    // connection. Names read ahead for one listing must not turn up in the other or be lost when
    // it goes on.
    std::vector<std::string> ones = Next(one, 5);
    std::vector<std::string> twos = Next(two, 25);
    Join(ones, Next(one, 300));
    Join(twos, Next(two));
    Join(ones, Next(one));
    EXPECT_THAT(ones, ElementsAreArray(Names(0, 600)));
    EXPECT_THAT(twos, ElementsAreArray(Names(0, 40)));

    QXENTRY_INFO found;
    EXPECT_EQ(QXIntFileSearchContinue(connection, one, kSearchAllFiles, "*", found), kErrNotFound);
    // Another pattern or other attributes are another listing.
    one.sequence = kScanStart;
    // Leaves the search at F0000002, so the narrower pattern below goes on from there and meets
    // F0000009 first.
    ASSERT_EQ(Next(one, 3).size(), 3u);
    EXPECT_EQ(QXIntFileSearchContinue(connection, one, kSearchAllFiles, "F00000*9", found),
              kSuccess);
    EXPECT_EQ(found.name, "F0000009");
    // Files still lie ahead, but the directory holds no directories, so the changed attributes
    // find nothing.
    EXPECT_EQ(QXIntFileSearchContinue(connection, one, kSearchAllDirectories, "*", found),
              kErrNotFound);
}

TEST_F(Listings, SeeWhatIsAddedRemovedOrRenamedMeanwhile) {
    files.WriteMany(At("DIR"), 100);
    FileSearch search = Start("DIR");
    std::vector<std::string> names = Next(search, 10);
    // The caller has had F0000000 to F0000009, so the entries changed here are still ahead of it,
    // though they may already have been read.
    files.Remove(At("DIR\\F0000011"));
    files.Write(At("DIR\\LATE"), "");
    ASSERT_EQ(QXRenameFile(connection, 0, At("DIR\\F0000012"), kSearchAllFiles, "RENAMED"),
              kSuccess);
    Join(names, Next(search));

    std::vector<std::string> expected = Names(0, 11);
    // Entries come in the order of their making, not of their names: the renamed file keeps the
    // place of F0000012, and LATE comes last.
    expected.push_back("RENAMED");
    Join(expected, Names(13, 100));
    expected.push_back("LATE");
    EXPECT_THAT(names, ElementsAreArray(expected));
}

TEST_F(Listings, SeeWhatAnotherProgramChangesMeanwhile) {
    files.WriteMany(At("DIR"), 100);
    FileSearch search = Start("DIR");
    std::vector<std::string> names = Next(search, 10);
    // A second Network on the same database file acts as the other program, so its changes do not
    // pass through the objects that this listing uses.
    network::Network other(network::Network::DefaultFile());
    TestFiles(&other).Remove(At("DIR\\F0000011"));
    // Gives F0000010 and then F0000012 to F0000020, so the second change falls in the middle of
    // the listing as well.
    Join(names, Next(search, 10));
    TestFiles(&other).Write(At("DIR\\LATE"), "");
    Join(names, Next(search));

    std::vector<std::string> expected = Names(0, 11);
    Join(expected, Names(12, 100));
    expected.push_back("LATE");
    EXPECT_THAT(names, ElementsAreArray(expected));
}

TEST_F(Listings, ShowOnlyWhatTheirCallerMaySeeNow) {
    files.WriteMany(At("DIR"), 50);
    const ObjectId ann = network.IdOf(kAnn);
    for (const int number : {2, 30, 40}) {
        files.Grant(At(Format("DIR\\F%07d", number)), ann, kFileRightRead | kFileRightFileScan);
    }
    FileSearch search = Start("DIR");
    // Taken as the first user, who sees every file. Of those still ahead, Ann may see only
    // F0000030 and F0000040.
    std::vector<std::string> names = Next(search, 3);
    // Another login on the same attachment writes nothing to the network.
    network.Do([&](network::Network& current) {
        current.Topic<network::Connections>().SetUser(connection, ann);
    });
    Join(names, Next(search));
    EXPECT_THAT(names, ElementsAre("F0000000", "F0000001", "F0000002", "F0000030", "F0000040"));

    files.Grant(At("DIR\\F0000040"), ann, 0);
    // An entry's number is also a place in the listing: the search goes on after F0000002, and the
    // grant just emptied hides F0000040.
    search.sequence = network.files.Info(At("DIR\\F0000002")).sequence;
    EXPECT_THAT(Next(search), ElementsAre("F0000030"));
}

TEST_F(Listings, MeetAnErrorAtTheEntryWhereTheServerMeetsIt) {
    files.WriteMany(At("DIR"), 30);
    FileSearch search = Start("DIR");
    // Four calls succeed and the fifth fails once, so the first batch ends after F0000003.
    network.Fail("QXIntFileSearchContinue", kErrNetworkReceive, {.after = 4, .times = 1});
    std::vector<std::string> names = Next(search);
    EXPECT_THAT(names, ElementsAreArray(Names(0, 4)));
    // The failed call left the search where it was, so going on gives F0000004 next, with nothing
    // skipped or repeated.
    Join(names, Next(search));
    EXPECT_THAT(names, ElementsAreArray(Names(0, 30)));

    search.sequence = kScanStart;
    ASSERT_EQ(Next(search, 2).size(), 2u);
    // Two names were taken before the server went down. The third call must fail even if its name
    // was read ahead.
    network.ChangeServer("MAIN", [](auto& server) { server.reach = network::Reach::kDown; });
    QXENTRY_INFO found;
    EXPECT_EQ(QXIntFileSearchContinue(connection, search, kSearchAllFiles, "*", found),
              kErrNetworkReceive);
    // The error came from the state of the server; the store itself has met no failure.
    EXPECT_EQ(network::LastStoreFailure(), "");
}

TEST_F(Listings, OfDeletedFilesFollowTheDirectoryThatTheHandleNamesNow) {
    for (const char* directory : {"A", "B"}) {
        files.WriteMany(At(directory), 20);
        ASSERT_EQ(QXIntEraseFiles(connection, 0, At(std::string(directory) + "\\*"), 0), kSuccess);
    }
    DirectoryHandle handle = HandleOn(At("A"));
    SalvageLocation location;
    QXDELETED_INFO file;
    std::vector<std::string> names;
    for (int count = 0; count < 3; ++count) {
        ASSERT_EQ(QXScanSalvageableFiles(connection, handle, location, file), kSuccess);
        names.push_back(file.name);
    }
    EXPECT_THAT(names, ElementsAreArray(Names(0, 3)));
    EXPECT_EQ(location.directoryBase, files.Info(At("A")).sequence);

    // The same handle, given out again for B, which holds the later files.
    ASSERT_EQ(QXDeallocateDirectoryHandle(connection, handle), kSuccess);
    // The rest of the test depends on getting the same handle number again, hence the ASSERT.
    ASSERT_EQ(HandleOn(At("B")), handle);
    names.clear();
    // The location is deliberately not reset and still stands at the third file of A. All 20 files
    // of B must come all the same, and directoryBase must change to B.
    while (QXScanSalvageableFiles(connection, handle, location, file) == kSuccess) {
        names.push_back(file.name);
    }
    EXPECT_THAT(names, ElementsAreArray(Names(0, 20)));
    EXPECT_EQ(location.directoryBase, files.Info(At("B")).sequence);
}

}  // namespace
