#pragma once

#include "platform/system/export.h"

/// Readies the framework, once the window system runs. It reports no failure itself.
[[nodiscard]] QX_API bool INITCORE();
/// Shuts the snap-ins down and gives up all that INITCORE and the snap-in loader took.
QX_API void SHUTDOWNCORE();
