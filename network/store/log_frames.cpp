#include "network/store/log_frames.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include <sqlite3.h>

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
        kept.assign(bytes, amount);
        keptAt = offset;
    }
    if (frameHeader) {
        if (EndsCommit(bytes)) commitAt = offset;
        return SQLITE_OK;
    }
    const bool nextFits = kept.size() + kFrameHeaderSize + amount <= kKeptAtMost;
    const bool endsCommit = commitAt >= 0 && offset == commitAt + kFrameHeaderSize;
    return endsCommit || !nextFits ? Flush() : SQLITE_OK;
}

int KeptFrames::Flush() {
    commitAt = -1;
    if (kept.empty()) return SQLITE_OK;
    const int written =
        log->pMethods->xWrite(log, kept.data(), static_cast<int>(kept.size()), keptAt);
    // Whatever came of it, the system has been given them: SQLite undoes a commit that failed.
    kept.clear();
    return written;
}

namespace {

/// SQLite's handle of a log: the system's own file, and what is kept of its frames.
struct LogHandle {
    sqlite3_file base;
    struct Log* log;
};

struct Log {
    explicit Log(std::size_t systemSize)
        : storage(std::make_unique<std::max_align_t[]>((systemSize + sizeof(std::max_align_t) - 1) /
                                                       sizeof(std::max_align_t))) {}

    sqlite3_file* System() { return reinterpret_cast<sqlite3_file*>(storage.get()); }

    std::unique_ptr<std::max_align_t[]> storage;
    KeptFrames frames{System()};
};

sqlite3_vfs* systemVfs = nullptr;

Log& Of(sqlite3_file* file) {
    return *reinterpret_cast<LogHandle*>(file)->log;
}

/// Writes what is kept, then asks the system's file.
template <auto method, typename... Arguments>
int AfterFlush(sqlite3_file* file, Arguments... arguments) {
    Log& log = Of(file);
    if (const int flushed = log.frames.Flush(); flushed != SQLITE_OK) return flushed;
    sqlite3_file* system = log.System();
    return (system->pMethods->*method)(system, arguments...);
}

template <auto method, typename... Arguments>
auto Passed(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* system = Of(file).System();
    return (system->pMethods->*method)(system, arguments...);
}

int Close(sqlite3_file* file) {
    Log* log = &Of(file);
    // Nothing kept at this moment belongs to a commit: SQLite writes a commit's frames whole.
    log->frames.Flush();
    sqlite3_file* system = log->System();
    const int closed = system->pMethods ? system->pMethods->xClose(system) : SQLITE_OK;
    delete log;
    return closed;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    Log& log = Of(file);
    if (const int flushed = log.frames.Flush(); flushed != SQLITE_OK) return flushed;
    log.frames.Reading(offset);
    sqlite3_file* system = log.System();
    return system->pMethods->xRead(system, buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    return Of(file).frames.Write(static_cast<const char*>(bytes), amount, offset);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    *pages = nullptr;
    Log& log = Of(file);
    if (log.System()->pMethods->iVersion < 3) return SQLITE_OK;
    return AfterFlush<&sqlite3_io_methods::xFetch>(file, offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    if (Of(file).System()->pMethods->iVersion < 3) return SQLITE_OK;
    return Passed<&sqlite3_io_methods::xUnfetch>(file, offset, pages);
}

// A log is never locked nor mapped as the database's index is, but whatever SQLite asks of it goes
// on to the system's file.
const sqlite3_io_methods kLogMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = AfterFlush<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = AfterFlush<&sqlite3_io_methods::xSync, int>,
    .xFileSize = AfterFlush<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Passed<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Passed<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Passed<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = AfterFlush<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Passed<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Passed<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Passed<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Passed<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = Passed<&sqlite3_io_methods::xShmBarrier>,
    .xShmUnmap = Passed<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

// Every file but a log is the system's own, lying where SQLite put the handle.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
    if ((flags & SQLITE_OPEN_WAL) == 0) {
        return systemVfs->xOpen(systemVfs, name, file, flags, flagsOut);
    }
    auto* handle = reinterpret_cast<LogHandle*>(file);
    handle->base.pMethods = nullptr;
    auto log = std::make_unique<Log>(static_cast<std::size_t>(systemVfs->szOsFile));
    const int opened = systemVfs->xOpen(systemVfs, name, log->System(), flags, flagsOut);
    if (opened != SQLITE_OK) {
        // SQLite closes only a handle with methods, and this one has none yet.
        if (log->System()->pMethods) log->System()->pMethods->xClose(log->System());
        return opened;
    }
    handle->log = log.release();
    handle->base.pMethods = &kLogMethods;
    return SQLITE_OK;
}

sqlite3_vfs* Register() {
    systemVfs = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs vfs = *systemVfs;
    vfs.zName = "tessark-frames";
    vfs.pNext = nullptr;
    vfs.szOsFile = std::max(systemVfs->szOsFile, static_cast<int>(sizeof(LogHandle)));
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
