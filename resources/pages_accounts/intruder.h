/*
 * Gives the numbers that tie the page's template to the code that works its controls. Control
 * numbers need to be unique only within this page, while str and help are namespaces that other
 * headers add to, so names there must not repeat.
 */
#pragma once

// The page on which a container's rules against intruders are set.

#include "resources/help_context.h"

namespace intruder_limits {

inline constexpr char kTemplate[] = "IntruderLimits";
inline constexpr int kDetect = 401;
inline constexpr int kAttemptsLabel = 402;
inline constexpr int kAttempts = 403;
inline constexpr int kAttemptIntervalLabel = 404;
inline constexpr int kAttemptDaysLabel = 405;
// Days, hours and minutes edits must stay two apart, as 406, 408 and 410 are, because the template
// counts up from this one. The same holds for kLockoutDays.
inline constexpr int kAttemptDays = 406;
inline constexpr int kAttemptHoursLabel = 407;
inline constexpr int kAttemptHours = 408;
inline constexpr int kAttemptMinutesLabel = 409;
inline constexpr int kAttemptMinutes = 410;
inline constexpr int kLockout = 411;
inline constexpr int kLockoutIntervalLabel = 412;
inline constexpr int kLockoutDaysLabel = 413;
inline constexpr int kLockoutDays = 414;
inline constexpr int kLockoutHoursLabel = 415;
inline constexpr int kLockoutHours = 416;
inline constexpr int kLockoutMinutesLabel = 417;
inline constexpr int kLockoutMinutes = 418;

}  // namespace intruder_limits

namespace str {

inline constexpr int kIntruderDetectionPage = 676;

}  // namespace str

namespace help {

inline constexpr HelpContext kIntruderDetection{20002};

}  // namespace help
