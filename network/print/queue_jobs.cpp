/*
 * Keeps the jobs of print queues and works out from the clock how far they have got, with no timer
 * running. A job under print stores the time at which it finishes. At replays in memory the
 * endings up to a given moment and the jobs that follow them, and Advance writes the outcome to
 * the store. Changes made for a user check the user's role and run Advance first; reads of jobs
 * turn to At when an ending is due and leave the store as it is. A job that comes up at a paused
 * printer is handed to PrinterControls.
 */
#include "network/print/queue_jobs.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "network/directory/directory.h"
#include "network/directory/removals.h"
#include "network/network.h"
#include "network/print/audit_log.h"
#include "network/print/print_servers.h"
#include "network/print/printer_controls.h"
#include "network/servers/bindery.h"

namespace network::print {
namespace {

// servicer and finishes are null while a job waits and are set together when its printing starts.
// position has no unique constraint, and Move needs that, as two jobs may share a place halfway
// through it.
const Tables kTables(R"(
    CREATE TABLE queue_jobs (
        server INTEGER NOT NULL REFERENCES servers ON DELETE CASCADE,
        queue INTEGER NOT NULL,
        number INTEGER NOT NULL,
        position INTEGER NOT NULL,
        entry BLOB NOT NULL,
        file_size INTEGER NOT NULL,
        print_seconds INTEGER NOT NULL,
        servicer INTEGER,
        finishes INTEGER,
        PRIMARY KEY (server, queue, number));
    CREATE TABLE queue_status (
        server INTEGER NOT NULL REFERENCES servers ON DELETE CASCADE,
        queue INTEGER NOT NULL,
        status INTEGER NOT NULL,
        PRIMARY KEY (server, queue));
)",
                     2);

/// What the time at which a queue's next printed job is done follows from.
const WatchedTables kJobTables({"queue_jobs"});

/// For each queue, when the first of the jobs being printed is done, as its jobs were when they
/// were last asked about: whether a job is due is asked before each look at the queue, as a look
/// at a job, and to find out by the jobs would walk them all for each.
class FirstFinishes {
public:
    explicit FirstFinishes(Network& network) : network(network) {}

    std::optional<std::time_t> Of(std::int64_t server, ObjectId queue) {
        Store& store = network.GetStore();
        const auto current = store.Revision(kJobTables);
        // Kept answers hold until queue_jobs changes. The passing of time does not spoil them, as
        // they are finish times and IsAnyDue compares them with the clock.
        if (std::exchange(revision, current) != current) known.clear();
        const auto found = known.find({server, queue});
        if (found != known.end()) return found->second;
        // A queue with nothing under print is remembered too, as an empty answer, so it costs no
        // second query.
        return known[{server, queue}] = store.SelectOne<std::time_t>(
                   "SELECT min(finishes) FROM queue_jobs "
                   "WHERE server = ? AND queue = ? AND servicer IS NOT NULL",
                   server, queue);
    }

private:
    Network& network;
    std::pair<std::int64_t, std::int64_t> revision{-1, -1};
    std::map<std::pair<std::int64_t, ObjectId>, std::optional<std::time_t>> known;
};

/// A queue's jobs and status go with it: an object of the directory from every server that kept
/// them, a bindery's from its server.
void ForgetQueue(Store& store, std::int64_t server, ObjectId queue) {
    for (const char* table : {"queue_jobs", "queue_status"}) {
        // Server 0 matches the rows of every server, which is how a directory queue is forgotten.
        // Another id limits the deletion to that server, as two binderies may use the same object
        // id.
        store.Execute(
            std::string("DELETE FROM ") + table + " WHERE queue = ? AND (? = 0 OR server = ?)",
            queue, server, server);
    }
}

const Removals kQueueRemovals(ForgetQueue);

constexpr std::uint32_t kFirstJobNumber = 0x0C010001;
constexpr std::string_view kOperatorsSet = "QUEUE_OPERATORS";
constexpr std::string_view kUsersSet = "QUEUE_USERS";

bool Intersect(const std::vector<ObjectId>& some, const std::vector<ObjectId>& others) {
    return std::ranges::any_of(some, [&](ObjectId id) { return std::ranges::count(others, id); });
}

std::vector<ObjectId> SetMembers(const Bindery& bindery, ObjectId object, std::string_view set) {
    std::vector<ObjectId> members;
    if (std::ranges::count(bindery.Properties(object, set), set) == 0) return members;
    for (const PropertySegment& segment : bindery.Read(object, set)) {
        for (std::size_t at = 0; at + 4 <= segment.size(); at += 4) {
            // Members lie high-low, as the bindery keeps them.
            const ObjectId id = ObjectId(segment[at]) << 24 | ObjectId(segment[at + 1]) << 16 |
                                ObjectId(segment[at + 2]) << 8 | segment[at + 3];
            // The bytes 01 00 00 2F give 0x0100002F. A zero is skipped rather than taken as the
            // end, so members behind it still count.
            if (id) members.push_back(id);
        }
    }
    return members;
}

QXQueueJobStruct Decode(std::string_view bytes) {
    QXQueueJobStruct entry;
    // Jobs are stored as the raw bytes of the struct, so a change to its size would make the jobs
    // already stored fail here.
    Require(bytes.size() == sizeof entry, kErrDamagedDatabase);
    std::memcpy(&entry, bytes.data(), sizeof entry);
    return entry;
}

std::string_view Bytes(const QXQueueJobStruct& entry) {
    return {reinterpret_cast<const char*>(&entry), sizeof entry};
}

}  // namespace

struct QueueJobs::Job {
    /// Its number, its place and the print server that prints it as the record carries them.
    QXQueueJobStruct entry;
    std::uint32_t fileSize = 0;
    std::int64_t printSeconds = 1;
    /// While it is being printed, when that ends.
    std::optional<std::time_t> finishes;
};

struct QueueJobs::Standing {
    /// In the order of their places, numbered from 1.
    std::vector<Job> jobs;
    /// In the order in which their printing ended.
    std::vector<Job> printed;
    /// The jobs that a print server took up meanwhile and that wait at a paused printer.
    std::vector<std::uint32_t> held;
};

namespace {

// FromRow reads these columns by index, so the order here and there must agree. Callers append a
// further condition or an ordering to the text.
constexpr std::string_view kJobColumns =
    "SELECT number, position, entry, file_size, print_seconds, servicer, finishes "
    "FROM queue_jobs WHERE server = ? AND queue = ?";

}  // namespace

QueueJobs::QueueJobs(Network& network, const Connection& connection)
    : network(network), connection(connection) {
    Require(connection.IsLoggedIn(), kErrNoConnectionToServer);
}

bool QueueJobs::IsQueue(ObjectId queue) const {
    // In a tree, an id from kRootId up is looked up in the directory. The object must be a Queue
    // by class and name this server as a host, since jobs are kept per server. Other ids go to the
    // bindery.
    if (connection.server.InTree() && queue >= kRootId) {
        Directory& directory = network.GetDirectory();
        const std::optional<Entry> entry = directory.Find(queue);
        if (!entry || !entry->objectClass->IsA("Queue")) return false;
        const auto hosts = directory.References(queue, "Host Server");
        return std::ranges::count(hosts, connection.server.object) > 0;
    }
    const std::optional<BinderyObject> object =
        Bindery(network, connection.server, connection.user).Find(queue);
    return object && object->type == BinderyType::kQueue;
}

void QueueJobs::RequireQueue(ObjectId queue) const {
    Require(IsQueue(queue), kErrNoSuchQueue);
}

// Operators are looked for before users, so that someone on both lists gets the stronger role. The
// lists are compared with everything that the user is equivalent to, so the user need not be named
// in person.
QueueJobs::Role QueueJobs::RoleIn(ObjectId queue) const {
    const Bindery bindery(network, connection.server, connection.user);
    if (bindery.IsSupervisor(connection.user)) return Role::kOperator;
    const std::vector<ObjectId> equivalents = bindery.Equivalents(connection.user);
    if (queue >= kRootId) {
        const Directory& directory = network.GetDirectory();
        if (Intersect(equivalents, directory.References(queue, "Operator"))) return Role::kOperator;
        if (Intersect(equivalents, directory.References(queue, "User"))) return Role::kUser;
        // Unlike a bindery queue, a directory queue that names no users is closed to everyone but
        // its operators.
        return Role::kNone;
    }
    if (Intersect(equivalents, SetMembers(bindery, queue, kOperatorsSet))) return Role::kOperator;
    const std::vector<ObjectId> users = SetMembers(bindery, queue, kUsersSet);
    // A queue that names no users serves everybody who is logged in.
    return users.empty() || Intersect(equivalents, users) ? Role::kUser : Role::kNone;
}

QueueJobs::Role QueueJobs::RequireUser(ObjectId queue) const {
    RequireQueue(queue);
    const Role role = RoleIn(queue);
    Require(role != Role::kNone, kErrNoQueueRights);
    return role;
}

QueueJobs::Role QueueJobs::RequireChanger(ObjectId queue) {
    const Role role = RequireUser(queue);
    // Endings that are due are written before the caller changes anything, so the change meets the
    // jobs as they stand now and not one that has already left the queue.
    Advance(queue);
    return role;
}

bool QueueJobs::IsAnyDue(ObjectId queue) const {
    const std::optional<std::time_t> first =
        network.Topic<FirstFinishes>().Of(connection.server.id, queue);
    return first && *first <= connection.server.Now();
}

void QueueJobs::Settle(ObjectId queue) {
    RequireQueue(queue);
    Advance(queue);
}

QueueJobs::Job QueueJobs::Get(ObjectId queue, std::uint32_t job) const {
    // When an ending is due, the store still shows the queue as it was before it: the job may be
    // gone, or may have started. The answer then comes from the replay; otherwise one row is
    // enough.
    if (IsAnyDue(queue)) {
        Standing standing = At(queue, connection.server.Now());
        const auto found = std::ranges::find(standing.jobs, job,
                                             [](const Job& each) { return each.entry.jobNumber; });
        Require(found != standing.jobs.end(), kErrNoQueueJob);
        return std::move(*found);
    }
    Query row = network.GetStore().Select(std::string(kJobColumns) + " AND number = ?",
                                          connection.server.id, queue, job);
    Require(row.Next(), kErrNoQueueJob);
    return FromRow(row);
}

QueueJobs::Job QueueJobs::FromRow(Query& row) {
    Job job{Decode(row.Text(2)), row.Get<std::uint32_t>(3),
            std::max<std::int64_t>(row.Get<std::int64_t>(4), 1)};
    // The columns are kept up to date as jobs move and start, while the copies inside the entry
    // blob are not, so the columns overwrite them.
    job.entry.jobNumber = row.Get<std::uint32_t>(0);
    job.entry.position = row.Get<std::uint16_t>(1);
    job.entry.servicingServer = row.IsNull(5) ? 0 : row.Get<std::uint32_t>(5);
    if (!row.IsNull(6)) job.finishes = row.Get<std::time_t>(6);
    return job;
}

bool QueueJobs::MayChange(ObjectId queue, const Job& job) const {
    return RoleIn(queue) == Role::kOperator || job.entry.clientId == connection.user;
}

std::vector<std::uint32_t> QueueJobs::Numbers(ObjectId queue) const {
    if (IsAnyDue(queue)) {
        std::vector<std::uint32_t> numbers;
        for (const Job& job : At(queue, connection.server.Now()).jobs)
            numbers.push_back(job.entry.jobNumber);
        return numbers;
    }
    return network.GetStore().SelectAll<std::uint32_t>(
        "SELECT number FROM queue_jobs WHERE server = ? AND queue = ? ORDER BY position",
        connection.server.id, queue);
}

std::uint32_t QueueJobs::StoredStatus(ObjectId queue) const {
    return network.GetStore()
        .SelectOne<std::uint32_t>("SELECT status FROM queue_status WHERE server = ? AND queue = ?",
                                  connection.server.id, queue)
        .value_or(0);
}

std::uint32_t QueueJobs::Status(ObjectId queue) {
    RequireUser(queue);
    return StoredStatus(queue);
}

void QueueJobs::SetStatus(ObjectId queue, std::uint32_t status) {
    // RequireChanger has settled the queue under the old status by now. At applies one status to
    // its whole replay, so a new status stored before that would also govern endings that came
    // earlier.
    Require(RequireChanger(queue) == Role::kOperator, kErrNoQueueRights);
    // A status written back as it stands, as the console does to learn whether its user is an
    // operator, stores nothing.
    if (status != StoredStatus(queue)) {
        network.GetStore().Execute(
            "INSERT INTO queue_status (server, queue, status) VALUES (?, ?, ?) "
            "ON CONFLICT (server, queue) DO UPDATE SET status = excluded.status",
            connection.server.id, queue, status);
    }
    Advance(queue);
}

QueueJobList QueueJobs::List(ObjectId queue, std::uint32_t start) {
    RequireUser(queue);
    QueueJobList list;
    const std::vector<std::uint32_t> numbers = Numbers(queue);
    list.total = static_cast<std::uint32_t>(numbers.size());
    // start counts from 1, and 0 is taken as 1. With 12 jobs, a start of 11 skips 10 and leaves at
    // most 2 to copy. A start beyond the end gives a count of 0 with the total still filled in.
    const std::size_t first = std::min<std::size_t>(start > 0 ? start - 1 : 0, numbers.size());
    const std::size_t count = std::min(numbers.size() - first, kJobsPerReply);
    std::copy_n(numbers.begin() + std::ptrdiff_t(first), count, list.jobs.begin());
    list.count = static_cast<std::uint32_t>(count);
    return list;
}

QXQueueJobStruct QueueJobs::Read(ObjectId queue, std::uint32_t job) {
    RequireUser(queue);
    return Get(queue, job).entry;
}

std::uint32_t QueueJobs::FileSize(ObjectId queue, std::uint32_t job) {
    RequireUser(queue);
    return Get(queue, job).fileSize;
}

void QueueJobs::Change(ObjectId queue, const QXQueueJobStruct& entry) {
    const Role role = RequireChanger(queue);
    const Job job = Get(queue, entry.jobNumber);
    Require(MayChange(queue, job), kErrNoJobRights);
    // A job that a print server has taken up can no longer be changed, not even by an operator.
    Require(job.entry.servicingServer == 0, kErrNoJobRights);

    QXQueueJobStruct changed = entry;
    const QXQueueJobStruct& stored = job.entry;
    changed.clientStation = stored.clientStation;
    changed.clientId = stored.clientId;
    changed.entryTime = stored.entryTime;
    changed.position = stored.position;
    changed.servicingServer = 0;
    // Flags in kept come from the stored job, the others from the request. A user who is no
    // operator can thus neither set nor lift an operator's hold, and the open flag stays as it was
    // for operators too.
    std::uint16_t kept = kJobEntryOpen;
    if (role != Role::kOperator) kept |= kJobOperatorHold;
    changed.controlFlags =
        std::uint16_t((entry.controlFlags & ~kept) | (stored.controlFlags & kept));
    if (CopiesOf(changed.client) == 0) SetCopies(changed.client, 1);
    changed.description.back() = '\0';
    network.GetStore().Execute(
        "UPDATE queue_jobs SET entry = ? WHERE server = ? AND queue = ? AND number = ?",
        Blob{Bytes(changed)}, connection.server.id, queue, entry.jobNumber);
    Advance(queue);
}

void QueueJobs::Move(ObjectId queue, std::uint32_t job, std::uint16_t position) {
    const Role role = RequireChanger(queue);
    const Job found = Get(queue, job);
    Require(role == Role::kOperator, kErrNoJobRights);
    Store& store = network.GetStore();
    // Get has found the job, so the queue has at least one place. Without that the upper bound
    // could be 0, below the lower one, which clamp does not allow.
    const int wanted = std::clamp<int>(position, 1, static_cast<int>(Numbers(queue).size()));
    // At twice their places the others leave odd ones free, before or after the job that holds
    // the new place.
    const int place = wanted < found.entry.position ? 2 * wanted - 1 : 2 * wanted + 1;
    store.Execute(
        "UPDATE queue_jobs SET position = ? WHERE server = ? AND queue = ? AND number = ?", place,
        connection.server.id, queue, job);
    store.Execute(
        "UPDATE queue_jobs SET position = position * 2 "
        "WHERE server = ? AND queue = ? AND number != ?",
        connection.server.id, queue, job);
    Renumber(queue);
}

void QueueJobs::Remove(ObjectId queue, std::uint32_t job) {
    RequireChanger(queue);
    Require(MayChange(queue, Get(queue, job)), kErrNoJobRights);
    network.GetStore().Execute(
        "DELETE FROM queue_jobs WHERE server = ? AND queue = ? AND number = ?",
        connection.server.id, queue, job);
    // Closes the gap that the job leaves. Add takes the number of jobs plus one as the next place,
    // so with places 1 and 3 left a new job would share place 3.
    Renumber(queue);
    Advance(queue);
}

void QueueJobs::Renumber(ObjectId queue) {
    Store& store = network.GetStore();
    int position = 0;
    for (const std::uint32_t number : Numbers(queue)) {
        store.Execute(
            "UPDATE queue_jobs SET position = ? WHERE server = ? AND queue = ? AND number = ?",
            ++position, connection.server.id, queue, number);
    }
}

std::uint32_t QueueJobs::Add(ObjectId queue, NewQueueJob job) {
    RequireQueue(queue);
    Store& store = network.GetStore();
    // One above the highest number in the queue, so the number of the highest job is given out
    // again once that job is gone. An empty queue starts at kFirstJobNumber.
    const std::uint32_t number =
        store
            .SelectOne<std::uint32_t>(
                "SELECT max(number) + 1 FROM queue_jobs WHERE server = ? AND queue = ?",
                connection.server.id, queue)
            .value_or(kFirstJobNumber);
    const int position = static_cast<int>(Numbers(queue).size()) + 1;
    QXQueueJobStruct& entry = job.entry;
    entry.jobNumber = number;
    entry.position = std::uint16_t(position);
    entry.servicingServer = 0;
    if (entry.entryTime == QueueJobTime{})
        entry.entryTime = ToQueueJobTime(connection.server.Now());
    if (CopiesOf(entry.client) == 0) SetCopies(entry.client, 1);
    store.Execute(
        "INSERT INTO queue_jobs (server, queue, number, position, entry, file_size, print_seconds) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        connection.server.id, queue, number, position, Blob{Bytes(entry)}, job.fileSize,
        std::max(job.printSeconds, 1));
    return number;
}

void QueueJobs::StartPrinting(ObjectId queue, std::uint32_t job, ObjectId printServer) {
    RequireQueue(queue);
    // Called for its check: an unknown job ends here with kErrNoQueueJob, where the update would
    // quietly match no row.
    Get(queue, job);
    network.GetStore().Execute(
        "UPDATE queue_jobs SET servicer = ?, finishes = ? + print_seconds "
        "WHERE server = ? AND queue = ? AND number = ?",
        printServer, connection.server.Now(), connection.server.id, queue, job);
}

std::optional<PrintingJob> QueueJobs::PrintedBy(ObjectId queue, ObjectId printServer) const {
    const std::time_t now = connection.server.Now();
    for (const Job& job : At(queue, now).jobs) {
        // A job held at a paused printer finishes at kNever, so it passes this test and still
        // counts as being printed.
        if (job.entry.servicingServer != printServer || !job.finishes || *job.finishes <= now) {
            continue;
        }
        return PrintingJob{job.entry, job.fileSize, job.printSeconds, *job.finishes};
    }
    return std::nullopt;
}

// A job that follows starts when the one before it ended, not when somebody asks. If job 1
// finishes at 100, job 2 takes 30 seconds and job 3 takes 50, then at 140 the first two are
// printed and job 3 runs until 180. Each turn of the loop takes one job out, so the loop comes to
// an end.
QueueJobs::Standing QueueJobs::At(ObjectId queue, std::time_t at) const {
    Standing standing;
    std::vector<Job>& jobs = standing.jobs;
    for (Query row = network.GetStore().Select(std::string(kJobColumns) + " ORDER BY position",
                                               connection.server.id, queue);
         row.Next();) {
        jobs.push_back(FromRow(row));
    }
    const bool serves = !(StoredStatus(queue) & kQueueNoService);
    const auto ready = [](const Job& job, std::time_t when) {
        if (job.entry.servicingServer || job.entry.controlFlags & (kJobHolds | kJobEntryOpen))
            return false;
        const std::optional<std::time_t> target = FromQueueJobTime(job.entry.targetTime);
        return !target || *target <= when;
    };
    for (;;) {
        // The printing that ended first, if any has by then.
        auto ended = jobs.end();
        for (auto job = jobs.begin(); job != jobs.end(); ++job) {
            if (!job->entry.servicingServer || !job->finishes || *job->finishes > at) continue;
            // On equal finish times the job with the earlier place ends first, as the comparison
            // is strict.
            if (ended == jobs.end() || *job->finishes < *ended->finishes) ended = job;
        }
        if (ended == jobs.end()) break;
        // Both values are copied out first, since ended no longer refers to this job once it is
        // erased.
        const ObjectId servicer = ended->entry.servicingServer;
        const std::time_t finished = *ended->finishes;
        standing.printed.push_back(std::move(*ended));
        jobs.erase(ended);

        if (!serves) continue;
        // Print servers with ids below kRootId are not directory objects, so neither this question
        // nor the one about paused printers is put for them.
        if (servicer >= kRootId && !PrintServers(network).TakesJobs(servicer)) continue;
        // Judged by the time at which the print server became free. A job whose target time is
        // later is passed over for one further back. If none is ready, this ending starts nothing.
        const auto next =
            std::ranges::find_if(jobs, [&](const Job& job) { return ready(job, finished); });
        if (next == jobs.end()) continue;
        next->entry.servicingServer = servicer;
        if (servicer >= kRootId && PrinterControls(network).HoldsNextJob(servicer, queue)) {
            next->finishes = PrinterControls::kNever;
            // At also serves reads and must not write, so it notes the number here and leaves
            // storing the hold to Advance.
            standing.held.push_back(next->entry.jobNumber);
        } else {
            next->finishes = finished + next->printSeconds;
        }
    }
    std::uint16_t place = 0;
    for (Job& job : jobs) job.entry.position = ++place;
    return standing;
}

void QueueJobs::Advance(ObjectId queue) {
    Store& store = network.GetStore();
    const std::time_t now = connection.server.Now();
    if (!store.Exists("SELECT 1 FROM queue_jobs WHERE server = ? AND queue = ? "
                      "AND servicer IS NOT NULL AND finishes <= ?",
                      connection.server.id, queue, now)) {
        return;
    }
    const Standing standing = At(queue, now);
    for (const Job& printed : standing.printed) {
        const QXQueueJobStruct& entry = printed.entry;
        if (entry.servicingServer >= kRootId) {
            // The audit gets the time at which the printing ended, which may lie well before now
            // if nobody looked at the queue meanwhile.
            AuditPrintedJob(network, entry.servicingServer, queue, entry, *printed.finishes);
        }
        store.Execute("DELETE FROM queue_jobs WHERE server = ? AND queue = ? AND number = ?",
                      connection.server.id, queue, entry.jobNumber);
    }
    for (const Job& job : standing.jobs) {
        const QXQueueJobStruct& entry = job.entry;
        // A job without a print server stores null rather than 0, since queries recognise jobs
        // under print by servicer IS NOT NULL.
        store.Execute(
            "UPDATE queue_jobs SET position = ?, servicer = ?, finishes = ? "
            "WHERE server = ? AND queue = ? AND number = ?",
            entry.position,
            entry.servicingServer ? std::optional<ObjectId>(entry.servicingServer) : std::nullopt,
            job.finishes, connection.server.id, queue, entry.jobNumber);
    }
    for (const std::uint32_t held : standing.held) {
        // The search finds the job, because a finish of kNever keeps it from ending in the replay.
        // HoldNextJob adds what the update above does not store: the remaining time in the paused
        // printer's row, from which Start works out the new finish.
        const Job& job = *std::ranges::find(standing.jobs, held,
                                            [](const Job& each) { return each.entry.jobNumber; });
        PrinterControls(network).HoldNextJob(job.entry.servicingServer, queue, held);
    }
}

}  // namespace network::print
