#include "client/qxnet/partitions.h"

#include "client/qxnet/internal/call.h"
#include "network/directory/directory.h"
#include "network/partitions/partitions.h"

using namespace qxnet;
using network::Directory;
using network::Partitions;

namespace {

/// Runs `work(partitions, resolve)` as one transaction, once what is due has been finished;
/// `resolve` turns a name into the ID of its object.
template <typename Work>
DsResult PartitionCall(std::string_view name, ContextHandle context, Work&& work) {
    // What is due is finished even when the call itself is refused.
    network::Call("SettlePartitions", Access::kWrite,
                  [](network::Network& network) { Partitions(network).Settle(); });
    return ToDsResult(network::Call(name, Access::kWrite, [&](network::Network& network) {
        Partitions partitions(network);
        const ContextState& state = ContextState::Of(context);
        const auto resolve = [&](std::string_view object) {
            return state.Resolve(network.GetDirectory(), object).id;
        };
        work(partitions, resolve);
    }));
}

}  // namespace

DsResult QXDSSplitPartition(ContextHandle context, std::string_view container, std::uint32_t) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        partitions.Split(resolve(container));
    });
}

DsResult QXDSJoinPartitions(ContextHandle context, std::string_view root, std::uint32_t) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        partitions.Join(resolve(root));
    });
}

DsResult QXDSAddReplica(ContextHandle context, std::string_view server, std::string_view root,
                        std::uint32_t type) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        partitions.AddReplica(resolve(root), resolve(server), type);
    });
}

DsResult QXDSChangeReplicaType(ContextHandle context, std::string_view root,
                               std::string_view server, std::uint32_t type) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        partitions.ChangeReplicaType(resolve(root), resolve(server), type);
    });
}

DsResult QXDSRemoveReplica(ContextHandle context, std::string_view server, std::string_view root) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        partitions.RemoveReplica(resolve(root), resolve(server));
    });
}

DsResult QXDSPartitionSendAllUpdates(ContextHandle context, std::string_view root,
                                     std::string_view server) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        partitions.SendAllUpdates(resolve(root), resolve(server));
    });
}

DsResult QXDSPartitionReceiveAllUpdates(ContextHandle context, std::string_view root,
                                        std::string_view server) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        partitions.ReceiveAllUpdates(resolve(root), resolve(server));
    });
}

DsResult QXDSAbortPartitionOperation(ContextHandle context, std::string_view root) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        partitions.Abort(resolve(root));
    });
}

DsResult QXDSListPartitions(ContextHandle context, std::string_view server,
                            std::vector<Partition_Info_T>& partitions) {
    partitions.clear();
    return PartitionCall(__func__, context, [&](Partitions& all, auto resolve) {
        const Directory& directory = all.GetNetwork().GetDirectory();
        const ContextState& state = ContextState::Of(context);
        for (const network::HeldPartition& held : all.HeldBy(resolve(server)))
            partitions.push_back({state.Spell(directory.NameOf(held.root)), held.type});
    });
}
