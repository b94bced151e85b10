/*
 * Keeps the edits of one trustee's rights as a list of entries whose dirty state tells what saving
 * has to do. SetStored brings in what the directory holds, SetRights and Clear edit it, and the
 * queries answer as if the edits were saved. The state holds one value at a time here, so it is
 * compared whole.
 */
#include "dircore/rights/assignment.h"

#include <algorithm>

#include "client/common/ds_constants.h"

namespace qxdirkit {
namespace {

auto FindValue(auto& entries, std::string_view attribute) {
    return std::ranges::find(entries, attribute, &ZRTACLInfo::protectedAttribute);
}

}  // namespace

std::optional<std::uint32_t> Assignment::Rights(std::string_view attribute) const {
    const auto entry = FindValue(entries, attribute);
    if (entry == entries.end() || entry->dirty == DIRTY_DELETED) return std::nullopt;
    return entry->newPrivileges;
}

bool Assignment::HasSupervisor() const {
    return Rights(kEntryRightsName).value_or(0) & kEntrySupervisor;
}

bool Assignment::IsEmpty() const {
    return std::ranges::all_of(
        entries, [](const ZRTACLInfo& entry) { return entry.dirty == DIRTY_DELETED; });
}

void Assignment::SetRights(std::string_view attribute, std::uint32_t rights) {
    const auto entry = FindValue(entries, attribute);
    if (entry == entries.end()) {
        entries.push_back({object, trustee, std::string(attribute), 0, rights, DIRTY_ADDED});
        return;
    }
    entry->newPrivileges = rights;
    // An added entry has no stored value to compare with, so it stays added whatever its rights
    // become.
    if (entry->dirty == DIRTY_ADDED) return;
    // Returning to the stored rights cancels the edit: with 1 stored, setting 3 marks a change and
    // setting 1 again clears it. This also revives a deleted entry.
    entry->dirty = rights == entry->oldPrivileges ? 0 : DIRTY_CHANGED;
}

void Assignment::Clear(std::string_view attribute) {
    const auto entry = FindValue(entries, attribute);
    if (entry == entries.end()) return;
    if (entry->dirty == DIRTY_ADDED) {
        // The directory never held this entry, so there is nothing to remove there.
        entries.erase(entry);
    } else {
        entry->dirty = DIRTY_DELETED;
    }
}

void Assignment::ClearAll() {
    // Added entries must go first, or the loop below would mark them for removal from a directory
    // that lacks them.
    std::erase_if(entries, [](const ZRTACLInfo& entry) { return entry.dirty == DIRTY_ADDED; });
    for (ZRTACLInfo& entry : entries) entry.dirty = DIRTY_DELETED;
}

void Assignment::SetStored(std::string_view attribute, std::optional<std::uint32_t> rights) {
    if (const auto old = FindValue(entries, attribute); old != entries.end()) entries.erase(old);
    if (rights) entries.push_back({object, trustee, std::string(attribute), *rights, *rights});
}

}  // namespace qxdirkit
