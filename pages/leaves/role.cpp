#include "pages/leaves/role.h"

#include "pagectl/files/trustee_paths_page.h"
#include "resources/pagectl/files.h"
#include "resources/pages_leaves/role.h"
#include "schema/models/organizational_role.h"

namespace qxpagesa {

using namespace role;

void MyOrganizational_RoleMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kRoleIdentification, kIdentification);
    AddPostalAddress();
    AddMailPages();
    AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, Model());
    AddSeeAlso();
}

AddOrganizational_RoleDlg::AddOrganizational_RoleDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateRole) {}

Use<NModel> AddOrganizational_RoleDlg::AddObject() {
    return ModelDSORGANIZATIONAL_ROLE::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesa
