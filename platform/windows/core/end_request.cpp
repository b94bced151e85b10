#include "platform/windows/core/end_request.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>

#include "platform/windows/core/modal.h"
#include "platform/windows/core/window.h"
#include "platform/windows/messages.h"

namespace windows {
namespace {

/// A session's end, and the hang-up that comes with it or with the end of the terminal's session.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP};

std::atomic<int> requestWriter{-1};
/// Whether a request is being served, and whether a SIGTERM is among those that it serves.
std::atomic<bool> serving{false};
std::atomic<bool> terminating{false};

void EndNow() {
    std::signal(SIGTERM, SIG_DFL);
    std::raise(SIGTERM);
}

/// Only what is safe in a signal's handler: the request is written for the message loop to read.
/// A second SIGTERM insists; a hang-up, which a session sends along with its end and which may
/// come first, never does.
void Requested(int signal) {
    const int savedErrno = errno;
    if (signal == SIGTERM && terminating.exchange(true)) {
        EndNow();
    } else if (!serving.exchange(true)) {
        const char byte = 0;
        [[maybe_unused]] const auto written = write(requestWriter, &byte, 1);
    }
    errno = savedErrno;
}

/// A window refused to close, so the next request asks again.
void Refused() {
    terminating = false;
    serving = false;
}

/// The top-level window that the user would close first: one that is owned before one that is
/// not, the newest before the oldest, and only one that takes input.
Window* InFront() {
    Window* found = nullptr;
    for (const HWND handle : Window::All()) {
        Window* window = Window::Find(handle);
        if (!window || window->Parent() || !window->IsShown() || !window->AcceptsInput()) continue;
        if (!found || window->Owner() || !found->Owner()) found = window;
    }
    return found;
}

/// One window at a time, each once the last has gone. A dialog that was ended goes only when its
/// run returns, and what lies behind it takes input from then on.
void CloseWindowsInFront() {
    while (Window* window = InFront()) {
        const HWND handle = window->Handle();
        window->Send(WM_SYSCOMMAND, SC_CLOSE);
        const Window* after = Window::Find(handle);
        if (!after || !after->IsAlive() || after->IsBeingDestroyed()) continue;
        if (ModalScope::AfterRuns(CloseWindowsInFront)) return;
        Refused();
        return;
    }
    if (!ModalScope::AfterRuns(CloseWindowsInFront)) Refused();
}

/// Before the first window is asked to close, each keeps what it can: a question that nobody
/// answers may hold the program until the session's manager kills it.
void KeepWhatCanBeKept() {
    for (const HWND handle : Window::All()) {
        Window* window = Window::Find(handle);
        if (window && !window->Parent() && window->IsAlive()) window->Send(WM_QUERYENDSESSION);
    }
}

}  // namespace

EndRequest::EndRequest() {
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    requestWriter = pipe[1];
    notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { Serve(); });
    struct sigaction action {};
    action.sa_handler = Requested;
    // A read or a write that the signal comes upon goes on rather than failing.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kEndSignals) sigaction(signal, &action, nullptr);
}

EndRequest::~EndRequest() {
    for (const int signal : kEndSignals) std::signal(signal, SIG_DFL);
    requestWriter = -1;
    notifier.reset();
    for (const int end : pipe) {
        if (end >= 0) close(end);
    }
}

void EndRequest::Serve() {
    char byte = 0;
    while (read(pipe[0], &byte, 1) > 0) {
    }
    // Before the first window is shown, or after the last has gone, there is nothing to ask.
    const auto shown = [](HWND handle) {
        const Window* window = Window::Find(handle);
        return window && !window->Parent() && window->IsShown();
    };
    if (std::ranges::none_of(Window::All(), shown)) EndNow();
    // Out of the notifier's call, since keeping and closing may ask the user and wait.
    QTimer::singleShot(0, [] {
        KeepWhatCanBeKept();
        CloseWindowsInFront();
    });
}

}  // namespace windows
