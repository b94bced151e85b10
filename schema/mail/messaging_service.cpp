#include "schema/mail/messaging_service.h"

#include "dircore/servers/connection_id.h"
#include "schema/mail/mail_lists.h"
#include "schema/mail/mailbox_rename.h"
#include "schema/mail/memberships.h"
#include "schema/models/attribute_table.h"
#include "schema/models/user.h"

namespace mail {

std::unique_ptr<AttrList> MessagingService::MakeIdList(NModelDSDetails& model,
                                                       const AttributeRow& row) {
    return qxschema::MakeList<MailboxIdList>(model, row);
}

std::unique_ptr<AttrList> MessagingService::MakeLocationList(NModelDSDetails& model,
                                                             const AttributeRow& row) {
    return qxschema::MakeList<MBLocList>(model, row);
}

// Each mailbox of a user that is deleted is asked about, and a host that cannot be reached has
// said so: what the mailbox operations cannot do then, they report.
bool MessagingService::RemoveUserMailbox(NModelDSDetails& user) {
    const std::string location = user.List("Mailbox Location")[0];
    const NConnectionID host(ModelDSUSER::GetKVBJWRServerName(location));
    const MailboxRequest request{.change = ChangeType::kClearValue,
                                 .user = user.ObjectName(),
                                 .messagingServer = location,
                                 .mailboxId = user.List("Mailbox ID")[0]};
    MailPolicy policy = MailPolicy::kAsk;
    return ModifyMSUserMembership(request, host.IsValid() ? host.ConnID() : kNoConnection,
                                  policy) == kSuccess;
}

bool MessagingService::RenameMailboxDirectory(NModelDSDetails& owner, std::string_view newId) {
    return mail::RenameMailboxDirectory(owner.ObjectName(), newId);
}

}  // namespace mail
