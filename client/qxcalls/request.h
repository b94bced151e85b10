#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "client/common/connection_handle.h"
#include "client/common/results.h"
#include "platform/system/export.h"

/// Sends a server one of its numbered requests, and fills as much of `reply` as the answer takes.
/// kErrNotSupported for a function that the server lacks; kErrInvalidParameter for a request or a
/// reply that is too short.
QX_API ServerResult QXRequest(ConnectionHandle connection, std::uint8_t function,
                              std::span<const std::byte> request, std::span<std::byte> reply);
