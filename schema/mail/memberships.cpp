#include "schema/mail/memberships.h"

#include "client/qxcalls/files/trustees.h"
#include "client/qxnet/names.h"
#include "client/qxnet/objects.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "resources/schema/accounting_strings.h"
#include "resources/schema/mail_strings.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/change_list.h"
#include "schema/file_names.h"
#include "schema/mail/mail_report.h"

namespace mail {
namespace {

constexpr FileRights kDeliveryRights = 0xCB;

// Where a failure arose, as its report names it: one code for each place.
namespace at {
constexpr int kPostmasterInfo = 2950;
constexpr int kPostmasterApply = 2952;
constexpr int kPipelineApply = 2956;
constexpr int kPipelineOwnerApply = 2959;
constexpr int kPipelineDatabase = 2961;
constexpr int kPipelineGroupId = 2963;
constexpr int kPipelineMtaInRights = 2964;
constexpr int kPipelineParcelRights = 2965;
constexpr int kUserInfo = 2967;
constexpr int kUserDatabase = 2968;
constexpr int kUserApply = 2972;
}  // namespace at
constexpr std::string_view kTemplateName = "USER_TEMPLATE";
constexpr std::string_view kMailboxAttributes[] = {"Mailbox Location", "Mailbox ID",
                                                   "EMail Address"};

AttributeValue Acl(std::string_view attribute, std::string_view trustee, std::uint32_t rights) {
    return {"ACL", Syntax::kObjectAcl,
            Object_ACL_T{std::string(attribute), std::string(trustee), rights}};
}

AttributeValue NameValue(std::string_view attribute, std::string_view name) {
    return {std::string(attribute), Syntax::kDistinguishedName, std::string(name)};
}

std::vector<std::string> NamesIn(std::string_view object, std::string_view attribute) {
    std::vector<std::string> names;
    for (const DsValue& value : ValuesOf(object, attribute)) {
        if (const auto* name = std::get_if<std::string>(&value)) names.push_back(*name);
    }
    return names;
}

std::optional<std::string> ClassOf(std::string_view object, DsResult& result) {
    DsObjectInfo info;
    result = QXDSReadObjectInfo(NModelDS::context, object, nullptr, &info);
    if (result != kSuccess) return std::nullopt;
    return info.baseClass;
}

/// Applies the changes, and reports a failure with the code.
int Apply(const ChangeList& changes, int code) {
    const ChangeList::Outcome outcome = changes.Apply();
    if (outcome.error != kSuccess) Report(str::kChangesMayFail, code);
    return outcome.error;
}

}  // namespace

bool DNstricmp(std::string_view a, std::string_view b) {
    const auto plain = [](std::string_view name) {
        std::string text(name);
        std::ranges::replace(text, '_', ' ');
        return ToUpper(text);
    };
    const std::size_t length = std::min(a.size(), b.size());
    return plain(a.substr(0, length)) == plain(b.substr(0, length));
}

int ModifyMSPostmasterMembership(LinkChange change, std::string_view postmaster,
                                 std::string_view messagingServer) {
    DsResult result = kSuccess;
    const std::optional<std::string> postmasterClass = ClassOf(postmaster, result);
    if (!postmasterClass) {
        Report(str::kCannotReadValue, at::kPostmasterInfo);
        return result;
    }
    ChangeList changes;
    changes.Add(messagingServer, change, Acl(kEntryRightsName, postmaster, kEntrySupervisor));
    for (const std::string& host : NamesIn(messagingServer, "Host Device")) {
        changes.Add(host, change, Acl("Messaging Server", postmaster, kAttrSupervisor));
    }
    for (const std::string& user : NamesIn(messagingServer, "User")) {
        if (!ClassOf(user, result)) continue;
        for (const std::string_view attribute : kMailboxAttributes) {
            changes.Add(user, change, Acl(attribute, postmaster, kAttrSupervisor));
        }
    }
    changes.Add(postmaster, change, NameValue("Security Equals", messagingServer));
    for (const std::string& group : NamesIn(messagingServer, "Message Routing Group")) {
        changes.Add(postmaster, change, NameValue("Security Equals", group));
    }
    changes.Add(messagingServer, change, NameValue("Postmaster", postmaster));
    return Apply(changes, at::kPostmasterApply);
}

int GrantPipelineRightsToMSFiles(std::string_view routingGroup, std::string_view messagingServer,
                                 LinkChange change, ConnectionHandle host) {
    const std::optional<MailBase> base = ReadMailBase(messagingServer);
    if (!base) {
        Report(str::kCannotReadValue, at::kPipelineDatabase);
        return -1;
    }
    ObjectId group = 0;
    if (const DsResult result = QXDSMapNameToID(NModelDS::context, host, routingGroup, group)) {
        Report(str::kInvalidName, at::kPipelineGroupId);
        return result;
    }
    struct Folder {
        const char* name;
        int failure;
    };
    for (const Folder folder : {Folder{"MTA_IN", at::kPipelineMtaInRights},
                                Folder{"PARCEL", at::kPipelineParcelRights}}) {
        const std::string path = base->Mail(folder.name);
        const FileRights rights = GetObjectsFileRights(host, path, group);
        const FileRights kept = rights & ~kDeliveryRights;
        ServerResult result = kSuccess;
        if (change != ChangeType::kClearValue) {
            result = QXAddTrustee(host, kNoDirectoryHandle, path, group, rights | kDeliveryRights);
        } else if (kept) {
            result = QXAddTrustee(host, kNoDirectoryHandle, path, group, kept);
        } else if (rights) {
            result = QXDeleteTrustee(host, kNoDirectoryHandle, path, group);
        }
        if (result != kSuccess) {
            Report(str::kInsufficientRights, folder.failure);
            return result;
        }
    }
    return kSuccess;
}

int ModifyMSPipelineMembership(LinkChange change, std::string_view routingGroup,
                               std::string_view messagingServer, ConnectionHandle host) {
    if (const int result =
            GrantPipelineRightsToMSFiles(routingGroup, messagingServer, change, host)) {
        return result;
    }
    ChangeList changes;
    changes.Add(messagingServer, change, Acl(kAllAttributesName, routingGroup, kAttrRead));
    changes.Add(messagingServer, change, Acl(kEntryRightsName, routingGroup, kEntryBrowse));
    changes.Add(messagingServer, change, NameValue("Message Routing Group", routingGroup));
    changes.Add(routingGroup, change, NameValue("Member", messagingServer));
    return Apply(changes, at::kPipelineApply);
}

int ModifyPipelineOwnerMembership(LinkChange change, std::string_view routingGroup,
                                  std::string_view owner) {
    ChangeList changes;
    changes.Add(routingGroup, change, Acl(kEntryRightsName, owner, kEntrySupervisor));
    for (const std::string& server : NamesIn(routingGroup, "Member")) {
        changes.Add(server, change, Acl(kEntryRightsName, owner, kEntryBrowse));
        changes.Add(server, change, Acl(kAllAttributesName, owner, kAttrRead));
    }
    changes.Add(routingGroup, change, NameValue("Owner", owner));
    return Apply(changes, at::kPipelineOwnerApply);
}

int ModifyMSUserMembership(const MailboxRequest& request, ConnectionHandle host, MailPolicy& policy,
                           MailboxCopy* copy, std::string* usedId) {
    const std::string_view user = request.user;
    const std::string_view server = request.messagingServer;
    const bool adds = request.change != ChangeType::kClearValue;

    DsResult result = kSuccess;
    const std::optional<std::string> userClass = ClassOf(user, result);
    if (!userClass) {
        Report(str::kInvalidName, at::kUserInfo);
        return result;
    }
    const bool isTemplate = DNstricmp(MakeShortName(user), kTemplateName);
    // Only the ID that the directory held names the old mailbox of a user who moves: "Mailbox ID"
    // names the new one by now.
    const bool knowsOldMailbox = adds || !request.moving || !request.mailboxId.empty();
    const bool hasMailbox = !isTemplate && *userClass == classes::kUser && knowsOldMailbox;

    bool newId = false;
    std::string id = request.mailboxId;
    if (id.empty()) id = FirstText(user, "Mailbox ID");
    if (id.empty()) {
        id = CreateHomeDirName(user, LetterCase::kUpper);
        newId = true;
    }
    if (!isTemplate && !IsValidMailboxId(id)) {
        ShowError({str::kInvalidMailboxId, id});
        return -1;
    }

    std::optional<MailBase> base;
    if (hasMailbox) {
        base = ReadMailBase(server);
        if (!base) {
            Report(str::kCannotReadValue, at::kUserDatabase);
            return -1;
        }
    }
    bool made = false;
    if (hasMailbox && adds) {
        if (const int created = CreateMailDirs(user, id, *base, host, copy)) return created;
        made = true;
    }
    // A mailbox that stays where it was keeps the user's place among the server's users, so
    // that it can be removed again.
    if (hasMailbox && !adds) {
        if (copy && copy->IsMadeFor(user)) {
            // The old mailbox goes only once every file of it is in the new one.
            if (const int copied = CopyMailDirs(id, *base, host, *copy)) {
                ShowError({str::kMailboxNotCopied, user});
                return copied;
            }
            MailPolicy copied = MailPolicy::kDelete;
            if (const int deleted = DeleteMailDirs(user, id, *base, host, copied)) return deleted;
        } else if (const int deleted = DeleteMailDirs(user, id, *base, host, policy)) {
            return deleted;
        }
    }

    ChangeList changes;
    if (!isTemplate) {
        changes.Add(server, request.change, NameValue("User", user));
        const std::vector<std::string> postmasters = NamesIn(server, "Postmaster");
        const bool keepsValues = !adds && request.moving;
        // The server that the user moves to has given the rights of its own postmasters by now.
        const std::vector<std::string> keptPostmasters =
            keepsValues ? NamesIn(FirstText(user, "Mailbox Location"), "Postmaster")
                        : std::vector<std::string>();
        for (const std::string& postmaster : postmasters) {
            const bool isKept = std::ranges::any_of(keptPostmasters, [&](const std::string& kept) {
                return EqualsIgnoringCase(kept, postmaster);
            });
            if (isKept) continue;
            for (const std::string_view attribute : kMailboxAttributes) {
                changes.Add(user, request.change, Acl(attribute, postmaster, kAttrSupervisor));
                if (!keepsValues)
                    changes.Add(user, request.change, Acl(attribute, kPublicName, kAttrRead));
            }
        }
        // The ID that was used is stored, so that "Mailbox ID" never names another's mailbox.
        if (adds || (!request.moving && (newId || !postmasters.empty()))) {
            changes.Add(user, request.change, {"Mailbox ID", Syntax::kCaseIgnoreString, id});
        }
    }
    if (!adds && request.moving) {
        // The new location has taken the place of the old one already.
    } else {
        changes.Add(user, request.change, NameValue("Mailbox Location", server));
    }
    if (EqualsIgnoringCase(*userClass, classes::kGroup) ||
        EqualsIgnoringCase(*userClass, classes::kList)) {
        changes.Add(user, request.change, Acl("Member", server, kAttrRead));
    } else if (EqualsIgnoringCase(*userClass, classes::kOrganizationalRole)) {
        changes.Add(user, request.change, Acl("Role Occupant", server, kAttrRead));
    }

    const ChangeList::Outcome outcome = changes.Apply();
    if (outcome.error != kSuccess) {
        Report(str::kChangesMayFail, at::kUserApply);
        if (made) {
            MailPolicy discard = MailPolicy::kDelete;
            DeleteMailDirs(user, id, *base, host, discard);
            if (copy) *copy = {};
        }
        return outcome.error;
    }
    if (usedId) *usedId = id;
    return kSuccess;
}

}  // namespace mail
