#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/common/ds_values.h"
#include "client/common/results.h"

namespace qxrepl {

/// One replica of a partition; in a server's list of partitions, one partition that it holds.
class NMReplica {
public:
    NMReplica(std::string serverName, std::uint32_t typeAndState, std::int32_t number)
        : serverName(std::move(serverName)),
          type(typeAndState & 0xFFFF),
          state(typeAndState >> 16),
          replicaNumber(number) {}

    /// The server; in a server's list, the partition's root.
    const std::string& GetServerName() const { return serverName; }
    std::uint32_t GetType() const { return type; }
    void SetType(std::uint32_t value) { type = value; }
    std::uint32_t GetState() const { return state; }
    std::int32_t GetReplicaNumber() const { return replicaNumber; }
    std::string GetTypeName() const;
    std::string GetStateName() const;
    bool IsMaster() const { return master; }
    void SetMaster(bool on) { master = on; }
    void SaveSyncAttrVal(const QXDS_TimeStamp_T& stamp) { syncUpTo = stamp; }
    /// Empty while no time is known.
    std::string GetSyncUpTo() const;

private:
    std::string serverName;
    std::uint32_t type;
    std::uint32_t state;
    std::int32_t replicaNumber;
    std::optional<QXDS_TimeStamp_T> syncUpTo;
    bool master = false;
};

/// The replica ring of a partition, or the partitions that a server holds. The master comes first.
class NMReplicaList {
public:
    /// A master in state 0 becomes the list's master. False when the list is full.
    bool AddReplica(std::string serverName, std::uint32_t typeAndState, std::int32_t number);
    void Delete(int index);
    void Clear();
    /// Without regard to case; -1 when there is none.
    int FindReplica(std::string_view serverName) const;
    /// Null outside the list.
    NMReplica* GetReplica(int index);
    int GetElementCount() const { return static_cast<int>(replicas.size()); }
    /// The master's server, or empty.
    std::string GetMaster() const;
    NMReplica* GetMasterReplica();
    /// Makes that entry the master, and no other.
    void SetMaster(int index);
    const std::string& ReplicaRead() const { return replicaRead; }

    /// The partition's replicas, with the time up to which each is synchronised. Answers the
    /// directory's result; what was read before a failure stays.
    DsResult DSFetch(const std::string& partition);
    /// The partitions of which the server holds a replica.
    DsResult DSFetchServer(const std::string& server);

private:
    void Sort();

    std::vector<NMReplica> replicas;
    std::string partition;
    std::string replicaRead;
};

}  // namespace qxrepl
