#pragma once

#include "resources/help_context.h"

namespace help {

inline constexpr HelpContext kBrowser{13001};
inline constexpr HelpContext kNewObject{13002};
inline constexpr HelpContext kInclude{13003};
inline constexpr HelpContext kSetCurrentContext{13004};
inline constexpr HelpContext kSortByClass{13010};
inline constexpr HelpContext kObjectsNotFound{13011};
inline constexpr HelpContext kSearch{32000};
inline constexpr HelpContext kSaveSearch{32001};
inline constexpr HelpContext kOpenSearch{32002};

}  // namespace help
