#pragma once

#include "resources/help_context.h"

namespace help {

inline constexpr HelpContext kEffectiveRightsToContainer{30001};
inline constexpr HelpContext kRightsFilterOfContainer{30002};
inline constexpr HelpContext kTrusteesOfContainer{30003};
inline constexpr HelpContext kTrusteesOfLeaf{30005};
inline constexpr HelpContext kEffectiveRightsToLeaf{30007};
inline constexpr HelpContext kRightsFilterOfLeaf{30008};
inline constexpr HelpContext kRightsToOtherObjects{30033};
inline constexpr HelpContext kEffectiveRightsToOthers{30034};
inline constexpr HelpContext kTrusteeSearchContext{30035};

}  // namespace help
