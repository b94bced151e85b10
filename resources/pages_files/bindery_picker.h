#pragma once

// The dialog that chooses bindery users and groups.

#include "resources/help_context.h"

namespace bindery_picker {

inline constexpr int kSingleTemplate = 2016;
inline constexpr int kMultipleTemplate = 2017;
inline constexpr int kList = 2521;
inline constexpr int kHelp = 2522;

}  // namespace bindery_picker

namespace str {

inline constexpr int kCannotListBindery = 508;

}  // namespace str

namespace help {

inline constexpr HelpContext kBinderyPicker{30026};

}  // namespace help
