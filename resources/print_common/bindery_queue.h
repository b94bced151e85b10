#pragma once

// The login to an older server, and the questions asked while one of its queues is made to be
// served by a print server of the tree.

#include "resources/help_context.h"

namespace print_server_login {

inline constexpr char kTemplate[] = "DIALOG_SQ_LOGIN";
inline constexpr int kServer = 2687;
inline constexpr int kUser = 2688;
inline constexpr int kPassword = 2689;
inline constexpr int kHelp = 271;

}  // namespace print_server_login

namespace str {

inline constexpr int kLogOutOfServer = 2713;
inline constexpr int kQueueGone = 2716;
inline constexpr int kCannotAttach = 2717;
inline constexpr int kCannotLogIn = 2718;
inline constexpr int kCannotAssociateQueue = 2723;

}  // namespace str

namespace help {

inline constexpr HelpContext kPrintServerLogin{14032};

}  // namespace help
