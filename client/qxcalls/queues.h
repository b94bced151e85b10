#pragma once

// The jobs of a server's print queues. A queue is named by its ID on the server: a Queue object's
// ID for a server of the tree, and a bindery object's for any other. Every call needs a login and
// answers kErrNoConnectionToServer without one; a queue that the server does not have gives
// kErrNoSuchQueue, and a job that is gone kErrNoQueueJob.
//
// The queue's users and operators may read it; anybody else is refused with kErrNoQueueRights.
// Operators may change every job and the queue's status; a job's owner may change the job.

#include "client/common/connection_handle.h"
#include "client/common/queue_job_record.h"
#include "client/common/results.h"
#include "platform/system/export.h"

QX_API ServerResult QXReadQueueCurrentStatus2(ConnectionHandle connection, ObjectId queue,
                                              std::uint32_t& status);
/// Refused with kErrNoQueueRights for all but operators.
QX_API ServerResult QXSetQueueCurrentStatus2(ConnectionHandle connection, ObjectId queue,
                                             std::uint32_t status);

/// The queue's jobs in their order, from the place `start` on, where 0 and 1 both mean the first;
/// kJobsPerReply at most in one reply, however many the queue holds.
QX_API ServerResult QXGetQueueJobList2(ConnectionHandle connection, ObjectId queue,
                                       std::uint32_t start, QueueJobList& list);
QX_API ServerResult QXReadQueueJobEntry2(ConnectionHandle connection, ObjectId queue,
                                         std::uint32_t job, QXQueueJobStruct& entry);
QX_API ServerResult QXGetQueueJobFileSize2(ConnectionHandle connection, ObjectId queue,
                                           std::uint32_t job, std::uint32_t& size);

/// Writes the job whose number the entry holds. The server keeps the job's place, its printing and
/// its client as they are, and an operator's hold against anybody but an operator; kErrNoJobRights
/// for a job that is being printed.
QX_API ServerResult QXChangeQueueJobEntry2(ConnectionHandle connection, ObjectId queue,
                                           const QXQueueJobStruct& entry);
/// Only for operators; a place beyond the last is the last, and the others move up or down.
QX_API ServerResult QXChangeQueueJobPosition2(ConnectionHandle connection, ObjectId queue,
                                              std::uint32_t job, std::uint16_t position);
QX_API ServerResult QXRemoveJobFromQueue2(ConnectionHandle connection, ObjectId queue,
                                          std::uint32_t job);
