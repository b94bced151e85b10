/*
 * Gives countries their property pages and a create dialog that insists on a name of fixed length
 * before AddObject makes the object.
 */
#include "pages/leaves/country.h"

#include "framework/messages.h"
#include "pagectl/files/trustee_paths_page.h"
#include "platform/system/text.h"
#include "resources/pagectl/files.h"
#include "resources/pages_leaves/country.h"
#include "resources/schema/model_strings.h"
#include "schema/models/containers.h"

namespace qxpagesa {

using namespace country;

void MyCountryMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kCountryIdentification, kIdentification);
    AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, Model());
}

AddCountryDlg::AddCountryDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateCountry, create_object::kName,
                    kNameLength) {}

bool AddCountryDlg::CanBeClosed() {
    if (!NAddObjectDlg::CanBeClosed()) return false;
    // Counts characters, not bytes, and wants the exact length: "US" passes, while "U" and "USA"
    // bring the message and put the focus back on the name.
    if (CharacterCount(Name()) == kNameLength) return true;
    ShowError(str::kCountryName, str::kConsoleName);
    nameEdit.Focus();
    return false;
}

Use<NModel> AddCountryDlg::AddObject() {
    return ModelDSCOUNTRY::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesa
