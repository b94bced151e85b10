#pragma once

#include <memory>

class QSocketNotifier;

namespace windows {

/// SIGTERM, as a desktop session sends it as it ends, and SIGHUP, which comes with it, ask the
/// program to end as the user would: each top-level window is first sent WM_QUERYENDSESSION, to
/// keep what it can before any question waits, then each window in front is closed, so that one
/// that holds changes asks about them, and then the window that owns none. A window that refuses to
/// close keeps the program running. A second SIGTERM while the first is still being served ends the
/// program at once.
class EndRequest {
public:
    EndRequest();
    ~EndRequest();
    EndRequest(const EndRequest&) = delete;
    EndRequest& operator=(const EndRequest&) = delete;

private:
    void Serve();

    int pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
};

}  // namespace windows
