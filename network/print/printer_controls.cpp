/*
 * Stores what was done to a printer and what it reports, and lays both over the state derived from
 * the queues. Nothing counts down: a pause turns the job's finish time into seconds left and sets
 * the finish to kNever, and a start turns the seconds back into a finish time. Methods that act on
 * the current job settle the queues first, so that they meet the job printing now. The queue side
 * asks HoldsNextJob while it works out what follows, and calls HoldNextJob when it stores that.
 */
#include "network/print/printer_controls.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "client/common/printer_config_record.h"
#include "client/common/queue_job_record.h"
#include "network/directory/directory.h"
#include "network/directory/removals.h"
#include "network/network.h"
#include "network/print/definitions.h"

namespace network::print {
namespace {

// A printer without a row reads as not paused. A null form or ejected_at means that no form was
// mounted or no page fed out through these controls.
const Tables kTables(R"(
    CREATE TABLE printer_controls (
        print_server INTEGER NOT NULL,
        number INTEGER NOT NULL,
        paused INTEGER NOT NULL,
        remaining INTEGER NOT NULL,
        form INTEGER,
        ejected_at INTEGER,
        PRIMARY KEY (print_server, number));
)",
                     4);

// What a printer says of itself; one that says nothing has no row.
const Tables kTroubleTables(R"(
    CREATE TABLE printer_troubles (
        print_server INTEGER NOT NULL,
        number INTEGER NOT NULL,
        trouble INTEGER NOT NULL,
        PRIMARY KEY (print_server, number));
)",
                            5);

/// What a print server's printers have done and say goes with the print server's object.
void ForgetPrinters(Store& store, std::int64_t server, ObjectId printServer) {
    // Server 0 stands for an object of the directory. The ids in these tables are the directory's,
    // so the removal of a bindery object with the same id must leave them alone.
    if (server != 0) return;
    for (const char* table : {"printer_controls", "printer_troubles"}) {
        store.Execute(std::string("DELETE FROM ") + table + " WHERE print_server = ?", printServer);
    }
}

const Removals kPrinterRemovals(ForgetPrinters);

/// When a paused printer's job finishes: never, until it is started again.
constexpr std::time_t kEjectSeconds = 2;

std::optional<EntryId> PrinterOf(const Directory& directory, EntryId printServer,
                                 std::uint8_t number) {
    // The level of a Printer value is the printer's number. The first value with that number
    // decides: if its name leads to no entry, the result is empty and later values are not tried.
    for (const DsValue& value : directory.Values(printServer, "Printer")) {
        const auto& named = std::get<Typed_Name_T>(value);
        if (named.level == number) return directory.FindId(named.objectName);
    }
    return std::nullopt;
}

bool PrintsFrom(const Directory& directory, EntryId printer, EntryId queue) {
    return std::ranges::any_of(directory.Values(printer, "Queue"), [&](const DsValue& value) {
        return directory.FindId(std::get<Typed_Name_T>(value).objectName) == queue;
    });
}

/// From the printer's configuration; a printer without one takes the first.
std::uint16_t ServiceModeOf(const Directory& directory, EntryId printer) {
    for (const DsValue& value : directory.Values(printer, "Printer Configuration")) {
        const auto* bytes = std::get_if<Octet_String_T>(&value);
        // A value of another kind, or one that ends before pollInterval, is passed over and the
        // next one tried.
        if (!bytes || bytes->bytes.size() < offsetof(QXPS_PConfig, pollInterval)) continue;
        std::uint16_t mode = 0;
        std::memcpy(&mode, bytes->bytes.data() + offsetof(QXPS_PConfig, serviceMode), sizeof mode);
        return mode;
    }
    return 0;
}

std::string FormName(const Directory& directory, EntryId printer, std::uint16_t form) {
    // Definitions that the user may not read leave the form without a name.
    try {
        const PrintDefinitions definitions =
            ReadDefinitions(directory, DefinitionsServing(directory.Get(printer)));
        for (const PrinterForm& defined : definitions.forms) {
            if (defined.number == form) return defined.name;
        }
    } catch (const StoreFailure&) {
        // A failing store must reach the caller. This handler stands before the one for Refusal,
        // so that the failure is not taken for a missing right.
        throw;
    } catch (const Refusal&) {
    }
    return {};
}

}  // namespace

PrinterControls::Row PrinterControls::Find(EntryId printServer, std::uint8_t number) const {
    Query query = network.GetStore().Select(
        "SELECT paused, remaining, form, ejected_at FROM printer_controls "
        "WHERE print_server = ? AND number = ?",
        printServer, number);
    Row row;
    if (!query.Next()) return row;
    row.paused = query.Get<int>(0) != 0;
    row.remaining = query.Get<std::int64_t>(1);
    if (!query.IsNull(2)) row.form = query.Get<std::uint16_t>(2);
    if (!query.IsNull(3)) row.ejectedAt = query.Get<std::time_t>(3);
    return row;
}

// Replaces the whole row, so a caller starts from what Find returned and changes its own fields. A
// Row built afresh would lose the mounted form and the pause.
void PrinterControls::Save(EntryId printServer, std::uint8_t number, const Row& row) {
    network.GetStore().Execute(
        "INSERT OR REPLACE INTO printer_controls "
        "(print_server, number, paused, remaining, form, ejected_at) VALUES (?, ?, ?, ?, ?, ?)",
        printServer, number, row.paused ? 1 : 0, row.remaining, row.form, row.ejectedAt);
}

void PrinterControls::Pause(EntryId printServer, std::uint8_t number) {
    PrintServers(network).SettleQueues(printServer, number);
    const PrinterState state = PrintServers(network).Printer(printServer, number);
    Row row = Find(printServer, number);
    // A second pause must stop here: the job's finish is kNever by now, and counting from it would
    // replace the true seconds left with a huge number.
    if (row.paused) return;
    row.paused = true;
    row.remaining = 0;
    if (state.queue != kNoEntry) {
        Store& store = network.GetStore();
        const std::time_t now = PrintServers(network).Now(printServer);
        const auto finishes = store.SelectOne<std::int64_t>(
            "SELECT finishes FROM queue_jobs WHERE queue = ? AND number = ?", state.queue,
            state.job);
        // A job that finishes at 1040 and is paused at 1000 keeps 40 seconds. A job that is
        // missing or has just run out keeps 0.
        row.remaining = std::max<std::int64_t>(finishes.value_or(now) - now, 0);
        store.Execute("UPDATE queue_jobs SET finishes = ? WHERE queue = ? AND number = ?", kNever,
                      state.queue, state.job);
    }
    Save(printServer, number, row);
}

void PrinterControls::Start(EntryId printServer, std::uint8_t number) {
    PrintServers servers(network);
    servers.SettleQueues(printServer, number);
    const PrinterState state = servers.Printer(printServer, number);
    Row row = Find(printServer, number);
    if (!row.paused) return;
    if (state.queue != kNoEntry) {
        // With 40 seconds left and a start at 2000, the job finishes at 2040. The test for kNever
        // limits this to a job that is being held; a finish set otherwise stays.
        network.GetStore().Execute(
            "UPDATE queue_jobs SET finishes = ? WHERE queue = ? AND number = ? AND finishes = ?",
            servers.Now(printServer) + row.remaining, state.queue, state.job, kNever);
    }
    row.paused = false;
    row.remaining = 0;
    Save(printServer, number, row);
}

// Moves the job's finish to now, which makes it due when the queues are settled. This works at a
// paused printer too, as the kNever there is overwritten.
void PrinterControls::AbortJob(EntryId printServer, std::uint8_t number) {
    PrintServers servers(network);
    servers.SettleQueues(printServer, number);
    const PrinterState state = servers.Printer(printServer, number);
    if (state.queue == kNoEntry) return;
    // It has been printed as far as it goes, and the queue takes it away.
    network.GetStore().Execute("UPDATE queue_jobs SET finishes = ? WHERE queue = ? AND number = ?",
                               servers.Now(printServer), state.queue, state.job);
    Row row = Find(printServer, number);
    row.remaining = 0;
    // Must come before the queues are settled. At a paused printer, settling may store the next
    // job's full print time as remaining, and saving this row afterwards would put 0 in its place.
    Save(printServer, number, row);
    // The job that follows starts at once, or waits at a paused printer with none of it printed.
    servers.SettleQueues(printServer, number);
}

void PrinterControls::MountForm(EntryId printServer, std::uint8_t number, std::uint16_t form) {
    PrintServers(network).Printer(printServer, number);
    Row row = Find(printServer, number);
    row.form = form;
    Save(printServer, number, row);
}

void PrinterControls::EjectPage(EntryId printServer, std::uint8_t number) {
    PrintServers servers(network);
    servers.Printer(printServer, number);
    Row row = Find(printServer, number);
    row.ejectedAt = servers.Now(printServer);
    Save(printServer, number, row);
}

// Goes through the printers in the order of the Printer values and returns the first that is
// paused and lists the queue.
std::optional<std::uint8_t> PrinterControls::PausedPrinter(EntryId printServer,
                                                           EntryId queue) const {
    const Directory& directory = network.GetDirectory();
    for (const DsValue& value : directory.Values(printServer, "Printer")) {
        const auto& named = std::get<Typed_Name_T>(value);
        const std::optional<EntryId> printer = directory.FindId(named.objectName);
        if (!printer || !PrintsFrom(directory, *printer, queue)) continue;
        const auto number = static_cast<std::uint8_t>(named.level);
        if (Find(printServer, number).paused) return number;
    }
    return std::nullopt;
}

bool PrinterControls::HoldsNextJob(EntryId printServer, EntryId queue) const {
    return PausedPrinter(printServer, queue).has_value();
}

// Assigns the job to the print server without letting it run: remaining becomes its whole print
// time, as none of it is printed yet. If no printer of the queue is paused, nothing is written.
bool PrinterControls::HoldNextJob(EntryId printServer, EntryId queue, std::uint32_t job) {
    const std::optional<std::uint8_t> number = PausedPrinter(printServer, queue);
    if (!number) return false;
    Row row = Find(printServer, *number);
    Store& store = network.GetStore();
    row.remaining =
        store
            .SelectOne<std::int64_t>(
                "SELECT print_seconds FROM queue_jobs WHERE queue = ? AND number = ?", queue, job)
            .value_or(0);
    store.Execute("UPDATE queue_jobs SET servicer = ?, finishes = ? WHERE queue = ? AND number = ?",
                  printServer, kNever, queue, job);
    Save(printServer, *number, row);
    return true;
}

void PrinterControls::ReportTrouble(EntryId printServer, std::uint8_t number,
                                    std::uint8_t trouble) {
    PrintServers(network).Printer(printServer, number);
    Store& store = network.GetStore();
    // The old report goes first, so that a new one meets no row under the same key. For a report
    // of 0 this is all there is to do.
    store.Execute("DELETE FROM printer_troubles WHERE print_server = ? AND number = ?", printServer,
                  number);
    if (trouble == 0) return;
    store.Execute("INSERT INTO printer_troubles (print_server, number, trouble) VALUES (?, ?, ?)",
                  printServer, number, trouble);
}

void PrinterControls::Apply(EntryId printServer, std::uint8_t number, const PrintingJob* job,
                            PrinterState& state) const {
    if (state.activity == PrinterActivity::kNotConnected) return;
    const Directory& directory = network.GetDirectory();
    const std::optional<EntryId> printer = PrinterOf(directory, printServer, number);
    const Row row = Find(printServer, number);
    // Set before the form's name is looked up below, which goes by mountedForm. If no form was
    // mounted, the number already in the state stands.
    if (row.form) state.mountedForm = *row.form;
    state.trouble = network.GetStore()
                        .SelectOne<std::uint8_t>(
                            "SELECT trouble FROM printer_troubles "
                            "WHERE print_server = ? AND number = ?",
                            printServer, number)
                        .value_or(0);
    if (printer) {
        state.serviceMode = ServiceModeOf(directory, *printer);
        state.formName = FormName(directory, *printer, state.mountedForm);
    }
    if (job) ShowJob(printServer, row, *job, state);
    const std::time_t now = PrintServers(network).Now(printServer);
    // Ejecting hides a pause while it lasts. A page ejected at 100 shows at 100 and 101, and from
    // 102 on a paused printer shows as paused again.
    if (row.ejectedAt && now < *row.ejectedAt + kEjectSeconds) {
        state.activity = PrinterActivity::kMarkEject;
    } else if (row.paused) {
        state.activity = PrinterActivity::kPaused;
    }
}

// Take 1000 bytes, 3 copies and 60 seconds with 35 left. Elapsed is 25, so 1000 * 3 * 25 / 60 =
// 1250 bytes have gone through: one copy complete, 250 bytes of the second, and 41 percent done.
void PrinterControls::ShowJob(EntryId printServer, const Row& row, const PrintingJob& job,
                              PrinterState& state) const {
    const QXQueueJobStruct& entry = job.entry;
    const std::int64_t size = job.fileSize;
    const std::int64_t seconds = std::max<std::int64_t>(job.printSeconds, 1);
    const std::int64_t left =
        row.paused ? row.remaining : job.finishes - PrintServers(network).Now(printServer);
    // Kept between 0 and seconds, so that a finish in the past gives no more than 100 percent and
    // one further off than the print time gives no negative count.
    const std::int64_t elapsed = std::clamp<std::int64_t>(seconds - left, 0, seconds);

    PrintJobProgress& progress = state.progress;
    progress.description.assign(entry.description.data(),
                                strnlen(entry.description.data(), entry.description.size()));
    progress.form = __builtin_bswap16(entry.jobType);
    progress.copies = std::max<std::uint16_t>(CopiesOf(entry.client), 1);
    progress.copySize = static_cast<std::uint32_t>(size);
    // All copies go through the printer in the time that the job takes.
    const std::int64_t printed = size * progress.copies * elapsed / seconds;
    progress.copiesComplete = size > 0 ? static_cast<std::uint16_t>(printed / size) : 0;
    progress.bytesPrinted = size > 0 ? static_cast<std::uint32_t>(printed % size) : 0;
    if (progress.copiesComplete >= progress.copies) {
        progress.copiesComplete = progress.copies;
        progress.bytesPrinted = 0;
    }
    state.percentDone = static_cast<std::uint8_t>(elapsed * 100 / seconds);
}

}  // namespace network::print
