#pragma once

// The partitions of the tree and their replicas. An operation that changes a partition stays
// pending for a while; until it is done, the partition answers others with kErrPartitionBusy.

#include <string>
#include <string_view>
#include <vector>

#include "client/qxnet/context.h"

struct Partition_Info_T {
    std::string root;
    std::uint32_t replicaType = 0;
};

QX_API DsResult QXDSSplitPartition(ContextHandle context, std::string_view container,
                                   std::uint32_t flags);
QX_API DsResult QXDSJoinPartitions(ContextHandle context, std::string_view root,
                                   std::uint32_t flags);
QX_API DsResult QXDSAddReplica(ContextHandle context, std::string_view server,
                               std::string_view root, std::uint32_t type);
QX_API DsResult QXDSChangeReplicaType(ContextHandle context, std::string_view root,
                                      std::string_view server, std::uint32_t type);
QX_API DsResult QXDSRemoveReplica(ContextHandle context, std::string_view server,
                                  std::string_view root);
QX_API DsResult QXDSPartitionSendAllUpdates(ContextHandle context, std::string_view root,
                                            std::string_view server);
QX_API DsResult QXDSPartitionReceiveAllUpdates(ContextHandle context, std::string_view root,
                                               std::string_view server);
QX_API DsResult QXDSAbortPartitionOperation(ContextHandle context, std::string_view root);
/// The partitions of which the server holds a replica, with the replica's type.
QX_API DsResult QXDSListPartitions(ContextHandle context, std::string_view server,
                                   std::vector<Partition_Info_T>& partitions);
