/*
 * Describes a distribution list by its table of attributes and creates one, with or without a
 * mailbox. With a mailbox, the list is created first and then written into the messaging server's
 * "User", so two objects change in two separate requests.
 */
#include "schema/models/distribution_list.h"

#include "resources/pages_accounts/distribution_list.h"
#include "schema/file_names.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

/// Besides those of the identification page.
constexpr AttributeRow kOthers[] = {
    Multi<NameList>("CN"),
    Multi<CiList>("L"),
    Multi<CiList>("OU"),
    Multi<CiList>("O"),
    Multi<EmailList>("EMail Address"),
    MailboxId(),
    MailboxLocation(),
    Multi<DistList>("Member"),
    Multi<DistList>("See Also"),
};

constexpr auto kAttributes = WithFields(distribution_list::kIdentification, kOthers);

}  // namespace

ModelDSList::ModelDSList(const NModelInit& init)
    : NModelDSDetails(init, class_types::kList, kAttributes) {}

Use<ModelDSList> ModelDSList::AddObject(std::string_view container, std::string_view name,
                                        std::string_view mailboxLocation) {
    if (mailboxLocation.empty()) return Create<ModelDSList>(container, name);

    std::vector<AttributeValue> mailbox{
        {"Mailbox Location", Syntax::kDistinguishedName, std::string(mailboxLocation)}};
    // The ID comes from the shortened name in upper case. If none can be made, the list is still
    // created with its location alone.
    if (std::string id = CreateHomeDirName(MakeShortName(name), LetterCase::kUpper); !id.empty()) {
        mailbox.push_back({"Mailbox ID", Syntax::kCaseIgnoreString, std::move(id)});
    }
    Use<ModelDSList> list = Create<ModelDSList>(container, name, mailbox);
    if (!list) return nullptr;

    // This needs the created object, since the value is the list's own full name.
    const AttributeValue user{"User", Syntax::kDistinguishedName, list->ObjectName()};
    // The result is not passed on: the list exists by now, so the caller gets it even if the
    // server refused.
    CheckModified(mailboxLocation,
                  DSModifyValues(mailboxLocation, ChangeType::kOverwriteValue, {user}));
    return list;
}

bool ModelDSList::CheckSyntaxErrors() {
    return List("Owner").CheckError();
}
