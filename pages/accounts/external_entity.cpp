#include "pages/accounts/external_entity.h"

#include "resources/pages_accounts/external_entity.h"
#include "schema/models/external_entity.h"

namespace qxpagesb {
using namespace external_entity;

// The foreign address is the whole point of the object, whatever the tree's schema.
void MyExEntityMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kExternalEntityIdentification, kIdentification);
    AddForeignEmail();
}

AddExEntityDlg::AddExEntityDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateExternalEntity) {}

Use<NModel> AddExEntityDlg::AddObject() {
    return ModelDSExEntity::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesb
