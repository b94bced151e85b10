#pragma once

#include <cstddef>

#include "platform/system/export.h"

namespace network {

/// SQLite's memory, which it asks for in many small blocks that live for a statement or less: each
/// call's cursors, its values and its records. The system's allocator keeps a few of each size
/// for its thread and gives the rest back to its heap, a dearer path for SQLite's runs of them;
/// so each block that SQLite frees is kept by the thread that frees it, up to a bound of bytes,
/// for the next that SQLite asks for of its size on that thread. A block made by one thread may
/// be freed by another. What a thread keeps goes back to the system as the thread ends.
///
/// Becomes SQLite's allocator before SQLite's first use; where the program used SQLite first,
/// SQLite keeps the system's and this does nothing. The network calls it as it first opens a
/// database; a program that configures SQLite itself before that, as one that asks for SQLite's
/// figures of its memory does, calls it first, so that the network runs on these blocks there too.
QX_API void UseSqliteBlocks();

/// The bytes that the calling thread keeps for SQLite's next blocks.
QX_API std::size_t SqliteBlocksKept();

/// What a thread keeps at most: the blocks of a few statements.
inline constexpr std::size_t kSqliteBlocksKeptAtMost = 64 << 10;

}  // namespace network
