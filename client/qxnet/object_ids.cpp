// The calls of names.h that ask a server for its IDs.

#include "client/qxnet/internal/call.h"
#include "client/qxnet/names.h"
#include "network/servers/connections.h"

using namespace qxnet;
using network::Connections;
using network::Directory;
using network::Network;

namespace {

/// A server outside the tree knows none of its objects.
template <typename Work>
DsResult ServerCall(std::string_view name, ContextHandle context, ConnectionHandle connection,
                    Work&& work) {
    // The check and the work share one network call, so the server is tested before any name or ID
    // is looked up. `name` is the public call's, as __func__ in here would give the helper's.
    return ToDsResult(network::Call(name, Access::kRead, [&](Network& network) {
        Require(network.Topic<Connections>().Get(connection).server.InTree(), kErrNoSuchEntry);
        work(network.GetDirectory(), ContextState::Of(context));
    }));
}

}  // namespace

DsResult QXDSMapNameToID(ContextHandle context, ConnectionHandle connection, std::string_view name,
                         ObjectId& id) {
    const auto map = [&](const Directory& directory, const ContextState& state) {
        // The context completes the name first, because the directory finds IDs by full name.
        id = directory.IdOf(state.ToFullName(name));
    };
    return ServerCall(__func__, context, connection, map);
}

DsResult QXDSMapIDToName(ContextHandle context, ConnectionHandle connection, ObjectId id,
                         std::string& name) {
    const auto map = [&](const Directory& directory, const ContextState& state) {
        // The directory supplies the name full and typed, whatever the context asks; FromFullName
        // then brings it into the context's own form.
        name = state.FromFullName(directory.FullName(id, network::NameForm::kTyped));
    };
    return ServerCall(__func__, context, connection, map);
}

DsResult QXDSAuditGetObjectID(ContextHandle context, std::string_view name,
                              ConnectionHandle& connection, ObjectId& id) {
    return ToDsResult(network::Call(__func__, Access::kRead, [&](Network& network) {
        // The object is resolved before either output is written, so a name that is refused leaves
        // both the ID and the connection as they were.
        id = ContextState::Of(context).Resolve(network.GetDirectory(), name).id;
        connection = network.Topic<Connections>().Preferred();
    }));
}
