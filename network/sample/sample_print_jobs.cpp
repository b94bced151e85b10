/*
 * Writes the sample's printing setup into the directory: forms and devices at Services.Acme, and
 * print job configurations at Acme, at Sales and at Ann. A configuration refers to a device, mode
 * and form by name, so the names in the jobs have to match those in the definitions. Job builds
 * the records, and AddPrintJobs places them and picks the defaults.
 */
#include "network/print/definitions.h"
#include "network/print/job_store.h"
#include "network/sample/company.h"

namespace network::sample {
namespace {

using print::DeviceMode;
using print::PrintDevice;

constexpr char kQueue[] = "Laser Queue.Services.Acme";
constexpr char kPrinter[] = "Laser.Services.Acme";

PrintDevice Laser() {
    PrintDevice laser = PrintDevice::Named("Laser PS");
    // The literal is split because a hex escape takes in every hex digit after it, and E is one.
    // The other sequences go on with characters that are not hex digits.
    laser.functions = {{"Reset",
                        "\x1B"
                        "E"},
                       {"Landscape", "\x1B&l1O"},
                       {"Portrait", "\x1B&l0O"},
                       {"Duplex", "\x1B&l1S"}};
    // Named has to leave a first mode in place, which is filled here; the further modes follow it.
    // A mode lists its functions by their names above.
    laser.modes.front().functions = {"Reset"};
    laser.modes.push_back({"Landscape", {"Reset", "Landscape"}});
    laser.modes.push_back({"Two-sided", {"Reset", "Portrait", "Duplex"}});
    return laser;
}

PrintDevice DotMatrix() {
    PrintDevice dotMatrix = PrintDevice::Named("Dot Matrix");
    dotMatrix.functions = {{"Reset", "\x1B@"}, {"Condensed", "\x0F"}};
    dotMatrix.modes.front().functions = {"Reset"};
    dotMatrix.modes.push_back({"Condensed", {"Reset", "Condensed"}});
    return dotMatrix;
}

/// `destination` is a queue unless `toPrinter`.
PrintJobRecord Job(std::string_view destination, bool toPrinter, std::uint16_t copies,
                   std::string_view device = kNoPrintDefinition,
                   std::string_view mode = kNoPrintDefinition, std::string_view form = "") {
    constexpr std::uint16_t kTabSize = 8;
    constexpr std::uint16_t kTimeout = 5;
    PrintJobRecord record;
    record.flags = kJobSaved | kJobPrintBanner | (toPrinter ? kJobToPrinter : 0);
    record.copies = copies;
    record.tabSize = kTabSize;
    record.timeoutCount = kTimeout;
    record.localPrinter = 1;
    // The destination is stored with a leading dot, as ".Laser.Services.Acme". A text that does
    // not fit its field refuses the whole record.
    const bool fits = SetFieldText(record.destination, "." + std::string(destination)) &&
                      SetFieldText(record.device, device) && SetFieldText(record.mode, mode) &&
                      SetFieldText(record.formName, form);
    Require(fits, kErrInvalidParameter);
    return record;
}

}  // namespace

void AddPrintJobs(Directory& directory) {
    const EntryId services = directory.IdOf("Services.Acme");
    // The queue jobs of the sample carry these forms' numbers and names as pairs, such as 2 with
    // "Wide Paper", so both places change together.
    print::WriteDefinitions(
        directory, services,
        {.forms = {{"Letter", 0, 66, 80}, {"Labels", 1, 12, 40}, {"Wide Paper", 2, 66, 132}},
         .devices = {Laser(), DotMatrix()}});

    const EntryId acme = directory.IdOf("Acme");
    print::WriteJob(directory, acme, "Standard", Job(kQueue, false, 1));
    const EntryId sales = directory.IdOf("Sales.Acme");
    print::WriteJob(directory, sales, "Sales Laser",
                    Job(kPrinter, true, 1, "Laser PS", "(Re-initialize)", "Letter"));
    // The default is named after its job has been written to the same entry.
    print::SetDefaultJob(directory, sales, "Sales Laser", sales);

    const EntryId ann = directory.IdOf("Ann.Sales.Acme");
    print::WriteJob(directory, ann, "Drafts",
                    Job(kPrinter, true, 2, "Laser PS", "Two-sided", "Letter"));
    print::WriteJob(directory, ann, "Labels",
                    Job(kQueue, false, 1, "Dot Matrix", "Condensed", "Labels"));
    print::SetDefaultJob(directory, ann, "Drafts", ann);
}

}  // namespace network::sample
