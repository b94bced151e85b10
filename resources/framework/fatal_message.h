/*
 * Gives the fatal error dialog's template name and the ids of its controls.
 */
#pragma once

namespace fatal_message {

inline constexpr char kTemplate[] = "FATAL";

inline constexpr int kHeading = 100;
inline constexpr int kText = 101;
inline constexpr int kCode = 102;
inline constexpr int kDismiss = 103;

}  // namespace fatal_message
