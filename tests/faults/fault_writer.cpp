// Writes to the network, or to QXSHELL.INI, until it is killed, and prints each change once it is
// reported as saved:
//
//   fault_writer network ROUND    adds the user "Kill ROUND N" and the file MAIN/DATA:KILL\RroundNn
//   fault_writer profile ROUND    sets [Kill] Round=ROUND and Count=N, and keeps Key1 to Key40
//   fault_writer split ROUND      adds the container "Kill ROUND N", makes it a partition, and
//                                 aborts that split, which the partition above allows one at a time
//   fault_writer join ROUND       joins the partition "Kill ROUND N", which the test has made, to
//                                 the one above, and aborts that join
//   fault_writer storage ROUND    makes the storage directory OPTICAL:KroundNn on VAULT, and
//                                 deletes every second one again
//   fault_writer import ROUND     adds the container "Kill ROUND N" and imports into it the print
//                                 device of the workstation's file KILL.PDF
//   fault_writer job ROUND        edits the description and the copies of a job
//   fault_writer printer ROUND    writes a printer's configuration
//   fault_writer copy ROUND       copies a tree, through the file models (file_writers.h)
//   fault_writer move ROUND       writes a tree and moves it, through the file models
//   fault_writer salvage ROUND    salvages deleted files and purges them, through the file models
//
// It prints "ready" before its first change. Its lines are what kill_test reads back.

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "client/qxcalls/connections.h"
#include "client/qxcalls/files/entries.h"
#include "client/qxcalls/queues.h"
#include "client/qxnet/buffer.h"
#include "client/qxnet/context.h"
#include "client/qxnet/names.h"
#include "client/qxnet/objects.h"
#include "client/qxnet/partitions.h"
#include "client/qxnet/servers.h"
#include "client/qxpsrv/print_definitions.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/format.h"
#include "platform/system/profile.h"
#include "storage/wire/wire.h"
#include "tests/faults/file_writers.h"
#include "tests/faults/kill_plan.h"

namespace {

void Report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// Adds an object of the class; a user gets the surname that the test looks for.
bool Add(ContextHandle context, const std::string& name, const std::string& objectClass) {
    Buf_T request;
    QXDSInitBuf(context, DsOperation::kAddObject, request);
    QXDSPutAttrName(context, request, "Object Class");
    QXDSPutAttrVal(context, request, Syntax::kClassName, objectClass);
    if (objectClass == "User") {
        QXDSPutAttrName(context, request, "Surname");
        QXDSPutAttrVal(context, request, Syntax::kCaseIgnoreString,
                       std::string(kill_plan::kSurname));
    }
    return QXDSAddObject(context, name, request) == kSuccess;
}

/// A context at the root, with names without types.
void AtTheRoot(DsContext& context) {
    QXDSSetContext(context, ContextKey::kNameContext, kRootName);
    ChangeContextFlags(context, kContextTypelessNames);
}

/// Makes changes through a context at the root until one fails.
int ChangeTree(const std::function<bool(ContextHandle, int change)>& change) {
    DsContext context;
    AtTheRoot(context);
    Report("ready");
    for (int number = 1; change(context, number); ++number) {
    }
    return 1;
}

int WriteNetwork(int round) {
    return ChangeTree([round](ContextHandle context, int change) {
        const std::string user = kill_plan::UserName(round, change);
        if (!Add(context, user, "User")) return false;
        Report("user " + user);
        const std::string file = kill_plan::FileName(round, change);
        if (WriteFile(file, kill_plan::FileContents(round, change))) return false;
        Report("file " + file);
        return true;
    });
}

/// Starts an operation on the partition of "Kill ROUND N", reported with `word`, and aborts it: the
/// partition above allows one at a time.
int StartAndAbort(int round, const std::string& word,
                  const std::function<bool(ContextHandle, const std::string& unit)>& start) {
    return ChangeTree([&](ContextHandle context, int change) {
        const std::string unit = kill_plan::UnitName(round, change);
        if (!start(context, unit)) return false;
        Report(word + " " + unit);
        if (QXDSAbortPartitionOperation(context, unit) != kSuccess) return false;
        Report("abort " + unit);
        return true;
    });
}

int SplitPartitions(int round) {
    return StartAndAbort(round, "split", [](ContextHandle context, const std::string& unit) {
        return Add(context, unit, "Organizational Unit") &&
               QXDSSplitPartition(context, unit, 0) == kSuccess;
    });
}

int JoinPartitions(int round) {
    return StartAndAbort(round, "join", [](ContextHandle context, const std::string& unit) {
        return QXDSJoinPartitions(context, unit, 0) == kSuccess;
    });
}

int WritePrinterConfigurations(int round) {
    return ChangeTree([round](ContextHandle context, int change) {
        constexpr char kAttribute[] = "Printer Configuration";
        Buf_T request;
        QXDSInitBuf(context, DsOperation::kModifyObject, request);
        QXDSPutChange(context, request, ChangeType::kClearAttribute, kAttribute);
        QXDSPutChange(context, request, ChangeType::kAddValue, kAttribute);
        QXDSPutAttrVal(context, request, Syntax::kOctetString,
                       Octet_String_T{kill_plan::PrinterConfiguration(round, change)});
        if (QXDSModifyObject(context, kill_plan::kPrinter, request) != kSuccess) return false;
        Report(Format("configuration %d", change));
        return true;
    });
}

/// A record's text, which ends with a zero byte unless it fills its field.
template <std::size_t N>
std::string_view FieldText(const std::array<char, N>& field) {
    return {field.data(), strnlen(field.data(), N)};
}

/// The number of the queue's job of that name, as its list on the server gives it; 0 if none.
std::uint32_t FindJob(ConnectionHandle connection, ObjectId queue, std::string_view name) {
    QueueJobList list;
    if (QXGetQueueJobList2(connection, queue, 0, list) != kSuccess) return 0;
    for (std::uint32_t index = 0; index < list.count; ++index) {
        QXQueueJobStruct job;
        if (QXReadQueueJobEntry2(connection, queue, list.jobs[index], job) == kSuccess &&
            FieldText(job.client.bannerName) == name) {
            return job.jobNumber;
        }
    }
    return 0;
}

int EditJobs(int round) {
    ConnectionHandle connection = kNoConnection;
    DsContext context;
    AtTheRoot(context);
    ObjectId queue = 0;
    // The login has attached the workstation to its server already.
    const ServerResult attached = QXAttachToFileServer("MAIN", connection);
    if ((attached != kSuccess && attached != kErrAlreadyAttached) ||
        QXDSAuthenticate(connection) != kSuccess ||
        QXDSMapNameToID(context, connection, kill_plan::kQueue, queue) != kSuccess) {
        return 1;
    }
    const std::uint32_t job = FindJob(connection, queue, kill_plan::kJob);
    if (!job) return 1;
    Report("ready");
    // As the job's details do: read when they open, written whole on OK.
    for (int change = 1;; ++change) {
        QXQueueJobStruct entry;
        if (QXReadQueueJobEntry2(connection, queue, job, entry) != kSuccess) return 1;
        kill_plan::EditJob(entry, round, change);
        if (QXChangeQueueJobEntry2(connection, queue, entry) != kSuccess) return 1;
        Report(Format("job %d", change));
    }
}

/// One request to VAULT's storage service, without the checks that a console makes first.
template <typename Record>
bool AskStorage(std::uint16_t code, const Record& request, Record* reply = nullptr) {
    vktr::JwrBuffers buffers(sizeof request, sizeof request);
    buffers.Put(request);
    if (vktr::CallStorageDirect(kill_plan::kStorageServer, code, buffers) != kSuccess) return false;
    if (reply) *reply = *buffers.Take<Record>();
    return true;
}

int WriteStorage(int round) {
    using namespace storage;
    ConnectionHandle connection = kNoConnection;
    // Deleting the directory from the volume takes the rights of the login.
    if (QXAttachToFileServer(kill_plan::kStorageServer, connection) != kSuccess ||
        QXDSAuthenticate(connection) != kSuccess) {
        return 1;
    }
    Report("ready");
    for (int change = 1;; ++change) {
        const std::string path = kill_plan::StorageDirectory(round, change);
        ClientId client;
        RegisterDirectory made{.kind = RegisterDirectory::kCreate};
        if (!AskStorage(code::kClientId, ClientId{}, &client) || !PutText(made.path, path))
            return 1;
        made.client = client.client;
        if (!AskStorage(code::kRegisterDirectory, made)) return 1;
        Report("made " + path);
        if (change % 2 == 1) continue;
        DirectoryState off{.state = DirectoryState::kOff};
        SidePath gone;
        if (!PutText(off.path, path) || !PutText(gone.path, path) ||
            !AskStorage(code::kSetDirectoryState, off) ||
            !AskStorage(code::kUnregisterDirectory, gone) ||
            QXDeleteDirectory(connection, 0, path) != kSuccess) {
            return 1;
        }
        Report("gone " + path);
    }
}

int ImportDevices(int round) {
    const std::filesystem::path file = WorkstationFolder() / kill_plan::kDeviceFile;
    return ChangeTree([&](ContextHandle context, int change) {
        const std::string unit = kill_plan::UnitName(round, change);
        DsContext inUnit;
        std::string device;
        if (!Add(context, unit, "Organizational Unit") ||
            QXDSSetContext(inUnit, ContextKey::kNameContext, unit) != kSuccess ||
            QXPSPdfImportDevice(PrintConfigMode::kDirectoryObject, inUnit, file, device) !=
                kSuccess) {
            return false;
        }
        Report("import " + unit);
        return true;
    });
}

int WriteProfile(int round) {
    const Profile profile("QXSHELL.INI");
    Report("ready");
    for (int change = 1;; ++change) {
        const std::string key = Format("Key%d", change % kill_plan::kKeys + 1);
        if (!profile.Write("Kill", "Round", std::to_string(round)) ||
            !profile.Write("Kill", "Count", std::to_string(change)) ||
            !profile.Write("Kill", key, kill_plan::KeyValue(change))) {
            return 1;
        }
        Report(Format("count %d", change));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string_view mode = argv[1];
    const int round = std::stoi(argv[2]);
    if (mode == "network") return WriteNetwork(round);
    if (mode == "profile") return WriteProfile(round);
    if (mode == "split") return SplitPartitions(round);
    if (mode == "storage") return WriteStorage(round);
    if (mode == "import") return ImportDevices(round);
    if (mode == "join") return JoinPartitions(round);
    if (mode == "printer") return WritePrinterConfigurations(round);
    if (mode == "job") return EditJobs(round);
    if (mode == "copy") return CopyTrees(round);
    if (mode == "move") return MoveTrees(round);
    if (mode == "salvage") return SalvageAndPurge(round);
    return 2;
}
