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
    /// A tree with an entry of each kind that a copy makes: a directory in it, a small file, and a
    /// file below that takes several pieces.
    Files MakeTree(const std::string& tree) {
        network.files.Write(tree + "/A.TXT", "A");
        network.files.Write(tree + "/SUB/B.TXT", std::string(70'000, 'b'));
        return Contents(tree);
    }

    /// Selects what the round has made, after the browser has listed the volume again.
    void SelectNew(const std::string& path) {
        console.Select("MAIN_DATA.Acme").Press("Num-");
        console.Select(path);
    }

    /// Opens the dialog for the selected tree and fills in a destination of the round's own.
    void OpenCopy(int round, bool move) {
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
    // A copy leaves its source as it was, so one serves every round.
    const Files original = MakeTree("MAIN/DATA:TREE");
    FailEachCallOf(
        [&](int round) {
            console.Select("MAIN_DATA.Acme:TREE");
            OpenCopy(round, /*move=*/false);
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            EXPECT_EQ(Contents("MAIN/DATA:TREE"), original) << "a copy leaves its source as it was";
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
    const Files original = MakeTree("MAIN/DATA:T0/TREE");
    FailEachCallOf(
        [&](int round) {
            if (round > 0) MakeTree(Format("MAIN/DATA:T%d/TREE", round));
            SelectNew(Format("MAIN_DATA.Acme:T%d\\TREE", round));
            OpenCopy(round, /*move=*/true);
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const std::string source = Format("MAIN/DATA:T%d", outcome.call);
            const std::string destination = Format("LAB/MEDIA:R%d", outcome.call);
            const Files left = Contents(source + "/TREE");
            const Files moved = Contents(destination + "/TREE");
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
            // The volume lists no more for the next round than for this one.
            network.files.Remove(source);
            network.files.Remove(destination);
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
