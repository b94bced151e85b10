#pragma once

// What the directory's own sources share about its tables.

#include "network/directory/entry.h"
#include "network/store/query.h"

/// The columns of `entries` that ReadEntry takes.
#define ENTRY_COLUMNS                                                           \
    "entries.id, entries.parent, entries.naming, entries.name, entries.class, " \
    "entries.subordinates, entries.modified, entries.partition_root"

namespace network {

inline constexpr int kEntryColumnCount = 8;

Entry ReadEntry(const Query& row);

}  // namespace network
