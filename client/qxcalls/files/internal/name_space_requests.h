#pragma once

#include <optional>
#include <span>

#include "client/qxcalls/internal/call.h"

namespace qxcalls {

/// Answers a raw request of kNameSpaceFunction.
void AnswerNameSpaceRequest(Network& network, const Connection& connection,
                            std::span<const std::byte> request, std::span<std::byte> reply);
/// The same for a request that allocates a handle on a directory by its number alone, which is
/// answered from KeptPlaces where it can be; nothing for another request.
std::optional<ServerResult> KeptNameSpaceRequest(ConnectionHandle connection,
                                                 std::span<const std::byte> request,
                                                 std::span<std::byte> reply);

}  // namespace qxcalls
