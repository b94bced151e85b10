#include "schema/lists/dist_list.h"

#include "framework/spinning_cursor.h"

void DistList::WritePairs(const PairWriter& write) {
    const auto [added, removed] = GetPairs();
    if (added.empty() && removed.empty()) return;

    NSpinningCursor cursor;
    for (const DsValue& name : added) {
        cursor.Spin();
        if (write(std::get<std::string>(name), ChangeType::kOverwriteValue)) RecordAdded(name);
    }
    for (const DsValue& name : removed) {
        cursor.Spin();
        if (write(std::get<std::string>(name), ChangeType::kClearValue)) RecordRemoved(name);
    }
}

bool DistList::CheckError() const {
    return ReportMissingObjects(Strings(), Name());
}

void ReplicaList::Fetched(const DsValue& value) {
    const auto* replica = std::get_if<Replica_Pointer_T>(&value);
    if (replica && replica->Type() == kReplicaMaster) DistList::Fetched(replica->serverName);
}
