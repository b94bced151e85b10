#pragma once

// The control library's own controls, for templates.

#include "platform/resources/elements.h"

inline constexpr char kMultiValueButtonClass[] = "mvebbcontrol";
inline constexpr char kBrowseButtonClass[] = "BrowsebControl";
inline constexpr char kDateSpinClass[] = "Date Spin Control";
inline constexpr char kTimeSpinClass[] = "Time Spin Control";

namespace res {

// These two need no object; a click notifies as a push button does.
inline Element MultiValueButton(int id) {
    return ToolButton(id, kMultiValueButtonClass);
}
inline Element BrowseButton(int id) {
    return ToolButton(id, kBrowseButtonClass);
}

// These exist only through an NDateSpinControl or NTimeSpinControl of the same id.
inline Element DateSpin(int id) {
    return Custom(kDateSpinClass, id).Chars(18).Fixed();
}
inline Element TimeSpin(int id) {
    return Custom(kTimeSpinClass, id).Chars(20).Fixed();
}

}  // namespace res
