#include "client/qxcalls/files/volumes.h"
#include "fsmodel/copy/copy_file.h"
#include "platform/system/format.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

/// One file copied with the engine itself, between directories WORK of MAIN's volumes.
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
        const std::string_view volume = directory.substr(0, directory.find(':'));
        EXPECT_EQ(QXGetVolumeNumber(tab.connection, volume, tab.volume), kSuccess);
        return tab;
    }

    static std::string PathOf(std::string_view server, const TAB& tab) {
        return std::string(server) + "/" + tab.directory + "/" + tab.name;
    }

    CopyOutcome Copy(TAB& from, TAB& to, std::uint32_t flags = kCopyAttributes | kCopySparse) {
        std::optional<CopyOutcome> outcome;
        console.Start([&] { outcome = QXCopyFile(from, to, flags); });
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
        EXPECT_EQ(network.files.Info(PathOf(server, to)).attributes & ~kFileAttrNeedsArchiving,
                  kKept);
        EXPECT_EQ(network.files.Read(PathOf(server, to)), "x");
    }
}

TEST_F(FileCopies, AHandleOrNameThatCannotBeHadStopsTheCopyBeforeAnythingIsMade) {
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
    TAB from = End("MAIN", "DATA:WORK", "", NameSpace::kNfs);
    const std::string source =
        network.files.Write("MAIN/DATA:WORK/a long name.txt", "data", 0, NameSpace::kNfs);
    from.name = source.substr(source.find_last_of("/\\") + 1);
    for (const auto& [call, after, step] : kCases) {
        SCOPED_TRACE(Format("%s after %d", call, after));
        TAB to = End("MAIN", "DATA:COPY", from.name, NameSpace::kNfs);
        CopyOutcome outcome;
        {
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

}  // namespace
