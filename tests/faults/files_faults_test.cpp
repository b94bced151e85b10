// Copying and moving a tree from the dialog, salvaging and purging, while each client call that
// the step makes fails in turn: every file stays where it was or arrives whole, and nothing is
// reported done that is not.

#include "controls/grid/club.h"
#include "platform/system/format.h"
#include "resources/pages_files/file_entries.h"
#include "resources/pages_files/salvage.h"
#include "tests/support/console/under_faults.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

class FilesUnderFaults : public UnderFaults {
protected:
    /// A small tree of its own for each round, with a file in a subdirectory.
    std::string MakeTree(int round) {
        const std::string tree = Format("MAIN/DATA:T%d/TREE", round);
        network.files.Write(tree + "/A.TXT", Format("A of round %d", round));
        network.files.Write(tree + "/SUB/B.TXT", std::string(70'000, 'b'));
        network.files.Write(tree + "/SUB/DEEP/C.TXT", "C");
        return tree;
    }

    /// Selects what the round has made, after the browser has listed the volume again.
    void SelectNew(const std::string& path) {
        console.Select("MAIN_DATA.Acme").Press("Num-");
        console.Select(path);
    }

    /// Opens the dialog for the tree of the round and fills in a destination of its own.
    void OpenCopy(int round, bool move) {
        SelectNew(Format("MAIN_DATA.Acme:T%d\\TREE", round));
        console.Press(move ? "F7" : "F8");
        ASSERT_EQ(console.Title(), "Move/Copy");
        network.files.MakeDirectory(Format("LAB/MEDIA:R%d", round));
        console.Fill(copy_entries::kDestination, Format("LAB/MEDIA:R%d", round));
    }

    /// A deleted file of its own for each round, listed in Salvage with its row selected.
    void ListDeleted(int round) {
        const std::string directory = Format("MAIN/DATA:G%d", round);
        network.files.Write(directory + "/GONE.TXT", Format("Gone in round %d", round));
        network.files.Remove(directory + "/GONE.TXT");
        SelectNew(Format("MAIN_DATA.Acme:G%d", round));
        console.Menu("Tools", "Salvage...").Click("List");
        // The network itself has deleted the file.
        console.Answer("deletor for one of the salvageable files no longer exists");
        const auto& grid =
            *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(salvage::kGrid)));
        const Rect row = grid.GetRowRect(0).value();
        console.Click(salvage::kGrid, {row.left + 4, row.Center().y});
    }
};

TEST_F(FilesUnderFaults, CopyingATreeToAnotherServerCopiesItWholeOrTells) {
    FailEachCallOf(
        [&](int round) {
            MakeTree(round);
            OpenCopy(round, /*move=*/false);
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const std::string source = Format("MAIN/DATA:T%d/TREE", outcome.call);
            const Files original = Contents(source);
            EXPECT_EQ(original.size(), 3u) << "a copy leaves its source as it was";
            const Files copied = Contents(Format("LAB/MEDIA:R%d/TREE", outcome.call));
            if (outcome.reportedDone) {
                EXPECT_EQ(copied, original);
            }
            for (const auto& [name, contents] : copied) {
                // A file may be cut short only while it is being written, and then it is told.
                if (outcome.reportedDone || contents.size() == original.at(name).size()) {
                    EXPECT_EQ(contents, original.at(name)) << name;
                }
            }
        });
}

TEST_F(FilesUnderFaults, MovingATreeToAnotherServerLosesNoFile) {
    std::map<int, Files> originals;
    FailEachCallOf(
        [&](int round) {
            originals[round] = Contents(MakeTree(round));
            OpenCopy(round, /*move=*/true);
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const Files& original = originals[outcome.call];
            const Files left = Contents(Format("MAIN/DATA:T%d/TREE", outcome.call));
            const Files moved = Contents(Format("LAB/MEDIA:R%d/TREE", outcome.call));
            if (outcome.reportedDone) {
                EXPECT_EQ(moved, original);
                EXPECT_THAT(left, IsEmpty());
            }
            // Each file is still at the source, or has arrived whole.
            for (const auto& [name, contents] : original) {
                const bool kept = left.contains(name) && left.at(name) == contents;
                const bool arrived = moved.contains(name) && moved.at(name) == contents;
                EXPECT_TRUE(kept || arrived) << name;
            }
        });
}

TEST_F(FilesUnderFaults, SalvagingAFileRestoresItOrKeepsItSalvageable) {
    FailEachCallOf([&](int round) { ListDeleted(round); }, [&] { console.Click("Salvage"); },
                   [&](const Outcome& outcome) {
                       const std::string directory = Format("MAIN/DATA:G%d", outcome.call);
                       const bool restored = network.files.Exists(directory + "/GONE.TXT");
                       const bool deleted = !network.files.Deleted(directory).empty();
                       EXPECT_NE(restored, deleted) << "the file is in one place, and only one";
                       if (restored) {
                           EXPECT_EQ(network.files.Read(directory + "/GONE.TXT"),
                                     Format("Gone in round %d", outcome.call));
                       }
                       if (!outcome.told) {
                           EXPECT_TRUE(restored);
                       }
                   });
}

TEST_F(FilesUnderFaults, PurgingAFileIsReportedOnlyOnceItIsGone) {
    FailEachCallOf(
        [&](int round) { ListDeleted(round); },
        [&] {
            console.Click("Purge");
            if (console.BoxText().value_or("").find("Purge selected") != std::string::npos) {
                console.Answer("Purge selected", "Yes");
            }
        },
        [&](const Outcome& outcome) {
            const std::string directory = Format("MAIN/DATA:G%d", outcome.call);
            EXPECT_FALSE(network.files.Exists(directory + "/GONE.TXT"));
            if (!outcome.told) {
                EXPECT_THAT(network.files.Deleted(directory), IsEmpty());
            }
        });
}

}  // namespace
