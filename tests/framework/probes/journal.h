#pragma once

#include <string>
#include <vector>

#include "platform/system/export.h"

/// The entry points of the probes that have been called, in order.
QX_API std::vector<std::string>& Journal();
