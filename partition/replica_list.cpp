/*
 * Fills one list type from two directions: DSFetch reads the replicas of a partition,
 * DSFetchServer the partitions of a server. Both clear the list, collect entries through
 * AddReplica, and sort at the end. The master is kept twice, as an entry's type and as a flag:
 * sorting goes by the type, GetMaster and GetMasterReplica by the flag.
 */
#include "partition/replica_list.h"

#include <algorithm>
#include <utility>

#include "partition/app_resource.h"
#include "partition/object_list.h"
#include "partition/zrt.h"
#include "platform/system/text.h"
#include "schema/values/simple_values.h"

namespace qxrepl {
namespace {

constexpr std::pair<std::uint32_t, int> kTypeNames[] = {{kReplicaMaster, 56},
                                                        {kReplicaReadWrite, 57},
                                                        {kReplicaReadOnly, 58},
                                                        {kReplicaSubordinate, 80}};

constexpr std::pair<std::uint32_t, int> kStateNames[] = {
    {0, 62},  {1, 67},  {2, 68},  {3, 69},  {4, 70},  {5, 71},  {6, 72},  {7, 73},  {8, 75},
    {48, 63}, {49, 76}, {64, 64}, {65, 65}, {66, 66}, {80, 77}, {81, 78}, {82, 79},
};
constexpr int kUnknownName = 50;

// State 48 gives text 63; a value without a pair, such as state 9, gives text 50.
int NameOf(std::span<const std::pair<std::uint32_t, int>> names, std::uint32_t value) {
    const auto found = std::ranges::find(names, value, &std::pair<std::uint32_t, int>::first);
    return found == names.end() ? kUnknownName : found->second;
}

}  // namespace

std::string NMReplica::GetTypeName() const {
    return NAppResource::GetStr(NameOf(kTypeNames, type));
}

std::string NMReplica::GetStateName() const {
    return NAppResource::GetStr(NameOf(kStateNames, state));
}

std::string NMReplica::GetSyncUpTo() const {
    if (!syncUpTo) return {};
    return ::Time(static_cast<std::time_t>(syncUpTo->seconds)).GetString();
}

bool NMReplicaList::AddReplica(std::string serverName, std::uint32_t typeAndState,
                               std::int32_t number) {
    if (replicas.size() >= kMostListEntries) return false;
    replicas.emplace_back(std::move(serverName), typeAndState, number);
    // Compares the whole value, whose upper 16 bits are the state. A master in state 1 arrives as
    // kReplicaMaster plus 0x10000, so it is listed with the master type but without the flag. The
    // new entry is the last one, hence the index.
    if (typeAndState == kReplicaMaster) SetMaster(GetElementCount() - 1);
    return true;
}

void NMReplicaList::Delete(int index) {
    // Deleting the flagged master flags no other entry; GetMaster is then empty until SetMaster is
    // called.
    if (index >= 0 && index < GetElementCount()) replicas.erase(replicas.begin() + index);
}

void NMReplicaList::Clear() {
    // The name from ReplicaRead is not reset here.
    replicas.clear();
    partition.clear();
}

int NMReplicaList::FindReplica(std::string_view serverName) const {
    for (int i = 0; i < GetElementCount(); ++i) {
        if (EqualsIgnoringCase(replicas[i].GetServerName(), serverName)) return i;
    }
    return -1;
}

NMReplica* NMReplicaList::GetReplica(int index) {
    // The pointer leads into the vector, so adding, deleting or sorting can leave it on another
    // entry or on none.
    return index >= 0 && index < GetElementCount() ? &replicas[index] : nullptr;
}

std::string NMReplicaList::GetMaster() const {
    const auto found = std::ranges::find_if(replicas, &NMReplica::IsMaster);
    return found == replicas.end() ? NAppResource::GetEmptyString() : found->GetServerName();
}

NMReplica* NMReplicaList::GetMasterReplica() {
    const auto found = std::ranges::find_if(replicas, &NMReplica::IsMaster);
    return found == replicas.end() ? nullptr : &*found;
}

void NMReplicaList::SetMaster(int index) {
    // Clears the flag on all the others, so at most one entry has it. An index outside the list
    // leaves no master. The types are not touched; a caller that changes the master sets them with
    // SetType.
    for (int i = 0; i < GetElementCount(); ++i) replicas[i].SetMaster(i == index);
}

void NMReplicaList::Sort() {
    // The master first, then by server.
    std::ranges::stable_sort(replicas, [](const NMReplica& a, const NMReplica& b) {
        const bool aMaster = a.GetType() == kReplicaMaster;
        const bool bMaster = b.GetType() == kReplicaMaster;
        if (aMaster != bMaster) return aMaster;
        // Two entries of master type count as equal and keep their order. This matters in a
        // server's list, which can hold many masters: they stay as read, ahead of the rest sorted
        // by name.
        return !aMaster && CompareText(a.GetServerName(), b.GetServerName()) < 0;
    });
}

DsResult NMReplicaList::DSFetch(const std::string& root) {
    Clear();
    partition = root;
    ZRT zrt;
    zrt.CreateContext();
    // The partition's root is itself the context, so the empty name below reads the root object.
    zrt.SetNameContext(root);
    zrt.ReadValues(
        "", {"Replica", "Synchronized Up To"},
        [&](const std::string&, const DsValue& value) {
            if (const auto* replica = std::get_if<Replica_Pointer_T>(&value)) {
                // Types beyond the subordinate reference have no name in kTypeNames and are left
                // out.
                if (replica->Type() > kReplicaSubordinate) return;
                std::string server;
                zrt.CanonicalizeName(replica->serverName, server);
                AddReplica(server, replica->typeAndState,
                           static_cast<std::int32_t>(replica->number));
            } else if (const auto* stamp = std::get_if<QXDS_TimeStamp_T>(&value)) {
                // A time goes with the replica of its number, which came before it.
                const auto found =
                    std::ranges::find(replicas, static_cast<std::int16_t>(stamp->replicaNumber),
                                      &NMReplica::GetReplicaNumber);
                // A time whose number matches no listed replica is dropped, for instance that of a
                // replica skipped above.
                if (found != replicas.end()) found->SaveSyncAttrVal(*stamp);
            }
        },
        [&] { replicaRead = zrt.GetDefaultReplica(); });
    zrt.FreeContext();
    // Sorts after a failure too, so a partly read ring is still in order.
    Sort();
    return zrt.Status();
}

DsResult NMReplicaList::DSFetchServer(const std::string& server) {
    Clear();
    ZRT zrt;
    zrt.CreateContext();
    zrt.SetNameContext(ZRT::kRoot);
    Buf_T reply;
    zrt.AllocBuf(reply);
    IterationHandle iteration = kNoIteration;
    // The directory answers in portions. The first call starts with kNoIteration, and the loop
    // ends when a call hands that value back.
    do {
        zrt.ListPartitions(iteration, server, reply);
        std::string listed;
        std::uint32_t count = 0;
        zrt.GetServerName(reply, listed, count);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string root;
            std::uint32_t type = 0;
            zrt.GetPartitionInfo(reply, root, type);
            // An entry that could not be read would be listed with an empty name and type 0. The
            // server name field takes the partition's root here, and -1 stands for the replica
            // number, which this reply does not give.
            if (zrt.Status() == kSuccess) AddReplica(root, type, -1);
        }
    } while (iteration != kNoIteration);
    replicaRead = zrt.GetDefaultReplica();
    zrt.FreeBuf(reply);
    zrt.FreeContext();
    Sort();
    return zrt.Status();
}

}  // namespace qxrepl
