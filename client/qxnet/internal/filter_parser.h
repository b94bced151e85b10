#pragma once

#include <span>

#include "client/qxnet/search.h"
#include "network/directory/filter.h"

namespace qxnet {

/// "Not" binds tighter than "and", and that tighter than "or". Refuses a malformed expression.
network::Filter ParseFilter(std::span<const FilterCursor::Item> tokens);

}  // namespace qxnet
