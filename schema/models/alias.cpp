/*
 * Creates aliases in the directory, reads their details and finds the class behind a name. Reading
 * details must stop at the alias, or the attributes would be those of the object it stands for.
 */
#include "schema/models/alias.h"

#include "dircore/contexts.h"
#include "resources/pages_leaves/alias.h"
#include "schema/messages.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

enum Location { kReadClass = 1205 };

constexpr auto kAttributes = WithFields(alias::kIdentification);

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
    // The target goes in with the creation itself, so no alias is made first and pointed somewhere
    // later.
    if (!DSAddObject(object, kClassName, {aliased})) return nullptr;
    Use<ModelDSALIAS> alias = GetModel<ModelDSALIAS>(object);
    if (alias) alias->SetAlias(true);
    return alias;
}

bool ModelDSALIAS::GetClassName(std::string_view object, std::string& className) {
    DsObjectInfo info;
    if (const DsResult result = QXDSReadObjectInfo(context, object, nullptr, &info)) {
        ERRORMSG(kReadClass, 0, result);
        // Filled in on failure too, so className never keeps an older value.
        className = kClassName;
        return false;
    }
    className = info.baseClass;
    return true;
}

bool ModelDSALIAS::ReadDetails(AttributeNames names) {
    // Held in a named variable so that it lives until the base class has finished reading.
    const auto aliasItself = ScopedContextSetting::StopAtAliases(context);
    return NModelDSDetails::ReadDetails(names);
}
