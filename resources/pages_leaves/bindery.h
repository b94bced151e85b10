#pragma once

// What a bindery object or queue shows in place of its details: that the console does not manage
// it.

#include "resources/help_context.h"

namespace bindery {

inline constexpr char kObjectTemplate[] = "BINDERYOBJECT";
inline constexpr char kQueueTemplate[] = "BINDERYQUEUE";
inline constexpr int kHelp = 120;

}  // namespace bindery

namespace help {

inline constexpr HelpContext kBinderyObject{20200};
inline constexpr HelpContext kBinderyQueue{20201};

}  // namespace help
