#pragma once

#include "network/network.h"

namespace qxnet {

/// What partitions show depends on the operations that have finished since they were asked, so a
/// call that reads them first finishes whatever is due, in a transaction of its own that stays
/// even when the call that follows is refused. It asks first, as a read, whether anything is due,
/// so that while nothing is, the call takes no write lock and waits for no other workstation's
/// write; before a call that only reads (`then`), it takes the write lock only where no other
/// workstation holds it, and otherwise leaves it to a later call. The step has a name of its own,
/// so that a fault armed for it meets it where it runs.
void SettlePartitions(network::Access access, network::Then then);

}  // namespace qxnet
