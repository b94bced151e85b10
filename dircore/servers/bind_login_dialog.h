#pragma once

#include <string_view>

#include "client/common/connection_handle.h"
#include "client/common/results.h"

namespace qxdirkit {

/// Asks for an account of the server's bindery until a login succeeds or the user gives up. Answers
/// the last refusal, or kErrNotAuthenticated if none was tried.
ServerResult LogInToBindery(ConnectionHandle connection, std::string_view server);

}  // namespace qxdirkit
