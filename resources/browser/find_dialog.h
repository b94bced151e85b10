#pragma once

namespace find_dialog {

inline constexpr char kTemplate[] = "BrowserFindDialog";
inline constexpr int kText = 101;
inline constexpr int kNext = 105;

}  // namespace find_dialog
