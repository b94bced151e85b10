#pragma once

#include <string_view>

namespace qxwidget {

/// Whether the messaging server holds no mailbox directory of that name. A server whose database
/// cannot be found, or whose volume cannot be asked, holds every name.
bool IsMailboxFree(std::string_view server, std::string_view mailbox);

}  // namespace qxwidget
