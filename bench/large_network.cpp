// Adds to a network made by `qxnetwork create --users N` (N of at least 12,000) what a careful
// user with a large network opens and waits for, beyond what the benchmark's figures measure:
//
//   bench_large_network DATABASE
//
//   Big.Acme             a group whose members are User000001 to User010000 of Bulk.Acme
//   Joiner.Acme          a user who is a member of 2,000 groups, G0001.Joins.Acme and on
//   MAIN/DATA:WIDE       20,000 files, and 1,000 trustees of Bulk.Acme's users
//   MAIN/DATA:LOST       50,000 deleted files
//   MAIN/DATA:RIGHTS     5,000 directories of which Joiner.Acme is a trustee
//   Laser Queue.Services.Acme   filled up to 5,000 jobs
//   Wide.Spool.Acme      a print server with 500 printers, each serving a queue of its own
//   VAULT's jukebox      500 media more, mounted half under OPTICAL:DRAWINGS, half under
//                        OPTICAL:PLANS, as M001A, M001B and on
//   D01.Acme             containers 20 deep, D02.D01.Acme and on, each with a user Leaf

#include <string>

#include "client/common/print_job_record.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/queue_jobs.h"
#include "network/servers/servers.h"
#include "network/storage/storage.h"
#include "network/volumes/entries.h"
#include "network/volumes/file_rights.h"
#include "network/volumes/provisioning.h"
#include "platform/system/format.h"

namespace {

using namespace network;

std::string Bulk(int user) {
    return Format("User%06d.Bulk.Acme", user);
}

void AddGroups(Directory& directory) {
    const EntryId big = directory.Add("Big.Acme", "Group");
    for (int user = 1; user <= 10'000; ++user) {
        directory.Put(big, "Member", Bulk(user));
        directory.Put(directory.IdOf(Bulk(user)), "Group Membership", std::string("Big.Acme"));
    }
    directory.Add("Joins.Acme", "Organizational Unit");
    const EntryId joiner =
        directory.Add("Joiner.Acme", "User", {{"Surname", {std::string("Joiner")}}});
    for (int group = 1; group <= 2'000; ++group) {
        const std::string name = Format("G%04d.Joins.Acme", group);
        const EntryId id = directory.Add(name, "Group");
        directory.Put(id, "Member", std::string("Joiner.Acme"));
        directory.Put(joiner, "Group Membership", name);
    }
}

void AddFiles(Network& network) {
    const Server main = Servers(network).Get(std::string_view("MAIN"));
    Directory& directory = network.GetDirectory();
    const ObjectId admin = directory.IdOf("Admin.Acme");
    const VolumeSession session = SystemSession(network, main, "DATA", admin);
    for (int file = 1; file <= 20'000; ++file) {
        PutFile(session, Format("WIDE\\W%05d.DAT", file),
                std::string(static_cast<std::size_t>(file % 500), 'w'));
    }
    const Node wide = MakeDirectories(session, "WIDE");
    for (int user = 1; user <= 1'000; ++user) {
        SetTrustee(session, wide, {directory.IdOf(Bulk(user)), 0x1f});
    }
    for (int file = 1; file <= 50'000; ++file) {
        const Node gone = PutFile(session, Format("LOST\\L%05d.%s", file, file % 2 ? "TXT" : "DOC"),
                                  std::string(static_cast<std::size_t>(file % 97), 'g'));
        EraseFile(session, gone);
    }
    const ObjectId joiner = directory.IdOf("Joiner.Acme");
    for (int at = 1; at <= 5'000; ++at) {
        const Node made = MakeDirectories(session, Format("RIGHTS\\R%05d", at));
        SetTrustee(session, made, {joiner, 0x03});
    }
}

void FillQueue(Network& network) {
    const Connection main{.server = Servers(network).Get(std::string_view("MAIN")),
                          .user = kSystemId};
    print::QueueJobs jobs(network, main);
    const ObjectId queue = network.GetDirectory().IdOf("Laser Queue.Services.Acme");
    for (int job = static_cast<int>(jobs.List(queue, 0).total); job < 5'000; ++job) {
        print::NewQueueJob entry{.fileSize = 1000 + static_cast<std::uint32_t>(job)};
        entry.entry.clientId = kSupervisorId;
        if (!SetFieldText(entry.entry.description, Format("Large job %d", job))) return;
        jobs.Add(queue, entry);
    }
}

void AddPrintServer(Directory& directory) {
    directory.Add("Spool.Acme", "Organizational Unit");
    const EntryId host = directory.Add(
        "Wide.Spool.Acme", "Print Server",
        {{"SAP Name", {std::string("WIDE_PS")}}, {"Host Device", {std::string("MAIN.Acme")}}});
    for (int number = 0; number < 500; ++number) {
        const std::string queue = Format("WQ%03d.Spool.Acme", number);
        const std::string printer = Format("WP%03d.Spool.Acme", number);
        directory.Add(queue, "Queue",
                      {{"Queue Directory", {Format("QUEUES\\W%03d.QDR", number)}},
                       {"Host Server", {std::string("MAIN.Acme")}},
                       {"Volume", {std::string("MAIN_SYS.Acme")}},
                       {"Server", {std::string("Wide.Spool.Acme")}}});
        directory.Add(printer, "Printer",
                      {{"Print Server", {Typed_Name_T{"Wide.Spool.Acme"}}},
                       {"Queue", {Typed_Name_T{.objectName = queue, .level = 1}}},
                       {"Default Queue", {queue}}});
        directory.Put(host, "Printer", Typed_Name_T{printer, static_cast<std::uint32_t>(number)});
    }
}

void AddMedia(Network& network) {
    StorageService storage(network, Servers(network).Get(std::string_view("VAULT")));
    storage.AddDirectory("OPTICAL:PLANS");
    for (int medium = 1; medium <= 500; ++medium) {
        const char* directory = medium % 2 ? "DRAWINGS" : "PLANS";
        storage.AddMedium({.name = Format("Disc %03d", medium),
                           .label1 = Format("OPTICAL:%s\\M%03dA", directory, medium),
                           .label2 = Format("OPTICAL:%s\\M%03dB", directory, medium)});
    }
}

void AddDeepTree(Directory& directory) {
    std::string name = "Acme";
    for (int depth = 1; depth <= 20; ++depth) {
        name = Format("D%02d.", depth) + name;
        directory.Add(name, "Organizational Unit");
        directory.Add("Leaf." + name, "User", {{"Surname", {std::string("Leaf")}}});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Network network(argv[1]);
    Transaction transaction(network.GetStore(), Access::kWriteUnsynced);
    const auto system = network.GetDirectory().ActAs(kSystemId);
    AddGroups(network.GetDirectory());
    AddPrintServer(network.GetDirectory());
    AddDeepTree(network.GetDirectory());
    AddFiles(network);
    FillQueue(network);
    AddMedia(network);
    transaction.Commit();
    return 0;
}
