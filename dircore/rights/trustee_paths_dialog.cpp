#include "dircore/rights/trustee_paths_dialog.h"

#include <algorithm>

#include "client/qxnet/rights.h"
#include "dircore/names.h"
#include "dircore/rights/acl_rights_dialog.h"
#include "dircore/rights/acl_storage.h"
#include "dircore/rights/trustee_context.h"
#include "framework/messages.h"
#include "framework/model.h"
#include "framework/spinning_cursor.h"
#include "framework/translation/translation.h"
#include "framework/who_am_i.h"
#include "platform/system/text.h"
#include "resources/dircore/rights/help_contexts.h"
#include "resources/dircore/rights/strings.h"

using namespace qxdirkit;
using namespace trustees_dialog;

namespace {

enum Place {
    kPlaceUserName = 201,
    kPlaceSearch = 218,
    kPlaceRightsToFound = 220,
    kPlaceRightsToAdded = 221,
    kPlaceReadAdded = 222,
    kPlaceProperties = 231,
};

}  // namespace

NDlgDSTrusteePaths::NDlgDSTrusteePaths(TWindowsObject* parent, const NModel& trustee,
                                       std::string_view searchContext, bool subtree,
                                       std::vector<std::string> newTargets)
    : NDlgACLMain(parent, trustee, std::move(newTargets), /*showCreateRight=*/true),
      searchContext(NameOrRoot(searchContext)),
      scope(subtree ? SearchScope::kSubtree : SearchScope::kSubordinates) {
    BindHelp(kHelp, help::kRightsToOtherObjects);
}

void NDlgDSTrusteePaths::SetupWindow() {
    const DsResult result = OURQXDSWHOAMI(context, userName);
    if (result == kSuccess) return NDlgACLMain::SetupWindow();
    if (result != kErrNoSuchEntry) Error(kPlaceUserName, result, str::kCannotOpenAssignments);
    EndWith(IDCANCEL);
}

void NDlgDSTrusteePaths::ShowTitles() {
    SetCaption(ResourceString(str::kRightsToOtherObjects) +
               GETTRANSLATEDNAME(object.BaseClass(), NameKind::kClass) + ": " +
               NameOrRoot(object.ObjectTitle()));
    SetItemText(kListLabel, ResourceString(str::kAssignedObjectsLabel));
    SetItemText(kAdd, ResourceString(str::kAddAssignmentButton));
    SetItemText(kDelete, ResourceString(str::kDeleteAssignmentButton));
    ShowItem(kFilter, false);
}

void NDlgDSTrusteePaths::BuildPropList() {
    const DsResult result = ReadProperties(context, {}, properties);
    if (result) Error(kPlaceProperties, result, str::kCannotListProperties);
    ListProperties(properties);
}

bool NDlgDSTrusteePaths::BuildAccessControlList() {
    AclList entries;
    if (const DsResult result = SearchAcls(context, objectName, searchContext, scope, entries)) {
        Error(kPlaceSearch, result, str::kCannotListAssignments);
        return true;
    }

    NSpinningCursor cursor;
    DsResult failure = kSuccess;
    for (const ZRTACLInfo& entry : entries) {
        cursor.Spin();
        Assignment& assignment = draft.Of(entry.objectName, objectName);
        if (assignment.IsEmpty()) {
            DsObjectInfo info;
            if (ReadTrusteeInfo(context, entry.objectName, info) != kSuccess) continue;
            bool writable = false;
            if (const DsResult result = CheckWritable(entry.objectName, writable)) failure = result;
            AddTargetLine(assignment, info.baseClass, writable);
        }
        draft.Load(entry);
    }
    if (failure) Error(kPlaceRightsToFound, failure, str::kCannotReadOwnAclRights);
    return true;
}

void NDlgDSTrusteePaths::AddNewTrustees(const std::vector<std::string>& names) {
    if (!CanModify() && !(AddSelfOnly() && IsLoggedInUser(objectName))) {
        return ShowInformation(str::kNoRightToAddTrustees);
    }
    std::vector<std::string> unlisted = names;
    std::erase_if(unlisted,
                  [&](const std::string& name) { return !draft.Of(name, objectName).IsEmpty(); });
    AddAssignments(unlisted);
}

auto NDlgDSTrusteePaths::GetPermissions(const Assignments& selected) const -> Permissions {
    const bool edit =
        !selected.empty() && std::ranges::none_of(list.GetSelIndexes(), [this](int line) {
            return list.GetTextColor(line) == kReadOnlyColor;
        });
    return {.add = true,
            .save = true,
            .inspect = !selected.empty(),
            .edit = edit,
            .clearObjectRights = edit};
}

void NDlgDSTrusteePaths::AddButtonProc() {
    BrowseAndAdd(str::kTrusteePathLabel, /*offerPublic=*/false);
}

int NDlgDSTrusteePaths::AddAssignment(const std::string& name) {
    Assignment& assignment = draft.Of(name, objectName);
    if (!assignment.IsEmpty()) {
        ShowInformation(ResourceString(str::kAlreadyTrustee) + name);
        return LB_ERR;
    }

    DsObjectInfo info;
    AclList stored;
    DsResult result = ReadTrusteeInfo(context, name, info);
    if (!result) result = ReadAcl(context, name, stored);
    if (result) {
        Error(kPlaceReadAdded, result, str::kCannotAddTrustees);
        return LB_ERR;
    }
    bool writable = false;
    if ((result = CheckWritable(name, writable))) {
        Error(kPlaceRightsToAdded, result, str::kCannotReadOwnAclRights);
        return LB_ERR;
    }

    // The target may lie outside the search, or its line may have been deleted but not yet saved.
    assignment = Assignment(name, objectName);
    for (const ZRTACLInfo& entry : stored) {
        if (EqualsIgnoringCase(entry.trusteeName, objectName)) draft.Load(entry);
    }
    if (assignment.IsEmpty()) {
        if (!writable) {
            ShowInformation({str::kNoRightToAssign, name});
            return LB_ERR;
        }
        GrantDefaultRights(assignment);
    }
    return AddTargetLine(assignment, info.baseClass, writable);
}

void NDlgDSTrusteePaths::ShowEffectiveRights(const std::string& name) {
    NDlgDSTrusteePathsRights(this, userRights, name, objectName, context, properties).Execute();
}

DsResult NDlgDSTrusteePaths::CheckWritable(std::string_view target, bool& writable) const {
    std::uint32_t rights = 0;
    const DsResult result =
        QXDSGetEffectiveRights(context, userName, target, kAclAttribute, rights);
    writable = rights & kAttrWrite || (rights & kAttrSelf && IsLoggedInUser(objectName));
    return result;
}

int NDlgDSTrusteePaths::AddTargetLine(Assignment& assignment, std::string_view className,
                                      bool writable) {
    const std::string& name = assignment.Object();
    if (writable) return AddLine(assignment, name, GETBITMAPBYCLASS(className));
    return AddLine(assignment, name, GETROBITMAPBYCLASS(className), kReadOnlyColor);
}
