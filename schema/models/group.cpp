/*
 * Describes a group and keeps its members in step with it. When a group is saved, Modify in the
 * base class sends the group's own request and then calls UpdatePairs, which passes each change of
 * "Member" to ModifyPair to be written on the member's object.
 */
#include "schema/models/group.h"

#include "resources/pages_accounts/group.h"
#include "schema/models/attribute_table.h"
#include "schema/requests.h"

namespace {

using namespace qxschema;

/// Besides those of the identification page.
constexpr AttributeRow kOthers[] = {
    Multi<MemberList>("Member"), Multi<EmailList>("EMail Address"), MailboxId(),
    MailboxLocation(),           Multi<DistList>("See Also"),
};

constexpr auto kAttributes = WithFields(group::kIdentification, kOthers);

}  // namespace

ModelDSGROUP::ModelDSGROUP(const NModelInit& init)
    : NModelDSDetails(init, class_types::kGroup, kAttributes) {}

Use<ModelDSGROUP> ModelDSGROUP::AddObject(std::string_view container, std::string_view name) {
    Use<ModelDSGROUP> group = Create<ModelDSGROUP>(container, name);
    if (!group) return nullptr;
    // Without this right nobody else could see who belongs to the group. It is not worth a message.
    const AttributeValue readMembers{"ACL", Syntax::kObjectAcl,
                                     Object_ACL_T{"Member", std::string(kRootName), kAttrRead}};
    // The result is dropped on purpose: the group stands even if the right is refused.
    DSModifyValues(group->ObjectName(), ChangeType::kOverwriteValue, {readMembers});
    return group;
}

// Runs inside Modify's joint change, so what it writes on the members is committed or given up
// together with the group.
void ModelDSGROUP::UpdatePairs() {
    List<DistList>("Member").WritePairs([this](const std::string& member, ChangeType change) {
        return ModifyPair(member, change);
    });
}

bool ModelDSGROUP::ModifyPair(std::string_view member, ChangeType change) {
    // If the equivalence fails, "Group Membership" is not touched and the change counts as failed.
    return CheckModified(member, DSModifySecurityEquiv(member, ObjectName(), change)) &&
           MirrorOn(member, "Group Membership", change);
}

bool ModelDSGROUP::CheckSyntaxErrors() {
    return List("Owner").CheckError();
}
