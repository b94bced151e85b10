/*
 * Joins the identification page's fields with two more attributes to form the model's table, and
 * creates the object with its login script as a first value.
 */
#include "schema/models/profile.h"

#include "resources/pages_leaves/profile.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

/// Besides those of the identification page.
constexpr AttributeRow kOthers[] = {
    Single<StreamList>("Login Script"),
    Multi<DistList>("See Also"),
};

constexpr auto kAttributes = WithFields(profile::kIdentification, kOthers);

}  // namespace

ModelDSPROFILE::ModelDSPROFILE(const NModelInit& init)
    : NModelDSDetails(init, class_types::kProfile, kAttributes) {}

Use<ModelDSPROFILE> ModelDSPROFILE::AddObject(std::string_view container, std::string_view name,
                                              std::string_view loginScript) {
    // With the default argument the script is an empty octet string, so "Login Script" is part of
    // the creation request either way.
    const Octet_String_T script{std::string(loginScript)};
    return Create<ModelDSPROFILE>(container, name, {{"Login Script", Syntax::kStream, script}});
}
