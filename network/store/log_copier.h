#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/system/export.h"

struct sqlite3;

namespace network {

/// A file of the network, the database or its log, held open so that waiting for its bytes is told
/// of every failure to write them back since: the system tells each open file of such a failure
/// once, and a file opened after another has been told, not at all.
class QX_API HeldFile {
public:
    /// Opens the file if it is there.
    explicit HeldFile(std::filesystem::path path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    /// The log beside the database.
    static std::filesystem::path LogOf(const std::filesystem::path& database);

    /// Waits until the file's bytes reach the disk: 0, or the error number. A file that is not
    /// there has nothing waiting: the last program has put it all in place. One that is there but
    /// cannot be opened is a failure, as nothing of it could be waited for.
    int Sync();

private:
    std::filesystem::path path;
    int descriptor = -1;
};

/// Copies the commits of the database's log into the database, a checkpoint, on a thread and a
/// connection of its own, so that the two waits for the disk that each copying takes overlap the
/// calls rather than stall them. The thread starts with the first copying asked for, and is
/// stopped and joined as the copier goes.
class LogCopier {
public:
    /// What went wrong with a copying, in SQLite's terms: a full disk as SQLITE_FULL.
    struct Failure {
        int sqliteCode = 0;
        std::string detail;
    };

    explicit LogCopier(std::filesystem::path file);
    ~LogCopier();
    LogCopier(const LogCopier&) = delete;
    LogCopier& operator=(const LogCopier&) = delete;

    enum class Work {
        /// Has the log's bytes reach the disk, so that whoever waits for the disk next, or copies
        /// the log, waits for less.
        kSync,
        /// Copies what the log holds, waiting for the disk first.
        kCopy,
    };

    /// Has the thread do the work, without waiting for it. Where no thread can be started, the
    /// call that finds the log at its bound copies it (Store::LogGrew).
    void Ask(Work work);
    /// The first failure since this was last asked, if any, once.
    std::optional<Failure> TakeFailure();
    /// Copies through the caller's connection, waiting for the disk, unless the thread is copying
    /// and the caller would rather not wait for it. Answers whether it copied; a failure is kept
    /// with the thread's.
    bool CopyHere(sqlite3* connection, bool waitForThread);
    /// How many copyings the thread has finished, well or not.
    std::int64_t Copied();
    /// How many times the thread has had the database's pages reach the disk after a copying.
    std::int64_t DatabaseSyncs();

private:
    void Run(std::stop_token stop);
    /// Answers a failure, unless the copying went well or another program was copying.
    std::optional<Failure> Copy();
    std::optional<Failure> SyncLog();
    /// SQLite has the database's pages reach the disk only where a copying takes in the whole log,
    /// which with commits coming in it seldom does: the call that copies the rest at the bound
    /// would wait for every page copied since.
    std::optional<Failure> SyncDatabase();
    void Keep(std::optional<Failure> failed);

    const std::filesystem::path file;
    sqlite3* connection = nullptr;
    /// The thread's own.
    std::unique_ptr<HeldFile> log;
    std::unique_ptr<HeldFile> database;
    std::mutex mutex;
    /// Held by whoever copies: SQLite lets one copy at a time, and another finds it busy.
    std::mutex copying;
    std::condition_variable_any asked;
    std::optional<Work> wanted;
    std::int64_t copied = 0;
    std::int64_t databaseSyncs = 0;
    std::optional<Failure> failure;
    /// Last, so that it stops before what it uses goes.
    std::jthread thread;
};

}  // namespace network
