#pragma once

// Where a messaging server keeps its mail, and the names of mailboxes there.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/connection_handle.h"
#include "client/common/ds_values.h"
#include "platform/system/export.h"

namespace mail {

inline constexpr std::size_t kMaxMailboxIdBytes = 8;

/// One name of at most eight bytes, without separators, wildcards or dots, so that it can only
/// name a directory of its own below the mailboxes.
QX_API bool IsValidMailboxId(std::string_view id);

/// The values of an attribute that can be read; none else. Shows nothing.
std::vector<DsValue> ValuesOf(std::string_view object, std::string_view attribute);
/// The first text value, or an empty one.
std::string FirstText(std::string_view object, std::string_view attribute);

/// The messaging server's mail folders, as its host sees them.
struct MailBase {
    /// "SYS:\DB", or "SYS:" at the volume's root; in capitals.
    std::string path;
    Path_T database;

    std::string Users() const { return path + "\\KVB\\MAIL\\USERS"; }
    std::string Mailbox(std::string_view id) const;
    std::string Public(std::string_view file) const {
        return path + "\\KVB\\MAIL\\PUBLIC\\" + std::string(file);
    }
    std::string Mail(std::string_view folder) const {
        return path + "\\KVB\\MAIL\\" + std::string(folder);
    }
};

/// None if the server has no "Messaging Database Location". A volume without a "Host Resource
/// Name" counts as SYS. Shows nothing.
QX_API std::optional<MailBase> ReadMailBase(std::string_view messagingServer);

/// An open connection to the messaging server's host, or kNoConnection. Failures have been shown.
ConnectionHandle ConnectToHost(std::string_view messagingServer);

}  // namespace mail
