/*
 * Runs file handles and server paths against a test network and checks what they store, return and
 * refuse: contents after writes and cuts, stamps, sharing, copies, compression, Macintosh forks
 * and extended attributes. A test usually sets up entries through the fixture's `files` helper,
 * acts through a handle from `Open` or through a client call, and compares the result with what
 * `files` reports. Several tests take `StoreWork` before and after a call, so that the difference
 * shows whether the store was asked. `network.Fail` arms a failure for a call by its name, and a
 * second `network::Network` on the same file plays another program.
 */
#include "network/volumes/contents.h"

#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "client/qxcalls/connections.h"
#include "client/qxcalls/files/extended_attributes.h"
#include "client/qxcalls/files/macintosh.h"
#include "network/network.h"
#include "tests/client/files/files_fixture.h"
#include "tests/support/network/store_work.h"

namespace {

using Contents = FilesFixture;
using Redirector = FilesFixture;

// The same length and seed give the same bytes, so a test can write `Noise(300'000, 2)` in one
// process and compare it with a fresh call in another. The shift drops the low eight bits of a
// number, and the cast keeps the eight above them.
std::string Noise(std::size_t length, unsigned seed = 1) {
    std::minstd_rand random(seed);
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}

// A plain string goes through the same writes and cuts as the file and serves as the model. It is
// declared outside the loop because the second round opens the finished file with `kUpdate`, where
// the bytes of the first round must still be.
TEST_F(Contents, BehaveAsAStringDoesUnderAnyWritesAndCuts) {
    std::minstd_rand random(7);
    std::string expected;
    // Being made, and then finished and written again; large, it lies in a body of its own.
    for (const OpenRecord& record : {kReplace, kUpdate}) {
        const std::unique_ptr<File> file = Open("A", record);
        // Even steps pick a multiple of 32,768 from 0 to 360,448, and odd steps an offset below
        // 400,000.
        for (unsigned step = 0; step < 120; ++step) {
            // Half of the offsets lie where two pieces meet.
            const std::size_t offset = step % 2 ? random() % 400'000 : random() % 12 * 32'768;
            // Steps 4, 9, 14 and so on set the length instead of writing. The offset may lie past
            // the end, and then both the file and the string grow with zeros.
            if (step % 5 == 4) {
                ASSERT_FALSE(file->SetLength(offset));
                expected.resize(offset);
                continue;
            }
            const std::size_t length = 1 + random() % 140'000;
            const std::string data = step % 3 ? Noise(length, step) : std::string(length, '\0');
            ASSERT_FALSE(file->Seek(offset) || file->Write(data));
            // A write past the end leaves a gap of zeros. The model has to grow to the offset
            // first, since `replace` throws when its position lies beyond the string.
            expected.resize(std::max(expected.size(), offset));
            expected.replace(offset, length, data);
            // The write has left the position behind its data, and `ReadAll` starts from the
            // position.
            ASSERT_FALSE(file->Seek(0));
            ASSERT_TRUE(*file->ReadAll() == expected) << "after step " << step;
        }
        ASSERT_FALSE(file->Close());
        EXPECT_TRUE(files.Read(At("A")) == expected);
    }
    const std::unique_ptr<File> file = Open("A", kUpdate);
    // Seeking to the last 32-bit offset succeeds by itself; it is the write of one byte there that
    // finds no room.
    ASSERT_FALSE(file->Seek(0xFFFFFFFF));
    EXPECT_EQ(file->Write("x"), std::errc::no_space_on_device);
}

TEST_F(Contents, ClosingRecordsTheChangeButKeepsAChosenStamp) {
    files.Write(At("A"), "old");
    // No attributes are given in the values, so they are zero and this clears them. The archiving
    // flag expected further down therefore comes from the later write.
    files.Change(At("A"), kChangeAttributes | kChangeModifyDate, {.modified = {1, 0}});
    std::unique_ptr<File> file = Open("A", kUpdate);
    // Nothing was written, so this close leaves the date at 1.
    EXPECT_FALSE(file->Close());
    EXPECT_EQ(files.Info(At("A")).modified.date, 1);
    EXPECT_EQ(file->Write("x"), std::errc::bad_file_descriptor);

    // The handle is a temporary that is destroyed at the end of this statement, so the change has
    // been recorded before the next line looks at the entry.
    EXPECT_FALSE(Open("A", kUpdate)->Write("new"));
    const QXENTRY_INFO changed = files.Info(At("A"));
    EXPECT_GT(changed.modified.date, 1);
    EXPECT_EQ(changed.modifierID, network.IdOf("Admin.Acme"));
    EXPECT_EQ(changed.attributes, kFileAttrNeedsArchiving);

    file = Open("A", kUpdate);
    // The stamp is set before the write and has to outlast both the write and the close, which
    // otherwise date the file anew, as seen above.
    EXPECT_FALSE(file->SetStamp({2, 3}) || file->Write("x") || file->Close());
    EXPECT_EQ(*Open("A")->Stamp(), (PackedDateTime{2, 3}));
}

TEST_F(Contents, AFileOpenedToReadKeepsItsStampUntilAnythingButOtherFilesChanges) {
    for (const char* name : {"A", "S"}) {
        files.Write(At(name), name);
        files.Change(At(name), kChangeModifyDate, {.modified = {1, 0}});
    }
    const network::Store& store = network::Network::Current().GetStore();
    const std::unique_ptr<File> source = Open("A", {.access = kOpenRead | kOpenDenyWrite});
    using Stamped = std::pair<std::uint16_t, std::int64_t>;
    // Gives the date together with the store work that asking for it took: `Stamped(1, 0)` means
    // date 1, answered without the store. A failed call gives date 0.
    const auto stamp = [&] {
        const std::int64_t before = StoreWork(store);
        const Result<PackedDateTime> read = source->Stamp();
        EXPECT_TRUE(read);
        return Stamped(read ? read->date : 0, StoreWork(store) - before);
    };
    EXPECT_EQ(stamp(), Stamped(1, 0));
    // Files made, written and closed meanwhile leave it as it was.
    ASSERT_FALSE(Open("B", kReplace)->Write("b"));
    ASSERT_FALSE(Open("S", kUpdate)->SetStamp({2, 0}));
    EXPECT_EQ(stamp(), Stamped(1, 0));
    // The stamp could be answered without the store at this point, and the armed failure has to
    // come through all the same.
    network.Fail("QXGetFileStamp", kErrNoReadRights);
    EXPECT_FALSE(source->Stamp());
    network.StopFailing();

    // Whatever else this program writes or undoes, and whatever another program writes, may
    // change it.
    files.Change(At("A"), kChangeModifyDate, {.modified = {3, 0}});
    EXPECT_EQ(stamp().first, 3);
    {
        // There is no `Commit`, so leaving the scope undoes the change. The date is 4 inside and
        // has to be 3 again afterwards, although 4 was read in between.
        const network::Transaction undone(network::Network::Current().GetStore(),
                                          network::Access::kWrite);
        files.Change(At("A"), kChangeModifyDate, {.modified = {4, 0}});
        EXPECT_EQ(stamp().first, 4);
    }
    EXPECT_EQ(stamp().first, 3);
    network::Network other(network::Network::DefaultFile());
    TestFiles(&other).Change(At("A"), kChangeModifyDate, {.modified = {5, 0}});
    EXPECT_EQ(stamp().first, 5);

    // So may another handle on it, which a shareable file lets another writer open beside it.
    files.Change(At("S"), kChangeAttributes, {.attributes = kFileAttrShareable});
    const std::unique_ptr<File> shared = Open("S", {.access = kOpenRead});
    EXPECT_EQ(*shared->Stamp(), (PackedDateTime{2, 0}));
    ASSERT_FALSE(Open("S", kUpdate)->SetStamp({6, 0}));
    EXPECT_EQ(*shared->Stamp(), (PackedDateTime{6, 0}));

    // And a connection given up gives it no longer.
    ASSERT_EQ(QXDetachFromFileServer(connection), kSuccess);
    EXPECT_FALSE(source->Stamp());
}

TEST_F(Contents, AFileOpenedToReadIsReadAsItsOpeningFoundItUntilAnythingButOtherFilesChanges) {
    files.Write(At("S"), "old");
    files.Change(At("S"), kChangeAttributes, {.attributes = kFileAttrShareable});
    const network::Store& store = network::Network::Current().GetStore();
    using Read = std::pair<std::string, std::int64_t>;
    // Reads up to 16 bytes from the offset and returns them with the store work of the read alone,
    // as the seek is done before counting starts. The buffer is cut to the count, so a short read
    // compares equal to a short string.
    const auto read = [&](File& file, std::uint64_t from = 0) {
        std::string bytes(16, '\0');
        EXPECT_FALSE(file.Seek(from));
        const std::int64_t before = StoreWork(store);
        const Result<std::size_t> count = file.Read(bytes);
        EXPECT_TRUE(count);
        bytes.resize(count ? *count : 0);
        return Read(bytes, StoreWork(store) - before);
    };
    const std::unique_ptr<File> writer = Open("S", kUpdate);
    const std::unique_ptr<File> reader = Open("S", {.access = kOpenRead});
    // The opening has read a file so small, and its reads ask the network nothing.
    EXPECT_EQ(read(*reader), Read("old", 0));
    EXPECT_EQ(read(*reader, 1), Read("ld", 0));
    // Offset 9 lies past the three bytes: the read succeeds and gives nothing.
    EXPECT_EQ(read(*reader, 9), Read("", 0));
    ASSERT_FALSE(Open("B", kReplace)->Write("b"));
    EXPECT_EQ(read(*reader), Read("old", 0));
    network.Fail("QXReadFile", kErrNoReadRights);
    std::string bytes(4, '\0');
    EXPECT_FALSE(reader->Read(bytes));
    network.StopFailing();
    // A larger one is read as it is asked for.
    const std::string large = Noise(100'000);
    files.Write(At("L"), large);
    const std::unique_ptr<File> reading = Open("L", {.access = kOpenRead | kOpenDenyWrite});
    const std::int64_t before = StoreWork(store);
    EXPECT_TRUE(*reading->ReadAll() == large);
    EXPECT_GT(StoreWork(store), before);

    // Another handle's write, or another program's, is read from the next call on.
    ASSERT_FALSE(writer->Seek(3) || writer->Write("+"));
    // The writer is still open; its one byte at offset 3 has turned `old` into `old+` for the
    // reader.
    EXPECT_EQ(read(*reader).first, "old+");
    network::Network other(network::Network::DefaultFile());
    // These five bytes cover the four that were there, so a read that kept the old length or any
    // old byte would differ.
    TestFiles(&other).Do(At("S"), [](const network::VolumeSession& session, network::Node& file) {
        network::WriteContents(session, file, network::FileStream::kData, 0, "new!!");
    });
    EXPECT_EQ(read(*reader).first, "new!!");

    // Nor is a file read through a connection given up.
    ASSERT_EQ(QXDetachFromFileServer(connection), kSuccess);
    EXPECT_FALSE(reader->Read(bytes));
}

TEST_F(Contents, AFileOpenedToReadReadsAlikeWhateverItsLengthAndWhereverAReadBegins) {
    const network::Store& store = network::Network::Current().GetStore();
    // The lengths fall on both sides of 64 KiB. The sparse text is 65,534 zeros followed by `end`,
    // which makes 65,537 bytes, one past the bound like `Noise(kBound + 1)`.
    constexpr std::size_t kBound = 64 * 1024;
    std::string sparse(kBound - 2, '\0');
    sparse += "end";
    for (const std::string& bytes :
         {std::string(), Noise(5), Noise(kBound), Noise(kBound + 1), sparse}) {
        SCOPED_TRACE(bytes.size());
        if (bytes == sparse) {
            // Written only at its end, so that the rest is a hole.
            const std::unique_ptr<File> made = Open("A", kReplace);
            ASSERT_FALSE(made->Seek(kBound - 2) || made->Write("end") || made->Close());
        } else {
            files.Write(At("A"), bytes);
        }
        const std::unique_ptr<File> reader = Open("A", {.access = kOpenRead | kOpenDenyWrite});
        const std::int64_t before = StoreWork(store);
        // The starts are the beginning, a place 7 bytes before the bound, the exact end and a
        // place past the end. With 65,536 bytes, a read from 65,529 gives 7 of the 16 asked for;
        // with 65,537 bytes it gives 8.
        for (const std::size_t from : {std::size_t{0}, kBound - 7, bytes.size(), kBound + 9}) {
            std::string read(16, '\0');
            ASSERT_FALSE(reader->Seek(from));
            const Result<std::size_t> count = reader->Read(read);
            ASSERT_TRUE(count);
            read.resize(*count);
            // `substr` throws when it starts beyond the string, as some of these offsets do. `min`
            // turns such a start into an empty expectation.
            EXPECT_TRUE(read == bytes.substr(std::min(from, bytes.size()), 16)) << "from " << from;
        }
        ASSERT_FALSE(reader->Seek(0));
        EXPECT_TRUE(*reader->ReadAll() == bytes);
        // After the opening, contents of up to 64 KiB are read without store work, while the two
        // of 65,537 bytes need some.
        EXPECT_EQ(StoreWork(store) > before, bytes.size() > kBound);
        ASSERT_FALSE(reader->Close());
        // Bytes that the opening has read are not given out once the handle is closed.
        std::string read(4, '\0');
        EXPECT_EQ(reader->Read(read).Error(), std::errc::bad_file_descriptor);
    }
}

TEST_F(Contents, AFileOpenedToReadIsReadAnewOnceAnotherHandleChangesIt) {
    // What the file holds after one byte is written at 70,003: `old`, 70,000 zeros and `z`,
    // together 70,004 bytes.
    const std::string grown = "old" + std::string(70'000, '\0') + "z";
    files.Write(At("N"), "new!!");
    // `make` changes the file, through the writer or by a way of its own, and `read` is what the
    // reader must then find from the start.
    struct Case {
        const char* change;
        std::function<void(File& writer)> make;
        std::string read;
    };
    for (const Case& change : {
             Case{"cut", [](File& writer) { ASSERT_FALSE(writer.SetLength(1)); }, "o"},
             Case{"emptied", [](File& writer) { ASSERT_FALSE(writer.SetLength(0)); }, ""},
             Case{"grown past what an opening reads",
                  [](File& writer) { ASSERT_FALSE(writer.Seek(70'003) || writer.Write("z")); },
                  grown},
             Case{"copied onto",
                  [&](File& writer) {
                      std::uint32_t copied = 0;
                      ASSERT_EQ(QXFileServerFileCopy(*Open("N"), writer, 0, 0, kCopyToEnd, copied),
                                kSuccess);
                  },
                  "new!!"},
             Case{"written through its server path",
                  [&](File&) {
                      // This way leaves the given writer unused. It goes through a handle opened
                      // by path, which is closed as the function ends.
                      const auto file = OpenFile(At("S"), OpenMode::kReadWrite);
                      ASSERT_TRUE(file);
                      ASSERT_FALSE((*file)->Write("NEW"));
                  },
                  "NEW"},
         }) {
        SCOPED_TRACE(change.change);
        files.Write(At("S"), "old");
        files.Change(At("S"), kChangeAttributes, {.attributes = kFileAttrShareable});
        const std::unique_ptr<File> reader = Open("S", {.access = kOpenRead});
        const std::unique_ptr<File> writer = Open("S", kUpdate);
        // The reader has read the old text in full before the change, so an answer kept from then
        // would show up as `old`.
        ASSERT_TRUE(*reader->ReadAll() == "old");
        change.make(*writer);
        ASSERT_FALSE(reader->Seek(0));
        EXPECT_TRUE(*reader->ReadAll() == change.read);
    }
}

TEST_F(Contents, ACopyWithinTheServerReadsASmallFileFromItsOpening) {
    // A and B start alike, so that copying onto the one and writing by hand to the other can be
    // compared in cost.
    for (const char* name : {"S", "A", "B"}) files.Write(At(name), "old");
    const network::Store& store = network::Network::Current().GetStore();
    const auto work = [&](const std::function<void()>& call) {
        const std::int64_t before = StoreWork(store);
        call();
        return StoreWork(store) - before;
    };
    const std::unique_ptr<File> source = Open("S", {.access = kOpenRead | kOpenDenyWrite});
    const std::unique_ptr<File> copy = Open("A", kUpdate);
    const std::unique_ptr<File> written = Open("B", kUpdate);
    // It asks the network for nothing but its writes: the bytes, and then none at their end.
    const std::int64_t copying = work([&] {
        std::uint32_t copied = 0;
        EXPECT_EQ(QXFileServerFileCopy(*source, *copy, 0, 0, kCopyToEnd, copied), kSuccess);
        EXPECT_EQ(copied, 3u);
    });
    EXPECT_EQ(copying, work([&] { EXPECT_FALSE(written->Write("old") || written->Write("")); }));
    // The bytes of the source are at hand, yet a failure armed for reading must still stop the
    // copy with its own code.
    network.Fail("QXReadFile", kErrNoReadRights);
    std::uint32_t copied = 0;
    EXPECT_EQ(QXFileServerFileCopy(*source, *copy, 0, 0, kCopyToEnd, copied), kErrNoReadRights);
}

TEST_F(Contents, AReadFromWhatItsOpeningFoundIsOfOneStateThoughAnotherProgramCommitsMeanwhile) {
    files.Write(At("S"), "old");
    files.Change(At("S"), kChangeAttributes, {.attributes = kFileAttrShareable});
    const std::unique_ptr<File> reader = Open("S", {.access = kOpenRead});
    const auto read = [&] {
        std::string bytes(16, '\0');
        EXPECT_FALSE(reader->Seek(0));
        const Result<std::size_t> count = reader->Read(bytes);
        EXPECT_TRUE(count);
        bytes.resize(count ? *count : 0);
        return bytes;
    };
    // Just after the read has found its entry as the opening left it, another program writes.
    network::Network other(network::Network::DefaultFile());
    // The hook puts the other program's commit in the middle of the first read. It holds `other`
    // by reference, so `other` has to outlive the reads.
    network::OnTakingKeptAnswer([&] {
        TestFiles(&other).Do(
            At("S"), [](const network::VolumeSession& session, network::Node& file) {
                network::WriteContents(session, file, network::FileStream::kData, 0, "new!!");
            });
    });
    // The first read gives the old state whole, not five bytes or a mixture, and the second
    // notices the commit. Had the hook not run, the second would give `old` again.
    EXPECT_EQ(read(), "old");
    EXPECT_EQ(read(), "new!!");
}

TEST_F(Contents, OpeningAFileLooksItsNameUpOnceAsAListingOfItDoes) {
    // Too large to be read as it is opened.
    files.Write(At("A"), std::string(100'000, 'a'));
    const network::Store& store = network::Network::Current().GetStore();
    const auto statements = [&](const std::function<void()>& call) {
        // Nothing kept answers the call.
        files.Write(At("B"), "b");
        const std::int64_t before = store.StatementsRun();
        call();
        return store.StatementsRun() - before;
    };
    const std::int64_t listed = statements([&] {
        std::uint32_t sequence = kScanStart;
        QXENTRY_INFO found;
        EXPECT_EQ(QXIntScanDirEntryInfo(connection, work, kSearchAllFiles, sequence, "A", found),
                  kSuccess);
    });
    // The handle is dropped within the measured call, so its closing counts too: opening and
    // closing together run as many statements as one listing of the name.
    EXPECT_EQ(statements([&] { Open("A"); }), listed);
}

TEST_F(Contents, ANewFileAskedForByItsDosNameIsMadeWithItInItsRow) {
    const network::Store& store = network::Network::Current().GetStore();
    const auto making = [&](std::string_view name, NameSpace space) {
        std::unique_ptr<File> file;
        const std::int64_t before = store.StatementsRun();
        EXPECT_EQ(QXOpenCreateFileInNameSpace(connection, work, space, name, kReplace, file),
                  kSuccess);
        // The count is taken before the close and so covers the making alone.
        const std::int64_t statements = store.StatementsRun() - before;
        EXPECT_FALSE(file->Close());
        return statements;
    };
    // The first takes a block of entry numbers, and the next finds it taken.
    making("first", NameSpace::kDos);
    // With both of these made beforehand, the cost of taking the block falls on neither side of
    // the comparison below, whichever operand is evaluated first.
    making("second", NameSpace::kDos);
    // Made in another name space, the file is given a DOS name, which its row is told of later.
    EXPECT_EQ(making("dos", NameSpace::kDos) + 1, making("Long Name", NameSpace::kOs2));
    EXPECT_EQ(files.Info(At("DOS")).name, "DOS");
    EXPECT_EQ(files.Info(At("LONGNAME")).name, "LONGNAME");
    EXPECT_EQ(files.Name(At("DOS"), NameSpace::kOs2), "DOS");
}

TEST_F(Contents, ReplacingKeepsNamesAndTrusteesAndTheOldFileCanBeSalvaged) {
    const std::string path = files.Write(At("Long Name"), "old", 0, NameSpace::kOs2);
    files.Grant(path, network.IdOf(kAnn), kFileRightRead);
    EXPECT_FALSE(WriteFile(path, "x"));
    EXPECT_EQ(files.Read(path), "x");
    EXPECT_EQ(files.Name(path, NameSpace::kOs2), "Long Name");
    EXPECT_EQ(files.Trustees(path).size(), 1u);
    // The replaced contents stay behind as a deleted entry under the DOS name, while the long name
    // and the trustee stay with the path.
    EXPECT_THAT(files.Deleted(root), ElementsAre("LONGNAME"));
}

TEST_F(Contents, AnUnfinishedFileCanBeTakenBackWithoutTheRightToErase) {
    files.Write(At("A"), "old");
    files.Grant(root, network.IdOf(kAnn), kFileRightCreate | kFileRightWrite);
    const QXENTRY_INFO old = files.Info(At("A"));
    LogInAs(kAnn);
    ASSERT_EQ(Fill("DONE", 1) | Fill("A", 1), kSuccess);
    EXPECT_EQ(QXAbandonFile(connection, work, "DONE"), kErrNoDeleteRights);
    EXPECT_EQ(QXAbandonFile(connection, work, "A"), kSuccess);
    EXPECT_EQ(files.Info(At("A")), old);
    EXPECT_EQ(files.Read(At("A")), "old");
    // A is the old file again after the first call and has nothing unfinished left, so asking once
    // more runs into the missing right.
    EXPECT_EQ(QXAbandonFile(connection, work, "A"), kErrNoDeleteRights);

    ASSERT_EQ(Fill("B", 1), kSuccess);
    EXPECT_EQ(QXAbandonFile(connection, work, "B"), kSuccess);
    EXPECT_THAT(files.List(root), ElementsAre("A", "DONE"));
    // Taking back leaves nothing to salvage, unlike a finished replacement, which puts the old
    // file among the deleted.
    EXPECT_THAT(files.Deleted(root), IsEmpty());
}

TEST_F(Contents, AttributesAndOtherOpenersForbidSomeUses) {
    files.Write(At("READ"), "", kFileAttrReadOnly);
    files.Write(At("RUN"), "", kFileAttrExecuteOnly);
    files.MakeDirectory(At("DIR"));
    // The same attribute gives a different error for each use: replacing, updating, and writing
    // through a handle opened to read.
    EXPECT_EQ(TryOpen("READ", kReplace), kErrAllReadOnly);
    EXPECT_EQ(TryOpen("READ", kUpdate), kErrNoWriteRights);
    EXPECT_EQ(Open("READ")->Write("x"), std::errc::permission_denied);
    EXPECT_EQ(TryOpen("RUN", {}), kErrNotFound);
    EXPECT_EQ(TryOpen("DIR", kReplace), kErrNotFound);

    files.Write(At("A"), "text");
    std::unique_ptr<File> reader = Open("A");
    // A second reader may join while the first is open; a writer, a replacement, a rename and an
    // erasure may not.
    EXPECT_EQ(TryOpen("A", {}), kSuccess);
    EXPECT_EQ(TryOpen("A", kUpdate), kErrFileInUse);
    EXPECT_EQ(TryOpen("A", kReplace), kErrFileInUse);
    EXPECT_EQ(QXRenameFile(connection, work, "A", kSearchAllFiles, "B"), kErrAllFilesInUse);
    EXPECT_EQ(QXIntEraseFiles(connection, work, "A", kSearchAllFiles), kErrAllFilesInUse);
    // Giving up the handle frees the file, and the erasure refused just above succeeds.
    reader.reset();
    EXPECT_EQ(QXIntEraseFiles(connection, work, "A", kSearchAllFiles), kSuccess);
}

TEST_F(Contents, AProgramThatDiesKeepsWhatItClosedAndHoldsNothingOpen) {
    files.Write(At("HELD"), "");
    files.Write(At("OLD"), "old");
    network.Restart();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const bool failed = static_cast<bool>(WriteFile(At("A"), Noise(100'000)));
        const auto held = OpenFile(At("HELD"), OpenMode::kRead);
        // Being written, new and in place of another, as the program dies: large enough for
        // bodies of their own beside the database.
        const auto made = OpenFile(At("NEW"), OpenMode::kCreate);
        const auto replacing = OpenFile(At("OLD"), OpenMode::kCreate);
        // On failure the child leaves without sending its byte, and the parent's read then ends
        // with 0 instead of waiting.
        if (failed || !made || (*made)->Write(Noise(300'000, 2)) || !replacing ||
            (*replacing)->Write(Noise(300'000, 3)) || write(ready[1], "!", 1) != 1) {
            // `_exit` skips the exit handlers and destructors that the child has inherited from
            // the test program.
            _exit(EXIT_FAILURE);
        }
        for (;;) pause();
    }
    // The parent has to close its own writing end. With that still open, the read below would not
    // end if the child died early.
    close(ready[1]);
    char signal;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_EQ(RemoveFile(At("HELD")), std::errc::device_or_resource_busy);
    // Another program does not take back what a living one is writing.
    network.Restart();
    EXPECT_TRUE(files.Read(At("NEW")) == Noise(300'000, 2));
    // NEW and the new contents of OLD have a body each; the 100,000 bytes of A have none.
    EXPECT_EQ(network.BodiesLying().size(), 2u);
    EXPECT_EQ(network.BodiesLying(), network.BodiesNamed());
    kill(child, SIGKILL);
    // Waiting makes sure that the process is gone before the removal that was refused as busy is
    // tried again.
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(RemoveFile(At("HELD")));
    EXPECT_TRUE(files.Read(At("A")) == Noise(100'000));

    // The next program to open the network takes back what the dead one left unfinished.
    network.Restart();
    EXPECT_FALSE(files.Exists(At("NEW")));
    EXPECT_EQ(files.Read(At("OLD")), "old");
    EXPECT_THAT(files.Deleted(root), ElementsAre("HELD"));
    EXPECT_THAT(network::Network::Current().GetStore().Problems(), IsEmpty());
    EXPECT_THAT(network.BodiesLying(), IsEmpty());
}

TEST_F(Contents, ANewFileThatCouldNotBeWrittenWholeIsTakenBackAsItCloses) {
    files.Write(At("OLD"), "old");
    // NEW has nothing to fall back on and must vanish, while OLD must get its former text back.
    for (const char* name : {"NEW", "OLD"}) {
        const std::unique_ptr<File> file = Open(name, kReplace);
        ASSERT_FALSE(file->Write("a"));
        network.Fail("QXWriteFile", kErrOutOfDiskSpace);
        EXPECT_EQ(file->Write("b"), std::errc::no_space_on_device);
        network.StopFailing();
        EXPECT_FALSE(file->Close());
    }
    EXPECT_FALSE(files.Exists(At("NEW")));
    EXPECT_EQ(files.Read(At("OLD")), "old");
    EXPECT_THAT(files.Deleted(root), IsEmpty());

    // A file that was there before keeps what was written to it.
    const std::unique_ptr<File> file = Open("OLD", kUpdate);
    network.Fail("QXWriteFile", kErrOutOfDiskSpace);
    EXPECT_EQ(file->Write("b"), std::errc::no_space_on_device);
    network.StopFailing();
    // The failed write did not move the position, so `n` lands on offset 0 and `old` becomes
    // `nld`.
    EXPECT_FALSE(file->Write("n") || file->Close());
    EXPECT_EQ(files.Read(At("OLD")), "nld");
}

TEST_F(Contents, ANewFileReadsBackWhatItHoldsAndHoldsLittle) {
    const std::unique_ptr<File> file = Open("NEW", kReplace);
    ASSERT_FALSE(file->Write("abc") || file->SetStamp({2, 3}));
    ASSERT_FALSE(file->Seek(1));
    EXPECT_EQ(*file->ReadAll(), "bc");
    EXPECT_EQ(*file->Stamp(), (PackedDateTime{2, 3}));
    EXPECT_EQ(*file->Length(), 3u);
    // Writes apart from what it holds, and one larger than it holds, reach the network at once.
    ASSERT_FALSE(file->Seek(10) || file->Write("x"));
    const std::string large = Noise(100'000);
    ASSERT_FALSE(file->Seek(11) || file->Write(large));
    // The 11 bytes before the noise and its 100,000 are seen through the helper while the handle
    // is still open.
    EXPECT_EQ(files.Read(At("NEW")).size(), 100'011u);
    ASSERT_FALSE(file->Seek(0) || file->Write("A") || file->Close());
    // The length 11 is spelled out because a string made from the literal alone would stop at its
    // first zero. The gap from 3 to 9 reads as seven zeros, and `x` stands at 10.
    EXPECT_TRUE(files.Read(At("NEW")) == std::string("Abc\0\0\0\0\0\0\0x", 11) + large);
    EXPECT_EQ(files.Info(At("NEW")).modified, (PackedDateTime{2, 3}));
}

TEST_F(Contents, TheServerCopiesAPartOrTheWhole) {
    const std::string data = Noise(2'500'000);
    files.Write(At("A"), data);
    std::uint32_t copied = 0;
    EXPECT_EQ(QXFileServerFileCopy(*Open("A"), *Open("B", kReplace), 0, 0, kCopyToEnd, copied),
              kSuccess);
    EXPECT_EQ(copied, data.size());
    EXPECT_TRUE(files.Read(At("B")) == data);
    // Five bytes from offset 10 of the source go to offset 2 of the target, and the two bytes
    // before them read as zeros.
    EXPECT_EQ(QXFileServerFileCopy(*Open("A"), *Open("C", kReplace), 10, 2, 5, copied), kSuccess);
    EXPECT_EQ(files.Read(At("C")), std::string(2, '\0') + data.substr(10, 5));

    const auto elsewhere = OpenFile("LAB/SYS:A", OpenMode::kCreate);
    EXPECT_EQ(QXFileServerFileCopy(*Open("A"), **elsewhere, 0, 0, kCopyToEnd, copied),
              kErrInvalidFileHandle);
}

TEST_F(Contents, ACompressedImageCanBeCarriedToAnotherFile) {
    std::string text;
    while (text.size() < 200'000) text += "Line " + std::to_string(text.size()) + "\r\n";
    files.Write(At("A"), text);
    files.Write(At("NOISE"), Noise(5000), kFileAttrImmediateCompress);
    EXPECT_TRUE(files.Info(At("NOISE")).attributes & kFileAttrCantCompress);
    ASSERT_EQ(Modify("A", kChangeAttributes, {.attributes = kFileAttrImmediateCompress}), kSuccess);
    EXPECT_TRUE(*Open("A")->ReadAll() == text);

    // With `kOpenCompressed` the handle gives the stored image, where the ordinary opening just
    // above gives the text.
    std::string image = *Open("A", {.access = kOpenRead | kOpenCompressed})->ReadAll();
    ASSERT_LT(image.size(), text.size() / 2);
    // The image begins with 1,024 words. Word 1 is the length of the text, word 2 that of the
    // image, and word 7 the sum of words 0 to 5. The sums are unsigned and wrap, and the one over
    // all 1,024 words comes to zero.
    std::array<std::uint32_t, 1024> words;
    std::memcpy(words.data(), image.data(), sizeof words);
    EXPECT_EQ(words[1], text.size());
    EXPECT_EQ(words[2], image.size());
    EXPECT_EQ(words[7], std::accumulate(words.begin(), words.begin() + 6, 0u));
    EXPECT_EQ(std::accumulate(words.begin(), words.end(), 0u), 0u);

    // Writes the image as ordinary bytes and then asks for them to be taken as compressed.
    const auto adopt = [&](const char* name) {
        const std::unique_ptr<File> file = Open(name, kReplace);
        EXPECT_FALSE(file->Write(image));
        return QXSetCompressedLength(*file, static_cast<std::uint32_t>(image.size()));
    };
    EXPECT_EQ(adopt("B"), kSuccess);
    EXPECT_TRUE(files.Read(At("B")) == text);
    EXPECT_TRUE(files.Info(At("B")).attributes & kFileAttrCompressed);
    // Writing into a compressed file turns it back into an ordinary one, which the cleared flag
    // shows.
    EXPECT_FALSE(Open("B", kUpdate)->Write("l"));
    EXPECT_FALSE(files.Info(At("B")).attributes & kFileAttrCompressed);

    // Byte 5,000 lies behind the 4,096 bytes of leading words. With one bit of it flipped the
    // image is refused, and the file goes on holding the bytes as they were written.
    image[5000] ^= 1;
    EXPECT_EQ(adopt("C"), kErrInvalidParameter);
    EXPECT_TRUE(files.Read(At("C")) == image);
}

TEST_F(Contents, AMacintoshFileHasFinderInformationAndTwoForks) {
    UseServer("ARCHIVE");
    EXPECT_EQ(QXCheckMacNameSpaceOld(connection, volume), kSuccess);
    EntryNumber directory = 0;
    EntryNumber id = 0;
    const FinderInfo finder{'T', 'E', 'X', 'T', 0xFF};
    ASSERT_EQ(QXGetMacEntryID(connection, 0, root, directory), kSuccess);
    ASSERT_EQ(QXCreateMacFile(connection, volume, directory, true, finder, "To do 1/2", id),
              kSuccess);
    for (const Fork fork : {Fork::kData, Fork::kResource}) {
        std::unique_ptr<File> file;
        ASSERT_EQ(QXOpenMacFileFork(connection, volume, id, fork, kOpenWrite, file), kSuccess);
        EXPECT_FALSE(file->Write(fork == Fork::kData ? "data" : "resource"));
    }

    MacEntryInfo info;
    ASSERT_EQ(QXGetMacEntryInfo(connection, volume, id, info), kSuccess);
    EXPECT_EQ(info.finderInfo, finder);
    EXPECT_EQ(info.macName, "To do 1/2");
    EXPECT_EQ(info.resourceForkLength, 8u);
    EXPECT_EQ(files.Read(At(info.dosName)), "data");
    EXPECT_EQ(files.Read(At(info.dosName), Fork::kResource), "resource");
    NameSpace space;
    EXPECT_EQ(QXGetPathNameSpaceOld(connection, work, info.dosName, space), kSuccess);
    EXPECT_EQ(space, NameSpace::kMacintosh);

    // This name differs from the existing one in the case of its letters alone. It counts as
    // taken, which is answered with `kErrNotFound`.
    EXPECT_EQ(QXCreateMacFile(connection, volume, directory, false, {}, "TO DO 1/2", id),
              kErrNotFound);
    EXPECT_EQ(QXDeleteMacEntry(connection, volume, id), kSuccess);
    EXPECT_THAT(files.List(root), IsEmpty());
    UseServer("HOSTED");
    EXPECT_EQ(QXGetMacEntryID(connection, 0, root, id), kErrInvalidNameSpace);
}

TEST_F(Contents, ExtendedAttributesAreCopiedInChunks) {
    files.Write(At("A"), "");
    files.Write(At("B"), "");
    for (const std::size_t size : {0, 7, 512, 1300}) {
        files.SetExtendedAttribute(At("A"), "Key " + std::to_string(size), Noise(size));
    }
    EAHandle source, target;
    ASSERT_EQ(QXOpenEAHandle(connection, 0, At("A"), NameSpace::kDos, source), kSuccess);
    ASSERT_EQ(QXOpenEAHandle(connection, 0, At("B"), NameSpace::kDos, target), kSuccess);
    EAScan scan;
    EAStream reader, writer;
    EXPECT_EQ(QXFirstExtendedAttribute(target, scan, reader), kEADone);

    std::array<char, kEAChunkBytes> chunk{};
    std::uint32_t total, read, written;
    for (ServerResult found = QXFirstExtendedAttribute(source, scan, reader); found == kSuccess;
         found = QXNextExtendedAttribute(scan, reader)) {
        ASSERT_EQ(QXOpenEAForWrite(target, scan.key, writer), kSuccess);
        // Reading gives `kSuccess` while more is to come and another code with the last chunk, and
        // the write must answer with the same. The last chunk is therefore written before the loop
        // ends, even for the empty attribute.
        for (ServerResult more = kSuccess; more == kSuccess;) {
            more = QXReadEAData(reader, chunk, total, read);
            ASSERT_EQ(QXWriteEAData(writer, total, chunk, written), more);
            ASSERT_EQ(written, read);
        }
    }
    // This attribute is announced as 600 bytes, gets one chunk and is then given up. It must not
    // show up in B, which the comparison at the end checks. A total of 70,000 is refused outright.
    ASSERT_EQ(QXOpenEAForWrite(target, "Unfinished", writer), kSuccess);
    EXPECT_EQ(QXWriteEAData(writer, 600, chunk, written), kSuccess);
    EXPECT_EQ(QXWriteEAData(writer, 70'000, chunk, written), kErrEARefused);
    QXCloseEAHandle(writer);
    EXPECT_EQ(files.ExtendedAttributes(At("B")), files.ExtendedAttributes(At("A")));
}

TEST_F(Redirector, ServesServerPathsWithTheUsersRights) {
    const std::string log = R"(\\LAB\SYS\SYSTEM\SYS$LOG.ERR)";
    EXPECT_THAT(*ReadFile(log), testing::HasSubstr(".\r\n\r\n"));
    EXPECT_TRUE(PathExists(R"(\\LAB\SYS\KVB\MAIL\USERS)"));
    // These calls return an error, so `EXPECT_FALSE` stands for success and `EXPECT_TRUE` for a
    // refusal, as with the removal by pattern below.
    EXPECT_FALSE(SetFileAttributes(log, kFileHidden));
    EXPECT_EQ(*GetFileAttributes(log), kFileHidden);
    EXPECT_TRUE(RemoveFile(R"(\\LAB\SYS\SYSTEM\*)"));
    EXPECT_EQ(ReadFile(R"(\\LAB\SYS\NONE)").Error(), std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadFile(R"(\\SPARE\SYS\A)").Error(), std::errc::host_unreachable);

    network.LogInAs(kAnn);
    EXPECT_EQ(QXResultOf(ReadFile(log).Error()), kErrNoReadRights);
    EXPECT_TRUE(RemoveFile(log));
    network.LogInAs("Admin.Acme");
    EXPECT_FALSE(RemoveFile(log));
    EXPECT_FALSE(PathExists(log));
}

}  // namespace
