#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/common/client_version.h"
#include "client/common/server_constants.h"
#include "network/directory/entry.h"

namespace network {

class Network;

/// Other topics' tables may say `REFERENCES servers`.
using ServerId = std::int64_t;

enum class Reach {
    kByName,
    /// It does not advertise its name, but answers at its address.
    kByAddress,
    kDown,
};

struct QX_API Server {
    ServerId id = 0;
    /// In capitals.
    std::string name;
    int type = kServerTypeDirectory;
    /// The tree that a directory server belongs to, this one or another.
    std::string tree;
    /// Its object, if it serves this tree. An object made for any other server does not count.
    EntryId object = kNoEntry;
    /// The container whose objects a server of this tree shows as its bindery, if it has one.
    EntryId binderyContext = kNoEntry;
    Reach reach = Reach::kByName;
    bool loginsEnabled = true;
    /// How many seconds its clock is ahead.
    int clockOffset = 0;

    bool InTree() const { return object != kNoEntry; }
    ClientVersion Version() const;
    Net_Address_T Address() const;
    std::time_t Now() const;

    /// The maker, and the product with its version.
    static constexpr std::string_view kCompany = "Tessark";
    std::string Revision() const;
    std::string_view RevisionDate() const;
    /// What its object shows as "Version".
    std::string Description() const;
};

/// The network's file servers. Cheap to make; runs inside its caller's transaction.
class QX_API Servers {
public:
    explicit Servers(Network& network) : network(network) {}

    /// Sets up a server outside this tree, with a supervisor in its bindery.
    Server Add(Server server);
    /// Sets up a server of this tree, and makes its object in the container.
    Server Install(Server server, EntryId container);
    /// Stores its reach, its login switch, its clock and its bindery context.
    void Update(const Server& server);

    /// In the order in which they were set up.
    std::vector<Server> All() const;
    /// The first of All() that is of the tree and not down.
    std::optional<Server> FirstOfTreeUp() const;
    std::optional<Server> Find(std::string_view name) const;
    std::optional<Server> AtAddress(std::string_view bytes) const;
    /// The server that a server object stands for: the one that it was installed with, or else the
    /// one of its name.
    std::optional<Server> ForObject(EntryId object) const;
    /// These refuse with kErrNoSuchObject.
    Server Get(ServerId id) const;
    Server Get(std::string_view name) const;

private:
    void Advertise(const Server& server, const Server& listener);

    Network& network;
};

}  // namespace network
