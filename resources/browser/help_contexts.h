#pragma once

#include "resources/help_context.h"

namespace help {

inline constexpr HelpContext kBrowser{13001};

}  // namespace help
