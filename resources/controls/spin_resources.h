#pragma once

namespace str {

inline constexpr int kDateNeedsDigits = 1045;
inline constexpr int kDatePartOutOfRange = 1112;  ///< The least and the most.
/// A year typed in two digits, which go round the century: the least and the most.
inline constexpr int kShortYearOutOfRange = 1113;

}  // namespace str

namespace ids {

inline constexpr int kStyleIdName = 100;
inline constexpr int kStyleTitle = 101;

}  // namespace ids
