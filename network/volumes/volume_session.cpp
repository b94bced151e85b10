#include "network/volumes/volume_session.h"

#include "network/network.h"
#include "network/servers/bindery.h"
#include "network/store/kept_answers.h"

namespace network {
namespace {

/// What a user's identities, and whether the user supervises a server, follow from.
const WatchedTables kRightsTables({"tree", "omitted_classes", "entries", "attribute_values",
                                   "bindery_objects", "bindery_properties", "servers"});

/// Who has whose rights, by server and user.
struct KnownUsers
    : KeptAnswers<KnownUsers, std::pair<ServerId, ObjectId>, FileUser, kKeepAll, &kRightsTables> {};

}  // namespace

FileUser FileUser::System(ObjectId id) {
    return {.id = id, .identities = {kSystemId}, .isSupervisor = true};
}

bool FileUser::IsSystem() const {
    return identities.size() == 1 && identities.front() == kSystemId;
}

FileUser FileUsers::Get(const Server& server, ObjectId id) {
    if (id == kNoEntry) return {.identities = {kPublicId}};

    return KnownUsers::Find(network.GetStore(), {server.id, id}, [&] {
        const Bindery bindery(network, server);
        return FileUser{id, bindery.Equivalents(id), bindery.IsSupervisor(id)};
    });
}

}  // namespace network
