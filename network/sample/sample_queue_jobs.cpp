/*
 * Fills the print queues of the sample: a set of jobs in MAIN's laser queue, and queues in the
 * binderies of two older servers, one of which also gets a directory object and a printer. Job
 * turns a row of the sample table into a queue entry, which QueueJobs::Add numbers and places. The
 * servers, users, laser queue and print server are looked up here and not made, so this step comes
 * after those that add them.
 */
#include <algorithm>
#include <cstring>

#include "client/common/print_job_record.h"
#include "network/print/print_servers.h"
#include "network/print/queue_jobs.h"
#include "network/sample/company.h"
#include "network/servers/bindery.h"
#include "network/volumes/provisioning.h"

namespace network::sample {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// The defaults are those of an ordinary job, so a row names only what sets it apart.
struct SampleJob {
    const char* owner;
    const char* name;
    const char* description;
    std::uint16_t form;
    const char* formName;
    std::uint16_t controlFlags = 0;
    /// Seconds from now; none when 0.
    int deferredBy = 0;
    std::uint32_t fileSize = 20000;
    int printSeconds = kHour;
};

print::NewQueueJob Job(const SampleJob& sample, ObjectId owner, std::uint16_t station,
                       std::time_t now) {
    print::NewQueueJob job{.fileSize = sample.fileSize, .printSeconds = sample.printSeconds};
    QXQueueJobStruct& entry = job.entry;
    entry.clientStation = station;
    entry.clientId = owner;
    // The bytes are swapped, so that on a little-endian machine the form's number lies in the
    // record high byte first: form 2 is stored as 0x0200.
    entry.jobType = __builtin_bswap16(sample.form);
    entry.controlFlags = sample.controlFlags;
    // Counted from the `now` that is passed in, which is the server's clock and may differ from
    // the machine's. Without a delay the target time keeps its initial value.
    if (sample.deferredBy) entry.targetTime = ToQueueJobTime(now + sample.deferredBy);
    // A text too long for its field is refused rather than cut, here and for the three below.
    Require(SetFieldText(entry.description, sample.description), kErrInvalidParameter);
    QueuePrintJob& client = entry.client;
    client.tabSize = 8;
    SetCopies(client, 1);
    client.printFlags = kPrintText | kPrintBanner;
    Require(SetFieldText(client.formName, sample.formName) &&
                SetFieldText(client.bannerName, sample.name) &&
                SetFieldText(client.bannerFile, sample.owner),
            kErrInvalidParameter);
    return job;
}

/// The queue on MAIN: one job printing, then ready, held, deferred and still open ones.
void AddLaserJobs(Network& network) {
    Directory& directory = network.GetDirectory();
    const Connection main{.server = Servers(network).Get(std::string_view("MAIN")),
                          .user = kSystemId};
    // The system's own identity is the login, since QueueJobs refuses every operation without one.
    print::QueueJobs jobs(network, main);
    const ObjectId queue = directory.IdOf("Laser Queue.Services.Acme");
    // Once the first job starts it prints for two hours by the server's clock; then BUDGET, the
    // one other job that is ready, follows for the default hour. The rest wait behind a hold, a
    // target time or an open entry.
    const SampleJob samples[] = {
        {"Ann", "SALES", "Quarterly sales report", 0, "Letter", 0, 0, 184000, 2 * kHour},
        {"Bob", "BUDGET", "Budget for the next year", 0, "Letter"},
        {"Carla", "PRICES", "Price list, draft", 0, "Letter", kJobUserHold},
        {"Dan", "MANUAL", "Lab manual, all chapters", 2, "Wide Paper", kJobOperatorHold, 0, 920000},
        {"Carla", "LABELS", "Address labels for the mailing", 1, "Labels", 0, 30 * kDay},
        {"Fay", "LEDGER", "Monthly ledger", 0, "Letter", kJobEntryOpen},
    };
    // Runs parallel to `samples`: the owner at an index belongs to the job at the same index, so a
    // row added to one needs its partner in the other.
    const char* const owners[] = {"Ann.Sales.Acme",       "Bob.Sales.Acme",   "Carla.Sales.Acme",
                                  "Dan.Engineering.Acme", "Carla.Sales.Acme", "Fay.Finance.Acme"};
    // Each job gets a station of its own, 3 to 8 for the six rows.
    std::uint16_t station = 3;
    std::uint32_t first = 0;
    for (std::size_t index = 0; index < std::size(samples); ++index) {
        const ObjectId owner = directory.IdOf(owners[index]);
        const std::uint32_t number =
            jobs.Add(queue, Job(samples[index], owner, station++, main.server.Now()));
        if (index == 0) first = number;
    }
    const ObjectId printHost = directory.IdOf("PrintHost.Services.Acme");
    print::PrintServers(network).Load(printHost);
    // The log's text is fixed and tells of earlier jobs, not of the ones added above.
    PutFile(SystemSession(network, main.server, "SYS"),
            print::PrintServers::AuditDirectory(printHost) + "\\PRTHOST.LOG",
            "Printed: Budget, first draft, Bob, queue Laser Queue, print server PrintHost, "
            "Dec 14, 2026 09:12:40\r\n"
            "Printed: Memo to the staff, Ann, queue Laser Queue, print server PrintHost, "
            "Dec 14, 2026 09:20:05\r\n");
    // Printing starts after all jobs are in the queue, under the number that Add gave the first
    // one.
    jobs.StartPrinting(queue, first, printHost);
}

/// A queue in the bindery of each of two older servers, and on one of them a job.
void AddBinderyQueues(Network& network) {
    Servers servers(network);
    constexpr std::pair<const char*, const char*> kQueues[] = {
        {"LEDGER", "ACCOUNTS_Q"},
        {"LEDGER", "CHEQUES_Q"},
        {"RECORDS", "FILES_Q"},
    };
    // LEDGER comes up twice, once for each of its queues. The properties are created before a
    // value is written, and Q_SERVERS stays without members.
    for (const auto& [serverName, queueName] : kQueues) {
        const Server server = servers.Get(std::string_view(serverName));
        Bindery bindery(network, server);
        const ObjectId queue = bindery.Add(queueName, BinderyType::kQueue);
        bindery.CreateProperty(queue, "Q_DIRECTORY", PropertyKind::kItem);
        bindery.CreateProperty(queue, "Q_SERVERS", PropertyKind::kSet);
        // Starts as all zeros, so whatever follows the copied path is zero. The path has to fit
        // the segment, because the copy goes by the path's length.
        PropertySegment directory{};
        const std::string path = std::string("SYS:SYSTEM\\") + queueName;
        std::copy(path.begin(), path.end(), directory.begin());
        bindery.Write(queue, "Q_DIRECTORY", 1, directory);
    }
}

}  // namespace

void AddQueueJobs(Network& network) {
    AddLaserJobs(network);
    AddBinderyQueues(network);
    // Stands for a queue that AddBinderyQueues made, so the directory path and the server and
    // queue name must agree with what was written to LEDGER's bindery.
    network.GetDirectory().Add("Accounts Queue.Legacy.Acme", "Queue",
                               {{"Queue Directory", {"SYS:SYSTEM\\ACCOUNTS_Q"}},
                                {"Host Resource Name", {"LEDGER\\ACCOUNTS_Q"}}});
    // Not yet any print server's.
    const std::string ledgerPrinter = "Ledger Printer.Legacy.Acme";
    // The printer is tied to the queue by name, and its own name is the one under "Notify".
    network.GetDirectory().Add(
        ledgerPrinter, "Printer",
        {{"Queue", {Typed_Name_T{.objectName = "Accounts Queue.Legacy.Acme", .level = 1}}},
         {"Printer Configuration", {PrinterConfiguration(PrinterType::kSerial)}},
         {"Page Description Language", {"PCL"}},
         {"Supported Typefaces", {"Courier"}},
         {"Notify", {Typed_Name_T{ledgerPrinter, 60, 300}}}});
}

}  // namespace network::sample
