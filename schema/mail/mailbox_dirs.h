#pragma once

// The mailbox directories of users on a messaging server's host. Each operation reports its own
// failures, and answers 0 or the failing result.

#include "client/qxnet/context.h"
#include "fsmodel/copy/copy_file.h"
#include "schema/mail/mail_base.h"

namespace mail {

/// What to do with the mail of users whose mailboxes are taken away. The caller keeps it for a
/// batch of users.
enum class MailPolicy { kUndecided = 0, kAsk = 1, kDelete = 2, kKeep = 4 };

/// A mailbox that has just been made, where the mail of its user is to go.
struct MailboxCopy {
    std::string user;
    /// Without a connection, no mailbox has been made.
    TAB destination;

    bool IsMadeFor(std::string_view someone) const;
};

/// Makes the user's mailbox and gives the user its rights. A name that is taken is counted up in
/// `id`. `made` then describes it.
int CreateMailDirs(std::string_view user, std::string& id, const MailBase& base,
                   ConnectionHandle connection, MailboxCopy* made = nullptr);
/// Deletes the mailbox as the policy says, or as the user answers, and takes the user's rights to
/// the public files away with it. A mailbox that is kept keeps them.
int DeleteMailDirs(std::string_view user, std::string_view id, const MailBase& base,
                   ConnectionHandle connection, MailPolicy& policy);
/// Copies the files of the mailbox and of each of its directories into the one that was made.
int CopyMailDirs(std::string_view id, const MailBase& base, ConnectionHandle connection,
                 const MailboxCopy& to);

/// The user's own explicit rights to a file or directory; 0 if it has none.
FileRights GetObjectsFileRights(ConnectionHandle connection, std::string_view path, ObjectId id);

}  // namespace mail

/// 1 if the messaging server has a mailbox of that ID, or if that cannot be told; 0 if not; -1
/// for a missing server or ID.
QX_ENTRY int MailboxAlreadyOnMsgServer(ContextHandle context, ConnectionHandle connection,
                                       const char* messagingServer, const char* mailboxId);
