#include "schema/models/alias.h"

#include "schema/messages.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

enum Location { kReadClass = 1205 };

constexpr AttributeRow kAttributes[] = {Single<DistList>("Aliased Object Name")};

}  // namespace

ModelDSALIAS::ModelDSALIAS(const NModelInit& init)
    : NModelDSDetails(init, class_types::kAlias, kAttributes) {
    SetAlias(true);
}

Use<ModelDSALIAS> ModelDSALIAS::AddObject(std::string_view container, std::string_view name,
                                          std::string_view aliasedObject) {
    const std::string object = JoinName(name, container);
    const AttributeValue aliased{"Aliased Object Name", Syntax::kDistinguishedName,
                                 std::string(aliasedObject)};
    if (!DSAddObject(object, kClassName, {aliased})) return nullptr;
    Use<ModelDSALIAS> alias = GetModel<ModelDSALIAS>(object);
    if (alias) alias->SetAlias(true);
    return alias;
}

bool ModelDSALIAS::GetClassName(std::string_view object, std::string& className) {
    DsObjectInfo info;
    if (const DsResult result = QXDSReadObjectInfo(context, object, nullptr, &info)) {
        ERRORMSG(kReadClass, 0, result);
        className = kClassName;
        return false;
    }
    className = info.baseClass;
    return true;
}
