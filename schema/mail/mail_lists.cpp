#include "schema/mail/mail_lists.h"

#include "dircore/classes.h"
#include "platform/system/text.h"
#include "schema/mail/memberships.h"
#include "schema/models/model_ds_details.h"

using namespace mail;

namespace {

constexpr std::string_view kMailboxId = "Mailbox ID";
constexpr std::string_view kMailboxLocation = "Mailbox Location";

bool IsAdded(ChangeType change) {
    return change == ChangeType::kOverwriteValue;
}

}  // namespace

DsResult MBLocList::UpdateAttrVals(Buf_T&) {
    if (IsSingleValued()) {
        MoveMailbox();
    } else {
        ChangeUsers();
    }
    return kSuccess;
}

void MBLocList::MoveMailbox() {
    const auto [added, removed] = GetPairs();
    const bool moving = !added.empty() && !removed.empty();
    const AttrList* idList = Model().GetAttribute(kMailboxId);
    auto* storedIds = dynamic_cast<MailboxIdList*>(Model().GetAttribute(kMailboxId));
    const std::string editedId = idList ? idList->GetString() : std::string();
    // The old mailbox has the name that the directory held, whatever the new one is called.
    const std::string readId =
        idList && !idList->AsRead().empty() ? idList->AsRead().front()->GetString() : std::string();

    const std::string self = Model().ObjectName();
    MailboxCopy copy;
    bool addedAll = true;
    WritePairs([&](const std::string& server, ChangeType change) {
        if (!IsAdded(change) && moving && !addedAll) return false;
        MailPolicy policy = IsAdded(change) ? MailPolicy::kUndecided : MailPolicy::kAsk;
        const MailboxRequest request{.change = change,
                                     .user = self,
                                     .messagingServer = server,
                                     .mailboxId = IsAdded(change) ? editedId : readId,
                                     .moving = moving};
        std::string usedId;
        const bool done = ModifyMSUserMembership(request, ConnectToHost(server), policy, &copy,
                                                 &usedId) == kSuccess;
        if (IsAdded(change)) {
            addedAll = addedAll && done;
            if (done && storedIds) storedIds->Stored(usedId);
        }
        return done;
    });
}

void MBLocList::ChangeUsers() {
    const std::string self = Model().ObjectName();
    const ConnectionHandle host = ConnectToHost(self);
    const auto [added, removed] = GetPairs();
    // One user's mail is asked about at once; for several, the choice may be made for all.
    MailPolicy policy = removed.size() == 1 ? MailPolicy::kAsk : MailPolicy::kUndecided;
    WritePairs([&](const std::string& user, ChangeType change) {
        const MailboxRequest request{.change = change, .user = user, .messagingServer = self};
        return ModifyMSUserMembership(request, host, policy) == kSuccess;
    });
}

void MailboxIdList::Stored(const std::string& id) {
    DeleteDetails();
    if (!id.empty()) Fetched(id);
}

DsResult MailboxIdList::PutDifferences(Buf_T& request) const {
    const AttrList* location = HasModel() ? Model().GetAttribute(kMailboxLocation) : nullptr;
    if (location && location->IsChanged()) {
        const auto [added, removed] = location->GetPairs();
        if (!added.empty() || !removed.empty()) return kSuccess;
    }
    return ListOf::PutDifferences(request);
}

DsResult MSPipeList::UpdateAttrVals(Buf_T&) {
    const std::string self = Model().ObjectName();
    const bool ofGroup = Model().BaseClass() == classes::kMessageRoutingGroup;
    WritePairs([&](const std::string& other, ChangeType change) {
        const int result =
            ofGroup ? ModifyMSPipelineMembership(change, self, other, ConnectToHost(other))
                    : ModifyMSPipelineMembership(change, other, self, ConnectToHost(self));
        return result == kSuccess;
    });
    return kSuccess;
}

DsResult PMasterList::UpdateAttrVals(Buf_T&) {
    const std::string self = Model().ObjectName();
    WritePairs([&](const std::string& postmaster, ChangeType change) {
        return ModifyMSPostmasterMembership(change, postmaster, self) == kSuccess;
    });
    return kSuccess;
}

DsResult PMGList::UpdateAttrVals(Buf_T&) {
    const std::string self = Model().ObjectName();
    WritePairs([&](const std::string& owner, ChangeType change) {
        return ModifyPipelineOwnerMembership(change, self, owner) == kSuccess;
    });
    return kSuccess;
}
