#include "dircore/move/alias_trustees.h"

#include <set>

#include "client/qxnet/rights.h"
#include "dircore/contexts.h"
#include "dircore/errors.h"
#include "framework/messages.h"

namespace {

bool PublicMayBrowse(std::string_view name) {
    std::uint32_t rights = 0;
    const DsResult result =
        QXDSGetEffectiveRights(NModelDS::context, kPublicName, name, kEntryRightsName, rights);
    HANDLEGENERICDSERROR(result);
    return result == kSuccess && (rights & kEntryBrowse);
}

void Grant(NModelDS& alias, const std::string& trustee, std::uint32_t rights) {
    const AclList entry{{.objectName = alias.ObjectName(),
                         .trusteeName = trustee,
                         .protectedAttribute = std::string(kEntryRightsName),
                         .newPrivileges = rights,
                         .dirty = DIRTY_ADDED}};
    const DsResult result = alias.PutACL(entry);
    if (result < kSuccess && result != kErrDuplicateAcl) {
        ShowInformation({str::kCannotWriteTrusteesToAlias, alias.ObjectName()});
    }
}

}  // namespace

void SetAliasACL(NModelDS& alias, std::string_view oldName, const AclList& trustees,
                 const std::string& user) {
    const auto aliasItself = ScopedContextSetting::StopAtAliases(NModelDS::context);
    if (PublicMayBrowse(oldName)) return;

    Grant(alias, user, kAllEntryRights);
    std::set<std::string_view> settled{user, kInheritanceMaskName};
    for (const ZRTACLInfo& entry : trustees) {
        const bool browses = entry.protectedAttribute == kEntryRightsName &&
                             (entry.oldPrivileges & (kEntrySupervisor | kEntryBrowse));
        if (browses && settled.insert(entry.trusteeName).second)
            Grant(alias, entry.trusteeName, kEntryBrowse);
    }
}
