#include "pages/leaves/profile.h"

#include "pagectl/files/trustee_paths_page.h"
#include "resources/pagectl/files.h"
#include "resources/pages_leaves/profile.h"
#include "schema/models/profile.h"

namespace qxpagesa {

using namespace profile;

void MyProfileMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kProfileIdentification, kIdentification);
    AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, Model());
    AddSeeAlso();
    AddLoginScript(help::kProfileLoginScript);
}

AddProfileDlg::AddProfileDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateProfile) {}

Use<NModel> AddProfileDlg::AddObject() {
    return ModelDSPROFILE::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesa
