#pragma once

#include "resources/help_context.h"

namespace help {

inline constexpr HelpContext kMoveObjects{13007};
inline constexpr HelpContext kServerLogin{13009};
inline constexpr HelpContext kMovePartition{14111};
inline constexpr HelpContext kSelectObjects{30027};
inline constexpr HelpContext kSelectObject{30028};
inline constexpr HelpContext kChangeContext{30032};

}  // namespace help
