// Splitting and joining partitions while each client call fails in turn, and while another
// workstation changes the same partition.

#include "network/directory/directory.h"
#include "network/network.h"
#include "network/partitions/partitions.h"
#include "partition/resources/ids.h"
#include "platform/system/format.h"
#include "tests/support/console/under_faults.h"

namespace {

using namespace repl;
using namespace testing;

constexpr char kSplitDone[] = "The new partition has been made. Its replicas are being set up.";

class PartitionsUnderFaults : public UnderFaults {
protected:
    /// A container of its own for each round, with a user in it, alone in a container that the
    /// manager lists.
    std::string MakeUnit(int round) {
        // The round's number goes into the parent's name, so nothing left over from a failed round
        // can stand in the way of the next.
        network.Add(Format("Round%d.Acme", round), "Organizational Unit");
        const std::string unit = UnitOf(round);
        network.Add(unit, "Organizational Unit");
        network.Add("Worker." + unit, "User", {{"Surname", {"Worker"}}});
        return unit;
    }

    // Goes straight to the directory, past the console, so that the join test starts from a
    // partition root whatever call is made to fail later.
    void MakePartition(const std::string& unit) {
        network.Do([&](network::Network& open) {
            open.GetDirectory().CreatePartition(open.GetDirectory().IdOf(unit),
                                                open.GetDirectory().IdOf("MAIN.Acme"));
        });
    }

    /// The manager, with the round's container chosen and the command clicked.
    void Ask(int round, const char* command) {
        // A failed round can leave windows or boxes open. Esc is pressed until the main window is
        // back, at most ten times, so that a window that will not close cannot hang the run.
        for (int tries = 0; tries < 10 && console.Title() != "Tessark Administrator"; ++tries) {
            console.Press("Esc");
        }
        console.Select("Acme").Menu("Tools", "Partition Manager...");
        console.Open(ctl::kPartitionTree, Format("Round%d", round));
        console.Choose(ctl::kPartitionTree, "Unit").Click(command);
    }

    static std::string UnitOf(int round) { return Format("Unit.Round%d.Acme", round); }

    // A container inside a partition has no Replica value; the root of one has a value for each
    // server in its ring.
    bool IsRoot(const std::string& unit) const {
        return !network.RawValues(unit, "Replica").empty();
    }
};

// outcome.call has to be the number that the setup got as its round, since the check finds the
// unit by it.
TEST_F(PartitionsUnderFaults, ASplitIsReportedOnlyOnceItIsUnderWay) {
    int done = 0;
    FailEachCallOf(
        [&](int round) {
            MakeUnit(round);
            Ask(round, "Create as New Partition");
        },
        [&] { console.Click("Yes"); },
        [&](const Outcome& outcome) {
            const std::string unit = UnitOf(outcome.call);
            EXPECT_THAT(network.Children(unit), ElementsAre("Worker"));
            // Checked in one direction: success told means that a root exists. A round that made
            // the root but then failed may tell an error, and that passes.
            if (std::ranges::count(outcome.said, kSplitDone)) {
                EXPECT_TRUE(IsRoot(unit));
                ++done;
            }
        });
    EXPECT_GT(done, 0) << "a split without a failure is done";
}

TEST_F(PartitionsUnderFaults, AJoinIsReportedOnlyOnceItIsUnderWay) {
    int done = 0;
    FailEachCallOf(
        [&](int round) {
            MakePartition(MakeUnit(round));
            Ask(round, "Merge with Parent");
        },
        [&] { console.Click("Yes"); },
        [&](const Outcome& outcome) {
            const std::string unit = UnitOf(outcome.call);
            EXPECT_THAT(network.Children(unit), ElementsAre("Worker"));
            // A join tells nothing when it succeeds, so a silent round is the one that must show
            // it under way.
            if (!outcome.told) {
                const auto replicas = network.RawValues(unit, "Replica");
                // ASSERT returns from this lambda alone, which is enough to keep front() off an
                // empty list.
                ASSERT_FALSE(replicas.empty());
                EXPECT_NE(std::get<Replica_Pointer_T>(replicas.front()).State(), 0u)
                    << "the join is under way";
                ++done;
            }
        });
    EXPECT_GT(done, 0) << "a join without a failure is done";
}

TEST_F(PartitionsUnderFaults, ASplitOfAContainerThatAnotherStationHasDeletedIsRefused) {
    network.Add("Annex.Acme", "Organizational Unit");
    console.Select("Acme").Menu("Tools", "Partition Manager...");
    console.Choose(ctl::kPartitionTree, "Annex").Click("Create as New Partition");
    // The question is already on the screen, so the console acts on a container that it has seen
    // but that is gone by the time Yes is clicked.
    network.Remove("Annex.Acme");
    // Taken after the other station's change, so an equal snapshot means that the refused split
    // left no trace of its own.
    const std::string theirs = network.Snapshot();
    console.Click("Yes");
    EXPECT_TRUE(console.BoxText().has_value()) << "the console tells that it could not split";
    console.Press("Enter");
    EXPECT_FALSE(network.Exists("Annex.Acme"));
    EXPECT_EQ(network.Snapshot(), theirs);
}

TEST_F(PartitionsUnderFaults, ASplitThatAnotherStationHasMadeMeanwhileIsRefused) {
    console.Select("Acme").Menu("Tools", "Partition Manager...");
    console.Choose(ctl::kPartitionTree, "Sales").Click("Create as New Partition");
    network.Do([](network::Network& open) {
        network::Partitions(open).Split(open.GetDirectory().IdOf("Sales.Acme"));
    });
    const auto theirs = network.RawValues("Sales.Acme", "Replica");
    console.Click("Yes");
    EXPECT_TRUE(console.BoxText().has_value()) << "the console tells that it could not split";
    console.Press("Enter");
    EXPECT_EQ(network.RawValues("Sales.Acme", "Replica"), theirs);
    EXPECT_THAT(network.Children("Sales.Acme"), Not(IsEmpty()));
}

TEST_F(PartitionsUnderFaults, AJoinThatAnotherStationHasStartedMeanwhileIsRefused) {
    const std::string unit = MakeUnit(0);
    MakePartition(unit);
    Ask(0, "Merge with Parent");
    // The question is open when the other station starts the same join, so Yes meets a partition
    // that is already busy.
    network.Do([&](network::Network& open) {
        network::Partitions(open).Join(open.GetDirectory().IdOf(unit));
    });
    const auto theirs = network.RawValues(unit, "Replica");
    console.Click("Yes");
    EXPECT_TRUE(console.BoxText().has_value()) << "the console tells that it could not join";
    console.Press("Enter");
    EXPECT_EQ(network.RawValues(unit, "Replica"), theirs);
    EXPECT_THAT(network.Children(unit), ElementsAre("Worker"));
}

}  // namespace
