/*
 * Adds the servers besides MAIN, in two kinds: those of the tree, which are installed into
 * containers, and outside ones, which keep their users and groups in a bindery. AddTreeServers
 * also spreads replicas over MAIN and LAB. AddServers needs the containers and MAIN to exist, and
 * the queue step later finds LEDGER and RECORDS by the names given here.
 */
#include "network/sample/company.h"
#include "network/servers/bindery.h"

namespace network::sample {
namespace {

/// Those before the directory. Each has an object in "Legacy.Acme".
constexpr std::pair<const char*, int> kOlderServers[] = {
    {"LEDGER", kServerType3x},
    {"RECORDS", kServerType310},
    {"HOSTED", kServerTypeHosted},
    {"ARCHIVE", kServerType2x},
};

void AddTreeServers(Network& network) {
    Directory& directory = network.GetDirectory();
    Servers servers(network);
    const EntryId engineering = directory.IdOf("Engineering.Acme");
    const Server main = servers.Get("MAIN");
    const Server lab = servers.Install({.name = "LAB"}, engineering);
    const Server branch = servers.Install({.name = "BRANCH", .reach = Reach::kByAddress},
                                          directory.IdOf("Berlin.Europe.Acme"));
    const Server spare =
        servers.Install({.name = "SPARE", .reach = Reach::kDown}, directory.IdOf("Services.Acme"));

    directory.Put(main.object, "Description", "Files, printing and mail for the head office");
    directory.Put(main.object, "L", "Portland, server room");
    // MAIN has had its SYS object since FoundCompany, so only DATA is added for it, while the
    // three new servers still need theirs.
    AddVolumeObject(directory, main.object, "DATA");
    for (const Server& server : {lab, branch, spare}) {
        AddVolumeObject(directory, server.object, "SYS");
    }
    AddVolumeObject(directory, lab.object, "MEDIA");

    // The two partitions mirror each other: the root was created on MAIN and gets replica 2 on
    // LAB, Engineering is created on LAB and gets replica 2 on MAIN.
    directory.Put(kRootId, kReplica,
                  Replica_Pointer_T{"LAB.Engineering.Acme", kReplicaReadWrite, 2});
    directory.CreatePartition(engineering, lab.object);
    directory.Put(engineering, kReplica, Replica_Pointer_T{"MAIN.Acme", kReplicaReadWrite, 2});
}

// Works on the server that Add returns, since `settings` has been moved from. EVERYONE takes in
// the supervisor, who is known by a fixed ID and not added here, and the three users; ACCOUNTS has
// only FAY, found again by name and type.
Server AddOutsideServer(Network& network, Server settings) {
    const Server server = Servers(network).Add(std::move(settings));
    Bindery bindery(network, server);
    const ObjectId everyone = bindery.Add("EVERYONE", BinderyType::kGroup);
    bindery.AddToGroup(everyone, kSupervisorId);
    for (const char* name : {"GUEST", "FAY", "GUS"}) {
        bindery.AddToGroup(everyone, bindery.Add(name, BinderyType::kUser));
    }
    bindery.AddToGroup(bindery.Add("ACCOUNTS", BinderyType::kGroup),
                       bindery.Get("FAY", BinderyType::kUser).id);
    return server;
}

}  // namespace

void AddServers(Network& network) {
    AddTreeServers(network);

    Directory& directory = network.GetDirectory();
    for (const auto& [name, type] : kOlderServers) {
        const Server server = AddOutsideServer(network, {.name = name, .type = type});
        // The version and address come from the server as added, not from the table, which holds
        // just name and type. LEDGER becomes LEDGER.Legacy.Acme, with the volume
        // LEDGER_SYS.Legacy.Acme beside it.
        const EntryId object = directory.Add(server.name + ".Legacy.Acme", "JWR Server",
                                             {{"Version", {server.Description()}},
                                              {"Status", {kStatusUp}},
                                              {"Network Address", {server.Address()}}});
        AddVolumeObject(directory, object, "SYS");
    }

    // These have no objects yet.
    AddOutsideServer(network, {.name = "DEPOT", .type = kServerType3x});
    AddOutsideServer(network, {.name = "PARTNER", .tree = "GLOBEX_TREE"});
}

}  // namespace network::sample
