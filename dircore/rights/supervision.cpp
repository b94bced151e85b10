/*
 * Works out whether anybody will still hold the Supervisor right on an object after a set of
 * changes. PredictSupervision lays the changes over the ACL as read now and judges the result,
 * while TakesSupervisor looks at one change by itself. Only entries for the object rights matter
 * to either.
 */
#include "dircore/rights/supervision.h"

#include <map>

#include "client/qxnet/objects.h"
#include "dircore/classes.h"
#include "dircore/contexts.h"
#include "dircore/names.h"
#include "dircore/rights/acl_storage.h"
#include "platform/system/text.h"

namespace qxdirkit {
namespace {

// An alias is no User, whatever it stands for.
bool IsUser(ContextHandle context, std::string_view name) {
    const auto aliasItself = ScopedContextSetting::StopAtAliases(context);
    DsObjectInfo info;
    return QXDSReadObjectInfo(context, name, nullptr, &info) == kSuccess && !info.IsAlias() &&
           info.baseClass == classes::kUser;
}

}  // namespace

DsResult PredictSupervision(ContextHandle context, std::string_view object, const AclList& changes,
                            Supervision& outcome) {
    AclList entries;
    const DsResult result = ReadAcl(context, object, entries);
    // Changes go after the stored entries, so that a later entry for the same trustee replaces the
    // earlier one in the map.
    entries.insert(entries.end(), changes.begin(), changes.end());

    std::map<std::string, const ZRTACLInfo*> latest;
    for (const ZRTACLInfo& entry : entries) {
        if (entry.protectedAttribute != kEntryRightsName) continue;
        // Names are folded so that spellings that differ only in case meet in one key. The map
        // points into the list, which must not grow from here on.
        latest[FoldCase(entry.trusteeName)] = &entry;
    }

    // Without a filter entry the right is inherited, except at the root. A filter can only take
    // that away, never give it back to the root.
    outcome = {.inherited = !IsRootName(object)};
    for (const auto& [key, entry] : latest) {
        if (entry->dirty & DIRTY_DELETED) continue;
        const bool supervisor = entry->newPrivileges & kEntrySupervisor;
        if (entry->trusteeName == kInheritanceMaskName) {
            outcome.inherited &= supervisor;
        } else if (supervisor && !outcome.byUser) {
            outcome.byUser = IsUser(context, entry->trusteeName);
        }
    }
    return result;
}

bool TakesSupervisor(const ZRTACLInfo& change) {
    if (change.protectedAttribute != kEntryRightsName) return false;
    // No filter lets everything through, while no assignment gives nothing.
    const bool withoutEntry = change.trusteeName == kInheritanceMaskName;
    // A new filter without the bit counts as taking the right: before is true for want of a
    // filter, after is false. A new assignment to a trustee never does, as before is false.
    const bool before =
        change.dirty & DIRTY_ADDED ? withoutEntry : (change.oldPrivileges & kEntrySupervisor) != 0;
    const bool after = change.dirty & DIRTY_DELETED
                           ? withoutEntry
                           : (change.newPrivileges & kEntrySupervisor) != 0;
    return before && !after;
}

}  // namespace qxdirkit
