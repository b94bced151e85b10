#include "network/volumes/entry_numbers.h"

namespace network {
namespace {

/// Taking a block costs its commit a page, and what is left of it goes with the program: the 4
/// billion numbers hold some 67 million blocks.
constexpr std::int64_t kNumbersPerBlock = 64;

}  // namespace

EntryNumber EntryNumbers::Next(Store& store) {
    if (takenIn && *takenIn != store.TransactionsBegun()) {
        if (!Committed(store)) next = last + 1;
        takenIn.reset();
    }
    if (next > last) Take(store);
    return static_cast<EntryNumber>(next++);
}

// An entry made with a number below the sequence leaves it as it is; one above, as a block that a
// savepoint undid may still give within its transaction, raises it to that number. The block is
// the connection's only once every write of its taking has gone through: one that fails part of
// the way leaves the numbers to whoever takes them next.
void EntryNumbers::Take(Store& store) {
    const std::int64_t given =
        store
            .SelectOne<std::int64_t>(
                "SELECT max(ifnull((SELECT seq FROM sqlite_sequence WHERE name = 'files'), 0),"
                " ifnull((SELECT max(id) FROM files), 0))")
            .value_or(0);
    const std::int64_t taken = given + kNumbersPerBlock;
    if (store.Execute("UPDATE sqlite_sequence SET seq = ? WHERE name = 'files'", taken) == 0) {
        store.Execute("INSERT INTO sqlite_sequence VALUES ('files', ?)", taken);
    }
    // The connection's own, undone with the transaction as the sequence's write is.
    store.Execute(
        "CREATE TEMP TABLE IF NOT EXISTS entry_number_block"
        " (one INTEGER PRIMARY KEY, last INTEGER NOT NULL)");
    store.Execute("INSERT OR REPLACE INTO temp.entry_number_block VALUES (1, ?)", taken);
    next = given + 1;
    last = taken;
    takenIn = store.TransactionsBegun();
}

bool EntryNumbers::Committed(Store& store) const {
    return store.Exists("SELECT 1 FROM temp.sqlite_master WHERE name = 'entry_number_block'") &&
           store.SelectOne<std::int64_t>("SELECT last FROM temp.entry_number_block") == last;
}

}  // namespace network
