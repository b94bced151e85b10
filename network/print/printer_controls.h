#pragma once

// What a print server's operator has done to one of its printers: paused it, mounted a form, had
// it feed out a page, or ended the job that it printed. The state that the print server derives
// from its queues' jobs then shows it; nothing runs in between.

#include <cstdint>
#include <limits>
#include <optional>

#include "network/print/print_servers.h"
#include "network/print/queue_jobs.h"

namespace network::print {

class QX_API PrinterControls {
public:
    /// When the printing of a job that a paused printer holds ends: a time that never comes.
    static constexpr std::int64_t kNever = std::numeric_limits<std::int32_t>::max();

    explicit PrinterControls(Network& network) : network(network) {}

    /// The job being printed stops where it is, and no other starts, until Start.
    void Pause(EntryId printServer, std::uint8_t number);
    void Start(EntryId printServer, std::uint8_t number);
    /// The job being printed ends now, however far it has got.
    void AbortJob(EntryId printServer, std::uint8_t number);
    void MountForm(EntryId printServer, std::uint8_t number, std::uint16_t form);
    /// Takes the printer a moment, during which it says so.
    void EjectPage(EntryId printServer, std::uint8_t number);

    /// Whether a printer of the print server that prints from the queue is paused. If so, the job
    /// that the print server is to start from it waits there until the printer is started again.
    bool HoldsNextJob(EntryId printServer, EntryId queue) const;
    /// The same, and the job waits there.
    bool HoldNextJob(EntryId printServer, EntryId queue, std::uint32_t job);

    /// What the printer says of itself, such as that it is out of paper, until it says 0 again.
    void ReportTrouble(EntryId printServer, std::uint8_t number, std::uint8_t trouble);

    /// Brings what the print server has derived for the printer in line with what was done to it,
    /// and tells how far its job has got.
    void Apply(EntryId printServer, std::uint8_t number, const PrintingJob* job,
               PrinterState& state) const;

private:
    struct Row {
        bool paused = false;
        /// Of the job that was being printed when the printer was paused.
        std::int64_t remaining = 0;
        std::optional<std::uint16_t> form;
        std::optional<std::time_t> ejectedAt;
    };
    Row Find(EntryId printServer, std::uint8_t number) const;
    /// The paused printer of the print server that prints from the queue, if there is one.
    std::optional<std::uint8_t> PausedPrinter(EntryId printServer, EntryId queue) const;
    void Save(EntryId printServer, std::uint8_t number, const Row& row);
    void ShowJob(EntryId printServer, const Row& row, const PrintingJob& job,
                 PrinterState& state) const;

    Network& network;
};

}  // namespace network::print
