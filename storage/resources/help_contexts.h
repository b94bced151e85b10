#pragma once

#include "resources/help_context.h"

namespace vktr::help {
/// The storage help's contents, which lead to each storage command.
inline constexpr HelpContext kContents{10, "VKTR.HLP"};
inline constexpr HelpContext kAssign{100, "VKTR.HLP"};
inline constexpr HelpContext kCreate{101, "VKTR.HLP"};
inline constexpr HelpContext kDelete{102, "VKTR.HLP"};
inline constexpr HelpContext kFormat{104, "VKTR.HLP"};
inline constexpr HelpContext kMediaManager{105, "VKTR.HLP"};
inline constexpr HelpContext kLoad{106, "VKTR.HLP"};
inline constexpr HelpContext kUnload{108, "VKTR.HLP"};
inline constexpr HelpContext kDecider{109, "VKTR.HLP"};
inline constexpr HelpContext kAbout{111, "VKTR.HLP"};
}  // namespace vktr::help
