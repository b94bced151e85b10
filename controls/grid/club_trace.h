#pragma once

#include <fstream>

#include "platform/system/format.h"

namespace qxgadget {

/// Open between NClub::debug_init and NClub::debug_finit.
inline std::ofstream clubTrace;

void Trace(std::string_view format, const auto&... values) {
    if (clubTrace.is_open()) clubTrace << Format(format, values...) << '\n';
}

}  // namespace qxgadget
