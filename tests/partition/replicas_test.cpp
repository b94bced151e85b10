/*
 * Tests the window of a partition's replicas: the order and texts of its rows, the change of type,
 * and adding, deleting and updating replicas. The tests open it from the partition manager, read
 * it through its grid and compare that with the ring stored in the network, as the two may differ
 * in order. Commands such as Delete Replica act on the chosen row, so a row is picked first. A
 * change keeps the ring busy until time passes on the master's server.
 */
#include "controls/grid/club.h"
#include "partition/resources/help_contexts.h"
#include "partition/resources/ids.h"
#include "resources/framework/fatal_message.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace repl;
using testing::ElementsAre;

class Replicas : public ConsoleTest {
protected:
    /// The replicas of the partition whose root is in Acme.
    void Open(std::string_view root) {
        console.Select("Acme").Menu("Tools", "Partition Manager...");
        console.Choose(ctl::kPartitionTree, root).Click("Replicas...");
        EXPECT_EQ(console.Title(), "Replicas");
    }

    // The window with this id must be open and be an NClub. The reference ends with that window,
    // so it is fetched anew instead of being kept.
    NClub& Grid(int id) const {
        return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(id)));
    }

    /// "server|type|third column" for each row.
    std::vector<std::string> Rows(int id) const {
        NClub& grid = Grid(id);
        std::vector<std::string> rows;
        for (int row = 0; row < grid.CountRows(); ++row) {
            std::string text;
            for (int column = 0; column < grid.CountColumns(); ++column) {
                if (column > 0) text += '|';
                // A cell without text adds nothing, so a replica without a time gives a row that
                // ends in the bar, as in LAB.Engineering.Acme|Master| with the last column empty.
                // The test of updates looks for that ending.
                text += grid.GetString(row, column).value_or("");
            }
            rows.push_back(text);
        }
        return rows;
    }

    void SelectRow(int id, int row) {
        // The row must exist to have a rectangle. The click lands 4 from its left edge, in the
        // middle of its height.
        const Rect bounds = *Grid(id).GetRowRect(row);
        console.Click(id, {bounds.left + 4, bounds.Center().y});
    }

    void LetTimePass(std::string_view server) {
        // An hour, enough for a pending change to settle. The tests name the server that holds the
        // master: LAB at first, and MAIN once it has taken over.
        network.ChangeServer(server, [](network::Server& s) { s.clockOffset += 3600; });
    }

    // Gives the stored order, which need not be that of the grid, and the type without the state,
    // so a ring that is still busy compares equal to a settled one.
    std::vector<std::string> Ring(std::string_view root) const {
        std::vector<std::string> ring;
        for (const DsValue& value : network.RawValues(root, "Replica")) {
            const auto& replica = std::get<Replica_Pointer_T>(value);
            ring.push_back(replica.serverName + " " + std::to_string(replica.Type()));
        }
        return ring;
    }
};

TEST_F(Replicas, ShowTheRingAndMakeANewMasterThatDemotesTheOldOne) {
    Open("Engineering");
    EXPECT_EQ(console.Text(ctl::kPartition), "Engineering.Acme");
    EXPECT_EQ(console.Text(ctl::kServer), "LAB.Engineering.Acme");
    const std::vector<std::string> rows = Rows(ctl::kReplicaGrid);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_TRUE(rows[0].starts_with("LAB.Engineering.Acme|Master|"));
    EXPECT_TRUE(rows[1].starts_with("MAIN.Acme|Read/Write|"));
    console.Screenshot("replicas");
    // The master's type is not changed here.
    EXPECT_FALSE(console.IsEnabled("Change Type..."));
    // No row has been clicked yet: the master in row 0 is the chosen one when the window opens, so
    // these buttons speak of it.
    EXPECT_FALSE(console.IsEnabled("Delete Replica"));
    EXPECT_TRUE(console.IsEnabled("Send Updates"));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kReplicas.number);

    SelectRow(ctl::kReplicaGrid, 1);
    console.Click("Change Type...");
    EXPECT_EQ(console.Title(), "Change Replica Type");
    EXPECT_TRUE(console.IsChecked("Read/Write"));
    console.Screenshot("replica_type").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kReplicaType.number);
    console.Click("Master").Click("OK");
    EXPECT_EQ(console.Text(ctl::kServer), "MAIN.Acme");
    // The rows keep their places after the change; the new master moves to the top once the window
    // is opened again, as checked at the end.
    EXPECT_THAT(Rows(ctl::kReplicaGrid),
                ElementsAre(testing::StartsWith("LAB.Engineering.Acme|Read/Write|"),
                            testing::StartsWith("MAIN.Acme|Master|")));
    EXPECT_THAT(Ring("Engineering.Acme"), ElementsAre("LAB.Engineering.Acme 1", "MAIN.Acme 0"));

    // Busy until the change has reached every replica.
    SelectRow(ctl::kReplicaGrid, 0);
    // LAB is no longer the master, so its replica may be deleted, and what stops it is the pending
    // change of type.
    console.Click("Delete Replica");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSPART-4.0-18");
    console.Press("Enter").Click("OK");
    LetTimePass("MAIN");
    console.Choose(ctl::kPartitionTree, "Engineering").Click("Replicas...");
    EXPECT_THAT(Rows(ctl::kReplicaGrid),
                ElementsAre(testing::StartsWith("MAIN.Acme|Master|"),
                            testing::StartsWith("LAB.Engineering.Acme|Read/Write|")));
}

// After the master, by the servers' names as the language orders them, not by their bytes.
TEST_F(Replicas, FollowTheMasterInTheOrderOfTheirServersNames) {
    std::vector<DsValue> ring = network.RawValues("Engineering.Acme", "Replica");
    for (const char* server : {"émile.Acme", "alpha.Acme"}) {
        network.Add(server, "JWR Server");
        // Stored with émile before alpha and both after MAIN, so the stored order is not the
        // expected one. By bytes the order would be MAIN, alpha, émile.
        ring.push_back(Replica_Pointer_T{.serverName = server, .typeAndState = 1});
    }
    network.Set("Engineering.Acme", "Replica", ring);
    Open("Engineering");
    const std::vector<std::string> rows = Rows(ctl::kReplicaGrid);
    std::vector<std::string> servers;
    for (const std::string& row : rows) servers.push_back(row.substr(0, row.find('|')));
    EXPECT_THAT(servers,
                ElementsAre("LAB.Engineering.Acme", "alpha.Acme", "émile.Acme", "MAIN.Acme"));
}

TEST_F(Replicas, AddAReplicaOnAServerThatHoldsNone) {
    Open("Engineering");
    console.Click("Add Replica...");
    EXPECT_EQ(console.Title(), "Add Replica");
    EXPECT_EQ(console.Text(ctl::kContext), "Acme");
    // MAIN holds one already.
    EXPECT_THAT(
        console.Items(ctl::kServerChooser),
        ElementsAre("..", "Engineering", "Europe", "Finance", "Legacy", "Sales", "Services"));
    // The list shows containers and the way up but no server yet, so there is nothing that could
    // take the replica.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Screenshot("add_replica").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kAddReplica.number);
    console.Open(ctl::kServerChooser, "Europe").Open(ctl::kServerChooser, "Berlin");
    EXPECT_EQ(console.Text(ctl::kContext), "Berlin.Europe.Acme");
    // Opening a server chooses it.
    console.Open(ctl::kServerChooser, "BRANCH");
    EXPECT_EQ(console.Text(ctl::kContext), "Berlin.Europe.Acme");
    console.Click("Read Only").Click("OK");
    EXPECT_EQ(console.Title(), "Replicas");
    EXPECT_THAT(Rows(ctl::kReplicaGrid).back(),
                testing::StartsWith("BRANCH.Berlin.Europe.Acme|Read Only|"));
    EXPECT_THAT(Ring("Engineering.Acme"), ElementsAre("LAB.Engineering.Acme 0", "MAIN.Acme 1",
                                                      "BRANCH.Berlin.Europe.Acme 2"));

    // Another operation waits until the new replica is set up.
    LetTimePass("LAB");
    // Row 2 is the new replica. It is deleted without a question, and its row is gone at once.
    SelectRow(ctl::kReplicaGrid, 2);
    console.Click("Delete Replica");
    EXPECT_EQ(Rows(ctl::kReplicaGrid).size(), 2U);
    // The stored ring is compared after a further hour, when the removal has had time to settle.
    LetTimePass("LAB");
    console.Click("OK");
    EXPECT_THAT(Ring("Engineering.Acme"), ElementsAre("LAB.Engineering.Acme 0", "MAIN.Acme 1"));
}

TEST_F(Replicas, FromTheWorkstationsContextTheServersThatHoldOneAreLeftOut) {
    // A user is no container, so the partition manager starts at the workstation's context.
    console.Select("Admin.Acme").Menu("Tools", "Partition Manager...");
    EXPECT_EQ(console.Text(ctl::kContext), "Acme");
    console.Choose(ctl::kPartitionTree, "Engineering").Click("Replicas...");
    EXPECT_EQ(console.Text(ctl::kPartition), "Engineering.Acme");
    console.Click("Add Replica...");
    EXPECT_THAT(console.Items(ctl::kServerChooser), testing::Not(testing::Contains("MAIN")));
}

TEST_F(Replicas, SendAndReceiveUpdatesAfterAsking) {
    Open("Engineering");
    SelectRow(ctl::kReplicaGrid, 1);
    console.Click("Receive Updates").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kReceiveUpdates.number);
    console.Click("No");
    EXPECT_TRUE(network.Values("Engineering.Acme", "Synchronized Up To").empty());
    console.Click("Receive Updates").Click("Yes");
    // One value for the one replica that received; sending later brings the count to 2, one for
    // each replica of the ring.
    EXPECT_EQ(network.Values("Engineering.Acme", "Synchronized Up To").size(), 1U);
    // The time up to which it is synchronized shows at once.
    EXPECT_THAT(Rows(ctl::kReplicaGrid)[1], testing::Not(testing::EndsWith("|")));
    // The replica stays chosen for the next command, also after one that failed.
    EXPECT_EQ(Grid(ctl::kReplicaGrid).GetSelect(), 1);
    // Fails the receiving call alone, so Send Updates further down still works.
    network.Fail("QXDSPartitionReceiveAllUpdates", kErrCrucialReplica);
    console.Click("Receive Updates").Click("Yes").Press("Enter");
    EXPECT_EQ(Grid(ctl::kReplicaGrid).GetSelect(), 1);
    EXPECT_TRUE(console.IsEnabled("Receive Updates"));
    SelectRow(ctl::kReplicaGrid, 0);
    EXPECT_FALSE(console.IsEnabled("Receive Updates"));
    console.Click("Send Updates").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kSendUpdates.number);
    console.Click("Yes");
    EXPECT_EQ(network.Values("Engineering.Acme", "Synchronized Up To").size(), 2U);
    EXPECT_THAT(Rows(ctl::kReplicaGrid)[0], testing::Not(testing::EndsWith("|")));
    console.Click("OK").Choose(ctl::kPartitionTree, "Engineering").Click("Replicas...");
    EXPECT_THAT(Rows(ctl::kReplicaGrid)[1], testing::Not(testing::EndsWith("|")));
}

TEST_F(Replicas, ARingThatCannotBeReadAgainAfterUpdatesKeepsTheListShown) {
    Open("Engineering");
    const std::vector<std::string> shown = Rows(ctl::kReplicaGrid);
    SelectRow(ctl::kReplicaGrid, 1);
    // Set after the window has read the ring once, so the single failure hits the second reading.
    // The updates themselves go through, as the value checked below shows.
    network.Fail("QXDSRead", kErrSystemFailure, {.times = 1});
    console.Click("Send Updates").Click("Yes");
    EXPECT_FALSE(network.Values("Engineering.Acme", "Synchronized Up To").empty());
    EXPECT_EQ(Rows(ctl::kReplicaGrid), shown);
    EXPECT_EQ(Grid(ctl::kReplicaGrid).GetSelect(), 1);
    EXPECT_EQ(console.Text(ctl::kServer), "LAB.Engineering.Acme");
}

TEST_F(Replicas, TheMasterCannotBeRemoved) {
    Open("Engineering");
    // The refusal comes from the directory: the window asks for the removal of row 1, gets the
    // error and keeps both rows.
    network.Fail("QXDSRemoveReplica", kErrCrucialReplica);
    SelectRow(ctl::kReplicaGrid, 1);
    console.Click("Delete Replica");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSPART-4.0-3");
    console.Press("Enter");
    EXPECT_EQ(Rows(ctl::kReplicaGrid).size(), 2U);

    const Rect master = *Grid(ctl::kReplicaGrid).GetRowRect(0);
    // A double click reaches the change of type even where its button is disabled, so the master
    // needs an answer of its own.
    console.DoubleClick(ctl::kReplicaGrid, {master.left + 4, master.Center().y});
    console.Answer(
        "The type of the master replica cannot be changed here. Make another replica "
        "the master instead.");
}

}  // namespace
