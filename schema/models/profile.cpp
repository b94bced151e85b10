#include "schema/models/profile.h"

#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),        Single<StreamList>("Login Script"),
    Multi<CiList>("Description"), Multi<CiList>("L"),
    Multi<CiList>("OU"),          Multi<CiList>("O"),
    Multi<DistList>("See Also"),
};

}  // namespace

ModelDSPROFILE::ModelDSPROFILE(const NModelInit& init)
    : NModelDSDetails(init, class_types::kProfile, kAttributes) {}

Use<ModelDSPROFILE> ModelDSPROFILE::AddObject(std::string_view container, std::string_view name,
                                              std::string_view loginScript) {
    const Octet_String_T script{std::string(loginScript)};
    return Create<ModelDSPROFILE>(container, name, {{"Login Script", Syntax::kStream, script}});
}
