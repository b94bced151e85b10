#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "network/directory/entry.h"

namespace network {

class Network;
class Store;

/// Whether an operation on the partition, or a split or join of one below it, is under way.
QX_API bool IsPartitionBusy(Store& store, EntryId root);

/// States of a replica while an operation on its partition is under way.
inline constexpr std::uint32_t kReplicaStateOn = 0;
inline constexpr std::uint32_t kReplicaStateNew = 1;
inline constexpr std::uint32_t kReplicaStateDying = 2;
inline constexpr std::uint32_t kReplicaStateChangeType = 4;
inline constexpr std::uint32_t kReplicaStateSplit = 48;
inline constexpr std::uint32_t kReplicaStateJoin = 64;

struct HeldPartition {
    EntryId root = kNoEntry;
    std::uint32_t type = 0;
};

class Directory;

/// The partitions of which the server holds a replica, and the type of each.
QX_API std::vector<HeldPartition> HeldBy(const Directory& directory, EntryId server);

/// The partitions of the tree and their replica rings. An operation stays pending for a while,
/// measured on the clock of the server that holds the partition's master replica; until then its
/// replicas show its state, it may be aborted, and the partition refuses others with
/// kErrPartitionBusy. Whatever is due is finished when it is next asked for. Runs inside its
/// caller's transaction, and throws a Refusal when a rule is broken.
class QX_API Partitions {
public:
    static constexpr int kPendingSeconds = 300;

    explicit Partitions(Network& network) : network(network) {}

    Network& GetNetwork() const { return network; }

    /// Makes the container a partition of its own, with a copy of its parent partition's ring.
    void Split(EntryId container);
    /// Gives the partition back to the one above it.
    void Join(EntryId root);
    /// A server that holds a subordinate reference gets it upgraded.
    void AddReplica(EntryId root, EntryId server, std::uint32_t type);
    /// A new master turns the former one into a read/write replica.
    void ChangeReplicaType(EntryId root, EntryId server, std::uint32_t type);
    void RemoveReplica(EntryId root, EntryId server);
    /// Brings every other replica up to the server's.
    void SendAllUpdates(EntryId root, EntryId server);
    /// Brings the server's replica up to the master's.
    void ReceiveAllUpdates(EntryId root, EntryId server);
    /// Undoes the pending operation; kErrCannotAbort when there is none.
    void Abort(EntryId root);

    /// Whether an operation's time has come, so that Settle has something to finish. Only reads.
    bool IsAnyDue() const;
    /// Finishes the operations whose time has come.
    void Settle();
    /// Works out what Settle would store into the directory's standing, storing nothing.
    void Stand();

private:
    struct Operation;

    std::vector<Operation> Due() const;

    void RequireIdle(EntryId root) const;
    void RequireRight(EntryId root) const;
    std::time_t Now(EntryId root) const;
    void Record(const Operation& operation);
    void Finish(const Operation& operation);
    void Undo(const Operation& operation);

    Network& network;
};

}  // namespace network
