#include "schema/models/organizational_role.h"

#include "resources/pages_leaves/role.h"
#include "schema/models/attribute_table.h"
#include "schema/requests.h"

namespace {

using namespace qxschema;

/// Besides those of the identification page.
constexpr AttributeRow kOthers[] = {
    Multi<EmailList>("EMail Address"),
    MailboxId(),
    MailboxLocation(),
    Multi<CiList>("Physical Delivery Office Name"),
    Multi<PostList>("Postal Address"),
    Multi<CiList>("Postal Code"),
    Multi<CiList>("Postal Office Box"),
    Multi<DistList>("See Also"),
    Multi<CiList>("S"),
    Multi<CiList>("SA"),
};

constexpr auto kAttributes = WithFields(role::kIdentification, kOthers);

}  // namespace

ModelDSORGANIZATIONAL_ROLE::ModelDSORGANIZATIONAL_ROLE(const NModelInit& init)
    : NModelDSDetails(init, class_types::kOrganizationalRole, kAttributes) {}

Use<ModelDSORGANIZATIONAL_ROLE> ModelDSORGANIZATIONAL_ROLE::AddObject(std::string_view container,
                                                                      std::string_view name) {
    return Create<ModelDSORGANIZATIONAL_ROLE>(container, name);
}

void ModelDSORGANIZATIONAL_ROLE::UpdatePairs() {
    List<DistList>("Role Occupant")
        .WritePairs([this](const std::string& occupant, ChangeType change) {
            return CheckModified(occupant, DSModifySecurityEquiv(occupant, ObjectName(), change));
        });
}

bool ModelDSORGANIZATIONAL_ROLE::CheckSyntaxErrors() {
    return List("Role Occupant").CheckError();
}
