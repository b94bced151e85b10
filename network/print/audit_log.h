#pragma once

// What a running print server writes to its auditing log. The log and the 40-byte header that
// rules it stand in the print server's own directory on its host's SYS volume: the header's
// 16-bit flag at offset 32 enables auditing, and its 32-bit limit at offset 36 (0 or -1 for none,
// ignored unless the header is exactly 40 bytes) stops the log from growing past that size.

#include <ctime>

#include "network/directory/entry.h"

struct QXQueueJobStruct;

namespace network {
class Network;
}

namespace network::print {

/// Adds a record of the job that the print server has printed from the queue, ended at
/// `finished`, when its header enables auditing and the log has not reached its limit.
void AuditPrintedJob(Network& network, EntryId printServer, EntryId queue,
                     const QXQueueJobStruct& job, std::time_t finished);

}  // namespace network::print
