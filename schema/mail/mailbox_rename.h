#pragma once

#include <string_view>

#include "platform/system/export.h"

namespace mail {

/// Gives the user's mailbox directory on its messaging server's host the new ID's name, and the
/// user that "Mailbox ID". False after a failure, which has been reported: the directory and the
/// ID stay as they were.
QX_API bool RenameMailboxDirectory(std::string_view user, std::string_view newId);

}  // namespace mail
