#include "print/queues/queue_server.h"

#include "client/common/results.h"
#include "client/qxnet/names.h"
#include "dircore/model_ds.h"
#include "dirhelpers/connections.h"
#include "framework/messages.h"
#include "platform/windows/message_loop.h"
#include "resources/print_queues/queues.h"

namespace qxspool {
namespace {

constexpr int kFirstTimer = 1;
constexpr int kLastTimer = 16;

}  // namespace

int FindQueueOnServer(std::string_view queue, QueueOnServer& found, int attempts) {
    const DSConnResult host = DSGetObjConnID(NModelDS::context, queue);
    if (host.error != kSuccess) return host.error;
    found.connection = host.connection;
    int result = FindQueueId(queue, found);
    for (int attempt = 1; attempt < attempts && result == kErrNoSuchEntry; ++attempt) {
        result = FindQueueId(queue, found);
    }
    return result;
}

int FindQueueId(std::string_view queue, QueueOnServer& found) {
    return QXDSMapNameToID(NModelDS::context, found.connection, queue, found.id);
}

int StartRefreshTimer(HWND window, int milliseconds) {
    for (int id = kFirstTimer; id <= kLastTimer; ++id) {
        if (SetTimer(window, id, milliseconds)) return id;
    }
    ShowError(str::kNoQueueTimer);
    return 0;
}

}  // namespace qxspool
