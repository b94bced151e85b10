#pragma once

#include <memory>

#include "platform/windows/message_loop.h"

namespace qxgadget {

/// The one hook that turns keys in the pages of all details windows into moves. It stays installed
/// for as long as anybody holds it.
std::shared_ptr<Hook> ShareMpewHook();

}  // namespace qxgadget
