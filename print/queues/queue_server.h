#pragma once

// Where a queue's jobs are: its host server, and its ID there.

#include <string_view>

#include "client/common/connection_handle.h"
#include "platform/windows/window.h"

namespace qxspool {

struct QueueOnServer {
    ConnectionHandle connection = kNoConnection;
    ObjectId id = 0;
};

/// A directory's or a server's code when the queue cannot be reached. A queue that was made a
/// moment ago may not be known to its server yet, so its ID is asked for up to `attempts` times.
int FindQueueOnServer(std::string_view queue, QueueOnServer& found, int attempts = 1);
/// Asks once more for the queue's ID on the connection found before.
int FindQueueId(std::string_view queue, QueueOnServer& found);

/// Takes the first free timer among 1 to 16 and answers its id; 0, after telling the user that
/// nothing will refresh, when none is free.
int StartRefreshTimer(HWND window, int milliseconds);

}  // namespace qxspool
