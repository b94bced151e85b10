#include "client/qxnet/partitions.h"

#include <gmock/gmock.h>

#include "client/qxnet/objects.h"
#include "network/partitions/partitions.h"
#include "tests/support/network/test_network.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Partitions : public testing::Test {
protected:
    Partitions() {
        QXDSSetContext(context, ContextKey::kFlags, kContextTypelessNames);
        QXDSSetContext(context, ContextKey::kNameContext, "[Root]");
    }

    /// "server type state" for each replica.
    std::vector<std::string> Ring(std::string_view root) const {
        std::vector<std::string> ring;
        for (const DsValue& value : network.RawValues(root, "Replica")) {
            const auto& replica = std::get<Replica_Pointer_T>(value);
            ring.push_back(replica.serverName + " " + std::to_string(replica.Type()) + " " +
                           std::to_string(replica.State()));
        }
        return ring;
    }

    /// Moves the clock of the server that holds the root's master replica past the pending time.
    void LetTimePass(std::string_view masterServer) {
        network.ChangeServer(masterServer, [](network::Server& server) {
            server.clockOffset += network::Partitions::kPendingSeconds + 1;
        });
        IterationHandle iteration = kNoIteration;
        QXDSRead(context, "[Root]", InfoType::kNames, true, nullptr, iteration, nullptr);
    }

    TestNetwork network;
    DsContext context;
};

TEST_F(Partitions, ASplitIsPendingUntilTheMastersClockHasMoved) {
    ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess);
    EXPECT_THAT(Ring("Sales.Acme"), ElementsAre("MAIN.Acme 0 48", "LAB.Engineering.Acme 1 48"));
    EXPECT_EQ(QXDSSplitPartition(context, "Finance.Acme", 0), kErrPartitionBusy);
    EXPECT_EQ(QXDSJoinPartitions(context, "Sales.Acme", 0), kErrPartitionBusy);
    EXPECT_EQ(QXDSMoveObject(context, "Sales.Acme", "Finance.Acme", "Sales"), kErrPartitionBusy);

    LetTimePass("MAIN");
    EXPECT_EQ(QXDSJoinPartitions(context, "Sales.Acme", 0), kSuccess);
    EXPECT_THAT(Ring("Sales.Acme"), ElementsAre("MAIN.Acme 0 64", "LAB.Engineering.Acme 1 64"));
    LetTimePass("MAIN");
    std::string root;
    ASSERT_EQ(QXDSGetPartitionRoot(context, "Ann.Sales.Acme", root), kSuccess);
    EXPECT_EQ(root, "[Root]");
    EXPECT_THAT(Ring("Sales.Acme"), IsEmpty());
}

TEST_F(Partitions, AnAbortUndoesThePendingOperationOnly) {
    EXPECT_EQ(QXDSAbortPartitionOperation(context, "Engineering.Acme"), kErrCannotAbort);

    ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess);
    ASSERT_EQ(QXDSAbortPartitionOperation(context, "Sales.Acme"), kSuccess);
    std::string root;
    ASSERT_EQ(QXDSGetPartitionRoot(context, "Ann.Sales.Acme", root), kSuccess);
    EXPECT_EQ(root, "[Root]");

    ASSERT_EQ(QXDSChangeReplicaType(context, "Engineering.Acme", "MAIN.Acme", kReplicaMaster),
              kSuccess);
    ASSERT_EQ(QXDSAbortPartitionOperation(context, "Engineering.Acme"), kSuccess);
    EXPECT_THAT(Ring("Engineering.Acme"), ElementsAre("LAB.Engineering.Acme 0 0", "MAIN.Acme 1 0"));

    ASSERT_EQ(QXDSChangeReplicaType(context, "Engineering.Acme", "MAIN.Acme", kReplicaReadOnly),
              kSuccess);
    LetTimePass("LAB");
    EXPECT_EQ(QXDSAbortPartitionOperation(context, "Engineering.Acme"), kErrCannotAbort);
    EXPECT_THAT(Ring("Engineering.Acme"), ElementsAre("LAB.Engineering.Acme 0 0", "MAIN.Acme 2 0"));
}

TEST_F(Partitions, ANewMasterDemotesTheOldOne) {
    ASSERT_EQ(QXDSChangeReplicaType(context, "[Root]", "LAB.Engineering.Acme", kReplicaMaster),
              kSuccess);
    EXPECT_THAT(Ring("[Root]"), ElementsAre("MAIN.Acme 1 4", "LAB.Engineering.Acme 0 4"));
    LetTimePass("LAB");
    EXPECT_THAT(Ring("[Root]"), ElementsAre("MAIN.Acme 1 0", "LAB.Engineering.Acme 0 0"));
    std::vector<Partition_Info_T> held;
    ASSERT_EQ(QXDSListPartitions(context, "LAB.Engineering.Acme", held), kSuccess);
    EXPECT_THAT(held,
                UnorderedElementsAre(testing::Field(&Partition_Info_T::root, "[Root]"),
                                     testing::Field(&Partition_Info_T::root, "Engineering.Acme")));
}

TEST_F(Partitions, ReplicasAreAddedAndRemovedWithinTheRules) {
    struct Case {
        const char* what;
        DsResult (*call)(ContextHandle);
        DsResult result;
    };
    const Case refusals[] = {
        {"a second replica",
         [](ContextHandle c) { return QXDSAddReplica(c, "MAIN.Acme", "Engineering.Acme", 2); },
         kErrReplicaAlreadyExists},
        {"the master removed",
         [](ContextHandle c) {
             return QXDSRemoveReplica(c, "LAB.Engineering.Acme", "Engineering.Acme");
         },
         kErrCrucialReplica},
        {"a replica on no server",
         [](ContextHandle c) { return QXDSAddReplica(c, "Ann.Sales.Acme", "Engineering.Acme", 1); },
         kErrInvalidRequest},
        {"a replica of no partition",
         [](ContextHandle c) { return QXDSAddReplica(c, "MAIN.Acme", "Sales.Acme", 1); },
         kErrNotPartitionRoot},
        {"a replica that is not there",
         [](ContextHandle c) {
             return QXDSRemoveReplica(c, "BRANCH.Berlin.Europe.Acme", "Engineering.Acme");
         },
         kErrReplicaNotOn},
    };
    for (const Case& refusal : refusals)
        EXPECT_EQ(refusal.call(context), refusal.result) << refusal.what;

    ASSERT_EQ(QXDSAddReplica(context, "BRANCH.Berlin.Europe.Acme", "Engineering.Acme", 2),
              kSuccess);
    EXPECT_THAT(Ring("Engineering.Acme"), ElementsAre("LAB.Engineering.Acme 0 0", "MAIN.Acme 1 0",
                                                      "BRANCH.Berlin.Europe.Acme 2 1"));
    EXPECT_EQ(QXDSRemoveReplica(context, "MAIN.Acme", "Engineering.Acme"), kErrPartitionBusy);
    LetTimePass("LAB");
    ASSERT_EQ(QXDSRemoveReplica(context, "MAIN.Acme", "Engineering.Acme"), kSuccess);
    LetTimePass("LAB");
    std::vector<Partition_Info_T> held;
    ASSERT_EQ(QXDSListPartitions(context, "BRANCH.Berlin.Europe.Acme", held), kSuccess);
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0].root, "Engineering.Acme");
    EXPECT_EQ(held[0].replicaType, kReplicaReadOnly);
    EXPECT_THAT(Ring("Engineering.Acme"),
                ElementsAre("LAB.Engineering.Acme 0 0", "BRANCH.Berlin.Europe.Acme 2 0"));
}

TEST_F(Partitions, UpdatesMoveTheSynchronisationTimes) {
    EXPECT_EQ(QXDSPartitionReceiveAllUpdates(context, "Engineering.Acme", "LAB.Engineering.Acme"),
              kErrInvalidRequest);
    ASSERT_EQ(QXDSPartitionReceiveAllUpdates(context, "Engineering.Acme", "MAIN.Acme"), kSuccess);
    EXPECT_EQ(network.Values("Engineering.Acme", "Synchronized Up To").size(), 1);
    ASSERT_EQ(QXDSPartitionSendAllUpdates(context, "Engineering.Acme", "LAB.Engineering.Acme"),
              kSuccess);
    EXPECT_EQ(network.Values("Engineering.Acme", "Synchronized Up To").size(), 2);
}

TEST_F(Partitions, OnlyASupervisorChangesAPartition) {
    network.LogInAs("Ann.Sales.Acme");
    EXPECT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kErrNoAccess);
    EXPECT_EQ(QXDSAbortPartitionOperation(context, "Engineering.Acme"), kErrNoAccess);
}

}  // namespace
