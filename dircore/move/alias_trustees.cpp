#include "dircore/move/alias_trustees.h"

#include <set>

#include "client/qxnet/rights.h"
#include "dircore/contexts.h"
#include "dircore/errors.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"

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

}  // namespace

void LeaveAlias(const std::string& oldName, std::string_view newName, std::string_view className,
                const AclList& trustees, const std::string& user) {
    const std::string parent = ParentName(oldName);
    const std::string ownName = MakeShortName(oldName);
    const Use<NModelDS> alias =
        NSnapin::CallSnapinFunc(kCreateAlias, NAliasInit(parent, ownName, newName)).As<NModelDS>();
    if (!alias) return;
    SetAliasACL(*alias, oldName, trustees, user);
    if (const auto container = NModelDS::Open(parent))
        container->AnnounceSubordinate(ownName, className);
}
