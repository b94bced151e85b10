/*
 * Checks how entries are named, found, listed, changed, moved and removed through the client
 * calls, by paths, directory handles and name spaces. Many tests measure `StoreWork` around a
 * look-up: zero means that the answer came from something kept earlier, more than zero that the
 * store was asked. Such a test sets up the kept answer, shows it being used, and then goes through
 * what must spoil it, such as a change by this program, an undone transaction, a commit through a
 * second `network::Network` or a detached connection. Refusals are checked by their code and,
 * where nothing may change, by comparing snapshots of the network.
 */
#include <functional>
#include <set>

#include "client/qxcalls/connections.h"
#include "client/qxcalls/files/extended_attributes.h"
#include "client/qxcalls/files/name_spaces.h"
#include "client/qxcalls/files/volumes.h"
#include "client/qxcalls/request.h"
#include "network/network.h"
#include "network/servers/servers.h"
#include "network/volumes/volume.h"
#include "tests/client/files/files_fixture.h"
#include "tests/support/network/store_work.h"

namespace {

using enum NameSpace;
using Entries = FilesFixture;
using Paths = FilesFixture;
using NameSpaces = FilesFixture;

TEST_F(Paths, EveryFormIsSplitAlike) {
    // The spellings differ in how they give the server, in case, and in single, doubled and
    // trailing separators; the last leaves the server out. The volume comes back in capitals,
    // while the directory keeps its letters as typed.
    for (const char* path :
         {R"(MAIN/DATA:A\b)", R"(main\data:\A\\b\)", R"(\\Main\Data\A/b)", "DATA:/A/b"}) {
        SCOPED_TRACE(path);
        ParsedPath parts;
        ASSERT_EQ(QXParsePath(path, parts), kSuccess);
        EXPECT_EQ(parts.connection, connection);
        EXPECT_EQ(parts.volume + "|" + parts.directory, R"(DATA|A\b)");

        std::string rest = path;
        // The handle starts at 1 so that the check below shows it being reset. `rest` is both the
        // input and the output of the call.
        DirectoryHandle base = 1;
        EXPECT_EQ(QXMapPathToHandle(rest, parts.connection, base, rest), kSuccess);
        EXPECT_EQ(base, kNoDirectoryHandle);
        EXPECT_EQ(rest, R"(DATA:A\b)");
    }
    ParsedPath parts;
    EXPECT_EQ(QXParsePath("DEPOT/SYS:A", parts), kErrNoConnectionToServer);
    // The server's name is filled in although the call fails for want of a connection.
    EXPECT_EQ(parts.server, "DEPOT");
}

TEST_F(Paths, NoneLeavesItsVolumeOrReachesTheWorkstation) {
    const std::string before = network.Snapshot();
    // An absolute path on the workstation, which is put behind a volume's name below. Nothing may
    // appear there.
    const std::string escaped = (network.Home() / "ESCAPED").string();
    const std::string paths[] = {R"(DATA:..\X)", R"(DATA:WORK\..\X)", R"(DATA:WORK\..)",
                                 R"(DATA:.\X)",  R"(CC:\X)",          "DATA:" + escaped};
    // Each path is tried for a directory and, behind the server's name, for a file. `EXPECT_TRUE`
    // on `WriteFile` means that an error came back.
    for (const std::string& path : paths) {
        EXPECT_NE(QXCreateDirectory(connection, 0, path, 0xFF), kSuccess) << path;
        EXPECT_TRUE(WriteFile("MAIN/" + path, "x")) << path;
    }
    DirectoryHandle handle;
    // Neither the parent of the handle's directory nor another volume can be reached by a path
    // that starts from the handle.
    EXPECT_EQ(QXAllocTemporaryDirectoryHandle(connection, work, "..", handle), kErrInvalidPath);
    EXPECT_EQ(QXAllocTemporaryDirectoryHandle(connection, work, "SYS:", handle), kErrInvalidPath);
    EXPECT_FALSE(std::filesystem::exists(escaped));
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(Paths, HandlesAreFewAndBelongToTheirConnection) {
    std::string path;
    // The path comes back in capitals, with single separators and without the one after the
    // volume's name.
    EXPECT_EQ(QXGetDirectoryPath(connection, HandleOn(R"(data:\sales\\reports)"), path), kSuccess);
    EXPECT_EQ(path, R"(DATA:SALES\REPORTS)");
    // A handle counts on the connection that gave it; on a connection to another server the same
    // number is refused.
    EXPECT_EQ(QXGetDirectoryPath(network.Connect("LAB"), work, path), kErrBadDirectoryHandle);
    EXPECT_EQ(QXDeallocateDirectoryHandle(connection, 0), kErrBadDirectoryHandle);

    DirectoryHandle handle;
    while (files.OpenHandles() < 255) ASSERT_NE(HandleOn(root), kNoDirectoryHandle);
    // With 255 handles open, the next one is refused.
    EXPECT_EQ(QXAllocTemporaryDirectoryHandle(connection, 0, root, handle),
              kErrNoMoreDirectoryHandles);

    // A directory of the same name is another directory.
    files.Remove(root);
    files.MakeDirectory(root);
    // The path is the same again, but the handle still stands for the removed directory, so
    // creating through it fails. The handle can nevertheless be given back, once.
    EXPECT_EQ(QXCreateFile(connection, work, "A"), kErrBadDirectoryHandle);
    EXPECT_EQ(QXDeallocateDirectoryHandle(connection, work), kSuccess);
    EXPECT_EQ(QXDeallocateDirectoryHandle(connection, work), kErrBadDirectoryHandle);
}

TEST_F(Paths, EachNameOfAPathIsLookedUpWithOneStatement) {
    files.MakeDirectory(At("A/B/C/D/E/F"));
    // `creator` starts as `kMacintosh`, so that finding `kDos` in it proves that the call has
    // filled it in.
    const auto statements = [&](std::string_view path) {
        const network::Store& store = network::Network::Current().GetStore();
        NameSpace creator = kMacintosh;
        const std::int64_t before = StoreWork(store);
        EXPECT_EQ(QXGetEntryNameSpace(connection, 0, path, creator), kSuccess) << path;
        EXPECT_EQ(creator, kDos);
        return StoreWork(store) - before;
    };
    // Each walks its directories for the first time: the network answers a name looked up again
    // while nothing has been written since from its last look-up.
    const std::int64_t longer = statements(R"(DATA:WORK\A\B\C\D\E\F)");
    // Making a directory is a write, so what was found on the first walk does not answer the
    // second.
    files.MakeDirectory(At("G"));
    // Below WORK the first path has six names and this one two. The difference is therefore four
    // statements, one for each further name.
    EXPECT_EQ(longer, statements(R"(DATA:WORK\A\B)") + 4);
}

TEST_F(Paths, APathWalksOnlyItsLastNameAgainUntilAnythingButItsFilesChanges) {
    files.MakeDirectory(At("A/B/C"));
    ASSERT_FALSE(WriteFile(At("A/B/C/F"), "f"));
    const network::Store& store = network::Network::Current().GetStore();
    // Looks the path up, checks the code and returns the store work. Where a call below ignores
    // the result, it is there to check the code or to have the path looked up beforehand.
    const auto statements = [&](const std::string& path, ServerResult expected = kSuccess,
                                DirectoryHandle handle = kNoDirectoryHandle) {
        NameSpace creator = kMacintosh;
        const std::int64_t before = StoreWork(store);
        EXPECT_EQ(QXGetEntryNameSpace(connection, handle, path, creator), expected) << path;
        return StoreWork(store) - before;
    };
    const DirectoryHandle directory = HandleOn(At("A/B/C"));
    // What a name costs from a handle on its directory, once that has been read: looked up again
    // while nothing has been written since, the network answers it from its last look-up.
    statements("F", kSuccess, directory);
    const std::int64_t again = statements("F", kSuccess, directory);
    // E does not exist and has not been asked for, so it costs one more than a name whose last
    // answer still holds. That makes `named` the price of one fresh look-up in a directory already
    // found.
    const std::int64_t named = statements("E", kErrNotFound, directory);
    EXPECT_EQ(named, again + 1);
    // The first look-up by the full path walks down to the directory and costs more than the name
    // alone. After that, a path into the directory costs no more than its last name, even for G,
    // which does not exist yet.
    EXPECT_GT(statements(At("A/B/C/F")), again);
    EXPECT_LE(statements(At("A/B/C/F")), named);
    EXPECT_EQ(statements(At("A/B/C/G"), kErrNotFound), named);

    // Making, writing and closing a file there leaves the directory where it was.
    std::unique_ptr<File> file;
    ASSERT_EQ(QXOpenCreateFileInNameSpace(connection, directory, kDos, "G", kReplace, file),
              kSuccess);
    ASSERT_FALSE(file->Write("g") || file->SetStamp({2, 3}) || file->Close());
    QXDeallocateDirectoryHandle(connection, directory);
    // G has been made in the meantime, yet the path costs the same as when it was missing: the
    // directories above it were not walked again.
    EXPECT_EQ(statements(At("A/B/C/G")), named);
    network.Fail("QXGetEntryNameSpace", kErrNoReadRights);
    // The armed failure is met before any store work is done.
    EXPECT_EQ(statements(At("A/B/C/G"), kErrNoReadRights), 0);
    network.StopFailing();

    // Whatever else this program writes, whatever it undoes, and whatever another program writes,
    // may have moved it.
    ASSERT_EQ(QXRenameDirectory(connection, 0, At("A/B"), At("A/M")), kSuccess);
    // B is now called M. A directory kept under the old path would still lead to F here, so the
    // path has to be invalid.
    statements(At("A/B/C/F"), kErrInvalidPath);
    statements(At("A/M/C/F"));
    {
        // D is made and looked into twice, all within a transaction that has no `Commit`. Once
        // that is undone, nothing found inside it may answer, and the path must be invalid.
        const network::Transaction undone(network::Network::Current().GetStore(),
                                          network::Access::kWrite);
        files.MakeDirectory(At("A/M/C/D"));
        ASSERT_FALSE(WriteFile(At("A/M/C/D/H"), "h"));
        statements(At("A/M/C/D/H"));
        statements(At("A/M/C/D/H"));
    }
    statements(At("A/M/C/D/H"), kErrInvalidPath);
    network::Network other(network::Network::DefaultFile());
    // The other program empties the directory before removing it. G is the file made through the
    // handle earlier in this test.
    TestFiles(&other).Remove(At("A/M/C/F"));
    TestFiles(&other).Remove(At("A/M/C/G"));
    TestFiles(&other).Remove(At("A/M/C"));
    statements(At("A/M/C/F"), kErrInvalidPath);

    // Nor is it found through a connection given up.
    statements(At("A/M/X"), kErrNotFound);
    // The repeated look-up could be answered from the one before it; after the detachment the
    // connection is refused instead.
    statements(At("A/M/X"), kErrNotFound);
    ASSERT_EQ(QXDetachFromFileServer(connection), kSuccess);
    statements(At("A/M/X"), kErrInvalidConnection);
}

TEST_F(Paths, ADirectoryIsFoundAgainWithoutAskingUntilAnythingButItsFilesChanges) {
    // Each look-up gives a handle on the directory, and gives the handle back.
    const auto byPath = [&](const std::string& path) {
        DirectoryHandle handle = kNoDirectoryHandle;
        const ServerResult result = QXAllocTemporaryDirectoryHandle(connection, 0, path, handle);
        if (result == kSuccess) QXDeallocateDirectoryHandle(connection, handle);
        return result;
    };
    // Asks first for the entry's location and then sends a raw request that gives the directory by
    // its volume and number instead of by a path. The handle comes back in the reply, and a
    // failure of either step is returned as it is.
    const auto byNumber = [&](const std::string& path) {
        NSEntryLocation location;
        if (const ServerResult result = QXGetNSEntryLocation(connection, 0, path, kOs2, location)) {
            return result;
        }
        const AllocateHandleRequest request{
            .nameSpace = location.nameSpace,
            .path = {location.volume, location.directoryBase, RequestPath::Start::kDirectoryBase}};
        AllocateHandleReply reply;
        // The request and the reply travel as plain bytes, with lengths that follow from their
        // types.
        const ServerResult result =
            QXRequest(connection, kNameSpaceFunction, std::as_bytes(std::span(&request, 1)),
                      std::as_writable_bytes(std::span(&reply, 1)));
        if (result == kSuccess) QXDeallocateDirectoryHandle(connection, reply.handle);
        return result;
    };
    // A search takes no directory handle here, so there is nothing to give back.
    const auto bySearch = [&](const std::string& path) {
        FileSearch search;
        return QXIntFileSearchInitialize(connection, 0, path, search);
    };
    const network::Store& store = network::Network::Current().GetStore();
    // Each way of looking up goes through the whole sequence with a fresh DIR. It ends the round
    // renamed and removed, so the next round can make it again.
    for (const auto& lookUp :
         {std::function(byPath), std::function(byNumber), std::function(bySearch)}) {
        files.MakeDirectory(At("DIR"));
        const auto statements = [&] {
            const std::int64_t before = StoreWork(store);
            EXPECT_EQ(lookUp(At("DIR")), kSuccess);
            return StoreWork(store) - before;
        };
        // The first look-up after the making has to ask, and the second is answered from the
        // first.
        EXPECT_GT(statements(), 0);
        EXPECT_EQ(statements(), 0);
        const DirectoryHandle directory = HandleOn(At("DIR"));
        // Making, writing and closing a file there leaves the directory where it was.
        std::unique_ptr<File> file;
        ASSERT_EQ(QXOpenCreateFileInNameSpace(connection, directory, kDos, "A", kReplace, file),
                  kSuccess);
        ASSERT_FALSE(file->Write("a") || file->SetStamp({2, 3}) || file->Close());
        EXPECT_EQ(statements(), 0);
        // The three ways of looking up go through different calls. Arming all of them lets one
        // check serve every round.
        for (const char* call :
             {"QXAllocTemporaryDirectoryHandle", "QXRequest", "QXIntFileSearchInitialize"}) {
            network.Fail(call, kErrNoMoreDirectoryHandles);
        }
        EXPECT_EQ(lookUp(At("DIR")), kErrNoMoreDirectoryHandles);
        network.StopFailing();

        // Whatever else this program writes, and whatever another program writes, may have.
        ASSERT_EQ(QXRenameDirectory(connection, 0, At("DIR"), At("MOVED")), kSuccess);
        // After the rename the old path must fail and the new one be found, so the former answer
        // may serve neither.
        EXPECT_EQ(lookUp(At("DIR")), kErrInvalidPath);
        EXPECT_EQ(lookUp(At("MOVED")), kSuccess);
        network::Network other(network::Network::DefaultFile());
        TestFiles(&other).Remove(At("MOVED"));
        EXPECT_EQ(lookUp(At("MOVED")), kErrInvalidPath);
        QXDeallocateDirectoryHandle(connection, directory);
    }
}

TEST_F(Paths, ADirectoryFoundWithinAnUndoneChangeIsNotFoundAgain) {
    DirectoryHandle handle = kNoDirectoryHandle;
    {
        // The directory is found while it exists inside the transaction, which is undone at the
        // closing brace for want of a `Commit`.
        const network::Transaction undone(network::Network::Current().GetStore(),
                                          network::Access::kWrite);
        files.MakeDirectory(At("DIR"));
        ASSERT_EQ(QXAllocTemporaryDirectoryHandle(connection, 0, At("DIR"), handle), kSuccess);
        QXDeallocateDirectoryHandle(connection, handle);
    }
    EXPECT_EQ(QXAllocTemporaryDirectoryHandle(connection, 0, At("DIR"), handle), kErrInvalidPath);
    // Nor once a look-up that is answered has found the connection again.
    QXDeallocateDirectoryHandle(connection, HandleOn(root));
    EXPECT_EQ(QXAllocTemporaryDirectoryHandle(connection, 0, At("DIR"), handle), kErrInvalidPath);
}

TEST_F(Paths, NoDirectoryOrVolumeIsFoundAgainOnAConnectionGivenUp) {
    VolumeNumber number = 0;
    DirectoryHandle handle = HandleOn(root);
    // The volume is looked up once, and the directory just before it, so that both have been found
    // on this connection before it is given up.
    ASSERT_EQ(QXGetVolumeNumber(connection, "DATA", number), kSuccess);
    ASSERT_EQ(QXDeallocateDirectoryHandle(connection, handle), kSuccess);
    ASSERT_EQ(QXDetachFromFileServer(connection), kSuccess);
    EXPECT_EQ(QXAllocTemporaryDirectoryHandle(connection, 0, root, handle), kErrInvalidConnection);
    EXPECT_EQ(QXGetVolumeNumber(connection, "DATA", number), kErrInvalidConnection);
}

TEST_F(Paths, AVolumeIsFoundAgainWithoutAskingUntilAnotherProgramChangesIt) {
    const network::Store& store = network::Network::Current().GetStore();
    VolumeNumber number = 0xFF;
    const auto statements = [&] {
        const std::int64_t before = StoreWork(store);
        // Reset before the call, so that the right number afterwards shows that the call wrote it,
        // even when it asked the store nothing.
        number = 0xFF;
        EXPECT_EQ(QXGetVolumeNumber(connection, "DATA", number), kSuccess);
        return StoreWork(store) - before;
    };
    EXPECT_GT(statements(), 0);
    EXPECT_EQ(statements(), 0);
    EXPECT_FALSE(WriteFile(At("A"), "a"));
    // A file written by this program does not spoil the volume's number, unlike the kept entries
    // in other tests, which such a write does spoil.
    EXPECT_EQ(statements(), 0);
    EXPECT_EQ(number, volume);

    network::Network other(network::Network::DefaultFile());
    // The dismount takes hold with `Commit`. Without it the transaction would be undone and the
    // volume would still be found.
    network::Transaction transaction(other.GetStore(), network::Access::kWrite);
    network::Volumes(other, network::Servers(other).Get("MAIN")).SetMounted("DATA", false);
    transaction.Commit();
    EXPECT_EQ(QXGetVolumeNumber(connection, "DATA", number), kErrNoSuchVolume);
}

TEST_F(Paths, ARawRequestGivesAHandleInANameSpace) {
    // Returns the path of the handle that the request gives, or `refused`. The string starts as
    // that word and is overwritten when the request succeeds.
    const auto ask = [&](const AllocateHandleRequest& request) {
        AllocateHandleReply reply;
        std::string path = "refused";
        if (!QXRequest(connection, kNameSpaceFunction, std::as_bytes(std::span(&request, 1)),
                       std::as_writable_bytes(std::span(&reply, 1)))) {
            QXGetDirectoryPath(connection, reply.handle, path);
        }
        return path;
    };
    NSEntryLocation location;
    ASSERT_EQ(QXGetNSEntryLocation(connection, 0, "DATA:SALES", kOs2, location), kSuccess);
    // The request starts from the directory's number and adds no names, so it stands for
    // DATA:SALES itself.
    AllocateHandleRequest request{
        .nameSpace = location.nameSpace,
        .path = {location.volume, location.directoryBase, RequestPath::Start::kDirectoryBase}};
    EXPECT_EQ(ask(request), "DATA:SALES");

    // The path part is filled anew from a complete path with handle 0, while the name space in the
    // request stays as it was.
    ASSERT_EQ(QXBuildRequestPath(request.path, 0, R"(DATA:SALES\REPORTS)"), kSuccess);
    EXPECT_EQ(ask(request), R"(DATA:SALES\REPORTS)");
    // Components made up of 0xFF bytes throughout do not form a path, and the request must fail
    // instead of giving some handle.
    request.path.components.fill('\xFF');
    EXPECT_EQ(ask(request), "refused");
}

TEST_F(Entries, AreMadeListedRenamedAndRemovedOnEveryGeneration) {
    // The same calls must give the same results on each of these servers. Names typed in small
    // letters are listed in capitals.
    for (const char* server : {"ARCHIVE", "RECORDS", "LEDGER", "HOSTED", "LAB"}) {
        SCOPED_TRACE(server);
        UseServer(server);
        EXPECT_EQ(QXCreateDirectory(connection, work, "sub", 0xFF), kSuccess);
        // Handle 0 goes with a complete path, and a separator directly after the volume's name is
        // accepted.
        EXPECT_EQ(QXCreateFile(connection, 0, R"(SYS:\WORK\SUB\a.txt)"), kSuccess);
        EXPECT_EQ(QXRenameDirectory(connection, 0, R"(SYS:WORK\SUB)", R"(SYS:\WORK\NEW)"),
                  kSuccess);
        EXPECT_EQ(QXRenameFile(connection, work, R"(NEW\A.TXT)", kSearchAllFiles, "b"), kSuccess);
        EXPECT_THAT(List(root, kSearchAllDirectories), ElementsAre("NEW"));
        EXPECT_THAT(List(At("NEW"), kSearchAllFiles), ElementsAre("B"));

        // A directory that holds a file is not deleted. The erasure by pattern empties it, and
        // then the same call succeeds.
        EXPECT_EQ(QXDeleteDirectory(connection, work, "NEW"), kErrDirectoryNotEmpty);
        EXPECT_EQ(QXIntEraseFiles(connection, work, R"(NEW\*)", kSearchPlainFiles), kSuccess);
        EXPECT_EQ(QXDeleteDirectory(connection, work, "NEW"), kSuccess);
        EXPECT_THAT(files.List(root), IsEmpty());
    }
}

TEST_F(Entries, ARefusalHasItsCodeAndChangesNothing) {
    files.MakeDirectory(At("DIR"));
    files.Write(At("A"), "a");
    files.Write(At("LOCKED"), "", kFileAttrReadOnly | kFileAttrRenameInhibit);
    files.Write(At("KEPT"), "", kFileAttrDeleteInhibit);
    files.Write(At("LOGGED"), "", kFileAttrTransactional);
    files.Write(At("HIDDEN"), "", kFileAttrHidden);
    // Taken after the setup. Comparing it at the end shows that none of the refused calls left a
    // trace.
    const std::string before = network.Snapshot();

    // When something is to be created, a name already taken gives `kErrNotFound`, whether a
    // directory or a file has it. NINECHARS is one letter longer than the eight of a DOS name, and
    // A.B.C has a second period.
    const std::pair<const char*, ServerResult> names[] = {
        {"dir", kErrNotFound},          {"A", kErrNotFound},
        {"", kErrInvalidFileName},      {"..", kErrInvalidFileName},
        {"X*", kErrWildcardInName},     {R"(DIR\X)", kErrInvalidFileName},
        {"A B", kErrInvalidFileName},   {"NINECHARS", kErrInvalidFileName},
        {"A.B.C", kErrInvalidFileName}, {"ÄÄÄÄÄ", kErrInvalidFileName}};
    for (const auto& [name, code] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QXCreateDirectory(connection, work, name, 0xFF), code);
        EXPECT_EQ(QXCreateFile(connection, work, name), code);
        // KEPT forbids its deletion but not its renaming, so the refusal comes from the new name.
        // For a name already taken, renaming has a code of its own.
        EXPECT_EQ(QXRenameFile(connection, work, "KEPT", kSearchAllFiles, name),
                  code == kErrNotFound ? kErrAllNamesExist : code);
    }
    // The pattern `*` also matches A, which has none of the forbidding attributes, yet the
    // snapshot shows that A stays when the others refuse. HIDDEN falls outside a search for plain
    // files and so counts as not found.
    const std::pair<const char*, ServerResult> erasures[] = {
        {"LOCKED", kErrAllReadOnly}, {"KEPT", kErrAllReadOnly}, {"LOGGED", kErrAllReadOnly},
        {"*", kErrAllReadOnly},      {"HIDDEN", kErrNotFound},  {"DIR", kErrNotFound},
        {"", kErrInvalidFileName}};
    for (const auto& [name, code] : erasures) {
        EXPECT_EQ(QXIntEraseFiles(connection, work, name, kSearchPlainFiles), code) << name;
    }
    EXPECT_EQ(QXCreateDirectory(connection, 0, R"(DATA:NONE\X)", 0), kErrInvalidPath);
    EXPECT_EQ(QXCreateDirectory(connection, 0, "NONE:X", 0), kErrNoSuchVolume);
    EXPECT_EQ(QXDeleteDirectory(connection, HandleOn(At("DIR")), ""), kErrInvalidFileName);
    // A trailing separator leaves the last name empty, so this is refused like the empty path on a
    // handle, although DIR exists.
    EXPECT_EQ(QXDeleteDirectory(connection, 0, At("DIR\\")), kErrInvalidFileName);
    EXPECT_EQ(QXDeleteDirectory(connection, 0, "SYS:DELETED.SAV"), kErrNoDeleteRights);
    EXPECT_EQ(QXRenameDirectory(connection, work, "DIR", "SYS:DIR"), kErrRenameAcrossVolumes);
    EXPECT_EQ(QXRenameFile(connection, work, "LOCKED", kSearchAllFiles, "X"), kErrAllReadOnly);
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(Entries, AMoveTakesTheWholeTreeWithItsTrusteesWithinItsVolume) {
    files.MakeDirectory(At("FROM/TREE/LEAF"));
    files.Write(At("FROM/TREE/LEAF/A.TXT"), "a");
    files.MakeDirectory(At("TO"));
    const ObjectId ann = network.IdOf(kAnn);
    files.Grant(At("FROM/TREE"), ann, kFileRightRead);
    // Recorded before the move, to be compared with the same tree in its new place.
    const auto tree = files.Tree(At("FROM/TREE"));

    // The destination is the directory to move into, and the entry keeps its own name: TREE ends
    // up as `TO\TREE`.
    EXPECT_EQ(QXMoveEntry(connection, work, R"(FROM\TREE)", R"(DATA:WORK\TO)"), kSuccess);
    EXPECT_FALSE(files.Exists(At("FROM/TREE")));
    EXPECT_EQ(files.Tree(At("TO/TREE")), tree);
    EXPECT_EQ(files.Trustees(At("TO/TREE")),
              (std::map<ObjectId, FileRights>{{ann, kFileRightRead}}));
    EXPECT_EQ(files.Read(At("TO/TREE/LEAF/A.TXT")), "a");
    // A single file moves in the same way, here given by a complete path with handle 0.
    EXPECT_EQ(QXMoveEntry(connection, 0, R"(DATA:WORK\TO\TREE\LEAF\A.TXT)", R"(DATA:WORK\FROM)"),
              kSuccess);
    EXPECT_EQ(files.Read(At("FROM/A.TXT")), "a");
}

TEST_F(Entries, AMoveThatCannotBeMadeChangesNothing) {
    files.MakeDirectory(At("TREE/SUB"));
    files.MakeDirectory(At("TO/TREE"));
    files.Write(At("LOCKED"), "", kFileAttrRenameInhibit);
    // The file takes three units of space, and SMALL is limited to two below. That is why moving
    // the tree there runs out of space.
    files.Write(At("TREE/SUB/BIG"), std::string(3 * kSpaceUnitBytes, 'x'));
    files.MakeDirectory(At("SMALL"));
    ASSERT_EQ(Modify("SMALL", kChangeMaximumSpace, {.maximumSpace = 2}), kSuccess);
    const std::string before = network.Snapshot();

    // TO already has a TREE, so the name is taken. The two moves after it would put the tree into
    // its own subdirectory or into itself, which is an invalid path.
    EXPECT_EQ(QXMoveEntry(connection, work, "TREE", R"(DATA:WORK\TO)"), kErrAllNamesExist);
    EXPECT_EQ(QXMoveEntry(connection, work, "TREE", R"(DATA:WORK\TREE\SUB)"), kErrInvalidPath);
    EXPECT_EQ(QXMoveEntry(connection, work, "TREE", R"(DATA:WORK\TREE)"), kErrInvalidPath);
    EXPECT_EQ(QXMoveEntry(connection, work, "TREE", "SYS:PUBLIC"), kErrRenameAcrossVolumes);
    EXPECT_EQ(QXMoveEntry(connection, work, "TREE", R"(DATA:WORK\SMALL)"), kErrOutOfDiskSpace);
    EXPECT_EQ(QXMoveEntry(connection, work, "LOCKED", R"(DATA:WORK\TO)"), kErrAllReadOnly);
    EXPECT_EQ(QXMoveEntry(connection, work, "NONE", R"(DATA:WORK\TO)"), kErrNotFound);
    EXPECT_EQ(QXMoveEntry(connection, work, "", R"(DATA:WORK\TO)"), kErrInvalidFileName);
    EXPECT_EQ(network.Snapshot(), before);

    // What the tree takes up now counts where it went.
    EXPECT_EQ(QXMoveEntry(connection, work, R"(TREE\SUB\BIG)", R"(DATA:WORK\TO)"), kSuccess);
    DirSpaceInfo space;
    EXPECT_EQ(QXGetDirSpaceInfo(connection, HandleOn(At("TO")), 0, space), kSuccess);
    DirSpaceInfo left;
    EXPECT_EQ(QXGetDirSpaceInfo(connection, HandleOn(At("TREE")), 0, left), kSuccess);
    // The space in use is the total less what is available. BIG now counts under TO and no longer
    // under TREE, so TO must have more in use.
    EXPECT_GT(space.totalBlocks - space.availableBlocks, left.totalBlocks - left.availableBlocks);
}

TEST_F(Entries, AMoveNeedsModifyOnTheEntryAndCreateWhereItGoes) {
    files.MakeDirectory(At("FROM"));
    files.MakeDirectory(At("TO"));
    files.Write(At("FROM/A"), "a");
    const ObjectId ann = network.IdOf(kAnn);
    // Ann may erase in FROM and create in TO, but she may not modify. The move is refused on the
    // side of the entry, which shows that the right to erase does not stand in for it.
    files.Grant(root, ann, kFileRightRead | kFileRightFileScan);
    files.Grant(At("FROM"), ann, kFileRightRead | kFileRightFileScan | kFileRightErase);
    files.Grant(At("TO"), ann, kFileRightRead | kFileRightFileScan | kFileRightCreate);
    LogInAs(kAnn);
    EXPECT_EQ(QXMoveEntry(connection, work, R"(FROM\A)", R"(DATA:WORK\TO)"), kErrNoRenameRights);

    LogInAs("Admin.Acme");
    // These grants replace the earlier ones: Ann can now modify in FROM but no longer create in
    // TO, so the refusal comes from the destination.
    files.Grant(At("FROM"), ann, kFileRightModify | kFileRightFileScan);
    files.Grant(At("TO"), ann, kFileRightFileScan);
    LogInAs(kAnn);
    EXPECT_EQ(QXMoveEntry(connection, work, R"(FROM\A)", R"(DATA:WORK\TO)"), kErrNoCreateRights);
    EXPECT_TRUE(files.Exists(At("FROM/A")));
}

TEST_F(Entries, ASearchChoosesByKindAttributesAndPattern) {
    files.MakeDirectory(At("DIR"));
    for (const char* name : {"README", "A.TXT", "ÄB.TXT"}) files.Write(At(name), "");
    files.Write(At("S.SYS"), "", kFileAttrSystem);

    // The files are listed in the order in which they were made, not in that of the alphabet, and
    // `ElementsAre` checks that order.
    EXPECT_THAT(List(root, kSearchAllFiles), ElementsAre("README", "A.TXT", "ÄB.TXT", "S.SYS"));
    EXPECT_THAT(List(root, kSearchPlainFiles, "*"), ElementsAre("README", "A.TXT", "ÄB.TXT"));
    EXPECT_THAT(List(root, kSearchAllDirectories), ElementsAre("DIR"));
    // The pattern `*.` matches names without an extension, for directories and files alike.
    EXPECT_THAT(List(root, kSearchEverything, "*."), ElementsAre("DIR", "README"));
    // The question mark stands for one letter, Ä included, and letters match regardless of their
    // case.
    EXPECT_THAT(List(root, kSearchAllFiles, "?b.t*"), ElementsAre("ÄB.TXT"));
    EXPECT_THAT(List(root, kSearchAllFiles, "äb.txt"), ElementsAre("ÄB.TXT"));
    EXPECT_THAT(List(root, kSearchAllFiles, "DIR"), IsEmpty());

    std::uint32_t sequence = kScanStart;
    QXENTRY_INFO found;
    // An empty pattern finds the directory of the handle itself, here the root of the volume.
    EXPECT_EQ(QXIntScanDirEntryInfo(connection, HandleOn("DATA:"), kSearchAllDirectories, sequence,
                                    "", found),
              kSuccess);
    EXPECT_EQ(found, files.Info("MAIN/DATA:"));
}

TEST_F(Entries, AFileJustClosedIsFoundWithoutAskingUntilAnythingIsWritten) {
    const network::Store& store = network::Network::Current().GetStore();
    QXENTRY_INFO found;
    // Scans for one entry from the start and returns the store work that took. `found` is emptied
    // first, so that a later comparison cannot succeed on the result of an earlier scan.
    const auto statements = [&](std::string_view pattern, SearchAttributes attributes,
                                ServerResult expected) {
        const std::int64_t before = StoreWork(store);
        std::uint32_t sequence = kScanStart;
        found = {};
        EXPECT_EQ(QXIntScanDirEntryInfo(connection, work, attributes, sequence, pattern, found),
                  expected);
        if (expected == kSuccess) {
            // The sequence must come back as the entry's own, whether or not the store was asked.
            EXPECT_EQ(sequence, found.sequence);
        }
        return StoreWork(store) - before;
    };
    const auto write = [&](std::string_view name, std::uint32_t attributes = 0) {
        std::unique_ptr<File> file;
        OpenRecord record = kReplace;
        record.attributes = attributes;
        ASSERT_EQ(QXOpenCreateFileInNameSpace(connection, work, kDos, name, record, file),
                  kSuccess);
        // Write, stamp and close run in this order, and the first error ends the chain. The entry
        // that the scans then report is the one that the close leaves.
        ASSERT_FALSE(file->Write("text") || file->SetStamp({0x5A21, 0x6000}) || file->Close());
    };

    // As the close leaves it, and as a listing would give it, among the attributes asked for.
    const struct {
        std::uint32_t attributes;
        SearchAttributes asked;
        ServerResult expected;
    } cases[] = {
        {0, kSearchAllFiles, kSuccess},
        {0, kSearchPlainFiles, kSuccess},
        {kFileAttrHidden, kSearchAllFiles, kSuccess},
        {kFileAttrHidden, kSearchPlainFiles, kErrNotFound},
        {0, kSearchAllDirectories, kErrNotFound},
    };
    for (const auto& [attributes, asked, expected] : cases) {
        write("A.TXT", attributes);
        // A refusal costs nothing either: that the file is hidden, or is no directory, is decided
        // without asking the store.
        EXPECT_EQ(statements("A.TXT", asked, expected), 0) << attributes << ' ' << asked;
        if (expected == kSuccess) {
            EXPECT_EQ(found, files.Info(At("A.TXT")));
        }
    }

    // Another name, or the same in other letters or as a pattern, is asked for.
    write("B.TXT");
    // A was closed earlier, but B was closed last, so A has to be asked for.
    EXPECT_GT(statements("A.TXT", kSearchAllFiles, kSuccess), 0);
    EXPECT_GT(statements("b.txt", kSearchAllFiles, kSuccess), 0);
    EXPECT_GT(statements("B.*", kSearchAllFiles, kSuccess), 0);
    EXPECT_EQ(found, files.Info(At("B.TXT")));

    // A fault armed for the call is still met.
    write("C.TXT");
    network.Fail("QXIntScanDirEntryInfo", kErrNoMoreDirectoryHandles);
    EXPECT_EQ(statements("C.TXT", kSearchAllFiles, kErrNoMoreDirectoryHandles), 0);
    network.StopFailing();

    // Whatever this program writes next may have changed the entry.
    write("D.TXT");
    QXENTRY_INFO values{};
    values.attributes = kFileAttrReadOnly;
    // The sequence of an entry serves as its number here. The change comes after the close of D,
    // so what the close left is out of date.
    ASSERT_EQ(QXModifyEntryInfo(connection, work, kSearchAllFiles, files.Info(At("D.TXT")).sequence,
                                kChangeAttributes, values),
              kSuccess);
    EXPECT_GT(statements("D.TXT", kSearchAllFiles, kSuccess), 0);
    EXPECT_EQ(found.attributes, kFileAttrReadOnly);

    // So may another program's commit.
    write("E.TXT");
    network::Network other(network::Network::DefaultFile());
    TestFiles(&other).Remove(At("E.TXT"));
    EXPECT_GT(statements("E.TXT", kSearchAllFiles, kErrNotFound), 0);

    // A close that the network refuses keeps nothing.
    write("F.TXT");
    std::unique_ptr<File> refused;
    ASSERT_EQ(QXOpenCreateFileInNameSpace(connection, work, kDos, "G.TXT", kReplace, refused),
              kSuccess);
    ASSERT_FALSE(refused->Write("text"));
    // The failure strikes once, at the close of G, which reports it. G does not exist afterwards,
    // and what was kept of F is gone as well.
    network.Fail("QXCloseFile", kErrOutOfDiskSpace, {.times = 1});
    EXPECT_TRUE(refused->Close());
    network.StopFailing();
    EXPECT_GT(statements("F.TXT", kSearchAllFiles, kSuccess), 0);
    EXPECT_GT(statements("G.TXT", kSearchAllFiles, kErrNotFound), 0);

    // Nor does a close within a change that is undone.
    {
        const network::Transaction undone(network::Network::Current().GetStore(),
                                          network::Access::kWrite);
        // The file is made and closed in full, and the end of the scope then takes it away again.
        write("I.TXT");
    }
    EXPECT_GT(statements("I.TXT", kSearchAllFiles, kErrNotFound), 0);

    // A connection that is gone finds nothing.
    write("J.TXT");
    ASSERT_EQ(QXDetachFromFileServer(connection), kSuccess);
    std::uint32_t sequence = kScanStart;
    EXPECT_NE(QXIntScanDirEntryInfo(connection, work, kSearchAllFiles, sequence, "J.TXT", found),
              kSuccess);
    // Connects again, since the checks that follow need a working connection.
    UseServer("MAIN", "DATA");

    // One who may make and write files there, but not see them, does not find the file either,
    // whoever made it.
    write("K.TXT");
    // Ann gets no right to scan, so both files are not found for her. K was made before she logged
    // in and has to be asked for; H she makes herself, and the refusal for it costs nothing.
    files.Grant(root, network.IdOf(kAnn), kFileRightCreate | kFileRightWrite);
    LogInAs(kAnn);
    EXPECT_GT(statements("K.TXT", kSearchAllFiles, kErrNotFound), 0);
    write("H.TXT");
    EXPECT_EQ(statements("H.TXT", kSearchAllFiles, kErrNotFound), 0);
}

TEST_F(Entries, AFileJustReadIsFoundAsItsOpeningFoundItUntilAnythingButOtherFilesChange) {
    const network::Store& store = network::Network::Current().GetStore();
    QXENTRY_INFO found;
    const auto statements = [&](std::string_view pattern, ServerResult expected,
                                SearchAttributes attributes = kSearchAllFiles) {
        const std::int64_t before = StoreWork(store);
        std::uint32_t sequence = kScanStart;
        found = {};
        EXPECT_EQ(QXIntScanDirEntryInfo(connection, work, attributes, sequence, pattern, found),
                  expected);
        return StoreWork(store) - before;
    };
    // Opens the file against other writers, reads it to the end and closes it. This is the state
    // from which the checks below start.
    const auto read = [&](std::string_view name) {
        const std::unique_ptr<File> file = Open(name, {.access = kOpenRead | kOpenDenyWrite});
        ASSERT_TRUE(file->ReadAll());
        ASSERT_FALSE(file->Close());
    };
    // Opening its extended attributes by its path, as a copy does at its end, costs nothing either.
    EAHandle handle;
    const auto attributes = [&](std::string_view name, ServerResult expected = kSuccess) {
        const std::int64_t before = StoreWork(store);
        handle = {};
        EXPECT_EQ(QXOpenEAHandle(connection, 0, At(name), kDos, handle), expected) << name;
        return StoreWork(store) - before;
    };
    for (const char* name : {"A.TXT", "H.TXT"}) files.Write(At(name), name);
    files.Change(At("H.TXT"), kChangeAttributes, {.attributes = kFileAttrHidden});
    // Called so that the directory has been walked to once. Without it, the first check below
    // would count that walk as well as the file.
    attributes("H.TXT");

    // As a listing would give it, among the attributes asked for, once a copy of it has been
    // made, written and closed.
    const struct {
        const char* name;
        SearchAttributes asked;
        ServerResult expected;
    } cases[] = {
        {"A.TXT", kSearchAllFiles, kSuccess},
        {"A.TXT", kSearchAllDirectories, kErrNotFound},
        {"H.TXT", kSearchAllFiles, kSuccess},
        {"H.TXT", kSearchPlainFiles, kErrNotFound},
    };
    for (const auto& [name, asked, expected] : cases) {
        read(name);
        // Making and closing another file after the reading must not spoil what is known of the
        // file read.
        ASSERT_FALSE(Open("COPY.TXT", kReplace)->Write("copy"));
        EXPECT_EQ(statements(name, expected, asked), 0) << name << ' ' << asked;
        EXPECT_EQ(attributes(name), 0) << name;
        // The helpers look in a write transaction of their own, after which the network is asked.
        const QXENTRY_INFO info = files.Info(At(name));
        EXPECT_EQ(handle.entry, info.sequence);
        // Where the search is meant to fail, `found` is empty and there is nothing to compare.
        if (expected == kSuccess) {
            EXPECT_EQ(found, info);
        }
    }
    read("A.TXT");
    // In small letters the name is not answered from what was kept. The store is asked, and it
    // finds the file.
    EXPECT_GT(statements("a.txt", kSuccess), 0);
    EXPECT_GT(attributes("a.txt"), 0);
    network.Fail("QXIntScanDirEntryInfo", kErrNoMoreDirectoryHandles);
    network.Fail("QXOpenEAHandle", kErrNoMoreDirectoryHandles);
    EXPECT_EQ(statements("A.TXT", kErrNoMoreDirectoryHandles), 0);
    EXPECT_EQ(attributes("A.TXT", kErrNoMoreDirectoryHandles), 0);
    network.StopFailing();

    // A making that replaces it once it is closed, whatever else this program writes or undoes,
    // and whatever another program writes, may change it.
    ASSERT_FALSE(Open("A.TXT", kReplace)->Write("new"));
    // COPY is closed last, so A is not answered as the file just closed, and the state in which it
    // was read has been replaced.
    ASSERT_FALSE(Open("COPY.TXT", kReplace)->Write("copy"));
    EXPECT_GT(attributes("A.TXT"), 0);
    EXPECT_GT(statements("A.TXT", kSuccess), 0);
    EXPECT_EQ(found, files.Info(At("A.TXT")));
    EXPECT_EQ(handle.entry, found.sequence);
    read("A.TXT");
    files.Change(At("A.TXT"), kChangeAttributes, {.attributes = kFileAttrReadOnly});
    EXPECT_GT(statements("A.TXT", kSuccess), 0);
    EXPECT_EQ(found.attributes, kFileAttrReadOnly);
    {
        const network::Transaction undone(network::Network::Current().GetStore(),
                                          network::Access::kWrite);
        // U is written and read inside the transaction, so what its opening found describes a file
        // that is gone once the scope ends.
        files.Write(At("U.TXT"), "u");
        read("U.TXT");
    }
    EXPECT_GT(statements("U.TXT", kErrNotFound), 0);
    read("H.TXT");
    network::Network other(network::Network::DefaultFile());
    TestFiles(&other).Remove(At("H.TXT"));
    EXPECT_GT(attributes("H.TXT", kErrNotFound), 0);
    EXPECT_GT(statements("H.TXT", kErrNotFound), 0);

    // Nor is it found through a connection given up.
    read("COPY.TXT");
    ASSERT_EQ(QXDetachFromFileServer(connection), kSuccess);
    std::uint32_t sequence = kScanStart;
    EXPECT_NE(QXIntScanDirEntryInfo(connection, work, kSearchAllFiles, sequence, "COPY.TXT", found),
              kSuccess);
}

TEST_F(Entries, WhatAFileJustReadGaveIsAskedAgainOnceThisProgramChangesItOrWhereItLies) {
    const ObjectId ann = network.IdOf(kAnn);
    files.Grant(root, ann, kFileRightRead | kFileRightFileScan);
    // Each change is made through this program's calls: those that a handle on the file allows
    // while it is still open, the others once it is closed. `lies` is where a listing then finds
    // the file, if it does; `opened` what the opening of its extended attributes by its old path
    // gives.
    const struct {
        // The position in this table decides the directory: the first way works in D0 and the
        // fifth in D4. The paths in `lies` and in the changes rely on that, so entries cannot be
        // reordered or inserted without adjusting them.
        const char* what;
        std::function<void(DirectoryHandle, EntryNumber, File&)> change;
        const char* lies;
        ServerResult opened;
    } ways[] = {
        {"its date set",
         [&](DirectoryHandle directory, EntryNumber entry, File&) {
             ASSERT_EQ(QXModifyEntryInfo(connection, directory, kSearchAllFiles, entry,
                                         kChangeModifyDate, {.modified = {7, 0}}),
                       kSuccess);
         },
         "D0\\A.TXT", kSuccess},
        {"its attributes set",
         [&](DirectoryHandle directory, EntryNumber entry, File&) {
             ASSERT_EQ(QXModifyEntryInfo(connection, directory, kSearchAllFiles, entry,
                                         kChangeAttributes, {.attributes = kFileAttrReadOnly}),
                       kSuccess);
         },
         "D1\\A.TXT", kSuccess},
        {"renamed",
         [&](DirectoryHandle directory, EntryNumber, File& file) {
             // The file has to be closed first, since a file in use cannot be renamed.
             ASSERT_FALSE(file.Close());
             ASSERT_EQ(QXRenameFile(connection, directory, "A.TXT", kSearchAllFiles, "B.TXT"),
                       kSuccess);
         },
         nullptr, kErrNotFound},
        {"its directory moved",
         [&](DirectoryHandle, EntryNumber, File& file) {
             ASSERT_FALSE(file.Close());
             ASSERT_EQ(QXRenameDirectory(connection, 0, At("D3"), At("M3")), kSuccess);
         },
         "M3\\A.TXT", kErrInvalidPath},
        {"another user logged in, who may not see it",
         [&](DirectoryHandle, EntryNumber, File& file) {
             ASSERT_FALSE(file.Close());
             // Ann loses her rights in D4 before she logs in. A listing then does not find the
             // file for her, while opening its extended attributes by the path still succeeds.
             files.Grant(At("D4"), ann, 0);
             network.LogInAs(kAnn);
         },
         nullptr, kSuccess},
    };
    int index = 0;
    for (const auto& [what, change, lies, opened] : ways) {
        SCOPED_TRACE(what);
        const std::string directoryName = "D" + std::to_string(index++);
        const std::string path = At(directoryName + "\\A.TXT");
        files.Write(path, "a");
        // Date 1 sets the file apart from date 7, which the first of the changes gives it.
        files.Change(path, kChangeModifyDate, {.modified = {1, 0}});
        const DirectoryHandle directory = HandleOn(At(directoryName));
        EAHandle attributes;
        // Its directory is walked to, as for a copy's first file.
        ASSERT_EQ(QXOpenEAHandle(connection, 0, path, kDos, attributes), kSuccess);
        std::unique_ptr<File> file;
        ASSERT_EQ(QXOpenCreateFileInNameSpace(connection, directory, kDos, "A.TXT",
                                              {.access = kOpenRead | kOpenDenyWrite}, file),
                  kSuccess);
        ASSERT_TRUE(file->ReadAll());
        // The entry's number is read before the change runs, while the old path still leads to the
        // file.
        change(directory, files.Info(path).sequence, *file);
        // Asked after the change and before the handle goes. Some of the changes have closed the
        // file, and then there may be no stamp, so it is compared below only when there is one.
        const Result<PackedDateTime> stamp = file->Stamp();
        file.reset();

        std::uint32_t sequence = kScanStart;
        QXENTRY_INFO found;
        EXPECT_EQ(
            QXIntScanDirEntryInfo(connection, directory, kSearchAllFiles, sequence, "A.TXT", found),
            lies ? kSuccess : kErrNotFound);
        EXPECT_EQ(QXOpenEAHandle(connection, 0, path, kDos, attributes), opened);
        if (!lies) continue;
        const QXENTRY_INFO now = files.Info(At(lies));
        EXPECT_EQ(found, now);
        if (stamp) {
            EXPECT_EQ(*stamp, now.modified);
        }
    }
}

TEST_F(NameSpaces, AnEntryJustListedByItsNameGivesItsMakerWithoutAskingUntilAnythingIsWritten) {
    for (const char* name : {"A.TXT", "B.TXT"}) files.Write(At(name), name);
    const network::Store& store = network::Network::Current().GetStore();
    // Searches the directory for one entry by its exact name. The tests below then ask who made
    // that entry, which is a different call.
    const auto list = [&](std::string_view name) {
        FileSearch search;
        QXENTRY_INFO found;
        ASSERT_EQ(QXIntFileSearchInitialize(connection, 0, root, search), kSuccess);
        ASSERT_EQ(QXIntFileSearchContinue(connection, search, kSearchAllFiles, name, found),
                  kSuccess);
    };
    const auto statements = [&](std::string_view name, ServerResult expected = kSuccess) {
        NameSpace creator = kMacintosh;
        const std::int64_t before = StoreWork(store);
        EXPECT_EQ(QXGetEntryNameSpace(connection, 0, At(name), creator), expected) << name;
        if (expected == kSuccess) {
            EXPECT_EQ(creator, kDos);
        }
        return StoreWork(store) - before;
    };
    // Once its directory has been walked to.
    EXPECT_GT(statements("B.TXT"), 0);
    list("A.TXT");
    EXPECT_EQ(statements("A.TXT"), 0);
    EXPECT_GT(statements("B.TXT"), 0);
    // A is listed anew before each check, because another look-up has come in between.
    list("A.TXT");
    EXPECT_GT(statements("a.txt"), 0);
    list("A.TXT");
    network.Fail("QXGetEntryNameSpace", kErrNoReadRights);
    EXPECT_EQ(statements("A.TXT", kErrNoReadRights), 0);
    network.StopFailing();

    // Whatever is written next, by this program or another, may have changed it.
    list("A.TXT");
    // Here even the writing of another file is enough, whereas what is known of a file just read
    // outlasts it.
    ASSERT_FALSE(Open("C.TXT", kReplace)->Write("c"));
    EXPECT_GT(statements("A.TXT"), 0);
    list("A.TXT");
    network::Network other(network::Network::DefaultFile());
    TestFiles(&other).Remove(At("A.TXT"));
    EXPECT_GT(statements("A.TXT", kErrNotFound), 0);
    list("B.TXT");
    ASSERT_EQ(QXDetachFromFileServer(connection), kSuccess);
    NameSpace creator = kMacintosh;
    EXPECT_NE(QXGetEntryNameSpace(connection, 0, At("B.TXT"), creator), kSuccess);
}

TEST_F(Entries, OnlyTheMaskedFieldsChange) {
    files.Write(At("A"), "text");
    QXENTRY_INFO expected = files.Info(At("A"));
    // The values differ from the entry in more fields than the mask names. The owner, the creation
    // time and the modification date are to stay as they were.
    const QXENTRY_INFO values{.attributes = kFileAttrHidden | kFileAttrKeptByServer,
                              .created = {1, 2},
                              .ownerID = network.IdOf(kAnn),
                              .modified = {3, 4},
                              .inheritedRightsMask = kFileRightRead};
    ASSERT_EQ(
        Modify("A",
               kChangeAttributes | kChangeCreationDate | kChangeModifyTime | kChangeInheritedRights,
               values),
        kSuccess);
    // `kFileAttrKeptByServer` is not taken over from the caller. The supervisor right is added to
    // the inherited rights although the values leave it out.
    expected.attributes = kFileAttrHidden;
    expected.created.date = 1;
    expected.modified.time = 4;
    expected.inheritedRightsMask = kFileRightRead | kFileRightSupervisor;
    EXPECT_EQ(files.Info(At("A")), expected);

    files.Remove(At("A"));
    // Once the entry is gone its number is refused, even for a change whose mask is 0.
    EXPECT_EQ(QXModifyEntryInfo(connection, work, kSearchAllFiles, expected.sequence, 0, values),
              kErrBadDirectoryHandle);
}

TEST_F(Entries, TheOldCallsLeaveAloneWhatTheyCannotExpress) {
    files.Write(At("A"), "text", kFileAttrWriteAudit | kFileAttrCopyInhibit);
    FileInformation file;
    ASSERT_EQ(QXScanFileInformationOld(connection, 0, At("A"), kSearchPlainFiles, file), kSuccess);
    // The old call reports the write audit but leaves out the copy inhibition, so a caller that
    // sets what it has read could not give that back.
    EXPECT_EQ(file.attributes, kFileAttrWriteAudit | kFileAttrNeedsArchiving);
    file.attributes = kFileAttrTransactional;
    file.modified = {5, 6};
    EXPECT_EQ(QXSetFileInformation(connection, 0, At("A"), kSearchPlainFiles, file), kSuccess);
    EXPECT_EQ(QXSetFileAttributes(connection, work, "A", kSearchAllFiles, kFileHidden), kSuccess);
    // The first call replaces what it can express: write audit and archiving go, and transactional
    // comes. The second adds hidden and leaves transactional alone. The copy inhibition outlasts
    // both.
    EXPECT_EQ(files.Info(At("A")).attributes,
              kFileAttrCopyInhibit | kFileAttrTransactional | kFileAttrHidden);
    EXPECT_EQ(files.Info(At("A")).modified, file.modified);

    DirectoryInformation directory;
    EXPECT_EQ(QXIntScanDirectoryInformation(connection, 0, At("A"), directory), kErrInvalidPath);
    EXPECT_EQ(QXSetDirInformation(connection, 0, root, {.ownerID = 7, .maximumRights = 0x0F}),
              kSuccess);
    // The first mask is taken away and the second then added: 0x0F without 0x03 is 0x0C, and with
    // 0x41 that makes 0x4D. Bit 0 is in both masks and ends up set, which shows the order.
    EXPECT_EQ(QXSetDirMaxRightsMask(connection, 0, root, 0x03, 0x41), kSuccess);
    EXPECT_EQ(QXIntScanDirectoryInformation(connection, 0, root, directory), kSuccess);
    EXPECT_EQ(directory.ownerID, 7u);
    EXPECT_EQ(directory.maximumRights, 0x4D);
}

TEST_F(Entries, AListingGoesOnPastWhatASequenceOf16BitsCouldCount) {
    UseServer("MAIN");
    // Sixteen bits count to 65,535, so with 100,000 entries a sequence of that width would wrap
    // round within the listing.
    constexpr int kMany = 100'000;
    files.WriteMany(At("MANY"), kMany);
    const std::vector<std::string> listed = List(At("MANY"), kSearchAllFiles);
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kMany));
    // A set drops repeats, so equal sizes mean that no name was listed twice, as would happen if
    // the listing began again.
    EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), listed.size());
    EXPECT_EQ(listed.back(), "F0099999");
}

TEST_F(NameSpaces, AnEntryGetsAFittingNameInEach) {
    std::vector<NameSpace> loaded;
    EXPECT_EQ(QXGetLoadedNameSpaces(connection, volume, loaded), kSuccess);
    EXPECT_THAT(loaded, ElementsAre(kDos, kMacintosh, kNfs, kOs2));

    // The files stay in one directory, so the order of the cases matters. The second report would
    // also be ANNUALRE.DOC, which is taken, and so becomes ANNUALR1.DOC. Its long name has 38
    // letters and is cut to 31 for the Macintosh, with the ending kept.
    const struct {
        NameSpace space;
        const char* name;
        const char* dos;
        const char* mac;
    } cases[] = {
        {kDos, "plain.txt", "PLAIN.TXT", "PLAIN.TXT"},
        {kOs2, "Annual Report.final.docx", "ANNUALRE.DOC", "Annual Report.final.docx"},
        {kOs2, "Annual Review of the whole company.doc", "ANNUALR1.DOC",
         "Annual Review of the whole .doc"},
        {kNfs, "make", "MAKE", "make"},
        {kNfs, "Make", "MAKE1", "Make1"},
        {kNfs, ".größenwahn", "GRÖßEN", ".größenwahn"},
        {kMacintosh, R"(In\/Out)", "IN_OUT", "In/Out"},
    };
    // NFS tells `make` from `Make`, but DOS and the Macintosh do not, so the second gets a 1
    // there. GRÖßEN has six letters, which take eight bytes in UTF-8. The backslash in `In\/Out`
    // makes the slash a part of the name, and DOS shows it as an underscore.
    for (const auto& [space, name, dos, mac] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(TryOpen(name, kReplace, space), kSuccess);
        std::string found;
        EXPECT_EQ(QXGetNameSpaceEntryName(connection, work, name, space, kDos, found), kSuccess);
        EXPECT_EQ(found, dos);
        EXPECT_EQ(files.Name(At(found), kMacintosh), mac);
        NameSpace creator;
        EXPECT_EQ(QXGetEntryNameSpace(connection, work, found, creator), kSuccess);
        EXPECT_EQ(creator, space);
    }
    // This name space is not among the four loaded on the volume. In the next check the slash has
    // no backslash before it and is refused as part of a name.
    EXPECT_EQ(TryOpen("X", kReplace, kFtam), kErrInvalidNameSpace);
    EXPECT_EQ(TryOpen("A/B", kReplace, kMacintosh), kErrInvalidFileName);

    // Without the space the names agree in their first eight letters, so a DOS name has to be
    // found for each that none of the others has.
    for (int each = 0; each < 30; ++each)
        files.Write(At("Long name " + std::to_string(each)), "", 0, kOs2);
    const std::vector<std::string> alike = List(root, kSearchAllFiles, "LONG*");
    EXPECT_EQ(std::set(alike.begin(), alike.end()).size(), 30u);
}

// What this workstation kept of the directory tells nothing of a namesake made since.
TEST_F(NameSpaces, ANewEntryIsNamedAroundANamesakeThatAnotherWorkstationMadeAMomentBefore) {
    // Creates without replacing, so a name already taken is refused instead of being overwritten.
    constexpr OpenRecord kNew{.action = OpenAction::kCreate, .access = kOpenRead | kOpenWrite};
    // Neither the opening nor the listing finds anything, and that is what this workstation knows
    // of the directory when the other one makes the namesake.
    EXPECT_EQ(TryOpen("Notes", {.access = kOpenRead}, kOs2), kErrNotFound);
    EXPECT_THAT(List(root, kSearchAllFiles), testing::IsEmpty());
    network::Network other(network::Network::DefaultFile());
    TestFiles(&other).Write(At("Notes"), "", 0, kOs2);

    EXPECT_EQ(TryOpen("notes", kNew, kDos), kErrNotFound);
    EXPECT_EQ(TryOpen("NOTES", kNew, kOs2), kErrNotFound);
    // Its own name space tells the names apart by their case, and the others do not.
    ASSERT_EQ(TryOpen("notes", kNew, kNfs), kSuccess);
    // NOTES is taken in DOS, hence NOTES1. OS/2 and the Macintosh get `notes1`, because `notes`
    // would clash there with the existing `Notes`.
    EXPECT_EQ(files.Name(At("NOTES1"), kNfs), "notes");
    EXPECT_EQ(files.Name(At("NOTES1"), kOs2), "notes1");
    EXPECT_EQ(files.Name(At("NOTES1"), kMacintosh), "notes1");
    EXPECT_EQ(files.Name(At("NOTES"), kNfs), "Notes");
    EXPECT_EQ(files.Name(At("NOTES"), kOs2), "Notes");
}

TEST_F(NameSpaces, ANewFilesDosNameIsAnsweredWithoutAskingUntilAnythingIsWritten) {
    const network::Store& store = network::Network::Current().GetStore();
    std::string found;
    const auto statements = [&](std::string_view name, NameSpace space, ServerResult expected) {
        const std::int64_t before = StoreWork(store);
        found.clear();
        EXPECT_EQ(QXGetNameSpaceEntryName(connection, work, name, space, kDos, found), expected);
        return StoreWork(store) - before;
    };
    // The file is returned open, and the callers hold on to it, so that no close comes between the
    // making and the question.
    const auto make = [&](std::string_view name, NameSpace space) {
        std::unique_ptr<File> file;
        EXPECT_EQ(QXOpenCreateFileInNameSpace(connection, work, space, name, kReplace, file),
                  kSuccess);
        return file;
    };
    const struct {
        NameSpace space;
        const char* name;
        const char* dos;
    } cases[] = {
        {kDos, "plain.txt", "PLAIN.TXT"},
        {kOs2, "Annual Report.final.docx", "ANNUALRE.DOC"},
        {kNfs, "make", "MAKE"},
        {kMacintosh, R"(In\/Out)", "IN_OUT"},
    };
    for (const auto& [space, name, dos] : cases) {
        SCOPED_TRACE(name);
        // Made anew, and made again in place of the first.
        for (int round = 0; round < 2; ++round) {
            const std::unique_ptr<File> file = make(name, space);
            // The making has already settled the DOS name, and the question is answered from it
            // without store work.
            EXPECT_EQ(statements(name, space, kSuccess), 0);
            EXPECT_EQ(found, dos);
        }
    }

    const std::unique_ptr<File> made = make("Quarterly figures.xls", kOs2);
    // Another name, or another directory, is asked for.
    EXPECT_GT(statements("ANNUALRE.DOC", kDos, kSuccess), 0);
    EXPECT_EQ(found, "ANNUALRE.DOC");
    files.MakeDirectory(At("SUB"));
    const DirectoryHandle sub = HandleOn(At("SUB"));
    std::unique_ptr<File> elsewhere;
    ASSERT_EQ(QXOpenCreateFileInNameSpace(connection, sub, kOs2, "Quarterly figures.xls", kReplace,
                                          elsewhere),
              kSuccess);
    // The file made last has the same long name but lies in SUB. The question is about `work`, so
    // the answer kept for SUB does not fit it.
    EXPECT_GT(statements("Quarterly figures.xls", kOs2, kSuccess), 0);
    EXPECT_EQ(found, "QUARTERL.XLS");
    QXDeallocateDirectoryHandle(connection, sub);

    // A fault armed for the call is still met.
    const std::unique_ptr<File> budget = make("Budget plan.xls", kOs2);
    network.Fail("QXGetNameSpaceEntryName", kErrNoMoreDirectoryHandles);
    EXPECT_EQ(statements("Budget plan.xls", kOs2, kErrNoMoreDirectoryHandles), 0);
    network.StopFailing();

    // Whatever this program writes next may have changed the name.
    const std::unique_ptr<File> travel = make("Travel costs.xls", kOs2);
    EXPECT_FALSE(WriteFile(At("OTHER"), "x"));
    EXPECT_GT(statements("Travel costs.xls", kOs2, kSuccess), 0);
    // The DOS name comes out as it would have before; what matters is that the store was asked
    // before it was given.
    EXPECT_EQ(found, "TRAVELCO.XLS");

    // So may another program's commit.
    const std::unique_ptr<File> staff = make("Staff list.xls", kOs2);
    network::Network other(network::Network::DefaultFile());
    TestFiles(&other).Write(At("THEIRS"), "x");
    EXPECT_GT(statements("Staff list.xls", kOs2, kSuccess), 0);
    EXPECT_EQ(found, "STAFFLIS.XLS");

    // A making within a change that is undone leaves nothing to name: here a directory, which
    // needs no close.
    {
        const network::Transaction undone(network::Network::Current().GetStore(),
                                          network::Access::kWrite);
        std::unique_ptr<File> none;
        OpenRecord record = kReplace;
        record.attributes = kFileAttrDirectory;
        ASSERT_EQ(QXOpenCreateFileInNameSpace(connection, work, kOs2, "Old projects", record, none),
                  kSuccess);
    }
    EXPECT_GT(statements("Old projects", kOs2, kErrNotFound), 0);

    // A making that fails keeps nothing, not even what an earlier one found.
    const std::unique_ptr<File> old = make("Old report.doc", kOs2);
    std::unique_ptr<File> refused;
    // The making fails for its name space, and it still clears what the making of `Old report.doc`
    // had left to answer from.
    EXPECT_EQ(QXOpenCreateFileInNameSpace(connection, work, kFtam, "x", kReplace, refused),
              kErrInvalidNameSpace);
    EXPECT_GT(statements("Old report.doc", kOs2, kSuccess), 0);
    EXPECT_EQ(found, "OLDREPOR.DOC");
}

TEST_F(NameSpaces, ARenameChangesOneNameOrAll) {
    files.Write(At("Long Name.txt"), "", kFileAttrHidden, kOs2);
    files.Write(At("TAKEN"), "");
    // The source is looked for among both kinds of entries, and the file is found although it is
    // hidden.
    const auto rename = [&](NameSpace space, const char* from, const char* to, RenameMode mode) {
        return QXRenameEntryInNameSpace(connection, work, space, from, kSearchBothKinds, to, mode);
    };
    using enum RenameMode;
    // The old name is given in small letters and still matches. With `kThisNameSpace` the
    // Macintosh name alone changes. The DOS rename that follows likewise leaves the two long names
    // as they are.
    EXPECT_EQ(rename(kMacintosh, "long name.txt", "For Macs", kThisNameSpace), kSuccess);
    EXPECT_EQ(QXRenameFile(connection, work, "LONGNAME.TXT", kSearchAllFiles, "SHORT"), kSuccess);
    EXPECT_EQ(files.Name(At("SHORT"), kMacintosh), "For Macs");
    EXPECT_EQ(files.Name(At("SHORT"), kOs2), "Long Name.txt");

    // The new name differs from TAKEN in the case of its letters alone, and that is enough for a
    // clash.
    EXPECT_EQ(rename(kOs2, "Long Name.txt", "taken", kAllNameSpaces), kErrAllNamesExist);
    // A new name is one name, even where a name space's names may hold a separator.
    for (const NameSpace space : {kMacintosh, kNfs, kOs2}) {
        // The names have drifted apart by now: the Macintosh has `For Macs` and OS/2 `Long
        // Name.txt`. The current name is therefore asked for in each name space.
        const std::string name = files.Name(At("SHORT"), space);
        for (const char* path : {"A/B", "A\\B"}) {
            EXPECT_EQ(rename(space, name.c_str(), path, kAllNameSpaces), kErrInvalidFileName);
            EXPECT_EQ(rename(space, name.c_str(), path, kThisNameSpace), kErrInvalidFileName);
        }
    }
    EXPECT_EQ(QXRenameFile(connection, work, "SHORT", kSearchAllFiles, "A\\B"),
              kErrInvalidFileName);
    // With `kAllNameSpaces` even the separate Macintosh name is replaced. For DOS the space is
    // dropped and the rest cut to eight letters, which gives OTHERNAM.
    EXPECT_EQ(rename(kOs2, "Long Name.txt", "Other Name", kAllNameSpaces), kSuccess);
    EXPECT_EQ(files.Name(At("OTHERNAM"), kMacintosh), "Other Name");
}

}  // namespace
