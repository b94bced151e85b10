#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/system/export.h"

/// The places of `count` texts in the order of CompareIgnoringCase, equal ones in the order in
/// which they came; empty where they stand in that order already, which is told first, without
/// keys, by InOrderIgnoringCase. `text(i)` is the i-th, and is called on several threads at once.
QX_API std::vector<std::size_t> OrderIgnoringCase(
    std::size_t count, const std::function<std::string_view(std::size_t)>& text);
