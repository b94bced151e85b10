/*
 * Drives the partition and replica calls of the client against a test network and checks what each
 * leaves behind. A split, join, replica change or new master first stands as pending in the stored
 * Replica values. It is finished once the clock of the server with the master replica has passed
 * the pending time, and a later call stores that result. The tests therefore go in a fixed order:
 * start an operation, move the right server's clock, make a call, then compare what the client is
 * told with what is stored. Locks held as another program and faults armed on the settling show
 * what happens when the result cannot be stored.
 */
#include "client/qxnet/partitions.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "client/qxnet/objects.h"
#include "client/qxnet/search.h"
#include "network/network.h"
#include "network/partitions/partitions.h"
#include "network/store/held_read.h"
#include "network/store/store.h"
#include "platform/system/scope_guard.h"
#include "tests/support/network/test_network.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// GoogleTest makes a new fixture object for each test, so partitions split or servers' clocks
// moved in one test do not carry over to the next.
class Partitions : public testing::Test {
protected:
    // The expectations compare whole strings such as "LAB.Engineering.Acme 1 48", so names must
    // come back without type prefixes and be counted from [Root]. With another name context, the
    // full names passed to the calls would be resolved from a different place.
    Partitions() {
        QXDSSetContext(context, ContextKey::kFlags, kContextTypelessNames);
        QXDSSetContext(context, ContextKey::kNameContext, "[Root]");
    }

    /// "server type state" for each replica.
    std::vector<std::string> Ring(std::string_view root) const {
        // Takes the values straight from the network's store and settles nothing. A finished
        // operation that has not been stored still shows its pending state here, which the tests
        // rely on to tell "answered as finished" from "stored as finished".
        std::vector<std::string> ring;
        for (const DsValue& value : network.RawValues(root, "Replica")) {
            const auto& replica = std::get<Replica_Pointer_T>(value);
            ring.push_back(replica.serverName + " " + std::to_string(replica.Type()) + " " +
                           std::to_string(replica.State()));
        }
        return ring;
    }

    /// The same, as the client reads it.
    std::vector<std::string> RingAsRead(std::string_view root) const {
        std::vector<DsValue> values;
        // Goes through the client's read, which settles what is due, so calling this can change
        // what Ring returns afterwards. An object that is no partition root has no Replica
        // attribute; that result is accepted and gives an empty ring.
        const DsResult result = ReadAttributeValues(context, root, "Replica", values);
        EXPECT_TRUE(result == kSuccess || result == kErrNoSuchAttribute) << result;
        std::vector<std::string> ring;
        for (const DsValue& value : values) {
            const auto& replica = std::get<Replica_Pointer_T>(value);
            ring.push_back(replica.serverName + " " + std::to_string(replica.Type()) + " " +
                           std::to_string(replica.State()));
        }
        return ring;
    }

    /// "root type" for each partition that the server holds, read in replies of `size` bytes;
    /// each reply must name the server.
    std::vector<std::string> Held(std::string_view server, std::size_t size = 4096) const {
        Buf_T reply;
        EXPECT_EQ(QXDSAllocBuf(size, reply), kSuccess);
        std::vector<std::string> held;
        // The iteration carries the place in the list from one reply to the next, so it must
        // outlive the loop and belong to one listing. A failing call ends the loop, and what was
        // gathered until then is returned.
        DsIteration iteration(context, DsOperation::kListPartitions);
        do {
            if (QXDSListPartitions(context, iteration, server, reply) != kSuccess) break;
            std::string listed;
            std::uint32_t count = 0;
            // The server's name and the count stand ahead of the entries in the reply, so they are
            // taken out before the first partition is read.
            EXPECT_EQ(QXDSGetServerName(context, reply, listed, count), kSuccess);
            EXPECT_EQ(listed, server);
            for (std::uint32_t i = 0; i < count; ++i) {
                std::string root;
                std::uint32_t type = 0;
                EXPECT_EQ(QXDSGetPartitionInfo(context, reply, root, type), kSuccess);
                held.push_back(root + " " + std::to_string(type));
            }
        } while (iteration.HasMore());
        return held;
    }

    /// Moves the clock of the server that holds the root's master replica past the pending time.
    void MoveClockOn(std::string_view masterServer) {
        network.ChangeServer(masterServer, [](network::Server& server) {
            // The offset is added to, so repeated calls keep moving the clock forward and each
            // operation begun in between gets its full pending time. The extra second puts the
            // clock beyond the limit and not just on it.
            server.clockOffset += network::Partitions::kPendingSeconds + 1;
        });
    }

    /// The same, and reads, which finishes what is due.
    void LetTimePass(std::string_view masterServer) {
        MoveClockOn(masterServer);
        // Reading [Root] is enough to store a finished operation on another partition, such as the
        // split of Sales.Acme. The result of the read is not looked at.
        IterationHandle iteration = kNoIteration;
        QXDSRead(context, "[Root]", InfoType::kNames, true, nullptr, iteration, nullptr);
    }

    // Members are built in this order and destroyed in reverse, so the network is there before the
    // context is made and until after it is gone.
    TestNetwork network;
    DsContext context;
};

// State 48 marks a pending split and 64 a pending join, while the types stay 0 for the master on
// MAIN and 1 for the other replica. During the split even Finance.Acme, a different container, is
// refused as busy.
TEST_F(Partitions, ASplitIsPendingUntilTheMastersClockHasMoved) {
    ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess);
    EXPECT_THAT(Ring("Sales.Acme"), ElementsAre("MAIN.Acme 0 48", "LAB.Engineering.Acme 1 48"));
    EXPECT_EQ(QXDSSplitPartition(context, "Finance.Acme", 0), kErrPartitionBusy);
    EXPECT_EQ(QXDSJoinPartitions(context, "Sales.Acme", 0), kErrPartitionBusy);
    EXPECT_EQ(QXDSMoveObject(context, "Sales.Acme", "Finance.Acme", "Sales"), kErrPartitionBusy);

    // Without this the join below would be refused as busy, as it was just above.
    LetTimePass("MAIN");
    EXPECT_EQ(QXDSJoinPartitions(context, "Sales.Acme", 0), kSuccess);
    EXPECT_THAT(Ring("Sales.Acme"), ElementsAre("MAIN.Acme 0 64", "LAB.Engineering.Acme 1 64"));
    LetTimePass("MAIN");
    std::string root;
    // Once the join is finished Sales.Acme is no root any more: Ann belongs to the partition of
    // [Root], and no replica is left in the ring.
    ASSERT_EQ(QXDSGetPartitionRoot(context, "Ann.Sales.Acme", root), kSuccess);
    EXPECT_EQ(root, "[Root]");
    EXPECT_THAT(Ring("Sales.Acme"), IsEmpty());
}

/// The reads that show what has finished; each must settle what is due before it answers.
struct Read {
    const char* name;
    // The lambdas capture nothing, so they convert to a plain function pointer. Buffers and
    // iterations are local to them, which lets the tests call an entry repeatedly and start from
    // the beginning each time.
    DsResult (*read)(ContextHandle context);
};
// The entries must succeed both while the split of Sales.Acme is pending and after it, since the
// tests below check for kSuccess in either case. A new read that settles what is due belongs in
// this table to be covered by them.
const Read kReads[] = {
    {"QXDSRead",
     [](ContextHandle context) {
         IterationHandle iteration = kNoIteration;
         return QXDSRead(context, "Sales.Acme", InfoType::kNames, true, nullptr, iteration,
                         nullptr);
     }},
    {"QXDSList",
     [](ContextHandle context) {
         Buf_T reply;
         EXPECT_EQ(QXDSAllocBuf(4096, reply), kSuccess);
         DsIteration iteration(context, DsOperation::kList);
         return QXDSList(context, "Acme", iteration, reply);
     }},
    {"QXDSListByClassAndName",
     [](ContextHandle context) {
         Buf_T reply;
         EXPECT_EQ(QXDSAllocBuf(4096, reply), kSuccess);
         DsIteration iteration(context, DsOperation::kList);
         return QXDSListByClassAndName(context, "Acme", "Organizational Unit", "*", iteration,
                                       reply);
     }},
    {"QXDSReadObjectInfo",
     [](ContextHandle context) {
         DsObjectInfo info;
         return QXDSReadObjectInfo(context, "Sales.Acme", nullptr, &info);
     }},
    {"QXDSGetPartitionRoot",
     [](ContextHandle context) {
         std::string root;
         return QXDSGetPartitionRoot(context, "Ann.Sales.Acme", root);
     }},
    {"ReadAttributeValues",
     [](ContextHandle context) {
         const std::string objects[] = {"Sales.Acme"};
         const std::string_view attributes[] = {"Replica"};
         std::vector<ObjectValues> read;
         return ReadAttributeValues(context, objects, attributes, read);
     }},
    {"QXDSSearch",
     [](ContextHandle context) {
         // The tokens spell "has a Replica attribute". The end token must come last, and the
         // expression is then put into a buffer that was initialised for a search filter.
         FilterCursor cursor;
         QXDSAddFilterToken(cursor, FilterToken::kPresent);
         QXDSAddFilterToken(cursor, FilterToken::kAttribute, std::string("Replica"));
         QXDSAddFilterToken(cursor, FilterToken::kEnd);
         Buf_T filter, reply;
         EXPECT_EQ(QXDSInitBuf(context, DsOperation::kSearchFilter, filter), kSuccess);
         EXPECT_EQ(QXDSPutFilter(context, filter, cursor), kSuccess);
         EXPECT_EQ(QXDSAllocBuf(4096, reply), kSuccess);
         DsIteration iteration(context, DsOperation::kSearch);
         return QXDSSearch(context, "Acme", SearchScope::kSubtree, false, filter, InfoType::kNames,
                           false, nullptr, iteration, reply);
     }},
    {"QXDSListPartitions",
     [](ContextHandle context) {
         Buf_T reply;
         EXPECT_EQ(QXDSAllocBuf(4096, reply), kSuccess);
         DsIteration iteration(context, DsOperation::kListPartitions);
         return QXDSListPartitions(context, iteration, "MAIN.Acme", reply);
     }},
};

// The clock is not moved here, so the split is pending but not due.
TEST_F(Partitions, AReadWithNothingDueTakesNoWriteLock) {
    ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess);
    // Held to the end of the test, so all the reads below run while another program has the write
    // lock.
    const auto lock = network.LockAsAnotherProgram();
    // Where a read still took the write lock, it would be kept waiting behind the lock.
    const network::Fault& settling = network.Fail("SettlePartitions", kErrDatabaseLocked);
    for (const Read& read : kReads) EXPECT_EQ(read.read(context), kSuccess) << read.name;
    // No hit means that the reads did not even try to settle: the armed fault would have counted
    // an attempt.
    EXPECT_EQ(settling.Hits(), 0);
    EXPECT_THAT(Ring("Sales.Acme"), ElementsAre("MAIN.Acme 0 48", "LAB.Engineering.Acme 1 48"));
}

// The look at what is due leaves its read to the call that follows, so that a listing's later
// replies, each of which looks, read on in the read that the reply before left open.
TEST_F(Partitions, ALookAtWhatIsDueBeginsNoTransactionOfItsOwn) {
    // However slowly the machine runs this test, no read is ended for being left alone.
    const auto idle = network::HeldRead::LeaveAloneFor(std::chrono::minutes(10));
    // The limit is a setting shared beyond this test, so the earlier value, which the call above
    // returned, is put back however the test ends, a failed ASSERT included.
    const ScopeGuard leftAlone([idle] { network::HeldRead::LeaveAloneFor(idle); });
    const network::Store& store = network::Network::Current().GetStore();
    // A read that carries on in a held transaction counts in both numbers, so the difference
    // leaves the transactions that were really begun anew.
    const auto begunAnew = [&] { return store.TransactionsBegun() - store.ReadsReadOn(); };
    Buf_T reply;
    // 160 bytes are too few for the whole listing, which forces the several replies that the test
    // is about.
    ASSERT_EQ(QXDSAllocBuf(160, reply), kSuccess);
    DsIteration iteration(context, DsOperation::kList);
    ASSERT_EQ(QXDSList(context, "Acme", iteration, reply), kSuccess);
    // Taken after the first reply, as that one has to begin the read that the later ones continue.
    const std::int64_t begun = begunAnew();
    int replies = 0;
    for (; iteration.HasMore(); ++replies)
        ASSERT_EQ(QXDSList(context, "Acme", iteration, reply), kSuccess);
    // With a single further reply or none, the comparison below would say little about a listing
    // that goes on.
    EXPECT_GT(replies, 1);
    EXPECT_EQ(begunAnew(), begun);
}

// Each turn splits Sales.Acme anew and must end with it joined again, or the next turn's split
// would not find it as an ordinary container.
TEST_F(Partitions, EveryReadSettlesWhatIsDue) {
    for (const Read& read : kReads) {
        ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess) << read.name;
        MoveClockOn("MAIN");
        {
            // A fault armed for the settling meets it where it runs, and the read goes on.
            const network::Fault& settling = network.Fail("SettlePartitions", kErrDatabaseLocked);
            EXPECT_EQ(read.read(context), kSuccess) << read.name;
            EXPECT_EQ(settling.Hits(), 1) << read.name;
            // The read succeeded, but the failed settling stored nothing, so the raw ring still
            // has the pending state.
            EXPECT_THAT(Ring("Sales.Acme"), Contains(HasSubstr(" 48"))) << read.name;
            // The fault must be gone before the second read, which is the one expected to store
            // the finished split.
            network.StopFailing();
        }
        EXPECT_EQ(read.read(context), kSuccess) << read.name;
        EXPECT_THAT(Ring("Sales.Acme"), ElementsAre("MAIN.Acme 0 0", "LAB.Engineering.Acme 1 0"))
            << read.name;
        ASSERT_EQ(QXDSJoinPartitions(context, "Sales.Acme", 0), kSuccess) << read.name;
        // Finishes the join, so that the next turn's split is not refused as busy.
        LetTimePass("MAIN");
    }
}

// In the first half the split is due but another program keeps the lock, so the reads must answer
// without storing it. In the second half a call that has to write waits for the lock.
TEST_F(Partitions, AReadLeavesWhatIsDueWhileAnotherProgramHoldsTheNetworkAndAMoveWaits) {
    ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess);
    MoveClockOn("MAIN");
    const network::Store& store = network::Network::Current().GetStore();
    {
        const auto lock = network.LockAsAnotherProgram();
        const std::int64_t waits = store.LockWaits();
        for (const Read& read : kReads) EXPECT_EQ(read.read(context), kSuccess) << read.name;
        // An unchanged count shows that the reads gave up on the lock at once and did not wait for
        // it.
        EXPECT_EQ(store.LockWaits(), waits);
    }
    EXPECT_THAT(Ring("Sales.Acme"), ElementsAre("MAIN.Acme 0 48", "LAB.Engineering.Acme 1 48"));

    // A move waits for a brief write of another program, and then finds the split finished.
    const std::int64_t waits = store.LockWaits();
    // The capture is evaluated here, before the thread starts, so the lock is already held when
    // the move begins. Taken inside the thread, it could come too late and the move would have
    // nothing to wait for. The lambda is mutable because it resets its captured lock.
    std::thread writer([lock = network.LockAsAnotherProgram()]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        lock.reset();
    });
    // Success, where a pending split gives kErrPartitionBusy, shows that the move settled the
    // split before checking.
    EXPECT_EQ(QXDSMoveObject(context, "Sales.Acme", "Finance.Acme", "Sales"), kSuccess);
    writer.join();
    EXPECT_GT(store.LockWaits(), waits);
    EXPECT_TRUE(network.Exists("Sales.Finance.Acme"));
}

// What a read answers is the same whether or not another program is writing meanwhile: an
// operation whose time has come is finished in the answer, though the write that would store that
// cannot be had.
TEST_F(Partitions, WhileAnotherProgramWritesAReadSeesWhatHasFinished) {
    ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess);
    MoveClockOn("MAIN");
    std::vector<std::string> ring;
    {
        const auto lock = network.LockAsAnotherProgram();
        ring = RingAsRead("Sales.Acme");
        // While the lock is held the client is told state 0 and the store still has 48, so the
        // answer was worked out and not stored.
        EXPECT_THAT(Ring("Sales.Acme"), Contains(HasSubstr(" 48")));
    }
    EXPECT_THAT(ring, ElementsAre("MAIN.Acme 0 0", "LAB.Engineering.Acme 1 0"));
    // The order matters: this read, now free to write, stores the finished split, and the raw ring
    // on the next line matches because of it.
    EXPECT_EQ(RingAsRead("Sales.Acme"), ring);
    EXPECT_EQ(Ring("Sales.Acme"), ring);

    ASSERT_EQ(QXDSAddReplica(context, "BRANCH.Berlin.Europe.Acme", "Sales.Acme", kReplicaReadOnly),
              kSuccess);
    // The new replica is still pending, and that alone keeps the partition busy.
    ASSERT_EQ(QXDSJoinPartitions(context, "Sales.Acme", 0), kErrPartitionBusy);
    MoveClockOn("MAIN");
    std::vector<std::string> held;
    {
        const auto lock = network.LockAsAnotherProgram();
        // Type 2 is the read-only replica, and state 0 shows its addition as finished although the
        // lock prevents storing that.
        EXPECT_THAT(RingAsRead("Sales.Acme"), Contains("BRANCH.Berlin.Europe.Acme 2 0"));
        held = Held("BRANCH.Berlin.Europe.Acme");
    }
    EXPECT_THAT(held, Contains("Sales.Acme 2"));
    EXPECT_EQ(Held("BRANCH.Berlin.Europe.Acme"), held);

    // A join that has finished leaves no partition at its root, and its servers hold the one above.
    ASSERT_EQ(QXDSJoinPartitions(context, "Sales.Acme", 0), kSuccess);
    // The names of the organization's listing that it gives as partition roots, read in replies
    // of `size` bytes.
    const auto listedRoots = [this](std::size_t size = 4096) {
        Buf_T reply;
        EXPECT_EQ(QXDSAllocBuf(size, reply), kSuccess);
        DsIteration iteration(context, DsOperation::kList);
        std::vector<std::string> roots;
        do {
            EXPECT_EQ(QXDSList(context, "Acme", iteration, reply), kSuccess);
            std::uint32_t count = 0, attributes = 0;
            // The count has to be taken from the reply before the first name, which the loop's
            // initialiser does; the loop then runs down to zero, and not at all for an empty
            // reply.
            for (QXDSGetObjectCount(context, reply, count); count > 0; --count) {
                std::string name;
                DsObjectInfo info;
                EXPECT_EQ(QXDSGetObjectName(context, reply, name, attributes, info), kSuccess);
                if (info.IsPartitionRoot()) roots.push_back(name);
            }
        } while (iteration.HasMore());
        return roots;
    };
    // A pending join still leaves Sales a partition root, so its later absence comes from the join
    // being finished.
    ASSERT_THAT(listedRoots(), Contains(HasSubstr("Sales")));
    MoveClockOn("MAIN");
    std::vector<std::string> roots;
    std::string root;
    {
        const auto lock = network.LockAsAnotherProgram();
        roots = listedRoots();
        // A reply after the first sees the same.
        EXPECT_EQ(listedRoots(160), roots);
        EXPECT_EQ(QXDSGetPartitionRoot(context, "Ann.Sales.Acme", root), kSuccess);
        EXPECT_THAT(RingAsRead("Sales.Acme"), IsEmpty());
        held = Held("BRANCH.Berlin.Europe.Acme");
        // The stored ring is still there, so the answers above did not come from a join that had
        // been written.
        EXPECT_THAT(Ring("Sales.Acme"), Not(IsEmpty()));
    }
    EXPECT_EQ(root, "[Root]");
    EXPECT_THAT(roots, Not(Contains(HasSubstr("Sales"))));
    // The first listing without the lock; it must give the same roots as the one under the lock.
    // The raw ring is checked last, after these calls have had the chance to store the join.
    EXPECT_EQ(listedRoots(), roots);
    EXPECT_THAT(held, Not(Contains(HasSubstr("Sales.Acme"))));
    EXPECT_THAT(held, Contains(HasSubstr("[Root]")));
    EXPECT_EQ(Held("BRANCH.Berlin.Europe.Acme"), held);
    EXPECT_THAT(Ring("Sales.Acme"), IsEmpty());
}

// A call that changes or reads what a finished operation changed sees it finished, though no read
// has settled it since its time came.
TEST_F(Partitions, CallsThatDependOnPartitionsSeeWhatHasFinished) {
    network.Add("Empty.Acme", "Organizational Unit");
    ASSERT_EQ(QXDSSplitPartition(context, "Empty.Acme", 0), kSuccess);
    LetTimePass("MAIN");
    ASSERT_EQ(QXDSJoinPartitions(context, "Empty.Acme", 0), kSuccess);
    // Only the clock is moved, with no read after it, so the removal itself has to find the join
    // finished.
    MoveClockOn("MAIN");
    EXPECT_EQ(QXDSRemoveObject(context, "Empty.Acme"), kSuccess);

    ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess);
    LetTimePass("MAIN");
    ASSERT_EQ(QXDSJoinPartitions(context, "Sales.Acme", 0), kSuccess);
    MoveClockOn("MAIN");
    std::string root;
    EXPECT_EQ(QXDSGetPartitionRoot(context, "Ann.Sales.Acme", root), kSuccess);
    EXPECT_EQ(root, "[Root]");

    // Sales.Acme can be split again because the join before it is finished.
    ASSERT_EQ(QXDSSplitPartition(context, "Sales.Acme", 0), kSuccess);
    MoveClockOn("MAIN");
    EXPECT_EQ(QXDSMoveObject(context, "Sales.Acme", "Finance.Acme", "Sales"), kSuccess);
    EXPECT_TRUE(network.Exists("Sales.Finance.Acme"));
}

// An abort puts back what stood before the operation, without any clock being moved, and is
// refused where nothing is pending.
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
    // The types are back to LAB as master with 0 and MAIN with 1, and both states are 0.
    EXPECT_THAT(Ring("Engineering.Acme"), ElementsAre("LAB.Engineering.Acme 0 0", "MAIN.Acme 1 0"));

    ASSERT_EQ(QXDSChangeReplicaType(context, "Engineering.Acme", "MAIN.Acme", kReplicaReadOnly),
              kSuccess);
    // Engineering.Acme has its master on LAB, so it is LAB's clock that counts. With the change
    // finished, the abort is refused and MAIN keeps its new type 2.
    LetTimePass("LAB");
    EXPECT_EQ(QXDSAbortPartitionOperation(context, "Engineering.Acme"), kErrCannotAbort);
    EXPECT_THAT(Ring("Engineering.Acme"), ElementsAre("LAB.Engineering.Acme 0 0", "MAIN.Acme 2 0"));
}

TEST_F(Partitions, ANewMasterDemotesTheOldOne) {
    ASSERT_EQ(QXDSChangeReplicaType(context, "[Root]", "LAB.Engineering.Acme", kReplicaMaster),
              kSuccess);
    // The types change places at once, and state 4 marks the change as pending until the time has
    // passed.
    EXPECT_THAT(Ring("[Root]"), ElementsAre("MAIN.Acme 1 4", "LAB.Engineering.Acme 0 4"));
    // LAB is already the master of [Root] here, so its clock decides and not MAIN's.
    LetTimePass("LAB");
    EXPECT_THAT(Ring("[Root]"), ElementsAre("MAIN.Acme 1 0", "LAB.Engineering.Acme 0 0"));
    EXPECT_THAT(Held("LAB.Engineering.Acme"),
                UnorderedElementsAre("[Root] 0", "Engineering.Acme 0"));
    // A reply too small for both takes one at a time, and names the server in each.
    EXPECT_THAT(Held("LAB.Engineering.Acme", 64),
                UnorderedElementsAre("[Root] 0", "Engineering.Acme 0"));
}

TEST_F(Partitions, ReplicasAreAddedAndRemovedWithinTheRules) {
    struct Case {
        const char* what;
        DsResult (*call)(ContextHandle);
        DsResult result;
    };
    // The cases are refused for different reasons and must leave the ring as it was, since the
    // addition after them expects LAB and MAIN unchanged beside the new replica.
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
    // MAIN's replica could be removed by the rules, as the same call shows below; it is refused
    // here because the new replica is still pending at state 1.
    EXPECT_EQ(QXDSRemoveReplica(context, "MAIN.Acme", "Engineering.Acme"), kErrPartitionBusy);
    LetTimePass("LAB");
    ASSERT_EQ(QXDSRemoveReplica(context, "MAIN.Acme", "Engineering.Acme"), kSuccess);
    // The removal is pending as well, so MAIN is gone from the ring only after the clock has moved
    // once more.
    LetTimePass("LAB");
    EXPECT_THAT(Held("BRANCH.Berlin.Europe.Acme"), ElementsAre("Engineering.Acme 2"));
    EXPECT_THAT(Ring("Engineering.Acme"),
                ElementsAre("LAB.Engineering.Acme 0 0", "BRANCH.Berlin.Europe.Acme 2 0"));
}

// The master cannot be the one to receive all updates, so LAB is refused. After MAIN has received
// them there is one synchronisation time, and after LAB has sent them there are two.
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
    // Nothing is pending on Engineering.Acme, which would give a supervisor kErrCannotAbort. The
    // answer kErrNoAccess shows that rights are checked first.
    EXPECT_EQ(QXDSAbortPartitionOperation(context, "Engineering.Acme"), kErrNoAccess);
}

}  // namespace
