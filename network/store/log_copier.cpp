#include "network/store/log_copier.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include <sqlite3.h>

namespace network {
namespace {

/// Copies as much of the log as its readers allow through `connection`, waiting for the disk.
/// Answers a failure, unless it went well or another connection was copying.
std::optional<LogCopier::Failure> CopyLog(sqlite3* connection) {
    const int result =
        sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy: another connection is copying, which does as much.
    if (result == SQLITE_OK || result == SQLITE_BUSY) return std::nullopt;
    const bool full = (result & 0xFF) == SQLITE_FULL || sqlite3_system_errno(connection) == ENOSPC;
    return LogCopier::Failure{full ? SQLITE_FULL : result, sqlite3_errmsg(connection)};
}

/// A failure to have a file's bytes reach the disk, in SQLite's terms.
std::optional<LogCopier::Failure> SyncFailure(HeldFile& file) {
    const int error = file.Sync();
    if (error == 0) return std::nullopt;
    return LogCopier::Failure{error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR, std::strerror(error)};
}

}  // namespace

HeldFile::HeldFile(std::filesystem::path path) : path(std::move(path)) {
    descriptor = open(this->path.c_str(), O_RDONLY | O_CLOEXEC);
}

HeldFile::~HeldFile() {
    if (descriptor >= 0) close(descriptor);
}

std::filesystem::path HeldFile::LogOf(const std::filesystem::path& database) {
    std::filesystem::path log = database;
    log += "-wal";
    return log;
}

int HeldFile::Sync() {
    if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT ? 0 : errno;
    return fdatasync(descriptor) == 0 ? 0 : errno;
}

LogCopier::LogCopier(std::filesystem::path file) : file(std::move(file)) {}

LogCopier::~LogCopier() {
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    sqlite3_close_v2(connection);
}

void LogCopier::Ask(Work work) {
    {
        const std::lock_guard lock(mutex);
        // A copying waits for the log's bytes too.
        wanted = std::max(wanted.value_or(work), work);
    }
    if (!thread.joinable()) {
        // Asked from SQLite's hook after a commit, through which nothing may be thrown. Without a
        // thread the log is still bounded: the call that finds it at the bound copies it itself.
        try {
            thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
        } catch (const std::system_error&) {
            return;
        }
    }
    asked.notify_one();
}

std::optional<LogCopier::Failure> LogCopier::TakeFailure() {
    const std::lock_guard lock(mutex);
    return std::exchange(failure, std::nullopt);
}

bool LogCopier::CopyHere(sqlite3* here, bool waitForThread) {
    std::unique_lock lock(copying, std::defer_lock);
    if (waitForThread) {
        lock.lock();
    } else if (!lock.try_lock()) {
        return false;
    }
    Keep(CopyLog(here));
    return true;
}

void LogCopier::Keep(std::optional<Failure> failed) {
    const std::lock_guard lock(mutex);
    if (failed && !failure) failure = std::move(failed);
}

std::int64_t LogCopier::Copied() {
    const std::lock_guard lock(mutex);
    return copied;
}

void LogCopier::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (asked.wait(lock, stop, [this] { return wanted.has_value(); }) &&
           !stop.stop_requested()) {
        const Work work = *std::exchange(wanted, std::nullopt);
        lock.unlock();
        std::optional<Failure> failed;
        if (work == Work::kCopy) {
            const std::lock_guard copyingNow(copying);
            failed = Copy();
        } else {
            failed = SyncLog();
        }
        lock.lock();
        if (failed && !failure) failure = std::move(failed);
        if (work == Work::kCopy) ++copied;
    }
}

std::optional<LogCopier::Failure> LogCopier::SyncLog() {
    if (!log) log = std::make_unique<HeldFile>(HeldFile::LogOf(file));
    return SyncFailure(*log);
}

std::optional<LogCopier::Failure> LogCopier::SyncDatabase() {
    if (!database) database = std::make_unique<HeldFile>(file);
    std::optional<Failure> failed = SyncFailure(*database);
    const std::lock_guard lock(mutex);
    if (!failed) ++databaseSyncs;
    return failed;
}

std::int64_t LogCopier::DatabaseSyncs() {
    const std::lock_guard lock(mutex);
    return databaseSyncs;
}

std::optional<LogCopier::Failure> LogCopier::Copy() {
    if (!connection) {
        const int opened = sqlite3_open_v2(file.c_str(), &connection,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Only a read opens the log, which a copying needs. Each copying waits for the disk, for
        // the log and then for the database, before the log may begin again.
        if (opened != SQLITE_OK ||
            sqlite3_exec(connection, "PRAGMA synchronous = FULL; PRAGMA schema_version", nullptr,
                         nullptr, nullptr) != SQLITE_OK) {
            Failure failed{opened == SQLITE_OK ? sqlite3_errcode(connection) : opened,
                           connection ? sqlite3_errmsg(connection) : "out of memory"};
            sqlite3_close_v2(connection);
            connection = nullptr;
            if ((failed.sqliteCode & 0xFF) == SQLITE_BUSY) return std::nullopt;
            return failed;
        }
    }
    if (std::optional<Failure> failed = CopyLog(connection)) return failed;
    return SyncDatabase();
}

}  // namespace network
