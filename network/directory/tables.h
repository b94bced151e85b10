#pragma once

// What the directory's own sources share about its tables.

#include "network/directory/entry.h"
#include "network/store/query.h"

/// The columns of `entries` that ReadEntry takes.
#define ENTRY_COLUMNS "id, parent, naming, name, class, subordinates, modified, partition_root"

namespace network {

inline constexpr int kEntryColumnCount = 8;

Entry ReadEntry(const Query& row);

}  // namespace network
