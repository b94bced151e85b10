#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/system/export.h"

struct sqlite3;
struct sqlite3_stmt;

namespace network {

/// The head of the log's index, which every program that commits rewrites.
using LogHead = std::array<unsigned char, 48>;

/// A read transaction of a connection that a call has left open, so that the next call that reads
/// reads on in it, for as long as it still reads what a new one would: while the log's head stands
/// as it stood before the transaction began to read, nothing has been committed since. The
/// connection's owner takes it back at the start of whatever it asks of the connection next, and
/// either reads on in it or ends it. A thread of its own ends one that has been left alone for a
/// short while, so that an idle program holds no read, which would keep the log from beginning
/// again; the owner never waits for that thread but while it ends one. What is held is a lock on
/// the log's index, which the system frees with the program however it ends.
class QX_API HeldRead {
public:
    explicit HeldRead(sqlite3* connection);
    /// Ends what is held. Before the connection closes.
    ~HeldRead();
    HeldRead(const HeldRead&) = delete;
    HeldRead& operator=(const HeldRead&) = delete;

    /// Leaves the connection's open read transaction to this, as begun where the log's head was
    /// `head` before its first read. False where it cannot be left, the caller's to end then.
    bool Hold(const LogHead& head);
    /// The head that the transaction held began at, now the owner's again, unless none is held or
    /// it has been ended for being idle.
    std::optional<LogHead> Take();
    /// Whether one is held: for a test.
    bool Holds() const { return state.load(std::memory_order_acquire) == kHeld; }
    /// How long one is left alone before it is ended, for every store of the program: for a test
    /// that must not depend on how soon its next call comes. Gives the one before.
    static std::chrono::milliseconds LeaveAloneFor(std::chrono::milliseconds idle);

private:
    enum State { kNone, kHeld, kEnding };

    void Run(std::stop_token stop);
    void End();

    sqlite3_stmt* commit = nullptr;
    LogHead head{};
    std::atomic<int> state{kNone};
    std::mutex mutex;
    std::condition_variable_any woken;
    /// Under the mutex: how many times one has been held, and whether the thread waits for one.
    std::uint64_t holds = 0;
    bool waiting = false;
    /// Last, so that it stops before what it uses goes.
    std::jthread thread;
};

}  // namespace network
