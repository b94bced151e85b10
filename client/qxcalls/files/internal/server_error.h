#pragma once

#include <system_error>

#include "client/common/results.h"

namespace qxcalls {

/// Holds the server's code, and compares equal to the nearest std::errc. Success is no error.
std::error_code ToError(ServerResult result);

}  // namespace qxcalls
