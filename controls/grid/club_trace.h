#pragma once

#include <fstream>

#include "platform/system/format.h"

namespace qxgadget {

/// Open between NClub::debug_init and NClub::debug_finit. Each line is flushed, so that the trace
/// of a program that dies ends where it did.
inline std::ofstream clubTrace;

void Trace(std::string_view format, const auto&... values) {
    if (clubTrace.is_open()) clubTrace << Format(format, values...) << std::endl;
}

}  // namespace qxgadget
