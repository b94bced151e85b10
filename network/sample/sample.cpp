/*
 * Builds the sample network in a new file by running its steps in a fixed order inside the
 * callback of Network::Create. Later steps look up by name what earlier ones added, so none can
 * move ahead of the steps it draws on. The helpers that add users, memberships, rights and volume
 * objects are shared by the steps.
 */
#include "network/sample/sample.h"

#include "network/accounts/password.h"
#include "network/sample/company.h"

namespace network {

// `empty` does not rule out the bulk users: they need only Acme, which FoundCompany adds.
void CreateSample(const std::filesystem::path& file, const SampleOptions& options) {
    Network::Create(file, kSampleTree, [&](Network& network) {
        sample::FoundCompany(network);
        if (!options.empty) {
            sample::AddDepartments(network.GetDirectory());
            sample::AddServers(network);
            sample::AddPeople(network);
            sample::AddServices(network.GetDirectory());
            sample::AddFiles(network);
            sample::AddQueueJobs(network);
            sample::AddStorage(network);
        }
        if (options.bulkUsers > 0) sample::AddBulkUsers(network, options.bulkUsers);
    });
}

namespace sample {

void FoundCompany(Network& network) {
    Directory& directory = network.GetDirectory();
    const EntryId acme = directory.Add("Acme", "Organization");
    AddUser(network, kSampleAdministrator, {{"Surname", {"Administrator"}}});
    Grant(directory, kRootName, kEntryRightsName, kSampleAdministrator, kEntrySupervisor);

    const Server main = Servers(network).Install({.name = "MAIN", .binderyContext = acme}, acme);
    // The partition takes MAIN's object, so the server has to be installed first.
    directory.CreatePartition(kRootId, main.object);
    AddSystemVolume(network, main);
    AddVolumeObject(directory, main.object, "SYS");
}

EntryId AddUser(Network& network, std::string_view name, std::vector<Attribute> attributes) {
    const EntryId user = network.GetDirectory().Add(name, "User", std::move(attributes));
    Password(Account(network, user)).Store("");
    return user;
}

// Writes the membership on both sides, so both names must already be in the directory.
void Join(Directory& directory, std::string_view member, std::string_view group) {
    directory.Put(directory.IdOf(group), "Member", std::string(member));
    directory.Put(directory.IdOf(member), "Group Membership", std::string(group));
    directory.Put(directory.IdOf(member), kSecurityEquals, std::string(group));
}

void Grant(Directory& directory, std::string_view object, std::string_view attribute,
           std::string_view trustee, std::uint32_t rights) {
    directory.Put(directory.IdOf(object), kAcl,
                  Object_ACL_T{std::string(attribute), std::string(trustee), rights});
}

// The volume's object gets the server's name, an underscore and the volume's name: DATA of
// MAIN.Acme becomes MAIN_DATA.Acme, the name that the users' home directories refer to.
void AddVolumeObject(Directory& directory, EntryId server, const std::string& volume) {
    const Name host = directory.NameOf(server);
    directory.Add(host.Parent().Child({.value = host.Leaf().value + "_" + volume}), "Volume",
                  {{"Host Server", {host.Text()}}, {"Host Resource Name", {volume}}});
}

}  // namespace sample
}  // namespace network
