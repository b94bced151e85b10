#pragma once

// The page that shows a file server's error log.

#include "resources/help_context.h"

namespace error_log {

inline constexpr char kTemplate[] = "ServerErrorLog";
inline constexpr int kText = 101;
inline constexpr int kClear = 102;

}  // namespace error_log

namespace str {

inline constexpr int kErrorLogPage = 255;
inline constexpr int kCannotCloseErrorLog = 699;
inline constexpr int kCannotReadErrorLog = 700;
inline constexpr int kCannotClearErrorLog = 701;
inline constexpr int kErrorLogTooLong = 1017;

}  // namespace str

namespace help {

inline constexpr HelpContext kErrorLog{20009};

}  // namespace help
