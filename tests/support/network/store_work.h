#pragma once

#include <cstdint>

#include "network/store/store.h"

/// What the store has been asked for on this connection: its statements, and the transactions
/// begun, as a read carried on from the call before runs none of the statements that count. Stays
/// as it is only over calls that never reach the network.
inline std::int64_t StoreWork(const network::Store& store) {
    return store.StatementsRun() + store.TransactionsBegun();
}
