#include "client/qxcalls/queues.h"

#include "client/qxcalls/internal/call.h"
#include "network/print/queue_jobs.h"

using namespace qxcalls;
using network::print::QueueJobs;

namespace {

/// Runs `work(jobs)` for whoever is logged in on the connection. Reading may finish a job that has
/// been printed meanwhile, which need not wait for the disk.
template <typename Work>
ServerResult QueueCall(std::string_view call, ConnectionHandle handle, Access access, Work&& work) {
    return ServerCall(call, handle, access, [&](Network& network, const Connection& connection) {
        QueueJobs jobs(network, connection);
        work(jobs);
    });
}

constexpr Access kLook = Access::kWriteUnsynced;

}  // namespace

ServerResult QXReadQueueCurrentStatus2(ConnectionHandle connection, ObjectId queue,
                                       std::uint32_t& status) {
    return QueueCall(__func__, connection, kLook,
                     [&](QueueJobs& jobs) { status = jobs.Status(queue); });
}

ServerResult QXSetQueueCurrentStatus2(ConnectionHandle connection, ObjectId queue,
                                      std::uint32_t status) {
    return QueueCall(__func__, connection, Access::kWrite,
                     [&](QueueJobs& jobs) { jobs.SetStatus(queue, status); });
}

ServerResult QXGetQueueJobList2(ConnectionHandle connection, ObjectId queue, std::uint32_t start,
                                QueueJobList& list) {
    return QueueCall(__func__, connection, kLook,
                     [&](QueueJobs& jobs) { list = jobs.List(queue, start); });
}

ServerResult QXReadQueueJobEntry2(ConnectionHandle connection, ObjectId queue, std::uint32_t job,
                                  QXQueueJobStruct& entry) {
    return QueueCall(__func__, connection, kLook,
                     [&](QueueJobs& jobs) { entry = jobs.Read(queue, job); });
}

ServerResult QXGetQueueJobFileSize2(ConnectionHandle connection, ObjectId queue, std::uint32_t job,
                                    std::uint32_t& size) {
    return QueueCall(__func__, connection, kLook,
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
