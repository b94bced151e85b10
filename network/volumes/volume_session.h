#pragma once

#include "client/common/results.h"
#include "network/store/store.h"
#include "network/volumes/volume.h"

namespace network {

/// Somebody whose file rights are in question, as one server knows them.
struct QX_API FileUser {
    ObjectId id = kNoEntry;
    /// The objects whose trustee assignments count for them.
    std::vector<ObjectId> identities;
    bool isSupervisor = false;

    /// The server itself. What it makes belongs to `id`.
    static FileUser System(ObjectId id = kSupervisorId);
    bool IsSystem() const;
};

/// One user at work on one volume, inside a transaction. The functions that take one throw a
/// Refusal when a rule is broken.
struct VolumeSession {
    Store& store;
    Volume volume;
    FileUser user;
};

/// Remembers who has whose rights, since every call asks, for as long as nothing that they follow
/// from is written: `network.Topic<FileUsers>()`.
class QX_API FileUsers {
public:
    explicit FileUsers(Network& network) : network(network) {}

    /// kNoEntry, who has not logged in, has only the rights of "[Public]".
    FileUser Get(const Server& server, ObjectId id);

private:
    Network& network;
};

}  // namespace network
