#include "network/volumes/volume_session.h"

#include "network/network.h"
#include "network/servers/bindery.h"

namespace network {
namespace {

/// What a user's identities, and whether the user supervises a server, follow from.
const WatchedTables kRightsTables({"tree", "omitted_classes", "entries", "attribute_values",
                                   "bindery_objects", "bindery_properties", "servers"});

}  // namespace

FileUser FileUser::System(ObjectId id) {
    return {.id = id, .identities = {kSystemId}, .isSupervisor = true};
}

bool FileUser::IsSystem() const {
    return identities.size() == 1 && identities.front() == kSystemId;
}

FileUser FileUsers::Get(const Server& server, ObjectId id) {
    if (id == kNoEntry) return {.identities = {kPublicId}};

    const auto current = network.GetStore().Revision(kRightsTables);
    if (std::exchange(revision, current) != current) known.clear();
    if (const auto user = known.find({server.id, id}); user != known.end()) return user->second;

    const Bindery bindery(network, server);
    return known[{server.id, id}] = {id, bindery.Equivalents(id), bindery.IsSupervisor(id)};
}

}  // namespace network
