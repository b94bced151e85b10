#pragma once

#include <cstddef>

#include "platform/system/export.h"

/// Asks the system for the pages under that room at once, ready to be written, where it would
/// otherwise give them one at a time as each is first touched. Only the pages wholly within the
/// room are asked for. False where the system cannot: each page then comes as it is touched.
QX_API bool PreparePagesToWrite(void* room, std::size_t bytes);
