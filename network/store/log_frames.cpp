#include "network/store/log_frames.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <unistd.h>
#include <unordered_map>

#include <sqlite3.h>

#include "network/store/sqlite_blocks.h"

namespace network {
namespace {

constexpr int kLogHeaderSize = 32;
constexpr int kFrameHeaderSize = 24;
/// Where a frame's header gives the database's size after the commit that the frame ends; zero in
/// every other frame.
constexpr int kCommitSizeAt = 4;
/// Where the log's header gives the size of the database's pages.
constexpr int kPageSizeAt = 8;
/// A transaction larger than this, as one that spills SQLite's cache, is written in pieces of whole
/// frames; the system's file writes less than 128 KiB in one call.
constexpr std::size_t kKeptAtMost = 96 << 10;

bool EndsCommit(const char* header) {
    const char* size = header + kCommitSizeAt;
    return std::any_of(size, size + 4, [](char byte) { return byte != 0; });
}

}  // namespace

bool KeptFrames::IsFrameHeader(int amount, std::int64_t offset) {
    if (amount != kFrameHeaderSize || offset < kLogHeaderSize) return false;
    if (frameSize == 0) {
        // The first frame that this handle writes to a log that another began.
        char header[kLogHeaderSize];
        if (log->pMethods->xRead(log, header, kLogHeaderSize, 0) != SQLITE_OK) return false;
        LearnFrameSize(header);
    }
    return frameSize > 0 && (offset - kLogHeaderSize) % frameSize == 0;
}

void KeptFrames::LearnFrameSize(const char* logHeader) {
    const auto* size = reinterpret_cast<const unsigned char*>(logHeader + kPageSizeAt);
    const std::int64_t page = std::int64_t{size[0]} << 24 | size[1] << 16 | size[2] << 8 | size[3];
    const bool valid = page >= 512 && page <= 65536 && (page & (page - 1)) == 0;
    frameSize = valid ? kFrameHeaderSize + page : -1;
}

int KeptFrames::Write(const char* bytes, int amount, std::int64_t offset) {
    const bool logHeader = offset == 0 && amount == kLogHeaderSize;
    if (logHeader) LearnFrameSize(bytes);
    // A header rewritten where it was just read mends a checksum, and nothing follows it.
    const bool rewritten = offset == readAt;
    readAt = -1;
    const bool frameHeader = IsFrameHeader(amount, offset);
    const std::int64_t end = keptAt + static_cast<std::int64_t>(kept.size());
    if (!kept.empty() && offset >= keptAt && offset + amount <= end) {
        // A page that the transaction wrote before, written again.
        std::memcpy(kept.data() + (offset - keptAt), bytes, amount);
    } else if (!kept.empty() && offset == end && kept.size() + amount <= kKeptAtMost) {
        kept.append(bytes, amount);
    } else {
        if (const int flushed = Flush(); flushed != SQLITE_OK) return flushed;
        if (!logHeader && (!frameHeader || rewritten)) {
            return log->pMethods->xWrite(log, bytes, amount, offset);
        }
        kept.reserve(kKeptAtMost);
        kept.assign(bytes, amount);
        keptAt = offset;
    }
    if (frameHeader) {
        if (EndsCommit(bytes)) commitAt = offset;
        return SQLITE_OK;
    }
    const bool nextFits = kept.size() + kFrameHeaderSize + amount <= kKeptAtMost;
    const bool endsCommit = commitAt >= 0 && offset == commitAt + kFrameHeaderSize;
    if (endsCommit) return Flush(true);
    return nextFits ? SQLITE_OK : Flush(false);
}

void KeptFrames::Drop() {
    kept.clear();
    commitAt = -1;
}

int KeptFrames::Flush(bool commit) {
    commitAt = -1;
    if (kept.empty()) return SQLITE_OK;
    if (commit) {
        static const std::int64_t page = sysconf(_SC_PAGESIZE);
        const std::int64_t end = keptAt + static_cast<std::int64_t>(kept.size());
        kept.append(static_cast<std::size_t>((page - end % page) % page), '\0');
    }
    const int written =
        log->pMethods->xWrite(log, kept.data(), static_cast<int>(kept.size()), keptAt);
    // Whatever came of it, the system has been given them: SQLite undoes a commit that failed.
    kept.clear();
    return written;
}

namespace {

struct LogHandle;

/// SQLite's handle of a database.
struct DatabaseHandle {
    sqlite3_file base;
    /// As SQLite named it in opening it: the name that it gives the log leads back to this one.
    const char* name;
    /// The log that this database's connection writes, while it is open.
    LogHandle* log;
    /// The lock that the connection holds on the database, as SQLite names its levels.
    int lock;
};

/// SQLite's handle of a log.
struct LogHandle {
    sqlite3_file base;
    KeptFrames* frames;
    /// The database whose connection writes this log, while it is open.
    DatabaseHandle* database;
};

/// Beneath each handle of ours, in the room that SQLite gives it, lies the system's own file.
template <typename Handle>
constexpr int kSystemAt = (sizeof(Handle) + alignof(std::max_align_t) - 1) /
                          alignof(std::max_align_t) * alignof(std::max_align_t);

template <typename Handle>
Handle& HandleOf(sqlite3_file* file) {
    return *reinterpret_cast<Handle*>(file);
}

template <typename Handle>
sqlite3_file* SystemOf(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kSystemAt<Handle>);
}

sqlite3_vfs* systemVfs = nullptr;

/// The databases open through this layer, by their names as SQLite gave them.
struct OpenDatabases {
    std::mutex mutex;
    std::unordered_map<const char*, DatabaseHandle*> byName;
};

// Never destroyed: a connection may close as the program ends, after the statics are gone.
OpenDatabases& Databases() {
    static auto* databases = new OpenDatabases;
    return *databases;
}

/// Asks the system's file beneath `file`.
template <typename Handle, auto method, typename... Arguments>
auto Passed(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* system = SystemOf<Handle>(file);
    return (system->pMethods->*method)(system, arguments...);
}

/// Each of SQLite's calls of a file passed to the system's file beneath `Handle`.
template <typename Handle>
constexpr sqlite3_io_methods PassingMethods() {
    using Methods = sqlite3_io_methods;
    return {
        .iVersion = 3,
        .xClose = Passed<Handle, &Methods::xClose>,
        .xRead = Passed<Handle, &Methods::xRead, void*, int, sqlite3_int64>,
        .xWrite = Passed<Handle, &Methods::xWrite, const void*, int, sqlite3_int64>,
        .xTruncate = Passed<Handle, &Methods::xTruncate, sqlite3_int64>,
        .xSync = Passed<Handle, &Methods::xSync, int>,
        .xFileSize = Passed<Handle, &Methods::xFileSize, sqlite3_int64*>,
        .xLock = Passed<Handle, &Methods::xLock, int>,
        .xUnlock = Passed<Handle, &Methods::xUnlock, int>,
        .xCheckReservedLock = Passed<Handle, &Methods::xCheckReservedLock, int*>,
        .xFileControl = Passed<Handle, &Methods::xFileControl, int, void*>,
        .xSectorSize = Passed<Handle, &Methods::xSectorSize>,
        .xDeviceCharacteristics = Passed<Handle, &Methods::xDeviceCharacteristics>,
        .xShmMap = Passed<Handle, &Methods::xShmMap, int, int, int, void volatile**>,
        .xShmLock = Passed<Handle, &Methods::xShmLock, int, int, int>,
        .xShmBarrier = Passed<Handle, &Methods::xShmBarrier>,
        .xShmUnmap = Passed<Handle, &Methods::xShmUnmap, int>,
        .xFetch = Passed<Handle, &Methods::xFetch, sqlite3_int64, int, void**>,
        .xUnfetch = Passed<Handle, &Methods::xUnfetch, sqlite3_int64, void*>,
    };
}

/// Writes what is kept, then asks the system's file.
template <auto method, typename... Arguments>
int AfterFlush(sqlite3_file* file, Arguments... arguments) {
    const int flushed = HandleOf<LogHandle>(file).frames->Flush();
    if (flushed != SQLITE_OK) return flushed;
    return Passed<LogHandle, method>(file, arguments...);
}

int CloseDatabase(sqlite3_file* file) {
    DatabaseHandle& database = HandleOf<DatabaseHandle>(file);
    {
        OpenDatabases& databases = Databases();
        const std::scoped_lock lock(databases.mutex);
        databases.byName.erase(database.name);
    }
    if (database.log) database.log->database = nullptr;
    return Passed<DatabaseHandle, &sqlite3_io_methods::xClose>(file);
}

/// The first of the locks of the log's index, which each writer of the log holds while it writes.
constexpr int kLogWriteLock = 0;

int LockLogIndex(sqlite3_file* file, int offset, int count, int flags) {
    const DatabaseHandle& database = HandleOf<DatabaseHandle>(file);
    // Every write to the log is made under its write lock, and a commit is written whole before
    // the lock is given back: what is still kept then is of a transaction that was undone, and
    // lies where the next writer, of this program or another, writes.
    const bool releasesWriteLock = (flags & SQLITE_SHM_UNLOCK) && (flags & SQLITE_SHM_EXCLUSIVE) &&
                                   offset <= kLogWriteLock && kLogWriteLock < offset + count;
    if (releasesWriteLock && database.log) database.log->frames->Drop();
    return Passed<DatabaseHandle, &sqlite3_io_methods::xShmLock>(file, offset, count, flags);
}

int LockDatabase(sqlite3_file* file, int level) {
    const int locked = Passed<DatabaseHandle, &sqlite3_io_methods::xLock>(file, level);
    DatabaseHandle& database = HandleOf<DatabaseHandle>(file);
    if (locked == SQLITE_OK) database.lock = std::max(database.lock, level);
    return locked;
}

int UnlockDatabase(sqlite3_file* file, int level) {
    const int unlocked = Passed<DatabaseHandle, &sqlite3_io_methods::xUnlock>(file, level);
    DatabaseHandle& database = HandleOf<DatabaseHandle>(file);
    if (unlocked == SQLITE_OK) database.lock = std::min(database.lock, level);
    return unlocked;
}

/// The first piece of the log's index begins with two copies of its head, and then the head of
/// its copying.
constexpr int kLogIndexPieceSize = 32768;
constexpr std::size_t kLogIndexHeadSize = 48;
/// Where the head gives the last frame committed, and where the index, past the head's two
/// copies, gives the last frame copied into the database.
constexpr std::size_t kLogHeadLastFrameAt = 16;
constexpr std::size_t kLogIndexLastCopiedAt = 96;

/// Whether every frame of the log that the database's index tells of is in the database.
bool LogCopiedWhole(sqlite3_file* file) {
    volatile void* mapped = nullptr;
    const int found = Passed<DatabaseHandle, &sqlite3_io_methods::xShmMap>(
        file, 0, kLogIndexPieceSize, 0, &mapped);
    if (found != SQLITE_OK || !mapped) return false;
    const auto* index = static_cast<const unsigned char*>(const_cast<void*>(mapped));
    if (std::memcmp(index, index + kLogIndexHeadSize, kLogIndexHeadSize) != 0) return false;
    std::uint32_t committed = 0;
    std::uint32_t copied = 0;
    std::memcpy(&committed, index + kLogHeadLastFrameAt, sizeof committed);
    std::memcpy(&copied, index + kLogIndexLastCopiedAt, sizeof copied);
    return committed == copied;
}

/// SQLite asks, as the last connection to a database closes its log, whether to keep the log's
/// file, once it has copied the log into the database and had the database reach the disk, under
/// the database's exclusive lock, which no other connection of any program holds beside it. A
/// log that the connection asked to keep is kept with its head cleared, which makes it empty to
/// whoever opens it next, and no longer than the log may grow: its pages stay in the system's
/// cache, and the next program's commits write over them, where a new file would cost the system
/// a page of its cache and a block of the disk for each page's worth of commits. Should the head's
/// clearing not reach the disk, the next opening finds every frame in the database already; and a
/// log that was not found copied whole is kept as it stands, for the next opening to copy.
void ClearKeptLog(sqlite3_file* file) {
    const DatabaseHandle& database = HandleOf<DatabaseHandle>(file);
    if (database.lock != SQLITE_LOCK_EXCLUSIVE || !database.log || !LogCopiedWhole(file)) return;
    sqlite3_file* log = SystemOf<LogHandle>(&database.log->base);
    constexpr char kCleared[kLogHeaderSize] = {};
    if (log->pMethods->xWrite(log, kCleared, kLogHeaderSize, 0) != SQLITE_OK) return;
    sqlite3_int64 length = 0;
    if (log->pMethods->xFileSize(log, &length) == SQLITE_OK && length > kLogBytesAtMost) {
        log->pMethods->xTruncate(log, kLogBytesAtMost);
    }
}

int ControlDatabase(sqlite3_file* file, int operation, void* argument) {
    const bool asksToKeepLog =
        operation == SQLITE_FCNTL_PERSIST_WAL && *static_cast<int*>(argument) < 0;
    const int answered =
        Passed<DatabaseHandle, &sqlite3_io_methods::xFileControl>(file, operation, argument);
    if (asksToKeepLog && answered == SQLITE_OK && *static_cast<int*>(argument) == 1) {
        ClearKeptLog(file);
    }
    return answered;
}

constexpr sqlite3_io_methods kDatabaseMethods = [] {
    sqlite3_io_methods methods = PassingMethods<DatabaseHandle>();
    methods.xClose = CloseDatabase;
    methods.xLock = LockDatabase;
    methods.xUnlock = UnlockDatabase;
    methods.xFileControl = ControlDatabase;
    methods.xShmLock = LockLogIndex;
    return methods;
}();

int CloseLog(sqlite3_file* file) {
    LogHandle& log = HandleOf<LogHandle>(file);
    // The connection has given back the log's write lock by now, so nothing kept is of a commit.
    delete log.frames;
    if (log.database) log.database->log = nullptr;
    return Passed<LogHandle, &sqlite3_io_methods::xClose>(file);
}

int ReadLog(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    KeptFrames& frames = *HandleOf<LogHandle>(file).frames;
    if (const int flushed = frames.Flush(); flushed != SQLITE_OK) return flushed;
    frames.Reading(offset);
    return Passed<LogHandle, &sqlite3_io_methods::xRead>(file, buffer, amount, offset);
}

int WriteLog(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    const LogHandle& log = HandleOf<LogHandle>(file);
    // Unless this layer sees the connection give back the log's write lock, an undone
    // transaction's frames could be written after another writer's.
    if (!log.database) {
        return Passed<LogHandle, &sqlite3_io_methods::xWrite>(file, bytes, amount, offset);
    }
    return log.frames->Write(static_cast<const char*>(bytes), amount, offset);
}

// A log is never locked nor mapped as the database's index is, but whatever SQLite asks of it goes
// on to the system's file.
constexpr sqlite3_io_methods kLogMethods = [] {
    sqlite3_io_methods methods = PassingMethods<LogHandle>();
    methods.xClose = CloseLog;
    methods.xRead = ReadLog;
    methods.xWrite = WriteLog;
    methods.xTruncate = AfterFlush<&sqlite3_io_methods::xTruncate, sqlite3_int64>;
    methods.xSync = AfterFlush<&sqlite3_io_methods::xSync, int>;
    methods.xFileSize = AfterFlush<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
    methods.xFileControl = AfterFlush<&sqlite3_io_methods::xFileControl, int, void*>;
    methods.xFetch = AfterFlush<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
    return methods;
}();

/// Opens the system's file beneath `file`, which keeps no methods until it is open: SQLite closes
/// only a handle with methods.
template <typename Handle>
int OpenSystem(sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
    file->pMethods = nullptr;
    sqlite3_file* system = SystemOf<Handle>(file);
    const int opened = systemVfs->xOpen(systemVfs, name, system, flags, flagsOut);
    if (opened != SQLITE_OK && system->pMethods) system->pMethods->xClose(system);
    return opened;
}

void AdoptDatabase(sqlite3_filename name, sqlite3_file* file) {
    DatabaseHandle& database = HandleOf<DatabaseHandle>(file);
    database = {
        .base = {&kDatabaseMethods}, .name = name, .log = nullptr, .lock = SQLITE_LOCK_NONE};
    OpenDatabases& databases = Databases();
    const std::scoped_lock lock(databases.mutex);
    databases.byName[name] = &database;
}

void AdoptLog(sqlite3_filename name, sqlite3_file* file) {
    LogHandle& log = HandleOf<LogHandle>(file);
    log = {.base = {&kLogMethods},
           .frames = new KeptFrames(SystemOf<LogHandle>(file)),
           .database = nullptr};
    OpenDatabases& databases = Databases();
    const std::scoped_lock lock(databases.mutex);
    const auto found = databases.byName.find(sqlite3_filename_database(name));
    if (found != databases.byName.end()) {
        log.database = found->second;
        found->second->log = &log;
    }
}

// Every file but a database and its log is the system's own, lying where SQLite put the handle.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
    const bool database = flags & SQLITE_OPEN_MAIN_DB;
    if (!database && (flags & SQLITE_OPEN_WAL) == 0) {
        return systemVfs->xOpen(systemVfs, name, file, flags, flagsOut);
    }
    const int opened = database ? OpenSystem<DatabaseHandle>(name, file, flags, flagsOut)
                                : OpenSystem<LogHandle>(name, file, flags, flagsOut);
    if (opened != SQLITE_OK) return opened;
    database ? AdoptDatabase(name, file) : AdoptLog(name, file);
    return SQLITE_OK;
}

sqlite3_vfs* Register() {
    // Before SQLite's first use: otherwise it counts each allocation, under a mutex of its own,
    // for figures that the network never asks for, and makes each from the system's heap. A
    // program that used SQLite first keeps both.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    UseSqliteBlocks();
    systemVfs = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs vfs = *systemVfs;
    vfs.zName = "tessark-frames";
    vfs.pNext = nullptr;
    const int system = systemVfs->szOsFile;
    vfs.szOsFile = system + std::max(kSystemAt<DatabaseHandle>, kSystemAt<LogHandle>);
    vfs.xOpen = Open;
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

}  // namespace

const char* LogFramesVfs() {
    static const sqlite3_vfs* vfs = Register();
    return vfs->zName;
}

}  // namespace network
