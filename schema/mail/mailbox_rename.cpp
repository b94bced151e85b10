#include "schema/mail/mailbox_rename.h"

#include "client/qxcalls/files/entries.h"
#include "dircore/servers/connection_id.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "resources/schema/mail_strings.h"
#include "resources/schema/model_strings.h"
#include "schema/mail/mail_base.h"
#include "schema/mail/mail_report.h"
#include "schema/models/user.h"
#include "schema/requests.h"

namespace mail {
namespace {

constexpr int kRenameCode = 2983;

/// The directory that holds the mailboxes; none if the user has none to rename.
std::optional<MailBase> MailBaseOf(std::string_view server, std::string_view oldId) {
    if (server.empty() || !IsValidMailboxId(oldId)) return std::nullopt;
    return ReadMailBase(server);
}

bool StoreId(std::string_view user, std::string_view id) {
    const AttributeValue value{"Mailbox ID", Syntax::kCaseIgnoreString, std::string(id)};
    return CheckModified(user, DSModifyValues(user, ChangeType::kOverwriteValue, {value}));
}

}  // namespace

bool RenameMailboxDirectory(std::string_view user, std::string_view newId) {
    if (!IsValidMailboxId(newId)) {
        ShowError({str::kInvalidMailboxId, std::string(newId)});
        return false;
    }
    const std::string server = FirstText(user, "Mailbox Location");
    const std::string oldId = FirstText(user, "Mailbox ID");
    const std::optional<MailBase> base = MailBaseOf(server, oldId);
    if (!base) {
        Report(str::kInsufficientRights, kRenameCode);
        return false;
    }
    // A host that cannot be reached has said so.
    const NConnectionID host(ModelDSUSER::GetKVBJWRServerName(server));
    if (!host.IsValid()) return false;

    DirectoryHandle handle = kNoDirectoryHandle;
    ServerResult result =
        QXAllocTemporaryDirectoryHandle(host, kNoDirectoryHandle, base->Users(), handle);
    if (result == kSuccess) {
        result = QXRenameDirectory(host, handle, ToUpper(oldId), ToUpper(newId));
        // Only the ID names the mail, so the two change together, whatever becomes of the rest of
        // the user's changes.
        if (result == kSuccess && !StoreId(user, newId)) {
            QXRenameDirectory(host, handle, ToUpper(newId), ToUpper(oldId));
            QXDeallocateDirectoryHandle(host, handle);
            return false;
        }
        QXDeallocateDirectoryHandle(host, handle);
    }
    if (result != kSuccess) {
        Report(str::kInsufficientRights, kRenameCode);
        return false;
    }
    return true;
}

}  // namespace mail
