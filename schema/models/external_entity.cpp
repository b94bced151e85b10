/*
 * Describes an external entity by a table written out in full, as no page's fields are drawn on,
 * and creates one from its name alone. It overrides neither UpdatePairs nor CheckSyntaxErrors, so
 * saving follows the base class throughout.
 */
#include "schema/models/external_entity.h"

#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

// "Group Membership" has no partner here, and its groups are not changed.
constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),
    Multi<CiList>("Description"),
    Multi<CiList>("L"),
    Multi<GroupList>("Group Membership"),
    Multi<EmailList>("EMail Address"),
    Single<OctetList>("External Name"),
    Multi<CiList>("OU"),
    Multi<CiList>("O"),
};

}  // namespace

ModelDSExEntity::ModelDSExEntity(const NModelInit& init)
    : NModelDSDetails(init, class_types::kExternalEntity, kAttributes) {}

Use<ModelDSExEntity> ModelDSExEntity::AddObject(std::string_view container, std::string_view name) {
    return Create<ModelDSExEntity>(container, name);
}
