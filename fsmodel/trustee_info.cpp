#include "fsmodel/trustee_info.h"

#include <algorithm>

const NFSTrusteeInfo::Entry* NFSTrusteeInfo::GetEntry(ObjectId objectID) const {
    const auto found = std::ranges::find(entries, objectID, &Entry::objectID);
    return found == entries.end() ? nullptr : &*found;
}

void NFSTrusteeInfo::AddEntry(ObjectId objectID, FileRights rights, bool mark) {
    Entry* const entry = Find(objectID);
    if (!entry) {
        entries.push_back({objectID, rights, rights, mark ? Mark::kAdded : Mark::kUnchanged});
        return;
    }
    if (mark) {
        SetRights(objectID, rights);
        return;
    }
    entry->originalRights = entry->rights = rights;
}

bool NFSTrusteeInfo::DeleteTrustee(ObjectId objectID) {
    const auto entry = std::ranges::find(entries, objectID, &Entry::objectID);
    if (entry == entries.end()) return false;
    if (entry->mark == Mark::kAdded) {
        entries.erase(entry);
    } else {
        entry->mark = Mark::kDeleted;
    }
    return true;
}

bool NFSTrusteeInfo::SetRights(ObjectId objectID, FileRights rights) {
    Entry* const entry = Find(objectID);
    if (!entry) return false;
    entry->rights = rights;
    if (entry->mark != Mark::kAdded) entry->mark = Mark::kChanged;
    return true;
}

bool NFSTrusteeInfo::RestoreBit(ObjectId objectID, FileRights bits) {
    Entry* const entry = Find(objectID);
    if (!entry) return false;
    entry->rights = (entry->rights & ~bits) | (entry->originalRights & bits);
    return true;
}

NFSTrusteeInfo::Entry* NFSTrusteeInfo::Find(ObjectId objectID) {
    const auto found = std::ranges::find(entries, objectID, &Entry::objectID);
    return found == entries.end() ? nullptr : &*found;
}
