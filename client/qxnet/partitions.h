#pragma once

// The partitions of the tree and their replicas. An operation that changes a partition stays
// pending for a while; until it is done, the partition answers others with kErrPartitionBusy.

#include <string>
#include <string_view>
#include <vector>

#include "client/qxnet/iteration.h"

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
/// The partitions of which the server holds a replica, in as many replies as they take. Each
/// reply names the server and then holds some of its partitions.
QX_API DsResult QXDSListPartitions(ContextHandle context, IterationHandle& iteration,
                                   std::string_view server, Buf_T& reply);
/// The server of the reply, and how many partitions follow in it.
QX_API DsResult QXDSGetServerName(ContextHandle context, Buf_T& reply, std::string& server,
                                  std::uint32_t& count);
/// The next partition of the reply, and the type of the server's replica of it.
QX_API DsResult QXDSGetPartitionInfo(ContextHandle context, Buf_T& reply, std::string& root,
                                     std::uint32_t& replicaType);
