#pragma once

#include "resources/help_context.h"

namespace help {

inline constexpr HelpContext kSeeAlso{20005};
inline constexpr HelpContext kOperator{20008};
inline constexpr HelpContext kRename{20010};
inline constexpr HelpContext kAddText{20011};
inline constexpr HelpContext kValueList{20012};
inline constexpr HelpContext kPostalAddress{20013};

}  // namespace help
