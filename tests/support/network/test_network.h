#pragma once

#include <functional>
#include <list>
#include <memory>

#include "client/common/results.h"
#include "network/directory/entry.h"
#include "network/servers/servers.h"
#include "network/store/faults.h"
#include "tests/support/network/test_files.h"
#include "tests/support/temporary_home.h"

/// A fresh sample network (docs/network.md) on a fresh workstation, with Admin.Acme logged in. The
/// client libraries talk to it for as long as the object lives.
///
/// Its helpers look at the network and change it as another workstation with every right would: no
/// fault touches them, and a refusal is thrown. Names are full, without types.
class TestNetwork {
public:
    using Texts = std::vector<std::string>;

    TestNetwork();
    ~TestNetwork();

    const std::filesystem::path& Home() const { return home.Path(); }

    // Looking. A name that ends at an alias means the alias itself.

    bool Exists(std::string_view object) const;
    std::string ClassOf(std::string_view object) const;
    ObjectId IdOf(std::string_view object) const;
    /// The subordinates' own names, in order.
    Texts Children(std::string_view container) const;

    /// As texts: "true", "42", a stream's contents, a path as "VOLUME.Acme:DIR", a trustee as
    /// "attribute/trustee/rights", a typed name as "name/level", an address as "type:hex", and
    /// the lines of a list joined by "|".
    Texts Values(std::string_view object, std::string_view attribute) const;
    /// The only value as a text; empty if there is none.
    std::string Value(std::string_view object, std::string_view attribute) const;
    std::vector<DsValue> RawValues(std::string_view object, std::string_view attribute) const;

    /// Everything stored, row by row: equal snapshots prove that nothing was written.
    std::string Snapshot() const;
    /// Every object and value of the directory, whatever their order: equal after an undo too.
    std::string DirectorySnapshot() const;

    // Changing.

    /// A user gets an empty password, and its name as "Surname" unless one is given.
    ObjectId Add(std::string_view object, std::string_view className,
                 std::vector<network::Attribute> attributes = {});
    /// The container "Bulk.Acme", with the users "User000001" and so on.
    void AddBulkUsers(int count);
    void Remove(std::string_view object);
    void Rename(std::string_view object, std::string_view newName);
    /// Replaces the values; none removes the attribute.
    void Set(std::string_view object, std::string_view attribute, std::vector<DsValue> values);
    void AddValue(std::string_view object, std::string_view attribute, DsValue value);
    /// Sets the trustee's rights to the object itself, or to one of its attributes.
    void Grant(std::string_view object, std::string_view trustee, std::uint32_t rights,
               std::string_view attribute = kEntryRightsName);
    void SetPassword(std::string_view user, std::string_view password);

    network::Server GetServer(std::string_view name) const;
    /// `ChangeServer("LAB", [](auto& server) { server.reach = network::Reach::kDown; })`
    void ChangeServer(std::string_view name, const std::function<void(network::Server&)>& change);
    /// Sets the server's clock to so many seconds after the moment that the sample was made.
    void SetClock(std::string_view server, int seconds);
    /// How many seconds ago the build made the sample, which the workstation's clock has moved on.
    int SampleAge() const { return age; }
    void SetBinderyPassword(std::string_view server, std::string_view user,
                            std::string_view password);
    /// Restricts a bindery's user by the attributes that restrict one of the directory.
    void SetBinderyValues(std::string_view server, std::string_view user,
                          std::string_view attribute, std::vector<DsValue> values);
    /// Whether the queue of the older server's bindery names the print server among its servers.
    bool BinderyQueueServedBy(std::string_view server, std::string_view queue,
                              std::string_view printServer) const;

    /// For whatever has no helper here: runs `work` as one transaction.
    void Do(const std::function<void(network::Network&)>& work) const;

    // This workstation.

    /// Answers as the network does; the former login stays if this one is refused.
    ServerResult TryLogIn(std::string_view user, std::string_view password = {});
    void LogInAs(std::string_view user, std::string_view password = {});
    /// Attaches, and authenticates to a server of the tree; to any other, logs `user` in to the
    /// bindery, so that the console finds the login and asks for none.
    ConnectionHandle Connect(std::string_view server, std::string_view user = "SUPERVISOR");
    /// Forgets all that the running program knew, as starting it again does.
    void Restart();
    /// Keeps what is stored now. Rewind goes back to it, as if nothing had happened since.
    void Keep();
    void Rewind();
    /// The files beside the database that hold large files' bytes, and the ids of those that it
    /// names, both sorted: the same where nothing is lost or left behind.
    static Texts BodiesLying();
    static Texts BodiesNamed();
    /// Copies a closed network, with the files beside it that hold its large files' bytes.
    static void CopyNetwork(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Leaves the database a file that this workstation may only read, as a user finds another's,
    /// even where the tests run with every privilege. For the rest of the test's process.
    void MakeReadOnly();
    /// Another program holds the database for writing, for as long as the answer lives.
    std::shared_ptr<void> LockAsAnotherProgram() const;
    /// Has the database keep no log, as one made before it kept one, where a read waits while
    /// another program writes. Closes the network first.
    void KeepNoLog();
    /// In a database that keeps no log, another program holds it wholly, so that nobody else may
    /// even read it, for as long as the answer lives. It may be let go on another thread.
    std::shared_ptr<void> LockAgainstReadersAsAnotherProgram() const;

    /// Makes a client call, such as "QXDSModifyObject", fail with the code until StopFailing.
    const network::Fault& Fail(std::string_view call, int code, network::FaultTiming timing = {});
    void StopFailing() { faults.clear(); }

    TestFiles files;

private:
    TemporaryHome home;
    std::list<network::Fault> faults;
    /// How long ago the build made the sample.
    int age = 0;
};
