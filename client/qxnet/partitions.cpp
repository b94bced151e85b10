/*
 * Turns the partition calls into operations on network::Partitions, and lists the partitions that
 * a server holds. Each changing call goes through PartitionCall, which finishes what is due, opens
 * a write transaction and resolves the names to entry IDs inside it. The listing is collected
 * whole when an iteration starts and then handed out reply by reply. QXDSGetServerName and
 * QXDSGetPartitionInfo take such a reply apart without asking the network again.
 */
#include "client/qxnet/partitions.h"

#include "client/qxnet/internal/answer.h"
#include "client/qxnet/internal/settling.h"
#include "network/directory/directory.h"
#include "network/partitions/partitions.h"

using namespace qxnet;
using network::Directory;
using network::Partitions;

// Hands SettleWhenDue the test and the work as separate steps. Each step builds its own Partitions
// on the network it is given, so none may rely on members that another has set.
void qxnet::SettlePartitions(Access access, network::Then then) {
    network::SettleWhenDue(
        "SettlePartitions", access, then,
        [](network::Network& network) { return Partitions(network).IsAnyDue(); },
        [](network::Network& network) { Partitions(network).Settle(); },
        [](network::Network& network) { Partitions(network).Stand(); });
}

namespace {

/// Runs `work(partitions, resolve)` as one transaction, once what is due has been finished;
/// `resolve` turns a name into the ID of its object.
template <typename Work>
DsResult PartitionCall(std::string_view name, ContextHandle context, Work&& work) {
    // Comes before the transaction, not within it. An operation that is already due would
    // otherwise still be pending and could answer this one with kErrPartitionBusy.
    SettlePartitions(Access::kWrite, network::Then::kWrites);
    return ToDsResult(network::Call(name, Access::kWrite, [&](network::Network& network) {
        Partitions partitions(network);
        const ContextState& state = ContextState::Of(context);
        // Holds the state and the network by reference, so it must not be kept beyond this call.
        // It is meant to be used while `work` runs.
        const auto resolve = [&](std::string_view object) {
            return state.Resolve(network.GetDirectory(), object).id;
        };
        work(partitions, resolve);
    }));
}

}  // namespace

// The flags are accepted but have no influence; the parameter is unnamed for that reason. The same
// goes for QXDSJoinPartitions.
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
        // Partitions takes the root before the server, while this call takes the server first. All
        // are plain names or IDs, so the compiler would not notice a swap. C++ leaves open which
        // argument is resolved first, so with two bad names either error may come back.
        partitions.AddReplica(resolve(root), resolve(server), type);
    });
}

DsResult QXDSChangeReplicaType(ContextHandle context, std::string_view root,
                               std::string_view server, std::uint32_t type) {
    return PartitionCall(__func__, context, [&](Partitions& partitions, auto resolve) {
        // Here the caller already passes the root first, unlike in QXDSAddReplica and
        // QXDSRemoveReplica.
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

DsResult QXDSListPartitions(ContextHandle context, IterationHandle& iteration,
                            std::string_view server, Buf_T& reply) {
    // Only the first call settles. Later replies are served from the list collected at the start
    // and do not look at the partitions again.
    if (iteration == kNoIteration) SettlePartitions(Access::kWriteUnsynced, network::Then::kReads);
    const auto start = [&](const Directory& directory, const ContextState& state) -> Answer {
        const network::EntryId object = state.Resolve(directory, server).id;
        std::vector<PartitionItem> held;
        // Names are spelled now, so the whole list keeps the form that the context had when the
        // iteration began.
        for (const network::HeldPartition& partition : network::HeldBy(directory, object))
            held.push_back({state.Spell(directory.NameOf(partition.root)), partition.type});
        // Every reply names the server before its share of the partitions.
        return [name = state.Spell(directory.NameOf(object)), held = std::move(held),
                next = std::size_t{0}](const auto&, const auto&, Message& reply) mutable {
            reply.Append(NameItem{name});
            // A partition that does not fit stays at `next` and opens the following reply. With
            // five held and room for three, the first reply counts 3 and returns false; the second
            // starts at held[3], counts 2 and returns true. The server's name is not counted, and
            // a server without partitions gives one reply with a count of 0.
            for (; next < held.size() && reply.Append(held[next]); ++next) ++reply.recordCount;
            return next == held.size();
        };
    };
    return IteratedCall(__func__, context, DsOperation::kListPartitions, iteration, reply, start);
}

DsResult QXDSGetServerName(ContextHandle context, Buf_T& reply, std::string& server,
                           std::uint32_t& count) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        Message& message = Message::Of(reply, DsOperation::kListPartitions);
        // The name stands before the partitions in each reply, so this is called first and
        // QXDSGetPartitionInfo then `count` times. Message::Of is given the operation that the
        // reply must belong to.
        server = message.SkipTo<NameItem>().name;
        count = message.recordCount;
    });
}

DsResult QXDSGetPartitionInfo(ContextHandle context, Buf_T& reply, std::string& root,
                              std::uint32_t& replicaType) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        // Taken into a local first, so the outputs change only once a partition has been found in
        // the reply.
        PartitionItem partition =
            Message::Of(reply, DsOperation::kListPartitions).SkipTo<PartitionItem>();
        root = std::move(partition.root);
        replicaType = partition.replicaType;
    });
}
