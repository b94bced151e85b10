#pragma once

// The print servers that run. A print server object runs once it has been loaded, until it is
// unloaded: at once, or after the jobs that it is printing, which its host server's clock says
// when it is asked. Nobody runs it: what it and each of its numbered printers are doing is
// derived from the queues' jobs whenever it is asked for.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "network/directory/entry.h"

namespace network {
class Network;
}

namespace network::print {

enum class PrintServerStatus : std::uint8_t {
    kRunning = 0,
    kGoingDown = 1,
    kDown = 2,
};

struct PrintServerVersion {
    std::uint8_t major = 4;
    std::uint8_t minor = 1;
    std::uint8_t revision = 0;
};

/// What a logged-in user may do with a running print server.
enum class PrintServerAccess : std::uint8_t { kNone = 0, kUser = 1, kOperator = 2 };

/// What a printer of a running print server does now.
enum class PrinterActivity : std::uint8_t {
    kWaitingForJob = 0,
    kPrinting = 2,
    kPaused = 3,
    kMarkEject = 5,
    kNotConnected = 7,
};

/// How far the job being printed has got, all its copies together.
struct PrintJobProgress {
    std::string description;
    std::uint16_t form = 0;
    std::uint16_t copies = 0;
    std::uint32_t copySize = 0;
    std::uint16_t copiesComplete = 0;
    /// Of the copy being printed.
    std::uint32_t bytesPrinted = 0;
};

struct ServicedQueue {
    EntryId queue = kNoEntry;
    std::uint16_t priority = 1;
};

struct PrinterState {
    PrinterActivity activity = PrinterActivity::kNotConnected;
    /// 0 none, 1 off line, 2 out of paper. The network's printers have none.
    std::uint8_t trouble = 0;
    /// The form of the job being printed, else 0.
    std::uint16_t mountedForm = 0;
    /// The job being printed, if any, and how far it has got.
    EntryId queue = kNoEntry;
    std::uint32_t job = 0;
    std::uint8_t percentDone = 0;
    /// Those of its assigned queues that the print server may serve, in the printer's order.
    std::vector<ServicedQueue> serviced;
    /// Of the mounted form, as its container defines it; empty if it does not.
    std::string formName;
    /// How it chooses among jobs that need other forms, as its configuration says.
    std::uint16_t serviceMode = 0;
    PrintJobProgress progress;
};

/// The network's print servers. Cheap to make; runs inside its caller's transaction.
class QX_API PrintServers {
public:
    explicit PrintServers(Network& network) : network(network) {}

    /// The directory, on its host server's SYS volume, where a print server keeps its auditing
    /// log and settings: SYSTEM\ and its ID in high-low byte order, in hexadecimal.
    static std::string AuditDirectory(EntryId printServer);

    /// The print server starts running, and makes its audit directory if there is none. One that
    /// runs already keeps running.
    void Load(EntryId printServer, PrintServerVersion version = {});
    /// Unloads it now, and its jobs wait for the next print server; or lets it finish the jobs
    /// that it prints and start none. One that is down stays down.
    void Unload(EntryId printServer, bool immediately);

    PrintServerStatus Status(EntryId printServer) const;
    /// None while it is down.
    std::optional<PrintServerVersion> Version(EntryId printServer) const;
    /// Whether it starts another job: not once it is being unloaded.
    bool TakesJobs(EntryId printServer) const;
    /// Its operators may control it, its users look at it; whoever has the supervisor right to its
    /// object counts as an operator.
    PrintServerAccess AccessOf(EntryId printServer, EntryId user) const;
    /// Of the printer with that number; refuses kErrNoSuchPrinter for a number that it has not.
    PrinterState Printer(EntryId printServer, std::uint8_t number) const;
    /// Stores what the printer's queues have printed by now and started next, as Printer shows it,
    /// so that what is then done to its job is done to that job.
    void SettleQueues(EntryId printServer, std::uint8_t number);

    /// By the clock of the server that its "Host Device" names, if there is one.
    std::time_t Now(EntryId printServer) const;

private:
    struct Row {
        PrintServerVersion version;
        std::optional<std::time_t> downAt;
    };
    std::optional<Row> Find(EntryId printServer) const;

    Network& network;
};

}  // namespace network::print
