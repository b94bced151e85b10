#pragma once

// The changes that tie objects to the messaging service. Each gathers the directory changes of one
// link in one change list, which is undone as a whole if a part of it is refused, and carries out
// what the messaging server's volume needs. Each reports its own failures, and answers 0 or the
// failing result.

#include "schema/mail/mailbox_dirs.h"
#include "schema/requests.h"

namespace mail {

/// ChangeType::kOverwriteValue makes the link, and kClearValue takes it away.
using LinkChange = ChangeType;

/// The postmaster becomes supervisor of the messaging server, of its hosts' messaging attribute,
/// and of the mailbox attributes of its users, and gains the server's and its routing groups'
/// rights.
int ModifyMSPostmasterMembership(LinkChange change, std::string_view postmaster,
                                 std::string_view messagingServer);
/// The routing group gets rights to the server and to its folders of mail in transit.
int ModifyMSPipelineMembership(LinkChange change, std::string_view routingGroup,
                               std::string_view messagingServer, ConnectionHandle host);
int GrantPipelineRightsToMSFiles(std::string_view routingGroup, std::string_view messagingServer,
                                 LinkChange change, ConnectionHandle host);
/// The owner becomes supervisor of the routing group, and may read its messaging servers.
int ModifyPipelineOwnerMembership(LinkChange change, std::string_view routingGroup,
                                  std::string_view owner);

/// A mailbox to give or take away.
struct MailboxRequest {
    LinkChange change = ChangeType::kOverwriteValue;
    std::string user;
    std::string messagingServer;
    /// The one to make, or the one to take away as the directory held it. Empty: the user's own,
    /// or else one made from the user's name.
    std::string mailboxId;
    /// The user moves to another server in the same write: the values that the new mailbox has
    /// just been given stay.
    bool moving = false;
};

/// Makes or removes the user's mailbox on the server's host, and the user's place among the
/// server's users. A new mailbox is described in `copy`; a removed one that belongs to the same
/// user is copied there first, and deleted only when all of it has been copied. `usedId` receives
/// the ID that the mailbox has.
int ModifyMSUserMembership(const MailboxRequest& request, ConnectionHandle host, MailPolicy& policy,
                           MailboxCopy* copy = nullptr, std::string* usedId = nullptr);

/// Whether the names match, "_" reading as a blank, up to the end of the shorter.
QX_API bool DNstricmp(std::string_view a, std::string_view b);

}  // namespace mail
