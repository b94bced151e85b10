#include "network/print/print_servers.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "client/common/ds_constants.h"
#include "client/common/queue_job_record.h"
#include "network/directory/directory.h"
#include "network/directory/removals.h"
#include "network/network.h"
#include "network/print/printer_controls.h"
#include "network/print/queue_jobs.h"
#include "network/servers/servers.h"
#include "network/volumes/provisioning.h"
#include "platform/system/format.h"

namespace network::print {
namespace {

// A print server runs while it has a row; one that goes down after its jobs has the time when
// they end, and is down from then on.
const Tables kTables(R"(
    CREATE TABLE print_servers (
        object INTEGER PRIMARY KEY,
        major INTEGER NOT NULL,
        minor INTEGER NOT NULL,
        revision INTEGER NOT NULL,
        down_at INTEGER);
)",
                     3);

/// A print server that is removed stops running.
void ForgetPrintServer(Store& store, std::int64_t server, ObjectId printServer) {
    if (server == 0) store.Execute("DELETE FROM print_servers WHERE object = ?", printServer);
}

const Removals kPrintServerRemovals(ForgetPrintServer);

bool Intersect(const std::vector<EntryId>& some, const std::vector<EntryId>& others) {
    return std::ranges::any_of(some, [&](EntryId id) { return std::ranges::count(others, id); });
}

/// Runs `work` on the queue's jobs on each server that hosts it, as the system sees them, until it
/// gives true.
bool OnHosts(Network& network, EntryId queue, const std::function<bool(QueueJobs&)>& work) {
    for (const EntryId host : network.GetDirectory().References(queue, "Host Server")) {
        const std::optional<Server> server = Servers(network).ForObject(host);
        if (!server) continue;
        QueueJobs jobs(network, {.server = *server, .user = kSystemId});
        if (work(jobs)) return true;
    }
    return false;
}

}  // namespace

std::time_t PrintServers::Now(EntryId printServer) const {
    const Directory& directory = network.GetDirectory();
    for (const EntryId host : directory.References(printServer, "Host Device")) {
        if (const std::optional<Server> server = Servers(network).ForObject(host)) {
            return server->Now();
        }
    }
    return std::time(nullptr);
}

std::optional<PrintServers::Row> PrintServers::Find(EntryId printServer) const {
    Query row = network.GetStore().Select(
        "SELECT major, minor, revision, down_at FROM print_servers WHERE object = ?", printServer);
    if (!row.Next()) return std::nullopt;
    Row found{{row.Get<std::uint8_t>(0), row.Get<std::uint8_t>(1), row.Get<std::uint8_t>(2)}};
    if (!row.IsNull(3)) found.downAt = row.Get<std::time_t>(3);
    return found;
}

std::string PrintServers::AuditDirectory(EntryId printServer) {
    return Format("SYSTEM\\%08X", __builtin_bswap32(std::uint32_t(printServer)));
}

void PrintServers::Load(EntryId printServer, PrintServerVersion version) {
    if (Status(printServer) != PrintServerStatus::kDown) return;
    network.GetStore().Execute(
        "INSERT OR REPLACE INTO print_servers (object, major, minor, revision) VALUES (?, ?, ?, ?)",
        printServer, version.major, version.minor, version.revision);
    // Where it keeps its auditing log, on its host's SYS volume; it listens at its host's address.
    for (const EntryId host : network.GetDirectory().References(printServer, "Host Device")) {
        if (const std::optional<Server> server = Servers(network).ForObject(host)) {
            MakeDirectories(SystemSession(network, *server, "SYS"), AuditDirectory(printServer));
            Net_Address_T address = server->Address();
            address.bytes.replace(address.bytes.size() - 2, 2, "\x80\x60", 2);
            network.GetDirectory().Set(printServer, "Network Address", {address});
        }
    }
}

void PrintServers::Unload(EntryId printServer, bool immediately) {
    if (Status(printServer) == PrintServerStatus::kDown) return;
    Store& store = network.GetStore();
    const std::time_t now = Now(printServer);
    if (immediately) {
        store.Execute("DELETE FROM print_servers WHERE object = ?", printServer);
        // What it was printing waits for the next print server.
        store.Execute(
            "UPDATE queue_jobs SET servicer = NULL, finishes = NULL "
            "WHERE servicer = ? AND finishes > ?",
            printServer, now);
        return;
    }
    const std::time_t last =
        store
            .SelectOne<std::time_t>(
                "SELECT MAX(finishes) FROM queue_jobs WHERE servicer = ? AND finishes > ?",
                printServer, now)
            .value_or(now);
    store.Execute("UPDATE print_servers SET down_at = ? WHERE object = ? AND down_at IS NULL",
                  std::max(last, now), printServer);
}

PrintServerStatus PrintServers::Status(EntryId printServer) const {
    const std::optional<Row> row = Find(printServer);
    if (!row) return PrintServerStatus::kDown;
    if (!row->downAt) return PrintServerStatus::kRunning;
    return Now(printServer) < *row->downAt ? PrintServerStatus::kGoingDown
                                           : PrintServerStatus::kDown;
}

std::optional<PrintServerVersion> PrintServers::Version(EntryId printServer) const {
    if (Status(printServer) == PrintServerStatus::kDown) return std::nullopt;
    return Find(printServer)->version;
}

bool PrintServers::TakesJobs(EntryId printServer) const {
    const std::optional<Row> row = Find(printServer);
    return row && !row->downAt;
}

PrintServerAccess PrintServers::AccessOf(EntryId printServer, EntryId user) const {
    const Directory& directory = network.GetDirectory();
    if (directory.EffectiveRights(user, printServer, kEntryRightsName) & kEntrySupervisor) {
        return PrintServerAccess::kOperator;
    }
    const std::vector<EntryId> equivalents = directory.SecurityEquivalents(user);
    if (Intersect(equivalents, directory.References(printServer, "Operator"))) {
        return PrintServerAccess::kOperator;
    }
    if (Intersect(equivalents, directory.References(printServer, "User"))) {
        return PrintServerAccess::kUser;
    }
    return PrintServerAccess::kNone;
}

PrinterState PrintServers::Printer(EntryId printServer, std::uint8_t number) const {
    const Directory& directory = network.GetDirectory();
    std::optional<EntryId> printer;
    for (const DsValue& value : directory.Values(printServer, "Printer")) {
        const auto& named = std::get<Typed_Name_T>(value);
        if (named.level == number) printer = directory.FindId(named.objectName);
    }
    Require(printer.has_value(), kErrNoSuchPrinter);

    PrinterState state;
    if (Status(printServer) == PrintServerStatus::kDown) return state;
    state.activity = PrinterActivity::kWaitingForJob;
    const std::time_t now = Now(printServer);
    std::optional<PrintingJob> printing;
    for (const DsValue& value : directory.Values(*printer, "Queue")) {
        const auto& named = std::get<Typed_Name_T>(value);
        const std::optional<EntryId> queue = directory.FindId(named.objectName);
        if (!queue || !std::ranges::count(directory.References(*queue, "Server"), printServer)) {
            continue;
        }
        state.serviced.push_back({*queue, std::uint16_t(named.level)});
        if (printing) continue;
        OnHosts(network, *queue, [&](QueueJobs& jobs) {
            printing = jobs.PrintedBy(*queue, printServer);
            return printing.has_value();
        });
        if (!printing) continue;
        const auto seconds = std::max<std::int64_t>(printing->printSeconds, 1);
        state.activity = PrinterActivity::kPrinting;
        state.queue = *queue;
        state.job = printing->entry.jobNumber;
        state.mountedForm = __builtin_bswap16(printing->entry.jobType);
        state.percentDone = std::uint8_t(
            std::clamp<std::int64_t>(100 - (printing->finishes - now) * 100 / seconds, 0, 100));
    }
    PrinterControls(network).Apply(printServer, number, printing ? &*printing : nullptr, state);
    return state;
}

void PrintServers::SettleQueues(EntryId printServer, std::uint8_t number) {
    for (const ServicedQueue& serviced : Printer(printServer, number).serviced) {
        OnHosts(network, serviced.queue, [&](QueueJobs& jobs) {
            jobs.Settle(serviced.queue);
            return false;
        });
    }
}

}  // namespace network::print
