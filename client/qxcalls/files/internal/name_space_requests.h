#pragma once

#include <span>

#include "client/qxcalls/internal/call.h"

namespace qxcalls {

/// Answers a raw request of kNameSpaceFunction.
void AnswerNameSpaceRequest(Network& network, const Connection& connection,
                            std::span<const std::byte> request, std::span<std::byte> reply);

}  // namespace qxcalls
