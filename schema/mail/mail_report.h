#pragma once

#include "schema/messages.h"

namespace mail {

/// Where the mailbox operations report an unexpected failure; the code tells which step it was.
inline constexpr int kMailLocation = 585;

inline void Report(int message, int code) {
    ERRORMSG(kMailLocation, message, code);
}

}  // namespace mail
