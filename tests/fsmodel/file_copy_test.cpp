/*
 * Copies one file at a time with QXCopyFile between simulated servers and looks at what arrived.
 * End makes a directory, connects to its server and fills in the TAB for one end of the copy. Copy
 * runs the engine under the console, so that a question can be answered meanwhile, and returns the
 * outcome. The tests set up and check files through network.files, and some arm a Fault to make a
 * named call fail.
 */
#include "client/qxcalls/files/volumes.h"
#include "fsmodel/copy/copy_file.h"
#include "platform/system/format.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

/// One file at a time, copied by the engine itself.
class FileCopies : public ConsoleTest {
protected:
    /// In `directory`, such as "DATA:WORK", which is made.
    TAB End(std::string_view server, std::string_view directory, std::string_view name,
            NameSpace space = NameSpace::kDos) {
        network.files.MakeDirectory(std::string(server) + "/" + std::string(directory));
        TAB tab{.name = std::string(name),
                .directory = std::string(directory),
                .connection = network.Connect(server),
                .nameSpace = space};
        // For "DATA:WORK" the volume is "DATA"; its number on this server goes into tab.volume.
        const std::string_view volume = directory.substr(0, directory.find(':'));
        EXPECT_EQ(QXGetVolumeNumber(tab.connection, volume, tab.volume), kSuccess);
        return tab;
    }

    // Uses the name as it stands at the call, so after a copy that renamed its destination it
    // leads to the new file.
    static std::string PathOf(std::string_view server, const TAB& tab) {
        return std::string(server) + "/" + tab.directory + "/" + tab.name;
    }

    /// With the flags of a tree's copy, or those given. With `answer`, a question is expected.
    CopyOutcome Copy(TAB& from, TAB& to, std::uint32_t flags = kCopyAttributes | kCopySparse,
                     const char* answer = nullptr) {
        std::optional<CopyOutcome> outcome;
        console.Start([&] { outcome = QXCopyFile(from, to, flags); });
        if (answer)
            console.Answer(Format("%s is flagged Read-Only or Delete-Inhibit", to.name), answer);
        // The copy works on references to these locals, so returning before it has ended would
        // leave them dangling.
        console.WaitUntil([&] { return outcome.has_value(); });
        return *outcome;
    }
};

TEST_F(FileCopies, AHiddenOrSystemFileKeepsItsAttributes) {
    constexpr std::uint32_t kKept = kFileAttrHidden | kFileAttrSystem | kFileAttrReadOnly;
    TAB from = End("MAIN", "SYS:WORK", "SECRET.TXT");
    network.files.Write(PathOf("MAIN", from), "x", kKept);
    // The oldest servers take other calls for the attributes.
    for (const char* server : {"MAIN", "ARCHIVE"}) {
        SCOPED_TRACE(server);
        TAB to = End(server, "SYS:COPY", "SECRET.TXT");
        EXPECT_TRUE(Copy(from, to).Flawless());
        // Needs Archiving is left out of the comparison, since a copy may be marked just for being
        // new.
        EXPECT_EQ(network.files.Info(PathOf(server, to)).attributes & ~kFileAttrNeedsArchiving,
                  kKept);
        EXPECT_EQ(network.files.Read(PathOf(server, to)), "x");
    }
}

TEST_F(FileCopies, AFileIsChangedAfterItsCloseOnlyForWhatTheCloseHasNotGivenIt) {
    // Packed as years since 1980 from bit 9, the month from bit 5 and the day below; hours start
    // at bit 11.
    constexpr PackedDateTime kLastYear{.date = (45 << 9) | (3 << 5) | 14, .time = 12 << 11};
    // The close by itself gives the file its date and Needs Archiving. Hidden has to be added
    // afterwards, and for 0 the archiving flag has to be taken off again, so both of these take
    // one more call.
    const struct {
        std::uint32_t attributes;
        bool changed;
    } kCases[] = {
        {kFileAttrNeedsArchiving, false},
        {kFileAttrNeedsArchiving | kFileAttrHidden, true},
        {0, true},
    };
    TAB from = End("MAIN", "SYS:WORK", "STAMPED.TXT");
    for (const auto& [attributes, changed] : kCases) {
        SCOPED_TRACE(attributes);
        network.files.Write(PathOf("MAIN", from), "stamped");
        network.files.Change(PathOf("MAIN", from),
                             kChangeAttributes | kChangeModifyDate | kChangeModifyTime,
                             {.attributes = attributes, .modified = kLastYear});
        TAB to = End("LEDGER", "SYS:COPY", "STAMPED.TXT");
        // Refusing the call shows whether it was made. With a hit the outcome is kNotFinished
        // rather than kNotCopied, because the file is already there and lacks only its attributes.
        const network::Fault refused("QXModifyEntryInfo", kErrNoModifyRights);
        const CopyOutcome outcome = Copy(from, to);
        EXPECT_EQ(refused.Hits(), changed ? 1 : 0);
        if (changed) {
            EXPECT_EQ(outcome.result, CopyOutcome::Result::kNotFinished);
            EXPECT_EQ(outcome.step, CopyStep::kDestinationEntry);
            continue;
        }
        EXPECT_TRUE(outcome.Flawless());
        const QXENTRY_INFO copy = network.files.Info(PathOf("LEDGER", to));
        EXPECT_EQ(copy.attributes, attributes);
        EXPECT_EQ(copy.modified, kLastYear);
        EXPECT_EQ(network.files.Read(PathOf("LEDGER", to)), "stamped");
    }
}

TEST_F(FileCopies, AHandleOrNameThatCannotBeHadStopsTheCopyBeforeAnythingIsMade) {
    // `after` is the number of calls let through first. QXGetNSEntryLocation serves both ends: its
    // first call belongs to the source, so failing it stops at kOpenSource, and its second to the
    // destination, hence kCreate.
    const struct {
        const char* call;
        int after;
        CopyStep step;
    } kCases[] = {
        {"QXGetNameSpaceEntryName", 0, CopyStep::kOpenSource},
        {"QXGetNSEntryLocation", 0, CopyStep::kOpenSource},
        {"QXGetNSEntryLocation", 1, CopyStep::kCreate},
        {"QXRequest", 1, CopyStep::kCreate},
    };
    // The name is still empty because the server chooses the short one: Write returns the path,
    // and what follows its last separator is used.
    TAB from = End("MAIN", "DATA:WORK", "", NameSpace::kNfs);
    const std::string source =
        network.files.Write("MAIN/DATA:WORK/a long name.txt", "data", 0, NameSpace::kNfs);
    from.name = source.substr(source.find_last_of("/\\") + 1);
    for (const auto& [call, after, step] : kCases) {
        SCOPED_TRACE(Format("%s after %d", call, after));
        TAB to = End("MAIN", "DATA:COPY", from.name, NameSpace::kNfs);
        CopyOutcome outcome;
        {
            // Ends with the block, so that the listing of the destination below runs without it.
            const network::Fault fault(call, kErrNoConnectionToServer, {.after = after});
            outcome = Copy(from, to);
            EXPECT_GT(fault.Hits(), 0);
        }
        EXPECT_EQ(outcome.result, CopyOutcome::Result::kNotCopied);
        EXPECT_EQ(outcome.step, step);
        EXPECT_EQ(outcome.error, kErrNoConnectionToServer);
        EXPECT_THAT(network.files.List("MAIN/DATA:COPY"), IsEmpty());
    }
}

TEST_F(FileCopies, BlocksOfZerosBecomeHolesAndTheLengthIsKept) {
    const std::string block(4096, 'd');
    const std::string hole(4096, '\0');
    // Each block its own, so that one out of place shows.
    const auto blocks = [](std::size_t count) {
        std::string bytes;
        for (std::size_t each = 0; each < count; ++each) {
            bytes += std::string(4096, static_cast<char>('a' + each % 26));
        }
        return bytes;
    };
    // Zeros at the end, as in block + hole + hole, still have to count in the length. blocks(16)
    // is 65536 bytes, the first read; in the entry after it the hole covers bytes 61440 to 69631
    // and so crosses that mark. The last entry goes on for 1 MB and 100 bytes beyond it.
    const std::string kContents[] = {
        "",
        block + hole + block + hole + block,
        block + hole + hole,
        hole + std::string(100, 'e'),
        std::string(9 * 32 * 1024, '\0') + block,
        // As much as is read at first, then a hole across its end, then more than is read at once.
        blocks(16),
        blocks(15) + hole + hole + block,
        blocks(16 + 256) + std::string(100, 'z'),
    };
    TAB from = End("MAIN", "SYS:WORK", "SPARSE.DAT");
    for (const std::string& contents : kContents) {
        SCOPED_TRACE(contents.size());
        network.files.Write(PathOf("MAIN", from), contents);
        TAB to = End("LEDGER", "SYS:COPY", "SPARSE.DAT");
        EXPECT_TRUE(Copy(from, to).Flawless());
        // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of data.
        EXPECT_TRUE(network.files.Read(PathOf("LEDGER", to)) == contents);
        EXPECT_EQ(to.size, contents.size());
    }
}

TEST_F(FileCopies, WithoutKeepingAttributesAServerFileNeedsArchivingOnly) {
    TAB from = End("MAIN", "SYS:WORK", "PLAN.TXT");
    network.files.Write(PathOf("MAIN", from), "plan", kFileAttrShareable | kFileAttrReadOnly);
    TAB to = End("MAIN", "DATA:WORK", "PLAN.TXT");
    EXPECT_TRUE(Copy(from, to, 0x02).Flawless());
    // Equality, not a mask: Shareable and Read-Only must both be gone, and the archiving flag be
    // there.
    EXPECT_EQ(network.files.Info(PathOf("MAIN", to)).attributes, kFileAttrNeedsArchiving);
    EXPECT_EQ(network.files.Read(PathOf("MAIN", to)), "plan");
}

TEST_F(FileCopies, AProtectedFileIsReplacedOnlyIfTheUserSaysSo) {
    TAB from = End("MAIN", "SYS:WORK", "PLAN.TXT");
    network.files.Write(PathOf("MAIN", from), "new");
    TAB to = End("MAIN", "DATA:WORK", "PLAN.TXT");
    for (const std::uint32_t protection : {kFileAttrReadOnly, kFileAttrDeleteInhibit}) {
        for (const char* answer : {"No", "Cancel"}) {
            // The file of the previous round is still there and protected, so it goes before the
            // next is written.
            if (network.files.Exists(PathOf("MAIN", to))) network.files.Remove(PathOf("MAIN", to));
            network.files.Write(PathOf("MAIN", to), "old", protection);
            const CopyOutcome outcome = Copy(from, to, kCopyAttributes | kCopySparse, answer);
            EXPECT_EQ(outcome.result, CopyOutcome::Result::kNotCopied);
            EXPECT_EQ(outcome.step, CopyStep::kCreate);
            EXPECT_EQ(outcome.error, kErrAllReadOnly);
            EXPECT_EQ(network.files.Read(PathOf("MAIN", to)), "old");
            EXPECT_EQ(network.files.Info(PathOf("MAIN", to)).attributes & protection, protection);
        }
    }
    // The loops leave a Delete-Inhibit file holding "old", and Yes lets the copy replace it.
    EXPECT_TRUE(Copy(from, to, kCopyAttributes | kCopySparse, "Yes").Flawless());
    EXPECT_EQ(network.files.Read(PathOf("MAIN", to)), "new");
}

TEST_F(FileCopies, ANameThatTheDestinationGivesAnotherFileIsLeftToIt) {
    TAB from = End("MAIN", "DATA:WORK", "", NameSpace::kNfs);
    const std::string source =
        network.files.Write("MAIN/DATA:WORK/a long name.txt", "data", 0, NameSpace::kNfs);
    from.name = source.substr(source.find_last_of("/\\") + 1);
    // Starts with the short name that the source has, which the next line gives to another file.
    // The copy then takes a different one and writes it into to.name, while the NFS name stays the
    // same.
    TAB to = End("MAIN", "DATA:COPY", from.name, NameSpace::kNfs);
    network.files.Write(PathOf("MAIN", to), "someone else's");

    EXPECT_TRUE(Copy(from, to).Flawless());
    EXPECT_TRUE(to.nameChanged);
    EXPECT_NE(to.name, from.name);
    EXPECT_EQ(network.files.Read("MAIN/DATA:COPY/" + from.name), "someone else's");
    EXPECT_EQ(network.files.Read(PathOf("MAIN", to)), "data");
    EXPECT_EQ(network.files.Name(PathOf("MAIN", to), NameSpace::kNfs), "a long name.txt");
}

TEST_F(FileCopies, LongExtendedAttributesGoAcrossWhole) {
    TAB from = End("MAIN", "SYS:WORK", "NOTES.TXT");
    network.files.Write(PathOf("MAIN", from), "notes");
    // With "end" added the value has 1503 bytes and a tail of its own, so one that is cut short or
    // put together in the wrong order shows.
    const std::string value(1500, 'v');
    network.files.SetExtendedAttribute(PathOf("MAIN", from), "Long", value + "end");
    network.files.SetExtendedAttribute(PathOf("MAIN", from), "Short", "s");
    TAB to = End("LEDGER", "SYS:COPY", "NOTES.TXT");
    EXPECT_TRUE(Copy(from, to).Flawless());
    EXPECT_EQ(network.files.ExtendedAttributes(PathOf("LEDGER", to)),
              (std::map<std::string, std::string>{{"Long", value + "end"}, {"Short", "s"}}));
}

}  // namespace
