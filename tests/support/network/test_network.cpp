#include "tests/support/network/test_network.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "network/accounts/password.h"
#include "network/accounts/workstation.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/sample/company.h"
#include "network/sample/sample.h"
#include "network/servers/bindery.h"
#include "network/servers/connections.h"
#include "platform/system/folders.h"
#include "platform/system/format.h"
#include "platform/system/time.h"

using namespace network;

namespace {

template <typename Work>
auto InTransaction(Access access, Work&& work) {
    Network& network = Network::Current();
    Transaction transaction(network.GetStore(), access);
    auto result = work(network);
    transaction.Commit();
    return result;
}

template <typename Work>
auto Look(Work&& work) {
    return InTransaction(Access::kRead,
                         [&](Network& network) { return work(network.GetDirectory()); });
}

Entry EntryAt(const Directory& directory, std::string_view object) {
    return directory.Get(Name::Parse(object), Aliases::kKeep);
}

Account BinderyAccount(Network& network, std::string_view serverName, std::string_view user) {
    const Server server = Servers(network).Get(serverName);
    return {network, server, Bindery(network, server).Get(user, BinderyType::kUser).id};
}

template <typename Texts>
std::string Joined(const Texts& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        if (&text != &texts.front()) joined += separator;
        joined += text;
    }
    return joined;
}

struct ToText {
    std::string operator()(const std::string& text) { return text; }
    std::string operator()(bool flag) { return flag ? "true" : "false"; }
    std::string operator()(std::int32_t number) { return std::to_string(number); }
    std::string operator()(const std::vector<std::string>& lines) { return Joined(lines, "|"); }
    std::string operator()(const Postal_Address_T& lines) { return Joined(lines, "|"); }
    std::string operator()(const Octet_String_T& octets) { return octets.bytes; }
    std::string operator()(const Fax_Number_T& fax) { return fax.telephoneNumber; }
    std::string operator()(const EMail_Address_T& mail) { return mail.address; }
    std::string operator()(const Path_T& path) { return path.volumeName + ":" + path.path; }
    std::string operator()(const Back_Link_T& link) { return link.objectName; }
    std::string operator()(const QXDS_TimeStamp_T& stamp) { return std::to_string(stamp.seconds); }
    std::string operator()(const Hold_T& hold) {
        return Format("%s/%u", hold.objectName, hold.amount);
    }
    std::string operator()(const Typed_Name_T& name) {
        return Format("%s/%u", name.objectName, name.level);
    }
    std::string operator()(const Replica_Pointer_T& replica) {
        return Format("%s/%u", replica.serverName, replica.typeAndState);
    }
    std::string operator()(const Object_ACL_T& acl) {
        return Format("%s/%s/%u", acl.attribute, acl.trustee, acl.rights);
    }
    std::string operator()(const Net_Address_T& address) {
        std::string text = Format("%u:", address.type);
        for (const unsigned char byte : address.bytes) text += Format("%02X", byte);
        return text;
    }
};

void ListSubtree(const Directory& directory, const Entry& entry, std::vector<std::string>& lines) {
    const std::string name = directory.FullName(entry.id);
    for (const std::string& attribute : directory.AllowedAttributes(entry)) {
        for (const DsValue& value : directory.Values(entry.id, attribute)) {
            lines.push_back(Format("%s: %s = %s", name, attribute, std::visit(ToText(), value)));
        }
    }
    for (const Entry& child : directory.Children(entry.id)) ListSubtree(directory, child, lines);
}

void ListRows(Store& store, const std::string& table, std::vector<std::string>& lines) {
    constexpr std::size_t kLongestShown = 200;
    const auto columns = store.SelectAll<std::string>(
        R"(SELECT 'quote("' || name || '")' FROM pragma_table_info(?))", table);
    const std::string sql = "SELECT " + Joined(columns, " || ' ' || ") + " FROM \"" + table + "\"";
    for (const std::string& row : store.SelectAll<std::string>(sql)) {
        lines.push_back(table + " " + row.substr(0, kLongestShown));
        if (row.size() > kLongestShown)
            lines.back() += Format(" #%x", std::hash<std::string>()(row));
    }
}

}  // namespace

TestNetwork::TestNetwork() {
    Network::CloseCurrent();
    const std::filesystem::path sample = InstallationFolder() / "test_network.db";
    std::filesystem::copy_file(sample, Network::DefaultFile());
    // What moves by the servers' clocks, such as a job being printed, stands where it stood when
    // the build made the sample, however long ago that was: the clocks are set back to then.
    const auto made = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(sample));
    age = std::max(0, static_cast<int>(CurrentTime() - std::chrono::system_clock::to_time_t(made)));
    if (age > 0) {
        Do([&](Network& network) {
            Servers servers(network);
            for (Server server : servers.All()) {
                server.clockOffset -= age;
                servers.Update(server);
            }
        });
    }
    LogInAs(kSampleAdministrator);
}

TestNetwork::~TestNetwork() {
    Network::CloseCurrent();
}

void TestNetwork::Do(const std::function<void(Network&)>& work) const {
    InTransaction(Access::kWrite, [&](Network& network) {
        const auto system = network.GetDirectory().ActAs(kSystemId);
        work(network);
        return true;
    });
}

void TestNetwork::AddBulkUsers(int count) {
    Do([&](Network& network) { sample::AddBulkUsers(network, count); });
}

bool TestNetwork::Exists(std::string_view object) const {
    return Look([&](const Directory& directory) {
        return directory.Find(Name::Parse(object), Aliases::kKeep).has_value();
    });
}

std::string TestNetwork::ClassOf(std::string_view object) const {
    return Look([&](const Directory& directory) {
        return std::string(EntryAt(directory, object).objectClass->name);
    });
}

ObjectId TestNetwork::IdOf(std::string_view object) const {
    return Look([&](const Directory& directory) {
        return object == kPublicName ? kPublicId : EntryAt(directory, object).id;
    });
}

TestNetwork::Texts TestNetwork::Children(std::string_view container) const {
    return Look([&](const Directory& directory) {
        Texts names;
        for (const Entry& child : directory.Children(EntryAt(directory, container).id)) {
            names.push_back(child.name.value);
        }
        return names;
    });
}

std::vector<DsValue> TestNetwork::RawValues(std::string_view object,
                                            std::string_view attribute) const {
    return Look([&](const Directory& directory) {
        return directory.Values(EntryAt(directory, object).id, attribute);
    });
}

TestNetwork::Texts TestNetwork::Values(std::string_view object, std::string_view attribute) const {
    Texts texts;
    for (const DsValue& value : RawValues(object, attribute)) {
        texts.push_back(std::visit(ToText(), value));
    }
    return texts;
}

std::string TestNetwork::Value(std::string_view object, std::string_view attribute) const {
    // Were there several, a comparison with one of them has to fail.
    return Joined(Values(object, attribute), " and ");
}

std::string TestNetwork::Snapshot() const {
    return Look([](const Directory& directory) {
        Store& store = directory.GetStore();
        Texts lines;
        for (const std::string& table : store.SelectAll<std::string>(
                 "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")) {
            ListRows(store, table, lines);
        }
        return Joined(lines, "\n");
    });
}

std::string TestNetwork::DirectorySnapshot() const {
    return Look([](const Directory& directory) {
        Texts lines;
        ListSubtree(directory, directory.Get(kRootId), lines);
        std::ranges::sort(lines);
        return Joined(lines, "\n");
    });
}

ObjectId TestNetwork::Add(std::string_view object, std::string_view className,
                          std::vector<Attribute> attributes) {
    const bool isUser = ClassNamed(className).IsA("User");
    if (isUser && std::ranges::count(attributes, "Surname", &Attribute::name) == 0) {
        attributes.push_back({"Surname", {Name::Parse(object).Leaf().value}});
    }
    ObjectId id = kNoEntry;
    Do([&](Network& network) {
        id = network.GetDirectory().Add(object, className, std::move(attributes));
        if (isUser) Password(Account(network, id)).Store("");
    });
    return id;
}

void TestNetwork::Remove(std::string_view object) {
    Do([&](Network& network) { network.GetDirectory().Remove(IdOf(object)); });
}

void TestNetwork::Rename(std::string_view object, std::string_view newName) {
    Do([&](Network& network) {
        network.GetDirectory().Rename(IdOf(object), Name::Parse(newName).Leaf(), false);
    });
}

void TestNetwork::Set(std::string_view object, std::string_view attribute,
                      std::vector<DsValue> values) {
    Do([&](Network& network) { network.GetDirectory().Set(IdOf(object), attribute, values); });
}

void TestNetwork::AddValue(std::string_view object, std::string_view attribute, DsValue value) {
    Do([&](Network& network) { network.GetDirectory().Put(IdOf(object), attribute, value); });
}

void TestNetwork::Grant(std::string_view object, std::string_view trustee, std::uint32_t rights,
                        std::string_view attribute) {
    AddValue(object, kAcl, Object_ACL_T{std::string(attribute), std::string(trustee), rights});
}

void TestNetwork::SetPassword(std::string_view user, std::string_view password) {
    Do([&](Network& network) { Password(Account(network, IdOf(user))).Store(password); });
}

Server TestNetwork::GetServer(std::string_view name) const {
    return Servers(Network::Current()).Get(name);
}

void TestNetwork::ChangeServer(std::string_view name, const std::function<void(Server&)>& change) {
    Server server = GetServer(name);
    change(server);
    Do([&](Network& network) { Servers(network).Update(server); });
}

void TestNetwork::SetClock(std::string_view server, int seconds) {
    ChangeServer(server, [&](Server& changed) { changed.clockOffset = seconds - age; });
}

void TestNetwork::SetBinderyPassword(std::string_view server, std::string_view user,
                                     std::string_view password) {
    Do([&](Network& network) { Password(BinderyAccount(network, server, user)).Store(password); });
}

void TestNetwork::SetBinderyValues(std::string_view server, std::string_view user,
                                   std::string_view attribute, std::vector<DsValue> values) {
    Do([&](Network& network) { BinderyAccount(network, server, user).Set(attribute, values); });
}

bool TestNetwork::BinderyQueueServedBy(std::string_view server, std::string_view queue,
                                       std::string_view printServer) const {
    bool serves = false;
    Do([&](Network& network) {
        const Bindery bindery(network, Servers(network).Get(server));
        const auto servicer = bindery.Find(printServer, BinderyType::kPrintServer);
        if (!servicer) return;
        for (const PropertySegment& segment :
             bindery.Read(bindery.Get(queue, BinderyType::kQueue).id, "Q_SERVERS")) {
            for (std::size_t at = 0; at + 4 <= segment.size(); at += 4) {
                ObjectId id = 0;
                std::memcpy(&id, segment.data() + at, 4);
                serves = serves || id == servicer->id;
            }
        }
    });
    return serves;
}

ServerResult TestNetwork::TryLogIn(std::string_view user, std::string_view password) {
    return InTransaction(Access::kWrite, [&](Network& network) {
        const Workstation workstation(network);
        return workstation.LogIn(workstation.FindUser(user), password);
    });
}

void TestNetwork::LogInAs(std::string_view user, std::string_view password) {
    if (const ServerResult result = TryLogIn(user, password)) Refuse(result);
}

ConnectionHandle TestNetwork::Connect(std::string_view serverName, std::string_view user) {
    return InTransaction(Access::kRead, [&](Network& network) {
        const Server server = GetServer(serverName);
        Connections& connections = network.Topic<Connections>();
        const ConnectionHandle handle = connections.Open(server).handle;
        if (!server.InTree()) {
            connections.SetUser(handle, Bindery(network, server).Get(user, BinderyType::kUser).id);
        }
        return handle;
    });
}

void TestNetwork::Restart() {
    Network::CloseCurrent();
}

namespace {

// A privileged process writes whatever the file's mode says; one without this capability, and
// whatever it starts, obeys it as everybody else does.
void ObeyFileModes() {
    if (geteuid() != 0) return;
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) throw std::runtime_error("capget failed");
    for (const auto set : {&__user_cap_data_struct::effective, &__user_cap_data_struct::permitted,
                           &__user_cap_data_struct::inheritable}) {
        data[0].*set &= ~(1u << CAP_DAC_OVERRIDE);
    }
    if (syscall(SYS_capset, &header, data) != 0) throw std::runtime_error("capset failed");
}

}  // namespace

void TestNetwork::MakeReadOnly() {
    Network::CloseCurrent();
    using std::filesystem::perms;
    std::filesystem::permissions(Network::DefaultFile(), perms::owner_read);
    ObeyFileModes();
}

std::shared_ptr<void> TestNetwork::LockAsAnotherProgram() const {
    struct Holder {
        Store store{Network::DefaultFile()};
        Transaction transaction{store, Access::kWrite};
    };
    return std::make_shared<Holder>();
}

void TestNetwork::KeepNoLog() {
    Network::CloseCurrent();
    Store alone(Network::DefaultFile());
    if (alone.SelectOne<std::string>("PRAGMA journal_mode = DELETE") != "delete") {
        throw std::runtime_error("The network still keeps a log");
    }
}

std::shared_ptr<void> TestNetwork::LockAgainstReadersAsAnotherProgram() const {
    struct Holder {
        Store store{Network::DefaultFile()};
        Holder() { store.Execute("BEGIN EXCLUSIVE"); }
        ~Holder() { store.Execute("COMMIT"); }
    };
    return std::make_shared<Holder>();
}

// Closing the network writes everything into its main file.
void TestNetwork::Keep() {
    Network::CloseCurrent();
    CopyNetwork(Network::DefaultFile(), Home() / "kept.db");
}

void TestNetwork::Rewind() {
    Network::CloseCurrent();
    CopyNetwork(Home() / "kept.db", Network::DefaultFile());
}

TestNetwork::Texts TestNetwork::BodiesLying() {
    Texts names;
    std::error_code error;
    for (const auto& body :
         std::filesystem::directory_iterator(Network::Current().GetStore().BodyFolder(), error)) {
        names.push_back(body.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

TestNetwork::Texts TestNetwork::BodiesNamed() {
    Texts names;
    for (const auto id :
         Network::Current().GetStore().SelectAll<std::int64_t>("SELECT body FROM stream_bodies")) {
        names.push_back(std::to_string(id));
    }
    std::ranges::sort(names);
    return names;
}

// What a backup takes: the database and the folder of its large files' bytes. Closed, it has no
// log.
void TestNetwork::CopyNetwork(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path bodies = to.string() + "-files";
    std::filesystem::remove_all(bodies);
    if (const std::filesystem::path kept = from.string() + "-files"; exists(kept)) {
        std::filesystem::copy(kept, bodies, std::filesystem::copy_options::recursive);
    }
}

const Fault& TestNetwork::Fail(std::string_view call, int code, FaultTiming timing) {
    return faults.emplace_back(call, code, timing);
}
