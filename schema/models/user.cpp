#include "schema/models/user.h"

#include "dircore/servers/connection_id.h"
#include "dirhelpers/attributes.h"
#include "platform/system/text.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/schema/model_strings.h"
#include "schema/mail/mailbox_rename.h"
#include "schema/mail/memberships.h"
#include "schema/messages.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

constexpr std::string_view kMailboxId = "Mailbox ID";
constexpr std::string_view kMailboxLocation = "Mailbox Location";

/// Besides those of the identification page.
constexpr AttributeRow kOthers[] = {
    Multi<GroupList>("Group Membership"),
    Single<PathList>("Home Directory"),
    Single<OctetList>("Login Allowed Time Map"),
    Single<BoolList>("Login Disabled"),
    Single<TimeList>("Login Expiration Time"),
    Single<IntList>("Login Grace Limit"),
    Single<IntList>("Login Grace Remaining", Syntax::kCounter),
    Single<NetList>("Login Intruder Address"),
    Single<IntList>("Login Intruder Attempts", Syntax::kCounter),
    Single<TimeList>("Login Intruder Reset Time"),
    Single<IntList>("Login Maximum Simultaneous"),
    Single<StreamList>("Login Script"),
    Single<StreamList>("Print Job Configuration"),
    Single<TimeList>("Login Time"),
    Multi<NetList>("Network Address Restriction"),
    Multi<NetList>("Network Address"),
    Single<BoolList>("Password Allow Change"),
    Single<IntervalList>("Password Expiration Interval"),
    Single<TimeList>("Password Expiration Time"),
    Single<IntList>("Password Minimum Length"),
    Single<BoolList>("Password Required"),
    Single<BoolList>("Password Unique Required"),
    Single<DistList>("Profile"),
    Multi<SecurityList>("Security Equals"),
    Single<IntList>("Account Balance", Syntax::kCounter),
    Single<BoolList>("Allow Unlimited Credit"),
    Single<IntList>("Minimum Account Balance"),
    Single<DistList>("Message Server"),
    Multi<CiList>("Language", Syntax::kCaseIgnoreList),
    Single<BoolList>("Locked By Intruder"),
    Multi<EmailList>("EMail Address"),
    MailboxId(),
    MailboxLocation(),
    Multi<CiList>("Physical Delivery Office Name"),
    Multi<PostList>("Postal Address"),
    Multi<CiList>("Postal Code"),
    Multi<CiList>("Postal Office Box"),
    Multi<CiList>("S"),
    Multi<CiList>("SA"),
    Multi<DistList>("See Also"),
    // Only ever read, from the root, for a new user's default server.
    Multi<ReplicaList>("Replica"),
};

constexpr auto kAttributes = WithFields(user_identify::kFields, kOthers);

std::string FirstAsRead(const AttrList& list) {
    return list.AsRead().empty() ? std::string() : list.AsRead()[0]->GetString();
}

}  // namespace

ModelDSUSER::ModelDSUSER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kUser, kAttributes) {}

void ModelDSUSER::CreateAttributes() {
    NModelDSDetails::CreateAttributes();
    List<PairList>("Group Membership").SetPair(&List("Security Equals"));
}

DsResult ModelDSUSER::UpdateDs(Buf_T& request) {
    return RenameMailbox() ? NModelDSDetails::UpdateDs(request) : kErrRenameNotAllowed;
}

// A new ID for a mailbox that stays where it is renames the mailbox's directory, and is stored with
// it. Unless that has worked, the old ID is kept, for it is the only one that names the mail.
bool ModelDSUSER::RenameMailbox() {
    AttrList& id = List(kMailboxId);
    const AttrList& location = List(kMailboxLocation);
    if (id.IsEmpty() || location.IsEmpty()) return true;
    // A mailbox that moves is made anew under its ID.
    if (const auto [added, removed] = location.GetPairs(); !added.empty() || !removed.empty()) {
        return true;
    }
    if (FirstAsRead(id) == id[0]) return true;

    if (!mail::RenameMailboxDirectory(ObjectName(), id[0])) return false;
    id.CopyVisToModel();
    return true;
}

void ModelDSUSER::UpdatePairs() {
    List<DistList>("Group Membership")
        .WritePairs([this](const std::string& group, ChangeType change) {
            return MirrorOn(group, "Member", change);
        });
}

// A "Home Directory" that is missing is no error of its own: the refusal is then shown as it is.
bool ModelDSUSER::CheckSyntaxErrors() {
    return List("Profile").CheckError() || List("Message Server").CheckError() ||
           List("Home Directory").CheckError();
}

bool ModelDSUSER::CanDelete() {
    if (IsAlias()) return true;
    const Use<ModelDSUSER> user = WorkingCopy().As<ModelDSUSER>();
    if (!user || !user->ReadDetails()) return false;
    const std::string location = user->List(kMailboxLocation)[0];
    if (location.empty()) return true;

    // The mailbox is asked about, and a host that cannot be reached has said so: what the mailbox
    // operations cannot do then, they report.
    const NConnectionID host(GetKVBJWRServerName(location));
    const mail::MailboxRequest request{.change = ChangeType::kClearValue,
                                       .user = user->ObjectName(),
                                       .messagingServer = location,
                                       .mailboxId = user->List(kMailboxId)[0]};
    mail::MailPolicy policy = mail::MailPolicy::kAsk;
    const ConnectionHandle connection = host.IsValid() ? host.ConnID() : kNoConnection;
    return mail::ModifyMSUserMembership(request, connection, policy) == kSuccess;
}

std::string ModelDSUSER::GetKVBJWRServerName(std::string_view messagingServer) {
    DSAttrNameList list;
    DSReadObjectAttributes(context, messagingServer, list, {"Host Device"});
    if (const std::string* host = list.front().First(); host && !host->empty()) return *host;

    const std::size_t mark = messagingServer.find("MSG");
    if (mark == std::string_view::npos || mark == 0) return std::string(messagingServer);
    return std::string(messagingServer.substr(0, PreviousCharacter(messagingServer, mark)));
}
