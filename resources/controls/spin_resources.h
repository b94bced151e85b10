#pragma once

namespace str {

inline constexpr int kDateNeedsDigits = 1045;

}  // namespace str

namespace ids {

inline constexpr int kStyleIdName = 100;
inline constexpr int kStyleTitle = 101;

}  // namespace ids
