#pragma once

#include <string_view>

#include "platform/system/export.h"

/// Whether the volume's server belongs to the tree, by the "[DS]" in its "Version". False when
/// either object cannot be read. Shows nothing.
QX_API bool IsInSameTree(std::string_view volumeObject);
