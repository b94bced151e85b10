#include "dircore/rights/acl_draft.h"

#include <algorithm>
#include <iterator>

#include "dircore/names.h"
#include "dircore/rights/acl_storage.h"
#include "platform/system/text.h"

namespace qxdirkit {
namespace {

/// A long save takes several requests and may stop after any of them. So rights are given before
/// any are taken, and whatever may cost the user the right to go on comes last.
enum class Turn { kGrant, kRevoke, kRevokeOwn };

Turn TurnOf(const ZRTACLInfo& change, std::string_view user) {
    if (change.trusteeName == kInheritanceMaskName) return Turn::kRevokeOwn;
    const bool isOwn = EqualsIgnoringCase(change.trusteeName, user);
    const std::uint32_t gained = change.newPrivileges & ~change.oldPrivileges;
    const bool gains = change.dirty != DIRTY_DELETED && gained;
    // The user's own new entry replaces what he inherits, which may have been more.
    const bool crowns = change.protectedAttribute == kEntryRightsName && gained & kEntrySupervisor;
    if (gains && (!isOwn || crowns)) return Turn::kGrant;
    return isOwn ? Turn::kRevokeOwn : Turn::kRevoke;
}

std::size_t Depth(const std::string& object) {
    return IsRootName(object) ? 0 : object.size();
}

}  // namespace

Assignment& AclDraft::Of(std::string_view object, std::string_view trustee) {
    return assignments.try_emplace({FoldCase(object), FoldCase(trustee)}, object, trustee)
        .first->second;
}

Assignment& AclDraft::Load(const ZRTACLInfo& stored) {
    Assignment& assignment = Of(stored.objectName, stored.trusteeName);
    assignment.SetStored(stored.protectedAttribute, stored.oldPrivileges);
    return assignment;
}

std::vector<std::string> AclDraft::ChangedObjects() const {
    std::vector<std::string> objects;
    for (const auto& [key, assignment] : assignments) {
        if (std::ranges::any_of(assignment.Entries(), &ZRTACLInfo::dirty)) {
            objects.push_back(assignment.Object());
        }
    }
    objects.erase(std::ranges::unique(objects, EqualsIgnoringCase).begin(), objects.end());
    std::ranges::stable_sort(objects, std::greater{}, Depth);
    return objects;
}

AclList AclDraft::Changes(std::string_view object) const {
    const std::string key = FoldCase(object);
    AclList changes;
    for (auto at = assignments.lower_bound({key, ""});
         at != assignments.end() && at->first.first == key; ++at) {
        std::ranges::copy_if(at->second.Entries(), std::back_inserter(changes), &ZRTACLInfo::dirty);
    }
    return changes;
}

DsResult AclDraft::Save(ContextHandle context, std::string_view object, std::string_view user) {
    AclList changes = Changes(object);
    std::ranges::stable_sort(changes, {},
                             [&](const ZRTACLInfo& change) { return TurnOf(change, user); });
    std::size_t written = 0;
    const DsResult result = WriteAcl(context, object, changes, written);
    for (const ZRTACLInfo& change : std::span(changes).first(written)) {
        Assignment& assignment = Of(object, change.trusteeName);
        const std::string& attribute = change.protectedAttribute;
        assignment.SetStored(attribute, assignment.Rights(attribute));
    }
    return result;
}

}  // namespace qxdirkit
