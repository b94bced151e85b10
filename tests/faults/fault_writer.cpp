// Writes to the network, or to QXSHELL.INI, until it is killed, and prints each change once it is
// reported as saved:
//
//   fault_writer network ROUND    adds the user "Kill ROUND N" and the file MAIN/DATA:KILL\RroundNn
//   fault_writer profile ROUND    sets [Kill] Round=ROUND and Count=N, and keeps Key1 to Key40
//   fault_writer split ROUND      adds the container "Kill ROUND N", makes it a partition, and
//                                 aborts that split, which the partition above allows one at a time
//   fault_writer storage ROUND    makes the storage directory OPTICAL:KroundNn on VAULT, and
//   deletes
//                                 every second one again
//   fault_writer import ROUND     adds the container "Kill ROUND N" and imports into it the print
//                                 device of the workstation's file KILL.PDF
//
// It prints "ready" before its first change. Its lines are what kill_test reads back.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "client/qxcalls/connections.h"
#include "client/qxcalls/files/entries.h"
#include "client/qxnet/buffer.h"
#include "client/qxnet/context.h"
#include "client/qxnet/objects.h"
#include "client/qxnet/partitions.h"
#include "client/qxnet/servers.h"
#include "client/qxpsrv/print_definitions.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/format.h"
#include "platform/system/profile.h"
#include "storage/wire/wire.h"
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

/// Makes changes through a context at the root, with names without types, until one fails.
int ChangeTree(const std::function<bool(ContextHandle, int change)>& change) {
    DsContext context;
    QXDSSetContext(context, ContextKey::kNameContext, kRootName);
    ChangeContextFlags(context, kContextTypelessNames);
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

int SplitPartitions(int round) {
    return ChangeTree([round](ContextHandle context, int change) {
        const std::string unit = kill_plan::UnitName(round, change);
        if (!Add(context, unit, "Organizational Unit") ||
            QXDSSplitPartition(context, unit, 0) != kSuccess) {
            return false;
        }
        Report("split " + unit);
        if (QXDSAbortPartitionOperation(context, unit) != kSuccess) return false;
        Report("abort " + unit);
        return true;
    });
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
    return 2;
}
