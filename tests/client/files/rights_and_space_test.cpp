/*
 * Tests who may do what with files, how much space and how many entries they may take, and how
 * deleted files are kept and brought back. Rights asks for effective rights, Space adds the
 * figures of a volume, FormerLayout starts from a database turned back to an earlier layout, and
 * Salvage scans deleted files. Several tests change the store through a second Network on the same
 * database file, or in a transaction left uncommitted, and then repeat a call: its answer must
 * follow the store as it stands, whatever was kept from the call before.
 */
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

#include "client/qxcalls/files/salvage.h"
#include "client/qxcalls/files/trustees.h"
#include "client/qxcalls/files/volumes.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/volumes/nfs_info.h"
#include "network/volumes/volume.h"
#include "platform/system/folders.h"
#include "tests/client/files/files_fixture.h"

namespace {

constexpr FileRights kLook = kFileRightRead | kFileRightFileScan;

class Rights : public FilesFixture {
protected:
    FileRights RightsOf(std::string_view object, std::string_view name) const {
        // Starts with bits set, so that a call which leaves it untouched cannot pass where no
        // rights are expected.
        FileRights rights = 0xFFFF;
        EXPECT_EQ(QXGetObjectEffectiveRights(connection, network.IdOf(object), work, name, rights),
                  kSuccess);
        return rights;
    }

    const ObjectId ann = network.IdOf(kAnn);
    const ObjectId bob = network.IdOf(kBob);
};

TEST_F(Rights, AreInheritedFilteredReplacedAndSummed) {
    files.Write(At("A/B/FILE"), "");
    files.Grant(root, ann, kFileRightRead | kFileRightErase);
    files.Grant(root, network.IdOf("Sales.Acme"), kFileRightFileScan);
    files.Grant(root, network.IdOf("Staff.Acme"), kFileRightSupervisor);
    files.Grant(At("A"), network.IdOf("Sales Team.Sales.Acme"), kFileRightWrite);
    // Grants to different trustees add up on the way down: Read and Erase are Ann's own, File Scan
    // comes from her container and Write from the group, granted one level lower. The Supervisor
    // right of Staff is not among them.
    EXPECT_EQ(RightsOf(kAnn, "A/B/FILE"), kLook | kFileRightErase | kFileRightWrite);
    EXPECT_EQ(RightsOf("[Public]", "A"), 0);

    // A lower grant replaces the higher one of the same trustee only. Ann loses her Read and Erase
    // from the root, but keeps what comes to her through the container and the group.
    files.Grant(At("A"), ann, kFileRightOpen);
    EXPECT_EQ(RightsOf(kAnn, "A/B"), kFileRightOpen | kFileRightFileScan | kFileRightWrite);
    // The mask lets only Write through from above, so Open and File Scan end here. The grant to
    // [Public] is made on this directory itself, below the mask, and is added whole.
    files.Change(At("A/B"), kChangeInheritedRights, {.inheritedRightsMask = kFileRightWrite});
    files.Grant(At("A/B"), network.IdOf("[Public]"), kFileRightCreate);
    EXPECT_EQ(RightsOf(kAnn, "A/B/FILE"), kFileRightWrite | kFileRightCreate);

    // An empty grant further down does not take back Supervisor given above, nor does the mask on
    // A/B stop it, so Bob still has everything.
    files.Grant(At("A"), network.IdOf("Staff.Acme"), 0);
    EXPECT_EQ(RightsOf(kBob, "A/B/FILE"), kAllFileRights);
    // Bob had the Supervisor right through this attribute. Without it the mask holds for him too,
    // and only the Create of [Public] is left.
    network.Set(kBob, "Security Equals", {});
    EXPECT_EQ(RightsOf(kBob, "A/B/FILE"), kFileRightCreate);
    EXPECT_EQ(RightsOf("Admin.Acme", "A/B/FILE"), kAllFileRights);
}

TEST_F(Rights, FollowAChangeOfWhoSupervisesWhetherItIsKeptUndoneOrAnotherProgramsOwn) {
    files.Grant(root, ann, kLook);
    LogInAs(kAnn);
    const auto rightsToWork = [&] {
        FileRights rights = 0;
        EXPECT_EQ(QXGetEffectiveRightsOfEntry(connection, work, "", rights), kSuccess);
        return rights;
    };
    // Being equal to Admin gives all rights without any change to the files or their trustees, so
    // kept rights must also follow the directory of users.
    const std::vector<DsValue> asAdmin{std::string("Admin.Acme")};
    EXPECT_EQ(rightsToWork(), kLook);

    network.Set(kAnn, "Security Equals", asAdmin);
    EXPECT_EQ(rightsToWork(), kAllFileRights);
    network.Set(kAnn, "Security Equals", {});
    EXPECT_EQ(rightsToWork(), kLook);
    {
        // Never committed, so the change is undone at the end of the block. It must count for
        // calls inside the block and be forgotten by those after it.
        const network::Transaction undone(network::Network::Current().GetStore(),
                                          network::Access::kWrite);
        network.Set(kAnn, "Security Equals", asAdmin);
        EXPECT_EQ(rightsToWork(), kAllFileRights);
    }
    EXPECT_EQ(rightsToWork(), kLook);

    network::Network other(network::Network::DefaultFile());
    network::Transaction transaction(other.GetStore(), network::Access::kWrite);
    // Kept in a variable so that it lives while Set runs.
    const auto system = other.GetDirectory().ActAs(network::kSystemId);
    other.GetDirectory().Set(ann, "Security Equals", asAdmin);
    transaction.Commit();
    EXPECT_EQ(rightsToWork(), kAllFileRights);
}

TEST_F(Rights, TheOldestServersLimitADirectoryByItsOwnMask) {
    UseServer("ARCHIVE");
    files.MakeDirectory("ARCHIVE/SYS:ACCOUNTS/SUB");
    FileRights rights = 0;
    EXPECT_EQ(QXGetEffectiveRightsOfEntry(connection, work, "", rights), kSuccess);
    EXPECT_EQ(rights, kAllOldFileRights);
    // Leaves ACCOUNTS with only the rights to look, and without Create.
    EXPECT_EQ(QXSetDirMaxRightsMask(connection, 0, "SYS:ACCOUNTS", 0xFF, kLook), kSuccess);

    // FAY is refused in ACCOUNTS but may create in SUB below it: here a mask limits its own
    // directory and is not handed down.
    connection = network.Connect("ARCHIVE", "FAY");
    EXPECT_EQ(QXCreateFile(connection, 0, "SYS:ACCOUNTS/A"), kErrNoCreateRights);
    EXPECT_EQ(QXCreateFile(connection, 0, "SYS:ACCOUNTS/SUB/A"), kSuccess);
}

TEST_F(Rights, EachChangeNeedsItsOwn) {
    files.Write(At("FILE"), "text");
    files.MakeDirectory(At("DIR"));
    LogInAs(kAnn);
    // The cases share their files and must run in this order: NEW is made by one, renamed to OLD
    // by the next and erased as OLD later, and Bob has to be added as a trustee before he can be
    // deleted. Each change succeeds once, after its refusal.
    const struct {
        FileRights right;
        ServerResult refusal;
        std::function<ServerResult()> change;
    } cases[] = {
        {kFileRightRead, kErrNoReadRights, [&] { return TryOpen("FILE", {}); }},
        {kFileRightWrite, kErrNoWriteRights, [&] { return TryOpen("FILE", kUpdate); }},
        {kFileRightWrite, kErrNoWriteRights, [&] { return TryOpen("FILE", kReplace); }},
        {kFileRightCreate, kErrNoCreateRights, [&] { return Fill("NEW", 1); }},
        {kFileRightModify, kErrNoRenameRights,
         [&] { return QXRenameFile(connection, work, "NEW", 0, "OLD"); }},
        {kFileRightModify, kErrNoModifyRights,
         [&] { return Modify("FILE", kChangeAttributes, {}); }},
        {kFileRightErase, kErrNoDeleteRights,
         [&] { return QXIntEraseFiles(connection, work, "OLD", 0); }},
        {kFileRightAccessControl, kErrNotFound,
         [&] { return QXAddTrustee(connection, work, "FILE", bob, kLook); }},
        {kFileRightSupervisor, kErrNotFound,
         [&] { return QXAddTrustee(connection, work, "FILE", bob, kFileRightSupervisor); }},
        {kFileRightSupervisor, kErrNotFound,
         [&] { return QXDeleteTrustee(connection, work, "FILE", bob); }},
        {kFileRightSupervisor, kErrNoModifyRights,
         [&] { return Modify("FILE", kChangeOwner, {.ownerID = bob}); }},
        {kFileRightSupervisor, kErrNoModifyRights,
         [&] { return Modify("", kChangeMaximumSpace, {.maximumSpace = 99}); }},
        {kFileRightAccessControl, kErrNoModifyRights,
         [&] { return Modify("FILE", kChangeInheritedRights, {}); }},
        {kFileRightErase, kErrNoDeleteRights,
         [&] { return QXDeleteDirectory(connection, work, "DIR"); }},
    };
    for (const auto& each : cases) {
        // The distance from the start of the array is the number of the case, which a failure then
        // shows.
        SCOPED_TRACE(&each - cases);
        // First all the older rights but the one in question, which must not be enough; then that
        // one with only the rights to look, which must be.
        files.Grant(root, ann, kAllOldFileRights & ~each.right);
        EXPECT_EQ(each.change(), each.refusal);
        files.Grant(root, ann, each.right | kLook);
        EXPECT_EQ(each.change(), kSuccess);
    }
    // Ann is left with Erase and the rights to look by the last case, and these do not let her set
    // a limit on the volume.
    EXPECT_EQ(QXSetObjectVolumeRestriction(connection, volume, ann, 5), kErrNoModifyRights);
}

TEST_F(Rights, AUserSeesOnlyTheWayToTheirOwnFiles) {
    LogInAs(kAnn);
    // WORK lies on the same volume but is not shown, since Ann holds no rights in or below it.
    EXPECT_THAT(List("DATA:", kSearchAllDirectories), ElementsAre("USERS", "SALES", "SHARED"));
    EXPECT_THAT(List("DATA:USERS", kSearchAllDirectories), ElementsAre("ANN"));
    // Starting a listing in a directory where she may see nothing is not refused; it just comes to
    // its end at once.
    EXPECT_THAT(List("DATA:USERS/BOB", kSearchAllFiles), IsEmpty());

    std::uint32_t sequence = kScanStart;
    FileRights rights;
    std::string path;
    EXPECT_EQ(QXScanObjectTrusteePaths(connection, bob, volume, sequence, rights, path),
              kErrNoObjectReadRights);
    EXPECT_EQ(QXScanObjectTrusteePaths(connection, ann, volume, sequence, rights, path), kSuccess);
    EXPECT_EQ(path, R"(DATA:USERS\ANN)");
    // Each call gives one path. The end is told by success with an empty path, not by an error.
    EXPECT_EQ(QXScanObjectTrusteePaths(connection, ann, volume, sequence, rights, path), kSuccess);
    EXPECT_EQ(path, "");
}

TEST_F(Rights, AMakingReadsItsDirectoryOnceUntilAnythingButFilesChangesIt) {
    files.MakeDirectory(At("DIR"));
    files.Grant(root, ann, kLook | kFileRightCreate | kFileRightWrite);
    LogInAs(kAnn);
    const DirectoryHandle directory = HandleOn(At("DIR"));
    const network::Store& store = network::Network::Current().GetStore();
    using Made = std::pair<int, std::int64_t>;
    // Counts the statements of the open alone, since the write and the close come after the second
    // reading of the counter.
    const auto make = [&](std::string_view name) {
        std::unique_ptr<File> file;
        const std::int64_t before = store.StatementsRun();
        const ServerResult result = QXOpenCreateFileInNameSpace(
            connection, directory, NameSpace::kDos, name, kReplace, file);
        const std::int64_t statements = store.StatementsRun() - before;
        if (file) {
            EXPECT_FALSE(file->Write("x") || file->Close());
        }
        return Made(result, statements);
    };
    const auto [made, first] = make("A");
    ASSERT_EQ(made, kSuccess);
    // The files made, written and closed there leave its entry as it was read.
    EXPECT_EQ(make("B"), Made(kSuccess, first - 1));

    // The directory's mask, changed by this program or another, takes effect from the next call.
    network::Network other(network::Network::DefaultFile());
    // Each changer takes Create away through the mask and gives it back, with a name of its own,
    // so that the second attempt makes a new file.
    for (const auto& [changer, name] : {std::pair(files, "C"), std::pair(TestFiles(&other), "D")}) {
        TestFiles(changer).Change(At("DIR"), kChangeInheritedRights,
                                  {.inheritedRightsMask = kLook | kFileRightWrite});
        EXPECT_EQ(make(name).first, kErrNoCreateRights);
        TestFiles(changer).Change(At("DIR"), kChangeInheritedRights,
                                  {.inheritedRightsMask = kAllFileRights});
        EXPECT_EQ(make(name).first, kSuccess);
    }
    // As does its removal by another.
    TestFiles(&other).Remove(At("DIR"));
    // The handle was given out while the directory existed, and it is the handle that the error
    // names.
    EXPECT_EQ(make("E").first, kErrBadDirectoryHandle);
}

TEST_F(Rights, AreOfOneStateThoughAnotherProgramCommitsAsTheirDirectoryIsTakenAsKept) {
    files.MakeDirectory(At("DIR"));
    files.Grant(root, ann, kLook);
    LogInAs(kAnn);
    const DirectoryHandle directory = HandleOn(At("DIR"));
    const auto rights = [&] {
        FileRights found = 0;
        EXPECT_EQ(QXGetEffectiveRightsOfEntry(connection, directory, "", found), kSuccess);
        return found;
    };
    ASSERT_EQ(rights(), kLook);
    // Another program widens the grant above and narrows the directory's mask to what it was.
    network::Network other(network::Network::DefaultFile());
    // Runs the two changes just as the kept answer is taken. Before them Ann has the rights to
    // look under a full mask; after them she has Write as well, which the narrowed mask cuts off.
    // Only the old mask read together with the new grant would show Write.
    network::OnTakingKeptAnswer([&] {
        TestFiles(&other).Grant(root, ann, kLook | kFileRightWrite);
        TestFiles(&other).Change(At("DIR"), kChangeInheritedRights, {.inheritedRightsMask = kLook});
    });
    EXPECT_EQ(rights(), kLook);
    EXPECT_EQ(rights(), kLook);
    // With the mask open again Write appears, which proves that the other program's grant did
    // arrive.
    files.Change(At("DIR"), kChangeInheritedRights, {.inheritedRightsMask = kAllFileRights});
    EXPECT_EQ(rights(), kLook | kFileRightWrite);
}

TEST_F(Rights, TrusteesAreScannedInBatchesAndOutliveTheirObjects) {
    std::vector<FileTrustee> expected;
    // Each group gets its own number as its rights, so that trustees out of order or mixed up show
    // in the comparison.
    for (FileRights each = 0; each < 25; ++each) {
        expected.push_back({network.Add("G" + std::to_string(each) + ".Acme", "Group"), each});
        EXPECT_EQ(QXAddTrustee(connection, 0, root, expected.back().objectID, kLook), kSuccess);
        // Adding a trustee again replaces the rights instead of joining them, and even a grant of
        // no rights stays in the list.
        EXPECT_EQ(QXAddTrustee(connection, 0, root, expected.back().objectID, each), kSuccess);
    }
    network.Remove("G0.Acme");
    std::uint32_t sequence = 0;
    std::vector<FileTrustee> batch;
    EXPECT_EQ(QXIntScanForTrustees(connection, 0, root, sequence, batch), kSuccess);
    // A scan gives at most 20 trustees and moves the sequence on, so 25 come as 20 and 5. G0 is
    // among the first although its object is gone.
    EXPECT_EQ(batch, std::vector(expected.begin(), expected.begin() + 20));
    EXPECT_EQ(QXIntScanForTrustees(connection, 0, root, sequence, batch), kSuccess);
    EXPECT_EQ(batch, std::vector(expected.begin() + 20, expected.end()));
    // A scan that has passed the last trustee ends with this error, not with an empty batch.
    EXPECT_EQ(QXIntScanForTrustees(connection, 0, root, sequence, batch), kErrInvalidPath);

    // The trustee left by G0 can be deleted once by its id, but not added again, because that
    // needs a living object.
    const ObjectId gone = expected.front().objectID;
    EXPECT_EQ(QXDeleteTrustee(connection, 0, root, gone), kSuccess);
    EXPECT_EQ(QXDeleteTrustee(connection, 0, root, gone), kErrNoSuchTrustee);
    EXPECT_EQ(QXAddTrustee(connection, 0, root, gone, kLook), kErrNoSuchObject);
}

class Space : public Rights {
protected:
    // Asks anew at each call, for the volume that UseServer chose last.
    ExtendedVolumeInfo Figures() const {
        ExtendedVolumeInfo figures;
        EXPECT_EQ(QXGetExtendedVolumeInfo(connection, volume, figures), kSuccess);
        return figures;
    }
};

TEST_F(Space, EveryLimitAboveAFileHolds) {
    files.MakeDirectory(At("SUB"));
    // Of the 10 units A takes 4, which leaves 6. SUB alone would allow 50, yet 7 units there are
    // refused by the limit above it, while 5 fit.
    ASSERT_EQ(Modify("", kChangeMaximumSpace, {.maximumSpace = 10}), kSuccess);
    ASSERT_EQ(Modify("SUB", kChangeMaximumSpace, {.maximumSpace = 50}), kSuccess);
    EXPECT_EQ(Fill("A", 4), kSuccess);
    EXPECT_EQ(Fill("SUB/B", 7), kErrOutOfDiskSpace);
    EXPECT_EQ(Fill("SUB/B", 5), kSuccess);

    DirSpaceInfo space;
    EXPECT_EQ(QXGetDirSpaceInfo(connection, HandleOn(At("SUB")), 0, space), kSuccess);
    // The tightest limit counts: WORK has 10 - 9 = 1 unit left, though SUB has 45. The total is
    // that unit and the 5 that SUB holds.
    EXPECT_EQ(space.availableBlocks, 1u);
    EXPECT_EQ(space.totalBlocks, 6u);
    // Gives back 4 units at once, although A can still be salvaged: 5 are free now, just enough
    // for C.
    files.Remove(At("A"));
    EXPECT_EQ(Fill("C", 5), kSuccess);

    files.Remove(At("C"));
    // This constant allows no space at all, unlike a plain zero, which lifts the limit. WORK has
    // room again after the removal of C, so the refusal comes from SUB.
    ASSERT_EQ(Modify("SUB", kChangeMaximumSpace, {.maximumSpace = kZeroDirectoryLimit}), kSuccess);
    EXPECT_EQ(Fill("SUB/D", 1), kErrOutOfDiskSpace);
}

TEST_F(Space, AnUnfinishedFileErasedBeforeItIsTakenBackFreesItsRoomOnce) {
    ASSERT_EQ(Modify("", kChangeMaximumSpace, {.maximumSpace = 10}), kSuccess);
    // Left unfinished by a close that failed, and erased then.
    {
        const std::unique_ptr<File> file = Open("HALF", kReplace);
        ASSERT_FALSE(file->Write(std::string(4 * kSpaceUnitBytes, 'x')));
        // Measuring it gives the network what it has held back.
        ASSERT_EQ(*file->Length(), 4 * kSpaceUnitBytes);
        // The close fails after the network has counted the 4 units, so the file stays behind
        // unfinished, still holding its room.
        network.Fail("QXCloseFile", kErrOutOfDiskSpace, {.times = 1});
        EXPECT_EQ(file->Close(), std::errc::no_space_on_device);
    }
    EXPECT_FALSE(RemoveFile(At("HALF")));
    // Another, which the program that made it leaves behind.
    network.Restart();
    if (const pid_t child = fork(); child == 0) {
        const auto made = OpenFile(At("NEW"), OpenMode::kCreate);
        // Leaves the child without running destructors, so the file is never closed. The status is
        // 0 only if it was made and written.
        _exit(made && !(*made)->Write("half") ? 0 : 1);
    } else {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(status, 0);
    }
    // Starting again is what makes this program meet the file left by the child. It must be gone,
    // and not be kept among the deleted files.
    network.Restart();
    EXPECT_FALSE(files.Exists(At("NEW")));
    EXPECT_THAT(files.Deleted(root), IsEmpty());
    // Checks the count from both sides: 10 units fit only if both files gave back their room, and
    // one more would fit if some of it had been given back twice.
    EXPECT_EQ(Fill("FULL", 10), kSuccess);
    EXPECT_EQ(Fill("MORE", 1), kErrOutOfDiskSpace);
}

TEST_F(Space, WritesHeldUntilTheCloseAreRefusedByItAndLeaveNoFile) {
    files.Write(At("OLD"), "old");
    ASSERT_EQ(Modify("", kChangeMaximumSpace, {.maximumSpace = 3}), kSuccess);
    for (const char* name : {"NEW", "OLD"}) {
        const std::unique_ptr<File> file = Open(name, kReplace);
        // Two units, and two more below, pass the limit of 3, but both writes succeed because they
        // are held back. Only the close learns that there is no room.
        ASSERT_FALSE(file->Write(std::string(2 * kSpaceUnitBytes, 'x')));
        ASSERT_FALSE(file->Write(std::string(2 * kSpaceUnitBytes, 'y')));
        EXPECT_EQ(file->Close(), std::errc::no_space_on_device) << name;
    }
    EXPECT_FALSE(files.Exists(At("NEW")));
    // OLD was opened to be replaced, but the replacement failed at its close, so the former text
    // stays in place and is not among the deleted files.
    EXPECT_EQ(files.Read(At("OLD")), "old");
    EXPECT_THAT(files.Deleted(root), IsEmpty());
    // Nor a file that the close could not finish for another reason.
    {
        const std::unique_ptr<File> file = Open("NEW", kReplace);
        ASSERT_FALSE(file->Write("new"));
        // An error that has nothing to do with space must lead to the same end: a failed close and
        // no file.
        network.Fail("QXCloseFile", kErrNotFound, {.times = 1});
        EXPECT_TRUE(file->Close());
    }
    EXPECT_FALSE(files.Exists(At("NEW")));
    // The room that they took is free again.
    EXPECT_EQ(Fill("FULL", 2), kSuccess);
}

TEST_F(Space, UsageFollowsTheOwner) {
    const ObjectId zoe = network.Add("Zoe.Acme", "User");
    // Gives the limit and the units in use, in that order.
    const auto restriction = [&] {
        std::pair<std::uint32_t, std::uint32_t> both;
        EXPECT_EQ(QXGetObjectVolumeRestriction(connection, volume, zoe, both.first, both.second),
                  0);
        return both;
    };
    EXPECT_EQ(restriction(), std::pair(kNoObjectLimit, 0u));
    ASSERT_EQ(QXSetObjectVolumeRestriction(connection, volume, zoe, 5), kSuccess);
    // Success is zero, so joining the results with | runs both calls and gives success only if
    // both succeeded.
    ASSERT_EQ(Fill("A", 3) | Fill("B", 3), kSuccess);
    // A brings Zoe to 3 of her 5 units. B would make 6, so a change of owner is refused just as a
    // write would be.
    EXPECT_EQ(Modify("A", kChangeOwner, {.ownerID = zoe}), kSuccess);
    EXPECT_EQ(Modify("B", kChangeOwner, {.ownerID = zoe}), kErrOutOfDiskSpace);

    files.Grant(root, zoe, kAllOldFileRights);
    LogInAs("Zoe.Acme");
    // A directory takes none of her space, but is counted in the usage below.
    EXPECT_EQ(QXCreateDirectory(connection, work, "DIR", 0xFF), kSuccess);
    EXPECT_EQ(Fill("C", 3), kErrOutOfDiskSpace);
    // With the 3 units of A this reaches the limit of 5 exactly, where 3 more were refused.
    EXPECT_EQ(Fill("C", 2), kSuccess);
    EXPECT_EQ(restriction(), std::pair(5u, 5u));
    ObjectDiskUsage usage;
    EXPECT_EQ(QXGetObjectDiskUsage(connection, zoe, volume, usage), kSuccess);
    EXPECT_EQ(std::pair(usage.directories, usage.files), std::pair(1u, 2u));

    LogInAs("Admin.Acme");
    files.Remove(At("A"));
    EXPECT_EQ(QXRemoveObjectDiskRestriction(connection, volume, zoe), kSuccess);
    // Lifting the limit does not stop the count: A is gone, and the 2 units of C remain.
    EXPECT_EQ(restriction(), std::pair(kNoObjectLimit, 2u));
}

TEST_F(Space, AnOwnersFilesAreCountedOnlyWhereTheirLimitMayBeReached) {
    const ObjectId zoe = network.Add("Zoe.Acme", "User");
    files.Grant(root, zoe, kAllOldFileRights);
    LogInAs("Zoe.Acme");
    ASSERT_EQ(Fill("A", 3), kSuccess);
    const network::Store& store = network::Network::Current().GetStore();
    // Counts the statements of the close alone; the open and the write come before the first
    // reading.
    const auto close = [&](std::string_view name) {
        const std::unique_ptr<File> file = Open(name, kReplace);
        EXPECT_FALSE(file->Write(std::string(kSpaceUnitBytes, 'x')));
        const std::int64_t before = store.StatementsRun();
        const bool failed = !!file->Close();
        return std::pair(failed, store.StatementsRun() - before);
    };
    // How many statements a close takes where the owner has no limit, against which the later ones
    // are measured.
    const auto [failed, unlimited] = close("B");
    ASSERT_FALSE(failed);
    // A limit beyond all that the volume holds cannot be reached.
    files.SetLimit(root, zoe, kNoObjectLimit - 1);
    EXPECT_EQ(close("C"), std::pair(false, unlimited));
    // One below it may, and is held to.
    files.SetLimit(root, zoe, 6);
    // A holds 3 units and B and C one each, so D makes 6 and just fits. Knowing this costs one
    // statement more. E would be the seventh unit and is refused.
    EXPECT_EQ(close("D"), std::pair(false, unlimited + 1));
    EXPECT_EQ(close("E").first, true);
    EXPECT_FALSE(files.Exists(At("E")));
}

TEST_F(Space, RestrictionsComeTwelveAtATime) {
    UseServer("MAIN");
    for (ObjectId id = 1; id <= 13; ++id) files.SetLimit(root, id, id * 10);
    std::vector<ObjectRestriction> batch;
    EXPECT_EQ(QXScanVolumeRestrictions(connection, volume, 0, batch), kSuccess);
    EXPECT_EQ(batch.size(), 12u);
    // Starting from 12 gives the thirteenth alone. Past the last one the call succeeds with an
    // empty batch.
    EXPECT_EQ(QXScanVolumeRestrictions(connection, volume, 12, batch), kSuccess);
    EXPECT_THAT(batch, ElementsAre(ObjectRestriction{13, 130}));
    EXPECT_EQ(QXScanVolumeRestrictions(connection, volume, 13, batch), kSuccess);
    EXPECT_THAT(batch, IsEmpty());
}

TEST_F(Space, DeletedFilesGiveWayBeforeTheVolumeIsFull) {
    // A volume of 1 MB has 64 blocks of 16 KB, or 256 units of 4 KB. The tests of a full volume
    // below count in these.
    files.AddVolume("MAIN",
                    {.name = "TINY", .megabytes = 1, .blockKilobytes = 16, .directoryEntries = 6});
    UseServer("MAIN", "TINY");
    ASSERT_EQ(Fill("A", 100) | Fill("B", 97), kSuccess);
    files.Remove(At("A"));
    files.Remove(At("B"));
    ExtendedVolumeInfo figures = Figures();
    EXPECT_EQ(figures.totalBlocks * figures.sectorsPerBlock * figures.sectorSize, 1024u * 1024);
    // Files take whole blocks: 100 units fill 25 blocks, and 97 are rounded up to 25 as well.
    // Deleted, they still hold 50 of the 64.
    EXPECT_EQ(figures.freeBlocks, 14u);
    // Both files count as 100 units once rounded up to blocks, with 8 sectors to a unit.
    EXPECT_EQ(figures.purgeableSectors, 200u * 8);
    EXPECT_EQ(figures.deletedFiles, 2u);

    // One unit more than the whole volume, so purging would not help, and the deleted files are
    // left alone.
    EXPECT_EQ(Fill("C", 257), kErrOutOfDiskSpace);
    // A new file that could not be written whole is not left behind.
    EXPECT_FALSE(files.Exists(At("C")));
    EXPECT_THAT(files.Deleted(root), ElementsAre("A", "B"));
    // Needs 25 blocks where 14 are free. The file deleted first gives way, and B is kept because
    // 39 blocks are then enough.
    EXPECT_EQ(Fill("D", 100), kSuccess);
    EXPECT_THAT(files.Deleted(root), ElementsAre("B"));
    // 156 units are 39 blocks: the 14 that are free and the 25 of B, to the last one.
    EXPECT_EQ(Fill("E", 156), kSuccess);
    // An empty file takes no block, but it does take a directory entry. So G is refused for want
    // of an entry, not of space.
    EXPECT_EQ(QXCreateFile(connection, work, "F"), kSuccess);
    figures = Figures();
    EXPECT_EQ(figures.freeBlocks + figures.purgeableSectors + figures.availableDirEntries, 0u);
    EXPECT_EQ(QXCreateFile(connection, work, "G"), kErrDirectoryFull);
}

TEST_F(Space, AVolumeTooLargeToBeCountedIsRefusedAndNotKeptShrunk) {
    try {
        // In units of 4 KB this makes 4,294,967,296, one more than a 32-bit number can hold.
        files.AddVolume("MAIN", {.name = "HUGE", .megabytes = 16'777'216, .blockKilobytes = 64});
        ADD_FAILURE() << "A volume of 16 TB was made";
    } catch (const network::Refusal& refusal) {
        EXPECT_EQ(refusal.Code(), kErrInvalidParameter);
    }
    // The largest that can be counted, under the name that the refused one left free.
    files.AddVolume("MAIN", {.name = "HUGE", .megabytes = 16'777'215, .blockKilobytes = 64});
    UseServer("MAIN", "HUGE");
    ExtendedVolumeInfo figures = Figures();
    // Widened before it is multiplied, since the size in bytes does not fit in 32 bits.
    EXPECT_EQ(std::uint64_t{figures.totalBlocks} * figures.sectorsPerBlock * figures.sectorSize,
              std::uint64_t{16'777'215} << 20);
    // Deleted files of more sectors than the figure can count, 2.4 TB of them, count as many as
    // it can.
    files.Write(At("GONE"), "x");
    // Writing and removing a file first gives the volume a row for deleted files, which the UPDATE
    // below needs to find.
    files.Remove(At("GONE"));
    // Sets the count directly, as no test could write so much. 600,000,000 units of 8 sectors are
    // 4.8 billion, above the largest 32-bit number, and must be shown as that number instead of
    // wrapping round.
    files.Do(root, [](const network::VolumeSession& session, const network::Node&) {
        session.store.Execute("UPDATE volume_usage SET units = ? WHERE volume = ? AND kind = 2",
                              600'000'000, session.volume.id);
    });
    figures = Figures();
    EXPECT_EQ(figures.purgeableSectors, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(figures.deletedFiles, 1u);
}

TEST_F(Space, FilesAndDirectoriesTakeEntriesAndDeletedFilesGiveThemBack) {
    files.AddVolume("MAIN",
                    {.name = "TINY", .megabytes = 1, .blockKilobytes = 16, .directoryEntries = 6});
    UseServer("MAIN", "TINY");
    const std::uint32_t free = Figures().availableDirEntries;
    ASSERT_GE(free, 3u);
    files.MakeDirectory(At("SUB"));
    EXPECT_EQ(Figures().availableDirEntries, free - 1);
    ASSERT_EQ(Fill("A", 1), kSuccess);
    EXPECT_EQ(Figures().availableDirEntries, free - 2);
    files.Remove(At("A"));
    // The entry of a deleted file counts as available at once, while the directory keeps its own.
    EXPECT_EQ(Figures().availableDirEntries, free - 1);
}

/// A network as the version before laid it out, with its files' bytes and what each directory
/// holds.
class FormerLayout : public Space {
protected:
    // Its second piece holds only zeros, and is not stored.
    const std::string mixed = std::string(32'768, 'm') + std::string(32'768, '\0') + "end";

    // Builds everything in the present layout, notes the figures, and only then rewrites the
    // tables. SUB holds 9 of its 20 units afterwards, which the tests below rely on.
    void SetUp() override {
        Space::SetUp();
        files.MakeDirectory(At("SUB/DEEP"));
        ASSERT_EQ(Modify("SUB", kChangeMaximumSpace, {.maximumSpace = 20}), kSuccess);
        ASSERT_EQ(Fill("SUB/DEEP/A", 6) | Fill("SUB/B", 3), kSuccess);
        files.Write(At("MIXED"), mixed);
        files.Write(At("GONE"), "gone");
        // Has to be read before the tables change, to be compared with what the older layout
        // gives.
        spaces = Spaces();
        // A piece under its file, stream and number, and each directory's total in its own row.
        network.Do([](network::Network& program) {
            network::Store& store = program.GetStore();
            // The order matters: each new table or column is filled before the table it is copied
            // from is dropped. A piece's key packs file, stream and number: file 5, stream 1,
            // number 2 is 5 * 524,288 + 131,072 + 2 = 2,752,514, and the shifts and masks below
            // take it apart again.
            for (const char* sql : {
                     "CREATE TABLE file_pieces ("
                     " file INTEGER NOT NULL REFERENCES files ON DELETE CASCADE,"
                     " stream INTEGER NOT NULL, number INTEGER NOT NULL, bytes BLOB NOT NULL,"
                     " PRIMARY KEY (file, stream, number))",
                     "INSERT INTO file_pieces SELECT piece >> 19, (piece >> 17) & 3,"
                     " piece & 131071, bytes FROM stream_pieces",
                     "DROP TABLE stream_pieces",
                     "DROP TRIGGER pieces_gone_with_file",
                     "ALTER TABLE files ADD COLUMN units_below INTEGER NOT NULL DEFAULT 0",
                     "UPDATE files SET units_below ="
                     " ifnull((SELECT units FROM space_below WHERE directory = files.id), 0)",
                     "DROP TABLE space_below",
                     "ALTER TABLE files RENAME COLUMN creator_space TO name_space",
                     "PRAGMA user_version = 7",
                 }) {
                store.Execute(sql);
            }
        });
        // The program has to start afresh to meet the database with the older version number in
        // it.
        network.Restart();
    }

    using Blocks = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

    /// Of the volume, a directory and one below it.
    std::vector<Blocks> Spaces() const {
        std::vector<Blocks> spaces;
        for (const std::string& path : {root, At("SUB"), At("SUB/DEEP")}) {
            DirSpaceInfo space;
            // The blocks of a directory depend on the limits above it and on what lies below it,
            // so these three together show whether the totals were carried over.
            EXPECT_EQ(QXGetDirSpaceInfo(connection, HandleOn(path), 0, space), kSuccess);
            spaces.emplace_back(space.totalBlocks, space.availableBlocks, space.purgeableBlocks);
        }
        return spaces;
    }

    std::vector<Blocks> spaces;
};

TEST_F(FormerLayout, IsCarriedOverWithEveryFilesBytesAndWhatEachDirectoryHolds) {
    EXPECT_EQ(Spaces(), spaces);
    // SUB has a limit of 20 and holds 6 + 3 units, so 12 more are refused and 11 fit. A total lost
    // on the way would let the 12 in.
    EXPECT_EQ(Fill("SUB/D", 12), kErrOutOfDiskSpace);
    EXPECT_EQ(Fill("SUB/D", 11), kSuccess);
    EXPECT_EQ(files.Read(At("MIXED")), mixed);
    EXPECT_EQ(files.Read(At("SUB/DEEP/A")), std::string(6 * kSpaceUnitBytes, 'x'));
    network::Store& store = network::Network::Current().GetStore();
    // The shift drops stream and number from the key and leaves the file's number.
    const auto piecesOf = [&](EntryNumber file) {
        return store.SelectOne<int>("SELECT count(*) FROM stream_pieces WHERE piece >> 19 = ?",
                                    file);
    };
    // The text spans three pieces of 32,768 bytes, of which the middle one holds only zeros and
    // has no row.
    EXPECT_EQ(piecesOf(files.Info(At("MIXED")).sequence), 2);

    // A salvageable file keeps its bytes, and a purged one frees them.
    const EntryNumber gone = files.Info(At("GONE")).sequence;
    files.Remove(At("GONE"));
    // Deleting leaves the file its number, so its one piece is still found under it until the
    // purge.
    EXPECT_EQ(piecesOf(gone), 1);
    SalvageLocation location;
    QXDELETED_INFO found;
    ASSERT_EQ(QXScanSalvageableFiles(connection, HandleOn(root), location, found), kSuccess);
    ASSERT_EQ(QXPurgeSalvageableFile(connection, location), kSuccess);
    EXPECT_EQ(piecesOf(gone), 0);
    EXPECT_FALSE(
        store.Exists("SELECT 1 FROM pragma_table_info('files') WHERE name = 'units_below'"));
    EXPECT_THAT(store.Problems(), IsEmpty());
}

TEST_F(FormerLayout, ThatMayOnlyBeReadReadsAsBefore) {
    network.MakeReadOnly();
    EXPECT_EQ(Spaces(), spaces);
    EXPECT_EQ(files.Read(At("MIXED")), mixed);
    EXPECT_EQ(files.Read(At("SUB/DEEP/A")), std::string(6 * kSpaceUnitBytes, 'x'));
    // Any refusal will do here; which one it has to be is tested further down.
    EXPECT_NE(Fill("SUB/D", 1), kSuccess);
}

// Another workstation that may write carries it over meanwhile, and removes what was read before.
TEST_F(FormerLayout, ThatMayOnlyBeReadIsReadOnAsAnotherCarriesItOver) {
    network.MakeReadOnly();
    // Read once before the change, so that this program has already worked with the older tables
    // when they are removed.
    EXPECT_EQ(files.Read(At("MIXED")), mixed);
    // The log and its index are made with the database's mode.
    const std::string database = network::Network::DefaultFile().string();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::permissions(database + suffix, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    const std::string other = (InstallationFolder() / "qxnetwork").string() + " login Admin.Acme";
    // Runs a separate program to its end. The login must succeed, or the reads below would prove
    // nothing about a changed layout.
    ASSERT_EQ(std::system((other + " >/dev/null").c_str()), 0);
    EXPECT_EQ(Spaces(), spaces);
    EXPECT_EQ(files.Read(At("MIXED")), mixed);
    EXPECT_EQ(files.Read(At("SUB/DEEP/A")), std::string(6 * kSpaceUnitBytes, 'x'));
}

// What stands in for the later tables is not written through, whichever change comes to it first.
TEST_F(FormerLayout, ThatMayOnlyBeReadRefusesChangesAsReadOnly) {
    network.MakeReadOnly();
    // The store's own code is not a ServerResult and is converted to be compared with one.
    constexpr auto kReadOnly = static_cast<ServerResult>(kErrDatabaseReadOnly);
    // Growing SUB/B from 3 units to 4, replacing MIXED, and cutting SUB/B to one unit must all end
    // with the same error, and leave bytes and totals as they were.
    EXPECT_EQ(Fill("SUB/B", 4), kReadOnly);
    EXPECT_EQ(Fill("MIXED", 1), kReadOnly);
    EXPECT_EQ(Fill("SUB/B", 1), kReadOnly);
    EXPECT_EQ(files.Read(At("MIXED")), mixed);
    EXPECT_EQ(Spaces(), spaces);
}

TEST_F(Space, VolumesDescribeThemselvesAsTheirServerCan) {
    const ExtendedVolumeInfo data = Figures();
    EXPECT_EQ(data.compressedFiles, 1u);
    EXPECT_LT(data.sectorsAfterCompression, data.sectorsBeforeCompression);
    EXPECT_EQ(data.migratedFiles, 1u);
    // In ticks by the workstation's clock: the sample's oldest deleted file went 15 days before
    // the sample was made.
    const double days = (data.oldestDeletedFileAge / 1092.0 - network.SampleAge() / 60.0) / 60 / 24;
    EXPECT_NEAR(days, 15, 3);
    VolumeInfoWithNumber old;
    EXPECT_EQ(QXGetVolumeInfoWithNumber(connection, volume, old), kSuccess);
    // The two calls may cut the volume into blocks of different sizes, so the sectors are
    // compared, not the blocks. The 1u keeps the product unsigned.
    EXPECT_EQ(1u * old.totalBlocks * old.sectorsPerBlock, data.totalBlocks * data.sectorsPerBlock);

    connection = network.Connect("LAB");
    // Filled with a mark first, so that the empty name of slot 1 is seen to come from the call.
    // The results are not looked at.
    std::vector<std::string> slots(4, "?");
    for (VolumeNumber each = 0; each < 4; ++each) QXGetVolumeName(connection, each, slots[each]);
    EXPECT_THAT(slots, ElementsAre("SYS", "", "MANUALS", "MEDIA"));
    EXPECT_EQ(QXGetVolumeNumber(connection, "scratch", volume), kErrNoSuchVolume);
    EXPECT_EQ(QXCreateFile(connection, 0, "MANUALS:A"), kErrNoCreateRights);

    ExtendedVolumeInfo extended;
    DirSpaceInfo space;
    // What can be asked depends on the server: LEDGER lacks the extended figures, and ARCHIVE does
    // not tell the space of a directory, which RECORDS does.
    EXPECT_EQ(QXGetExtendedVolumeInfo(network.Connect("LEDGER"), 0, extended), kErrNotSupported);
    EXPECT_EQ(QXGetDirSpaceInfo(network.Connect("RECORDS"), 0, 0, space), kSuccess);
    EXPECT_EQ(QXGetDirSpaceInfo(network.Connect("ARCHIVE"), 0, 0, space), kErrNotSupported);
}

TEST_F(Space, EachCallFindsAVolumeAndItsServerAsTheyStandNow) {
    connection = network.Connect("LAB");
    // Puts a name or an error into one string, so that a single comparison tells an empty slot,
    // which is a success, from a failed call.
    const auto name = [&] {
        std::string found = "?";
        const ServerResult result = QXGetVolumeName(connection, 3, found);
        return result == kSuccess ? found : "error " + std::to_string(result);
    };
    const auto mount = [](network::Network& on, bool mounted) {
        network::Volumes(on, network::Servers(on).Get("LAB")).SetMounted("MEDIA", mounted);
    };
    ASSERT_EQ(name(), "MEDIA");
    // Asked again with nothing changed, so that an answer may have been kept by the time another
    // program changes the volume.
    ASSERT_EQ(name(), "MEDIA");

    network::Network other(network::Network::DefaultFile());
    // Commits through the second Network, so the program under test is not told of the change and
    // has to notice it in the store.
    const auto byOther = [&](const std::function<void(network::Network&)>& change) {
        network::Transaction transaction(other.GetStore(), network::Access::kWrite);
        change(other);
        transaction.Commit();
    };
    byOther([&](network::Network& on) { mount(on, false); });
    EXPECT_EQ(name(), "");
    byOther([&](network::Network& on) { mount(on, true); });
    EXPECT_EQ(name(), "MEDIA");
    // Here the record of the server changes and not the volume, yet the same call must now fail.
    byOther([](network::Network& on) {
        network::Server lab = network::Servers(on).Get("LAB");
        lab.reach = network::Reach::kDown;
        network::Servers(on).Update(lab);
    });
    EXPECT_EQ(name(), "error " + std::to_string(kErrNetworkReceive));
    network.ChangeServer("LAB", [](network::Server& lab) { lab.reach = network::Reach::kByName; });
    EXPECT_EQ(name(), "MEDIA");

    network::Network& here = network::Network::Current();
    // Taken down for good first, so that the mount undone below makes a difference while it lasts
    // and has to be forgotten after it.
    network.Do([&](network::Network& on) { mount(on, false); });
    EXPECT_EQ(name(), "");
    {
        const network::Transaction undone(here.GetStore(), network::Access::kWrite);
        mount(here, true);
        EXPECT_EQ(name(), "MEDIA");
    }
    EXPECT_EQ(name(), "");
}

TEST_F(Space, TheSampleHasASymbolicLink) {
    files.Do("MAIN/DATA:DESIGN/LATEST", [](const auto& session, const network::Node& node) {
        const network::NfsInfo info = NfsInfoOf(session, node);
        EXPECT_EQ(info.mode, network::kNfsSymbolicLink | 0777);
        // The target is a name in the directory of the link itself, and is looked up among the NFS
        // names.
        EXPECT_TRUE(FindChild(session, node.parent, NameSpace::kNfs, info.target));
    });
}

class Salvage : public Rights {
protected:
    std::vector<SalvageLocation> Scan(std::string_view directory) {
        const DirectoryHandle handle = HandleOn(directory);
        std::vector<SalvageLocation> found;
        // Each call moves the location on, and a copy of every stop is kept for a later recovery
        // or purge. The tests read the details of the last file found from the member.
        for (SalvageLocation at; !QXScanSalvageableFiles(connection, handle, at, last);) {
            found.push_back(at);
        }
        return found;
    }

    QXDELETED_INFO last;
};

TEST_F(Salvage, EachDeletedVersionComesBackWhole) {
    std::string path;
    for (const char* text : {"first", "second", "third"}) {
        // Each round writes under the same name after the one before was deleted, which gives
        // three deleted files that differ in text, extended attribute and number.
        path = files.Write(At("Long Name"), text, 0, NameSpace::kOs2);
        files.SetExtendedAttribute(path, "Key", text);
        files.Grant(path, ann, kLook);
        ASSERT_EQ(QXIntEraseFiles(connection, 0, path, 0), kSuccess);
    }
    const std::vector<SalvageLocation> found = Scan(root);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(last.name, "LONGNAME");
    EXPECT_EQ(last.deletorID, network.IdOf("Admin.Acme"));
    EXPECT_GE(last.deleted, last.created);

    // A deleted file can be used up once: purged, it cannot be recovered, and recovered, it cannot
    // be purged. Both attempts find nothing.
    EXPECT_EQ(QXPurgeSalvageableFile(connection, found[0]), kSuccess);
    EXPECT_EQ(QXRecoverSalvageableFile(connection, found[0], "X"), kErrNotFound);
    // Recovered under its DOS name, the file still has its long name, attribute and trustee, all
    // from the second round.
    EXPECT_EQ(QXRecoverSalvageableFile(connection, found[1], "longname"), kSuccess);
    EXPECT_EQ(QXPurgeSalvageableFile(connection, found[1]), kErrNotFound);
    EXPECT_EQ(files.Read(path), "second");
    EXPECT_EQ(files.Name(path, NameSpace::kOs2), "Long Name");
    EXPECT_EQ(files.ExtendedAttributes(path).at("Key"), "second");
    EXPECT_EQ(files.Trustees(path).at(ann), kLook);

    // The name is taken by the file just recovered, and a recovery does not replace it.
    EXPECT_EQ(QXRecoverSalvageableFile(connection, found[2], "LONGNAME"), kErrSalvageNameTaken);
    // The recovered file already fills the single unit, so a second one has no room. The empty
    // values two lines below lift the limit again.
    files.Change(root, kChangeMaximumSpace, {.maximumSpace = 1});
    EXPECT_EQ(QXRecoverSalvageableFile(connection, found[2], "OTHER"), kErrOutOfDiskSpace);
    files.Change(root, kChangeMaximumSpace, {});
    LogInAs(kAnn);
    // Ann was a trustee of each file but has no rights in the directory, where recovering needs
    // Create and purging needs Erase.
    EXPECT_EQ(QXRecoverSalvageableFile(connection, found[2], "OTHER"), kErrNoCreateRights);
    EXPECT_EQ(QXPurgeSalvageableFile(connection, found[2]), kErrNoDeleteRights);
    LogInAs("Admin.Acme");
    // None of the refusals above used up the deleted file.
    EXPECT_EQ(QXRecoverSalvageableFile(connection, found[2], "OTHER"), kSuccess);
    EXPECT_EQ(files.Read(At("OTHER")), "third");
}

TEST_F(Salvage, AScanTellsEachFileAsItWasAndOnlyToWhoMaySeeIt) {
    files.Write(At("KEPT"), "four");
    constexpr std::uint32_t kStamps = kChangeOwner | kChangeArchivedDate | kChangeArchivedTime |
                                      kChangeArchiver | kChangeModifyDate | kChangeModifyTime |
                                      kChangeModifier | kChangeLastAccessDate;
    // The dates and times all differ, so that one taken for another would show in the comparison.
    files.Change(At("KEPT"), kStamps | kChangeAttributes,
                 {.attributes = kFileAttrShareable | kFileAttrNeedsArchiving,
                  .ownerID = bob,
                  .archived = {0x5A21, 0x6400},
                  .archiverID = ann,
                  .modified = {0x5A22, 0x7000},
                  .modifierID = bob,
                  .lastAccessDate = 0x5A23});
    files.Write(At("UNSEEN"), "");
    // This mask stops File Scan from above, so Ann will not see the file even with a grant on the
    // directory.
    files.Change(At("UNSEEN"), kChangeInheritedRights, {.inheritedRightsMask = kFileRightRead});
    // Taken before the file is erased, as the record with which the scan has to agree.
    QXENTRY_INFO before = files.Info(At("KEPT"));
    for (const char* name : {"KEPT", "UNSEEN"}) {
        ASSERT_EQ(QXIntEraseFiles(connection, 0, At(name), 0), kSuccess);
    }

    ASSERT_EQ(Scan(root).size(), 2u);
    files.Grant(root, ann, kLook);
    LogInAs(kAnn);
    // Only KEPT is found now, so the details left by this scan are those of KEPT.
    ASSERT_EQ(Scan(root).size(), 1u);
    EXPECT_EQ(last.name, "KEPT");
    EXPECT_EQ(last.deletorID, network.IdOf("Admin.Acme"));
    // A deleted file's record holds neither the name space that made it nor a limit of space.
    before.nameSpace = last.nameSpace;
    before.maximumSpace = last.maximumSpace;
    // Compares only the part that every entry has, without who deleted the file and when, which
    // the entry did not know before.
    EXPECT_EQ(static_cast<const QXENTRY_INFO&>(last), before);
}

TEST_F(Salvage, EachFileTellsTheLocalTimeOfItsOwnDeletion) {
    constexpr std::time_t kNewYear = 1'767'225'600;  // 2026-01-01 00:00 UTC
    // The times repeat, move on by an hour, go back and then move by two seconds, so a local time
    // kept from the file before would be wrong somewhere.
    const std::time_t deletions[] = {kNewYear, kNewYear, kNewYear + 3'600, kNewYear, kNewYear + 2};
    for (int each = 0; each < 5; ++each) {
        const std::string name = "F" + std::to_string(each);
        files.Write(At(name), "");
        ASSERT_EQ(QXIntEraseFiles(connection, 0, At(name), 0), kSuccess);
        // Overwrites the time of the file just erased, found as the deleted one with the highest
        // number.
        files.Do(root, [&](const network::VolumeSession& session, const network::Node&) {
            session.store.Execute(
                "UPDATE files SET deleted_at = ? WHERE id = (SELECT max(id) FROM"
                " files WHERE kind = 2)",
                deletions[each]);
        });
    }
    const DirectoryHandle handle = HandleOn(root);
    SalvageLocation at;
    // The files come in the order of their making, although their times of deletion do not rise.
    for (const std::time_t deleted : deletions) {
        ASSERT_EQ(QXScanSalvageableFiles(connection, handle, at, last), kSuccess);
        std::tm local{};
        // Converted with the time zone of this computer, in which the call is expected to answer.
        localtime_r(&deleted, &local);
        EXPECT_EQ(last.deleted, PackDateTime(local)) << deleted;
    }
}

TEST_F(Salvage, TheFilesOfADeletedDirectoryAreKeptAtTheRoot) {
    UseServer("LEDGER");
    files.Write(At("A"), "kept");
    files.Write(At("B"), "", kFileAttrImmediatePurge);
    files.Write(At("TEMP/SUB/C"), "");
    // Set on TEMP, the attribute also holds for C, which lies a level deeper in SUB.
    files.Change(At("TEMP"), kChangeAttributes, {.attributes = kFileAttrImmediatePurge});
    // Removes the directory with all in it. B and C are purged at once for their attributes, so A
    // alone is left to salvage.
    files.Remove(root);

    const std::vector<SalvageLocation> found = Scan("SYS:\\DELETED.SAV");
    ASSERT_EQ(found.size(), 1u);
    // The file's own directory is gone, so it is recovered into the one where the server kept it.
    EXPECT_EQ(QXRecoverSalvageableFile(connection, found[0], "A"), kSuccess);
    EXPECT_EQ(files.Read("LEDGER/SYS:DELETED.SAV/A"), "kept");
}

TEST_F(Salvage, TwoGenerationsKeepNothing) {
    for (const char* server : {"ARCHIVE", "HOSTED"}) {
        UseServer(server);
        files.Remove(files.Write(At("A"), "text"));
        EXPECT_THAT(files.Deleted(root), IsEmpty());
        SalvageLocation location;
        // Nothing is kept on these servers, and the scan says that it is not supported instead of
        // coming to an empty end.
        EXPECT_EQ(QXScanSalvageableFiles(connection, work, location, last), kErrNotSupported);
    }
}

}  // namespace
