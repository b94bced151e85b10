#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "client/common/printer_config_record.h"
#include "client/common/queue_job_record.h"
#include "platform/system/format.h"

/// What fault_writer writes in each change, so that a test can tell a whole change from a torn one.
namespace kill_plan {

inline constexpr char kSurname[] = "Killed";
inline constexpr int kKeys = 40;

inline std::string UserName(int round, int change) {
    return Format("Kill %d %d.Sales.Acme", round, change);
}

inline std::string UnitName(int round, int change) {
    return Format("Kill %d %d.Acme", round, change);
}

inline constexpr char kStorageServer[] = "VAULT";
/// In the workstation's folder.
inline constexpr char kDeviceFile[] = "KILL.PDF";

/// At the root of VAULT's storage volume, eight characters at most: "OPTICAL:K7N12".
inline std::string StorageDirectory(int round, int change) {
    return Format("OPTICAL:K%dN%d", round, change);
}

/// A DOS name: "R7N12".
inline std::string FileName(int round, int change) {
    return Format("MAIN/DATA:KILL\\R%dN%d", round, change);
}

/// Large enough to take several pieces of the volume.
inline std::string FileContents(int round, int change) {
    std::string contents = Format("%d/%d;", round, change);
    while (contents.size() < 100'000) contents += contents;
    return contents;
}

/// Long enough that the file takes several writes of the disk.
inline std::string KeyValue(int change) {
    return std::string(300, static_cast<char>('a' + change % 26)) + std::to_string(change);
}

/// The tree that is copied and moved: a directory in it, a small file, and below a file that takes
/// several pieces. Its files by their paths within it.
inline const std::map<std::string, std::string>& TreeFiles() {
    // C.DAT is large enough for a body of its own beside the database.
    static const std::map<std::string, std::string> files{{"A.TXT", "A"},
                                                          {"SUB/B.TXT", std::string(70'000, 'b')},
                                                          {"SUB/C.DAT", std::string(400'000, 'c')}};
    return files;
}

/// Made once by the test; the copies take it.
inline constexpr char kCopiedTree[] = "MAIN/DATA:KILL\\TREE";

/// Into which a copy brings the tree: on another server in odd rounds, on another volume of the
/// same server in even ones.
inline std::string CopyDestination(int round, int change) {
    return Format(round % 2 ? "LAB/MEDIA:KILL\\R%dN%d" : "MAIN/SYS:KILL\\R%dN%d", round, change);
}

/// Where the writer makes a tree that it moves, at TREE below.
inline std::string MoveSource(int round, int change) {
    return Format("MAIN/DATA:KILL\\R%dN%d", round, change);
}

/// Into which the tree moves: to another server in odd rounds, within its volume in even ones.
inline std::string MoveDestination(int round, int change) {
    return Format(round % 2 ? "LAB/MEDIA:KILL\\R%dN%d" : "MAIN/DATA:MOVED\\R%dN%d", round, change);
}

/// Written, deleted and salvaged, and every second one deleted and purged again.
inline constexpr char kSalvageDirectory[] = "MAIN/DATA:KILL";
inline std::string SalvagedName(int round, int change) {
    return Format("S%dN%d", round, change);
}

/// The job that is edited, held by its owner so that no print server takes it meanwhile.
inline constexpr char kQueue[] = "Laser Queue.Services.Acme";
inline constexpr char kJob[] = "PRICES";

/// What an edit gives the job: a description and copies that belong together.
inline void EditJob(QXQueueJobStruct& job, int round, int change) {
    const std::string description = Format("Kill %d %d", round, change);
    job.description = {};
    std::ranges::copy(description, job.description.begin());
    SetCopies(job.client, static_cast<std::uint16_t>(1 + change % 200));
}

inline constexpr char kPrinter[] = "Laser.Services.Acme";

/// A whole configuration record of a parallel printer, with every byte of it telling the change.
inline std::string PrinterConfiguration(int round, int change) {
    QXPS_PConfig record{};
    record.printerType = PrinterType::kParallel;
    record.startForm = static_cast<std::uint16_t>(change % 256);
    record.bufferSize = 3;
    record.pollInterval = static_cast<std::uint16_t>(1 + round % 255);
    for (std::size_t at = 0; at < record.bytes.size(); ++at) {
        record.bytes[at] = static_cast<std::uint8_t>(round + change + at);
    }
    std::string bytes(sizeof record, '\0');
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

}  // namespace kill_plan
