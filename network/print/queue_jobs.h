#pragma once

// The jobs of the servers' print queues. A queue of a server of the tree is its Queue object,
// known to the server under the object's ID; a queue of any other server is an object of its
// bindery. Nobody runs the printing: a job that a print server prints is done once its time is
// up, and the next one that is ready starts then, as the server's clock says whenever the queue is
// asked about.

#include <cstdint>
#include <optional>
#include <vector>

#include "client/common/queue_job_record.h"
#include "network/servers/connections.h"
#include "network/store/query.h"

namespace network::print {

/// A job as it is put into a queue.
struct NewQueueJob {
    /// Its number and place are given by the queue; the entry time is now, unless it is set.
    QXQueueJobStruct entry{};
    std::uint32_t fileSize = 0;
    /// How long a print server takes to print it.
    int printSeconds = 60;
};

/// A job that a print server is printing.
struct PrintingJob {
    QXQueueJobStruct entry{};
    std::uint32_t fileSize = 0;
    std::int64_t printSeconds = 1;
    /// When its printing ends; never, while a paused printer holds it.
    std::int64_t finishes = 0;
};

/// The queues of the connection's server, for whoever is logged in there. Each operation refuses
/// kErrNoConnectionToServer without a login and kErrNoSuchQueue for a queue that the server does
/// not have. Cheap to make; runs inside its caller's transaction.
class QX_API QueueJobs {
public:
    QueueJobs(Network& network, const Connection& connection);

    /// Whether a job's printing is done by now, so that Settle has something to finish. Only
    /// reads.
    bool IsAnyDue(ObjectId queue) const;
    /// Finishes what has been printed by now and starts what comes next, as the server does
    /// whoever asks.
    void Settle(ObjectId queue);

    // The queue's users and operators may look; others are refused with kErrNoQueueRights. A
    // look only reads, and sees the jobs as they are by the server's clock, whether or not what
    // has come due has been settled yet.

    std::uint32_t Status(ObjectId queue);
    /// In the order of their places; from `start`, where 0 and 1 both mean the first.
    QueueJobList List(ObjectId queue, std::uint32_t start);
    /// Refuses kErrNoQueueJob for a job that is not there.
    QXQueueJobStruct Read(ObjectId queue, std::uint32_t job);
    std::uint32_t FileSize(ObjectId queue, std::uint32_t job);

    // Operators may change any job and the status, a job's owner only the job; others are refused
    // with kErrNoJobRights, and for the status with kErrNoQueueRights. Each settles first.

    void SetStatus(ObjectId queue, std::uint32_t status);
    /// Takes what the job's owner may choose. Its place, its printing, its number, its client, its
    /// times of entry and the flag of an open entry stay as they are, and so does an operator's
    /// hold against anybody else. A job that is being printed is refused.
    void Change(ObjectId queue, const QXQueueJobStruct& entry);
    /// Only for operators. A place beyond the last is the last.
    void Move(ObjectId queue, std::uint32_t job, std::uint16_t position);
    void Remove(ObjectId queue, std::uint32_t job);

    /// As the server itself does, whoever is logged in: for the network's own use. Answers the
    /// job's number.
    std::uint32_t Add(ObjectId queue, NewQueueJob job);
    /// The print server starts printing the job now.
    void StartPrinting(ObjectId queue, std::uint32_t job, ObjectId printServer);
    /// What the print server is printing from the queue, as it stands by the server's clock.
    std::optional<PrintingJob> PrintedBy(ObjectId queue, ObjectId printServer) const;

private:
    enum class Role { kNone, kUser, kOperator };
    struct Job;
    struct Standing;

    Role RoleIn(ObjectId queue) const;
    /// In the order of their places.
    std::vector<std::uint32_t> Numbers(ObjectId queue) const;
    std::uint32_t StoredStatus(ObjectId queue) const;
    bool IsQueue(ObjectId queue) const;
    void RequireQueue(ObjectId queue) const;
    Role RequireUser(ObjectId queue) const;
    /// The same, for a change, which meets the queue as it is now.
    Role RequireChanger(ObjectId queue);
    /// As the job stands now.
    Job Get(ObjectId queue, std::uint32_t job) const;
    /// From a row of kJobColumns.
    static Job FromRow(Query& row);
    bool MayChange(ObjectId queue, const Job& job) const;
    void Renumber(ObjectId queue);
    /// The queue's jobs as they stand at `at`: those printed by then gone, those that followed
    /// them started. Only reads; Advance stores it.
    Standing At(ObjectId queue, std::time_t at) const;
    /// Finishes what has been printed by now, and starts what comes next.
    void Advance(ObjectId queue);

    Network& network;
    Connection connection;
};

}  // namespace network::print
