#include "pages/accounts/group.h"

#include "pagectl/files/trustee_paths_page.h"
#include "pages/accounts/group_dialog.h"
#include "resources/pagectl/files.h"
#include "resources/pages_accounts/group.h"
#include "schema/models/group.h"

namespace qxpagesb {

using namespace group;

void MyGroupMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kGroupIdentification, kIdentification);
    AddPage<GroupDialog>(str::kMembersPage, help::kGroupMembers, kMembersTemplate, Model(),
                         "Member", ClassFilter{classes::kUser});
    AddMailPages();
    AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, Model());
    AddSeeAlso();
}

AddGroupDlg::AddGroupDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateGroup) {}

Use<NModel> AddGroupDlg::AddObject() {
    return ModelDSGROUP::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesb
