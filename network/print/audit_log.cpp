/*
 * Appends one text line to a print server's log for a finished job. AuditPrintedJob finds the
 * first host device that is a server, reads the settings from the header file on its SYS volume,
 * and formats and writes the line only if auditing is enabled and the limit leaves room. A refusal
 * anywhere on that path ends the work quietly, so the caller's printing goes on.
 */
#include "network/print/audit_log.h"

#include <array>
#include <cstring>

#include "client/common/queue_job_record.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/print_servers.h"
#include "network/servers/servers.h"
#include "network/store/refusal.h"
#include "network/volumes/contents.h"
#include "network/volumes/entries.h"
#include "network/volumes/provisioning.h"
#include "platform/system/format.h"

namespace network::print {
namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr std::size_t kEnabledAt = 32;
constexpr std::size_t kLimitAt = 36;
/// The log is the print server's, in its own words whatever the language of the workstation that
/// happens to write a line, as the header's "Jan 1, 1900" is.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct AuditSettings {
    bool enabled = false;
    /// 0 for none.
    std::uint32_t limit = 0;
};

// A header too short to contain the flag, under 34 bytes, counts as auditing disabled. Either flag
// byte being nonzero enables it.
AuditSettings ReadSettings(const VolumeSession& session, const Node& header) {
    std::array<char, kHeaderSize> bytes{};
    const std::size_t read = ReadContents(session, header, FileStream::kData, 0, bytes);
    if (read < kEnabledAt + 2) return {};
    // Goes through an unsigned byte, as a plain char of 0x80 or more could be sign-extended and
    // set the upper bits.
    const auto byte = [&](std::size_t at) { return std::uint32_t(std::uint8_t(bytes[at])); };
    AuditSettings settings{.enabled = (byte(kEnabledAt) | byte(kEnabledAt + 1)) != 0};
    if (LengthOf(header, FileStream::kData) == kHeaderSize) {
        // Low byte first: the bytes 00 10 00 00 give 4096. All ones leaves the limit at 0, which
        // means none.
        const std::uint32_t limit = byte(kLimitAt) | byte(kLimitAt + 1) << 8 |
                                    byte(kLimitAt + 2) << 16 | byte(kLimitAt + 3) << 24;
        if (limit != 0xFFFFFFFF) settings.limit = limit;
    }
    return settings;
}

/// One line a job, in the words of the rest of the log.
std::string Record(Network& network, EntryId printServer, EntryId queue,
                   const QXQueueJobStruct& job, std::time_t finished) {
    const Directory& directory = network.GetDirectory();
    // An id that is no longer in the directory is written as eight hex digits, 0x2A as 0000002A.
    // Otherwise the name is cut at its first dot, LASER.SALES giving LASER, and a name without a
    // dot is kept whole.
    const auto leafOf = [&](EntryId id) {
        if (!directory.Find(id)) return Format("%08X", id);
        const std::string name = directory.FullName(id);
        return name.substr(0, name.find('.'));
    };
    std::tm local{};
    localtime_r(&finished, &local);
    const std::string when =
        Format("%s %02d, %d %02d:%02d:%02d", kMonths[local.tm_mon], local.tm_mday,
               local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    // The description may fill its whole array without a terminating zero, so the search for one
    // is bounded.
    const std::string description(job.description.data(),
                                  strnlen(job.description.data(), job.description.size()));
    return Format("Printed: %s, %s, queue %s, print server %s, %s\r\n", description.c_str(),
                  leafOf(job.clientId).c_str(), leafOf(queue).c_str(), leafOf(printServer).c_str(),
                  when.c_str());
}

}  // namespace

void AuditPrintedJob(Network& network, EntryId printServer, EntryId queue,
                     const QXQueueJobStruct& job, std::time_t finished) try {
    for (const EntryId host : network.GetDirectory().References(printServer, "Host Device")) {
        const std::optional<Server> server = Servers(network).ForObject(host);
        if (!server) continue;
        const VolumeSession session = SystemSession(network, *server, "SYS");
        const Node directory = MakeDirectories(session, PrintServers::AuditDirectory(printServer));
        const std::optional<Node> header =
            FindChild(session, directory.Id(), NameSpace::kDos, "PRTHOST.AUD");
        // Without a header there are no settings, and nothing is logged. Later host devices are
        // not tried once a server has been found.
        if (!header) return;
        const AuditSettings settings = ReadSettings(session, *header);
        if (!settings.enabled) return;
        std::optional<Node> log =
            FindChild(session, directory.Id(), NameSpace::kDos, "PRTHOST.LOG");
        // Also the offset at which the record is written, so the line lands at the end of the log.
        const std::uint32_t length = log ? LengthOf(*log, FileStream::kData) : 0;
        const std::string record = Record(network, printServer, queue, job, finished);
        // The whole line must fit. At 4000 bytes with a limit of 4096, a line of 96 is written and
        // one of 97 is dropped.
        if (settings.limit != 0 && length + record.size() > settings.limit) return;
        // Created only after the limit has been checked, so a line that is dropped leaves no empty
        // log behind.
        if (!log) log = CreateOrReplaceFile(session, directory, NameSpace::kDos, "PRTHOST.LOG", 0);
        WriteContents(session, *log, FileStream::kData, length, record);
        FinishWriting(session, *log, PackedNow());
        return;
    }
} catch (const Refusal&) {
    // A log that cannot be written, as on a host without its SYS volume, stops no printing.
}

}  // namespace network::print
