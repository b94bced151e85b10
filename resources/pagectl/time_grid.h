#pragma once

// The controls, strings and help topic of the pages with a week grid.

#include "resources/help_context.h"

namespace time_grid {

inline constexpr char kLoginTimeTemplate[] = "UserTimeRstr";
inline constexpr int kGrid = 111;
inline constexpr int kReset = 113;
inline constexpr int kCurrentTime = 114;
inline constexpr int kCurrentValue = 115;

}  // namespace time_grid

namespace str {

inline constexpr int kMorningHeading = 635;
inline constexpr int kAfternoonHeading = 636;
inline constexpr int kMorningSuffix = 637;
inline constexpr int kAfternoonSuffix = 638;
/// The other days follow it.
inline constexpr int kGridSunday = 640;
inline constexpr int kGridTime = 648;
inline constexpr int kLoginTimePage = 663;

}  // namespace str

namespace help {

inline constexpr HelpContext kLoginTimes{21701};

}  // namespace help
