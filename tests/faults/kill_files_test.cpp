// Writers of files killed at random moments while they copy and move trees, salvage and purge, as
// the copy dialog and Salvage do: what a writer reported done is there whole afterwards, nothing is
// lost from both places of a move, and the network stays sound.

#include <algorithm>
#include <map>

#include "tests/faults/kill_plan.h"
#include "tests/faults/killed.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using Files = std::map<std::string, std::string>;

/// Longer than a writer takes for one tree, under the sanitizers.
constexpr auto kLongestTreeChange = 300ms;

class KilledWithFiles : public Killed {
protected:
    /// The files below the directory, by their paths within it, with their contents.
    Files Contents(const std::string& directory) const {
        Files contents;
        if (!network.files.Exists(directory)) return contents;
        for (const std::string& name : network.files.Tree(directory)) {
            if (!name.ends_with('/')) contents[name] = network.files.Read(directory + "/" + name);
        }
        return contents;
    }

    static const Files& Tree() { return kill_plan::TreeFiles(); }
};

TEST_F(KilledWithFiles, ACopiedTreeReportedDoneIsThereWithItsBytes) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    for (const auto& [name, contents] : Tree()) {
        network.files.Write(std::string(kill_plan::kCopiedTree) + "/" + name, contents);
    }
    network.files.MakeDirectory("LAB/MEDIA:KILL");
    network.files.MakeDirectory("MAIN/SYS:KILL");
    std::vector<std::string> copied;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int change = 0;
        for (const std::string& line : Kill("copy", round, kLongestTreeChange)) {
            if (!line.starts_with("copied ")) continue;
            ++change;
            copied.push_back(Rest(line));
            EXPECT_EQ(Contents(copied.back() + "\\TREE"), Tree()) << line;
        }
        // The kill came only once this many copies were reported, so that however fast or slow
        // the machine, most rounds check copies reported done.
        EXPECT_GE(change, awaited);
        EXPECT_EQ(Contents(kill_plan::kCopiedTree), Tree()) << "a copy leaves its source as it was";
        // The copy that was cut short holds only what it had copied whole: the file that it was
        // writing is taken back.
        const Files cut = Contents(kill_plan::CopyDestination(round, change + 1) + "\\TREE");
        for (const auto& [name, contents] : cut) {
            ASSERT_TRUE(Tree().contains(name)) << name;
            EXPECT_EQ(contents, Tree().at(name)) << name;
        }
    }
    // No later writer, nor its death, took away what an earlier one had copied.
    for (const std::string& destination : copied) {
        EXPECT_EQ(Contents(destination + "\\TREE"), Tree()) << destination;
    }
}

TEST_F(KilledWithFiles, AMovedTreeIsAtItsNewPlaceWholeAndNeverLostFromBoth) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    for (const char* directory : {"MAIN/DATA:KILL", "MAIN/DATA:MOVED", "LAB/MEDIA:KILL"}) {
        network.files.MakeDirectory(directory);
    }
    /// Where each tree that was reported moved came from, and where it went.
    std::vector<std::pair<std::string, std::string>> moved;
    const auto expectMoved = [&](const std::string& source, const std::string& destination) {
        EXPECT_EQ(Contents(destination + "\\TREE"), Tree()) << destination;
        EXPECT_FALSE(network.files.Exists(source + "\\TREE")) << source;
    };
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int change = 0;
        std::string made;
        for (const std::string& line : Kill("move", round, kLongestTreeChange)) {
            if (line.starts_with("made ")) {
                ++change;
                made = Rest(line);
            } else if (line.starts_with("moved ")) {
                moved.emplace_back(made, Rest(line));
                expectMoved(made, Rest(line));
                made.clear();
            }
        }
        if (made.empty()) continue;
        // The move that was cut short: each file is at one of the two places, whole.
        const Files left = Contents(made + "\\TREE");
        const Files arrived = Contents(kill_plan::MoveDestination(round, change) + "\\TREE");
        for (const auto& [name, contents] : Tree()) {
            EXPECT_TRUE((left.contains(name) && left.at(name) == contents) ||
                        (arrived.contains(name) && arrived.at(name) == contents))
                << name << " of " << made;
            // Nothing under the file's name at its new place but the whole file.
            if (arrived.contains(name)) {
                EXPECT_EQ(arrived.at(name), contents) << name;
            }
        }
    }
    for (const auto& [source, destination] : moved) expectMoved(source, destination);
    EXPECT_GT(moved.size(), static_cast<std::size_t>(kRounds / 2));
}

TEST_F(KilledWithFiles, ASalvagedFileIsBackWholeAndAPurgedOneIsGone) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    const std::string directory = kill_plan::kSalvageDirectory;
    network.files.MakeDirectory(directory);
    /// The last that was reported of each file, with the round and change that wrote it.
    struct Last {
        bool purged = false;
        int round = 0;
        int change = 0;
    };
    std::map<std::string, Last> files;
    const auto expectKept = [&](const std::string& path, const Last& last) {
        const std::string name = path.substr(path.rfind('\\') + 1);
        const Texts deleted = network.files.Deleted(directory);
        EXPECT_EQ(std::ranges::count(deleted, name), 0) << path << " is still salvageable";
        if (last.purged) {
            EXPECT_FALSE(network.files.Exists(path)) << path;
        } else {
            EXPECT_TRUE(network.files.Exists(path) &&
                        network.files.Read(path) ==
                            kill_plan::FileContents(last.round, last.change))
                << path;
        }
    };
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const Texts printed = Kill("salvage", round, 100ms);
        int change = 0;
        std::map<std::string, Last> lastOfRound;
        for (const std::string& line : printed) {
            if (line == "ready") continue;
            const bool purged = line.starts_with("purged ");
            change += !purged;
            lastOfRound[Rest(line)] = {purged, round, change};
        }
        // The writer deletes every second file again, and may have died at it.
        if (change % 2 == 0 && !printed.empty() && printed.back().starts_with("salvaged ")) {
            lastOfRound.erase(Rest(printed.back()));
        }
        for (const auto& [path, last] : lastOfRound) {
            files[path] = last;
            expectKept(path, last);
        }
    }
    for (const auto& [path, last] : files) expectKept(path, last);
    EXPECT_GT(files.size(), static_cast<std::size_t>(kRounds / 2));
}

}  // namespace
