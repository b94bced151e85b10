#include "client/qxcalls/queues.h"

#include <tuple>

#include "client/qxcalls/internal/call.h"
#include "network/print/queue_jobs.h"

using namespace qxcalls;
using network::print::QueueJobs;

namespace {

/// Runs `work(jobs)` for whoever is logged in on the connection.
template <typename Work>
ServerResult QueueCall(std::string_view call, ConnectionHandle handle, Access access, Work&& work) {
    return ServerCall(call, handle, access, [&](Network& network, const Connection& connection) {
        QueueJobs jobs(network, connection);
        work(jobs);
    });
}

/// Runs `look(jobs)`, which only reads, once what has been printed by now is finished. The look
/// asks first, within its own transaction, whether a job is due, so that while none is it is one
/// transaction that only reads. Otherwise that is settled in a write of its own, which need not
/// wait for the disk nor for another program's write lock, and the look begins again; where the
/// write cannot be had at once, as while another program holds the network, the look still
/// answers, with the queue as it was last settled.
template <typename Look>
ServerResult LookCall(std::string_view call, ConnectionHandle handle, ObjectId queue, Look&& look) {
    bool due = false;
    const auto lookUnlessDue = [&](QueueJobs& jobs) {
        due = jobs.IsAnyDue(queue);
        if (!due) look(jobs);
    };
    const ServerResult result = QueueCall(call, handle, Access::kRead, lookUnlessDue);
    if (!due) return result;
    {
        // Only the settle: the look that follows waits for a lock as any read does.
        const network::LockNotAwaited notAwaited;
        std::ignore = QueueCall("SettleQueueJobs", handle, Access::kWriteUnsynced,
                                [&](QueueJobs& jobs) { jobs.Settle(queue); });
    }
    return QueueCall(call, handle, Access::kRead, look);
}

}  // namespace

ServerResult QXReadQueueCurrentStatus2(ConnectionHandle connection, ObjectId queue,
                                       std::uint32_t& status) {
    return LookCall(__func__, connection, queue,
                    [&](QueueJobs& jobs) { status = jobs.Status(queue); });
}

ServerResult QXSetQueueCurrentStatus2(ConnectionHandle connection, ObjectId queue,
                                      std::uint32_t status) {
    return QueueCall(__func__, connection, Access::kWrite,
                     [&](QueueJobs& jobs) { jobs.SetStatus(queue, status); });
}

ServerResult QXGetQueueJobList2(ConnectionHandle connection, ObjectId queue, std::uint32_t start,
                                QueueJobList& list) {
    return LookCall(__func__, connection, queue,
                    [&](QueueJobs& jobs) { list = jobs.List(queue, start); });
}

ServerResult QXReadQueueJobEntry2(ConnectionHandle connection, ObjectId queue, std::uint32_t job,
                                  QXQueueJobStruct& entry) {
    return LookCall(__func__, connection, queue,
                    [&](QueueJobs& jobs) { entry = jobs.Read(queue, job); });
}

ServerResult QXGetQueueJobFileSize2(ConnectionHandle connection, ObjectId queue, std::uint32_t job,
                                    std::uint32_t& size) {
    return LookCall(__func__, connection, queue,
                    [&](QueueJobs& jobs) { size = jobs.FileSize(queue, job); });
}

ServerResult QXChangeQueueJobEntry2(ConnectionHandle connection, ObjectId queue,
                                    const QXQueueJobStruct& entry) {
    return QueueCall(__func__, connection, Access::kWrite,
                     [&](QueueJobs& jobs) { jobs.Change(queue, entry); });
}

ServerResult QXChangeQueueJobPosition2(ConnectionHandle connection, ObjectId queue,
                                       std::uint32_t job, std::uint16_t position) {
    return QueueCall(__func__, connection, Access::kWrite,
                     [&](QueueJobs& jobs) { jobs.Move(queue, job, position); });
}

ServerResult QXRemoveJobFromQueue2(ConnectionHandle connection, ObjectId queue, std::uint32_t job) {
    return QueueCall(__func__, connection, Access::kWrite,
                     [&](QueueJobs& jobs) { jobs.Remove(queue, job); });
}
