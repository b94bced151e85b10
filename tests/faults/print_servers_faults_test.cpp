// A print server's assignments and its auditing settings, and a printer's configuration, saved
// while each client call fails in turn: the printers that it served stay, a new one is served on
// both sides once that is reported, and the auditing header and the configuration are written whole
// or told.

#include <cstring>

#include "client/common/printer_config_record.h"
#include "network/print/print_servers.h"
#include "platform/system/format.h"
#include "resources/print_printers/printers.h"
#include "resources/print_servers/print_servers.h"
#include "tests/support/console/under_faults.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// This print server and the printer below name each other from the start, and every round of the
// first test checks that they still do.
constexpr char kPrintHost[] = "PrintHost.Services.Acme";
constexpr char kLaser[] = "Laser.Services.Acme";

class PrintServersUnderFaults : public UnderFaults {
protected:
    // The print server's side of the assignment; ServersOf reads the printer's side. std::get
    // throws if a value is not a typed name, so a value of another kind fails the test.
    Texts Served() const {
        Texts printers;
        for (const DsValue& value : network.RawValues(kPrintHost, "Printer")) {
            printers.push_back(std::get<Typed_Name_T>(value).objectName);
        }
        return printers;
    }
    Texts ServersOf(const std::string& printer) const {
        Texts servers;
        for (const DsValue& value : network.RawValues(printer, "Print Server")) {
            servers.push_back(std::get<Typed_Name_T>(value).objectName);
        }
        return servers;
    }
    // The directory of the log depends on the print server's object ID. A file that does not exist
    // gives an empty string, which the test takes as a header not yet written.
    std::string Header() const {
        const std::string file =
            "MAIN/SYS:" + network::print::PrintServers::AuditDirectory(network.IdOf(kPrintHost)) +
            "\\PRTHOST.AUD";
        return network.files.Exists(file) ? network.files.Read(file) : "";
    }
};

TEST_F(PrintServersUnderFaults, AnAddedPrinterIsServedOnceReportedAndNoneIsLost) {
    FailEachCallOf(
        [&](int round) {
            // A new printer for each round, so that one assigned earlier cannot pass for the one
            // that this round adds.
            const std::string printer = Format("Printer %d.Services.Acme", round);
            network.Add(
                printer, "Printer",
                {{"Queue", {Typed_Name_T{.objectName = "Laser Queue.Services.Acme", .level = 1}}}});
            console.Select("Services.Acme").Press("Num-");
            console.Select(kPrintHost).Press("Enter").Page("Assignments");
            console.Click(print_server_assignments::kAdd).Pick(printer);
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const std::string printer = Format("Printer %d.Services.Acme", outcome.call);
            const Texts served = Served();
            // Checked whether or not the save was told: adding one printer must not cost another
            // its assignment, on either side.
            EXPECT_THAT(served, Contains(kLaser));
            EXPECT_THAT(ServersOf(kLaser), ElementsAre(kPrintHost));
            // The new printer is looked at only after a report of success, and then both objects
            // have to name each other.
            if (outcome.reportedDone) {
                EXPECT_THAT(served, Contains(printer));
                EXPECT_THAT(ServersOf(printer), ElementsAre(kPrintHost));
            }
        });
}

TEST_F(PrintServersUnderFaults, TheAuditingHeaderIsWrittenWholeOrTold) {
    bool enabled = false;
    FailEachCallOf(
        [&](int) {
            console.Select(kPrintHost).Press("Enter").Page("Auditing Log");
            // Read before the click, which turns the setting round. It is read again in each round
            // because a save that succeeded leaves the other state behind.
            enabled = console.Text(print_server_audit::kStatus) == "Enabled";
            console.Click(print_server_audit::kEnable);
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const std::string header = Header();
            if (outcome.reportedDone) {
                ASSERT_EQ(header.size(), 40u);
                // Byte 32 holds the state after the save, so it is the opposite of what the page
                // showed: "Enabled" before the click means 0 now.
                EXPECT_EQ(header[32], enabled ? '\0' : '\1');
            }
            // No header at all is accepted where nothing was reported. One that exists must be
            // complete, so a file with just the 12 characters of "Version=1.00" fails by its size.
            if (!header.empty()) {
                EXPECT_EQ(header.size(), 40u);
                EXPECT_TRUE(header.starts_with("Version=1.00"));
            }
        });
}

TEST_F(PrintServersUnderFaults, APrintersConfigurationIsWrittenWholeOrTold) {
    // Gives the bytes of the first value, or an empty string where the printer has no
    // configuration.
    const auto stored = [&] {
        const std::vector<DsValue> values = network.RawValues(kLaser, "Printer Configuration");
        return values.empty() ? std::string() : std::get<Octet_String_T>(values.front()).bytes;
    };
    std::string before;
    FailEachCallOf(
        [&](int round) {
            before = stored();
            console.Select(kLaser).Press("Enter").Page("Configuration");
            // The start form differs in each round, so the value that an earlier round saved
            // cannot pass for this one.
            console.Fill(printer_configuration::kStartForm, std::to_string(10 + round));
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const std::string bytes = stored();
            // This must hold before the copy below, which reads the size of a whole record; from a
            // shorter string it would read past the end.
            ASSERT_EQ(bytes.size(), sizeof(QXPS_PConfig));
            QXPS_PConfig record;
            std::memcpy(&record, bytes.data(), sizeof record);
            if (outcome.reportedDone) {
                EXPECT_EQ(record.startForm, 10 + outcome.call);
            }
            // Unless the new start form is there, no byte may have changed. If round 3 fails and
            // the record does not hold 13, it has to equal the bytes read before the window was
            // opened.
            if (record.startForm != 10 + outcome.call) {
                EXPECT_EQ(bytes, before);
            }
        });
}

}  // namespace
