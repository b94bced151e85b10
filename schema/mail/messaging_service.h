#pragma once

#include "schema/models/mailbox_service.h"

namespace mail {

/// What the class models ask of mailboxes, done by the messaging service's own lists and
/// operations.
class MessagingService final : public MailboxService {
public:
    std::unique_ptr<AttrList> MakeIdList(NModelDSDetails& model, const AttributeRow& row) override;
    std::unique_ptr<AttrList> MakeLocationList(NModelDSDetails& model,
                                               const AttributeRow& row) override;
    bool RemoveUserMailbox(NModelDSDetails& user) override;
    bool RenameMailboxDirectory(NModelDSDetails& owner, std::string_view newId) override;
};

}  // namespace mail
