#include "schema/models/organizational_role.h"

#include "schema/models/attribute_table.h"
#include "schema/requests.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),
    Multi<CiList>("Description"),
    Multi<FaxList>("Facsimile Telephone Number"),
    Multi<CiList>("L"),
    Multi<EmailList>("EMail Address"),
    MailboxId(),
    MailboxLocation(),
    Multi<CiList>("OU"),
    Multi<CiList>("Physical Delivery Office Name"),
    Multi<PostList>("Postal Address"),
    Multi<CiList>("Postal Code"),
    Multi<CiList>("Postal Office Box"),
    Multi<RoleList>("Role Occupant"),
    Multi<DistList>("See Also"),
    Multi<CiList>("S"),
    Multi<CiList>("SA"),
    Multi<StrList>("Telephone Number", Syntax::kTelephoneNumber),
};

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
