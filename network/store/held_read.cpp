#include "network/store/held_read.h"

#include <chrono>
#include <system_error>

#include <sqlite3.h>

namespace network {
namespace {

/// How long one is left alone before the thread ends it: between this and twice this after the
/// last call that read in it.
std::atomic<std::chrono::milliseconds::rep> idleFor{20};

}  // namespace

std::chrono::milliseconds HeldRead::LeaveAloneFor(std::chrono::milliseconds idle) {
    return std::chrono::milliseconds(idleFor.exchange(idle.count()));
}

HeldRead::HeldRead(sqlite3* connection) {
    sqlite3_prepare_v3(connection, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit, nullptr);
}

HeldRead::~HeldRead() {
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    if (state.load(std::memory_order_acquire) == kHeld) End();
    sqlite3_finalize(commit);
}

bool HeldRead::Hold(const LogHead& began) {
    if (!commit) return false;
    if (!thread.joinable()) {
        try {
            thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
        } catch (const std::system_error&) {
            return false;
        }
    }
    head = began;
    bool wake = false;
    {
        const std::lock_guard lock(mutex);
        state.store(kHeld, std::memory_order_release);
        ++holds;
        wake = waiting;
    }
    if (wake) woken.notify_one();
    return true;
}

std::optional<LogHead> HeldRead::Take() {
    if (state.load(std::memory_order_acquire) == kNone) return std::nullopt;
    int held = kHeld;
    if (state.compare_exchange_strong(held, kNone, std::memory_order_acq_rel)) return head;
    // The thread is ending it: the connection is the owner's again once it has.
    state.wait(kEnding, std::memory_order_acquire);
    return std::nullopt;
}

// A read transaction's commit ends its read and nothing else: it cannot fail for want of room or
// of a lock.
void HeldRead::End() {
    sqlite3_step(commit);
    sqlite3_reset(commit);
}

void HeldRead::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        waiting = true;
        const bool held = woken.wait(lock, stop, [this] { return state.load() == kHeld; });
        waiting = false;
        if (!held) return;
        // Left alone once a whole while has passed with none held anew.
        for (std::uint64_t seen = holds;; seen = holds) {
            woken.wait_for(lock, stop, std::chrono::milliseconds(idleFor.load()),
                           [] { return false; });
            if (stop.stop_requested()) return;
            if (holds == seen) break;
        }
        int expected = kHeld;
        // Taken back meanwhile, and in use.
        if (!state.compare_exchange_strong(expected, kEnding, std::memory_order_acq_rel)) continue;
        lock.unlock();
        End();
        lock.lock();
        state.store(kNone, std::memory_order_release);
        state.notify_all();
    }
}

}  // namespace network
