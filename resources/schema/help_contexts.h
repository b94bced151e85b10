/*
 * Ties the question about users' leftover mail to its help topic.
 */
#pragma once

#include "resources/help_context.h"

namespace help {

// Not to be confused with retain_mail::kHelp, 104, which is the number of the button in that
// dialog.
inline constexpr HelpContext kRetainMail{16020};

}  // namespace help
