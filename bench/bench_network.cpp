// Adds to a network made by `qxnetwork create` what the files, queue and partition figures
// measure, all in MAIN/DATA:BENCH and the container Parts.Acme:
//
//   bench_network DATABASE FILES COPY_MEGABYTES
//
//   BENCH\MANY    FILES files
//   BENCH\GONE    FILES deleted files, of three deletors
//   BENCH\BIG.DAT a file of COPY_MEGABYTES
//   BENCH\TREE    2,000 small files in 20 directories (FILES / 5 of them, with FILES < 10,000)
//   Laser Queue.Services.Acme   filled up to 300 jobs
//   Parts.Acme    a partition with 20 replicas, above 500 partitions of their own
//   Layout.Acme   50 print servers, each with 4 printers that serve a queue of their own
//
//   bench_network DATABASE --check-copy
//
// Once the copy script has run, tells whether LAB/MEDIA holds BIG.DAT and TREE as they are in
// BENCH, every entry with its name, size and bytes, so that no figure comes from a copy cut short.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/print_job_record.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/queue_jobs.h"
#include "network/servers/servers.h"
#include "network/volumes/contents.h"
#include "network/volumes/entries.h"
#include "network/volumes/provisioning.h"
#include "platform/system/format.h"

namespace {

using namespace network;

constexpr int kJobs = 300;
constexpr int kPartitions = 500;
// Includes the replica on MAIN, so AddPartitions installs 19 more servers.
constexpr int kReplicas = 20;
constexpr int kPrintServers = 50;
constexpr int kPrintersEach = 4;

// Writes the file figures' data through volume sessions on MAIN/DATA. The live files are Admin's
// work; the deleted ones are written and then erased at once.
void AddFiles(Network& network, int files, int megabytes) {
    const Server main = Servers(network).Get(std::string_view("MAIN"));
    const ObjectId admin = network.GetDirectory().IdOf("Admin.Acme");
    const VolumeSession session = SystemSession(network, main, "DATA", admin);
    for (int file = 1; file <= files; ++file) {
        PutFile(session, Format("BENCH\\MANY\\F%05d.DAT", file), Format("File %d\r\n", file));
    }
    for (int file = 1; file <= files; ++file) {
        const VolumeSession deletor =
            SystemSession(network, main, "DATA",
                          file % 3 ? admin : network.GetDirectory().IdOf("Ann.Sales.Acme"));
        // The multiplication scatters the names, so that they do not follow the order of deletion:
        // of 10,000 files, the first is D07919.TXT and the second D05838.DOC. Sizes run from 0 to
        // 96 bytes, and file 97 is empty.
        const Node gone = PutFile(
            deletor,
            Format("BENCH\\GONE\\D%05d.%s", (file * 7919) % files, file % 2 ? "TXT" : "DOC"),
            std::string(file % 97, 'g'));
        EraseFile(deletor, gone);
    }
    // The product is taken before the shift, and in size_t: 3 megabytes give 3,145,728 bytes, and
    // 2,048 or more do not overflow an int.
    PutFile(session, "BENCH\\BIG.DAT", std::string(megabytes * std::size_t{1} << 20, 'b'));
    const int small = files < 10'000 ? files / 5 : 2'000;
    for (int file = 0; file < small; ++file) {
        // The remainder by 20 spreads the files evenly over the directories, 100 in each for 2,000
        // files. File 27 becomes D07\S0027.TXT and holds 4,096 times the letter b.
        PutFile(session, Format("BENCH\\TREE\\D%02d\\S%04d.TXT", file % 20, file),
                std::string(4096, static_cast<char>('a' + file % 26)));
    }
}

// Tops the queue up instead of adding a fixed number: with 12 jobs already there, 288 are added,
// and with 300 or more none.
void FillQueue(Network& network) {
    const Connection main{.server = Servers(network).Get(std::string_view("MAIN")),
                          .user = kSystemId};
    print::QueueJobs jobs(network, main);
    const ObjectId queue = network.GetDirectory().IdOf("Laser Queue.Services.Acme");
    for (int job = static_cast<int>(jobs.List(queue, 0).total); job < kJobs; ++job) {
        print::NewQueueJob entry{.fileSize = 1000 + static_cast<std::uint32_t>(job)};
        entry.entry.clientId = kSupervisorId;
        if (!SetFieldText(entry.entry.description, Format("Bench job %d", job))) return;
        jobs.Add(queue, entry);
    }
}

// Parts.Acme must exist and be a partition of its own before the servers and the 500 units are
// placed in it.
void AddPartitions(Network& network) {
    Directory& directory = network.GetDirectory();
    const EntryId main = directory.IdOf("MAIN.Acme");
    const EntryId parts = directory.Add("Parts.Acme", "Organizational Unit");
    directory.CreatePartition(parts, main);
    Servers servers(network);
    for (int replica = 1; replica < kReplicas; ++replica) {
        const Server server = servers.Install({.name = Format("REPL%02d", replica)}, parts);
        // Replica numbers run from 2 for REPL01 to 20 for REPL19, which leaves 1 to the server
        // that the partition was created on.
        directory.Put(parts, kReplica,
                      Replica_Pointer_T{directory.NameOf(server.object).Text(), kReplicaReadWrite,
                                        static_cast<std::uint32_t>(replica + 1)});
    }
    for (int partition = 1; partition <= kPartitions; ++partition) {
        const EntryId unit =
            directory.Add(Format("P%03d.Parts.Acme", partition), "Organizational Unit");
        directory.CreatePartition(unit, main);
    }
}

// Builds 200 printers and as many queues. Within a print server the order is host, queue, printer,
// so that each entry is added after those it names.
void AddPrintLayout(Network& network) {
    Directory& directory = network.GetDirectory();
    directory.Add("Layout.Acme", "Organizational Unit");
    for (int server = 1; server <= kPrintServers; ++server) {
        const std::string host = Format("PS%02d.Layout.Acme", server);
        const EntryId hostId = directory.Add(
            host, "Print Server",
            {{"SAP Name", {Format("LAYOUT_PS%02d", server)}}, {"Host Device", {"MAIN.Acme"}}});
        for (int number = 0; number < kPrintersEach; ++number) {
            const std::string queue = Format("PS%02d Q%d.Layout.Acme", server, number);
            const std::string printer = Format("PS%02d P%d.Layout.Acme", server, number);
            directory.Add(queue, "Queue",
                          {{"Queue Directory", {Format("QUEUES\\L%02d%d.QDR", server, number)}},
                           {"Host Server", {"MAIN.Acme"}},
                           {"Volume", {"MAIN_SYS.Acme"}},
                           {"Server", {host}}});
            directory.Add(printer, "Printer",
                          {{"Print Server", {Typed_Name_T{host}}},
                           {"Queue", {Typed_Name_T{.objectName = queue, .level = 1}}},
                           {"Default Queue", {queue}}});
            // The link back from the print server, which gives the printer its number on that
            // server, 0 to 3. The printer's own entry does not carry it.
            directory.Put(hostId, "Printer",
                          Typed_Name_T{printer, static_cast<std::uint32_t>(number)});
        }
    }
}

// Declared ahead because it and DifferenceBelow call each other, one for an entry and the other
// for what a directory holds.
std::optional<std::string> Difference(const VolumeSession& from, const Node& source,
                                      const VolumeSession& to, const Node& copy,
                                      const std::string& path, int& files);

/// The first difference between the entries below two directories, or nothing if they are alike.
std::optional<std::string> DifferenceBelow(const VolumeSession& from, const Node& source,
                                           const VolumeSession& to, const Node& copy,
                                           const std::string& path, int& files) {
    for (const NodeKind kind : {NodeKind::kDirectory, NodeKind::kFile}) {
        const std::vector<Node> sources =
            NextChildren(from, source.Id(), kind, kScanStart, 1 << 20);
        const std::vector<Node> copies = NextChildren(to, copy.Id(), kind, kScanStart, 1 << 20);
        // Only the names in the source are looked up below, so an extra entry in the copy would go
        // unnoticed without this comparison of counts.
        if (copies.size() != sources.size()) {
            return Format("%s has %zu of its %zu %s copied", path.c_str(), copies.size(),
                          sources.size(), kind == NodeKind::kFile ? "files" : "directories");
        }
        for (const Node& entry : sources) {
            const std::optional<Node> copied =
                FindChild(to, copy.Id(), NameSpace::kDos, entry.name);
            // The kind is compared as well, so a file that bears a directory's name counts as
            // missing.
            if (!copied || copied->Kind() != kind) return path + "\\" + entry.name + " is missing";
            // The path grows with each level, so the message can name the exact entry, such as
            // TREE\D07\S0027.TXT.
            if (auto difference =
                    Difference(from, entry, to, *copied, path + "\\" + entry.name, files)) {
                return difference;
            }
        }
    }
    return std::nullopt;
}

/// Between an entry and its copy, counting the files compared.
std::optional<std::string> Difference(const VolumeSession& from, const Node& source,
                                      const VolumeSession& to, const Node& copy,
                                      const std::string& path, int& files) {
    if (source.IsDirectory()) return DifferenceBelow(from, source, to, copy, path, files);
    // Directories are not counted. The counter is passed by reference through the whole recursion,
    // so it adds up over both trees that CheckCopy compares.
    ++files;
    // Each buffer takes its own entry's size, so a copy of another length already differs when the
    // strings are compared. Both files are held in memory whole.
    std::string bytes(source.size, '\0');
    std::string copied(copy.size, '\0');
    ReadContents(from, source, FileStream::kData, 0, bytes);
    ReadContents(to, copy, FileStream::kData, 0, copied);
    if (copied != bytes) return path + " holds other bytes";
    return std::nullopt;
}

// Returns the exit status for main: 0 if everything matches, 1 at the first difference.
int CheckCopy(Network& network) {
    const ObjectId admin = network.GetDirectory().IdOf("Admin.Acme");
    Servers servers(network);
    const VolumeSession from =
        SystemSession(network, servers.Get(std::string_view("MAIN")), "DATA", admin);
    const VolumeSession to =
        SystemSession(network, servers.Get(std::string_view("LAB")), "MEDIA", admin);
    // BENCH, with BIG.DAT and TREE in it, must have been made by an earlier run that filled the
    // network; only the copies may be absent.
    const Node bench = *FindChild(from, from.volume.root, NameSpace::kDos, "BENCH");
    int files = 0;
    for (const char* name : {"BIG.DAT", "TREE"}) {
        const std::optional<Node> copy = FindChild(to, to.volume.root, NameSpace::kDos, name);
        const std::optional<std::string> difference =
            copy ? Difference(from, *FindChild(from, bench.Id(), NameSpace::kDos, name), to, *copy,
                              name, files)
                 : std::string(name) + " is missing";
        if (difference) {
            std::fprintf(stderr, "The copy is not whole: %s.\n", difference->c_str());
            return 1;
        }
    }
    std::fprintf(stderr, "The copy is whole: %d files.\n", files);
    return 0;
}

}  // namespace

// The check opens the store for reading only. Any other call needs exactly three arguments, or the
// program ends with status 2 before it opens the network.
int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[2]) == "--check-copy") {
        Network network(argv[1]);
        Transaction transaction(network.GetStore(), Access::kRead);
        return CheckCopy(network);
    }
    if (argc != 4) return 2;
    Network network(argv[1]);
    // All four steps share this transaction and are committed together at the end.
    Transaction transaction(network.GetStore(), Access::kWriteUnsynced);
    const auto system = network.GetDirectory().ActAs(kSystemId);
    AddFiles(network, std::stoi(argv[2]), std::stoi(argv[3]));
    FillQueue(network);
    AddPartitions(network);
    AddPrintLayout(network);
    transaction.Commit();
    return 0;
}
