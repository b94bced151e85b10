#pragma once

#include <optional>

#include "client/common/file_records.h"
#include "network/store/store.h"

namespace network {

/// The numbers that a connection gives its new entries. None is ever given twice, as a handle that
/// a workstation keeps on an entry that another removes must never reach whatever is made next:
/// the sequence of the entries' table holds the highest number given. Rewritten by every new entry,
/// that sequence would cost each making's commit a page of its own, so a connection takes numbers
/// a block at a time, with one write in the transaction that first needs one, and gives them out
/// in order; what is left of a block when the connection ends is never given. So numbers ascend
/// in the order that each connection makes its entries, but not across connections.
/// `store.Kept<EntryNumbers>()`.
class EntryNumbers {
public:
    /// Within a write transaction.
    EntryNumber Next(Store& store);

private:
    /// Takes the next block, past every number that any connection has given or taken.
    void Take(Store& store);
    /// Whether the block's write was committed, once its transaction has ended: one undone took
    /// nothing, and another connection may take the same numbers since.
    bool Committed(Store& store) const;

    std::int64_t next = 1;
    std::int64_t last = 0;
    /// Of the transaction that took the block, until it has ended.
    std::optional<std::int64_t> takenIn;
};

}  // namespace network
