/*
 * Ties the routing group class to its attribute table, creates a group with its owner as a first
 * value, and adds two checks: a question before deletion and a look for errors in "Owner".
 */
#include "schema/models/routing_group.h"

#include "framework/messages.h"
#include "resources/schema/mail_strings.h"
#include "schema/mail/mail_lists.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),       Multi<CiList>("Description"), Multi<CiList>("L"),
    Multi<MSPipeList>("Member"), Multi<CiList>("OU"),          Multi<CiList>("O"),
    Multi<PMGList>("Owner"),     Multi<DistList>("See Also"),
};

}  // namespace

ModelDSMSGPIPE::ModelDSMSGPIPE(const NModelInit& init)
    : NModelDSDetails(init, class_types::kMessageRoutingGroup, kAttributes) {}

Use<ModelDSMSGPIPE> ModelDSMSGPIPE::AddObject(std::string_view container, std::string_view name,
                                              std::string_view owner) {
    // The owner is only named: the rights that go with owning come when it is changed.
    return Create<ModelDSMSGPIPE>(container, name,
                                  {{"Owner", Syntax::kDistinguishedName, std::string(owner)}});
}

bool ModelDSMSGPIPE::CanDelete() {
    // Deleting an alias needs no confirmation.
    if (IsAlias()) return true;
    // Any answer but Yes, a message box that fails included, keeps the object.
    return ShowMessage(str::kConfirmDeleteRoutingGroup, MB_YESNO | MB_ICONEXCLAMATION,
                       ObjectTitle()) == IDYES;
}

bool ModelDSMSGPIPE::CheckSyntaxErrors() {
    // Of the lists in the table, this override checks "Owner" alone.
    return List("Owner").CheckError();
}
