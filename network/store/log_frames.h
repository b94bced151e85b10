#pragma once

#include <cstdint>
#include <string>

#include "platform/system/export.h"

struct sqlite3_file;

namespace network {

/// The log begins again only once all of it has been copied into the database, which a copier
/// beside the calls seldom finds, with commits coming in as it copies: a call that leaves the log
/// this long copies the rest itself, so that the next commit writes the log from its start. While
/// nobody holds the log back, it takes this much, and twice that at most while the copier falls
/// behind. In the bytes of its file, whatever the size of the pages, as is the room on the disk.
constexpr std::int64_t kLogBytesAtMost = 32 << 20;

/// The frames of a database's log that a transaction has written and the system has not been given
/// yet. SQLite writes each frame as its header and then its page, the last frame of a commit
/// marked with the database's size after it, and adds none of them to the log's index, through
/// which other connections find them, before all of them are written. So they are kept here, each
/// known by where it lies in the log, whose header gives the size of its frames, and written in
/// one call as the commit's last page is written; a failure of that write is the failure of that
/// page's write, which SQLite reports as the commit's. Whatever else is asked of the log first
/// writes what is kept: a read, its length, a sync, a truncation. Once a commit is in, nothing of
/// it is kept, so a sync through another descriptor of the log, as the waits for the disk and the
/// copier make, covers every commit. SQLite writes the log only under its write lock: what is
/// still kept as the connection gives that back is of a transaction that was undone, and lies
/// where the next writer writes, so it is forgotten, as is whatever is kept as the log closes.
class KeptFrames {
public:
    /// Writes into `log`, the system's file.
    explicit KeptFrames(sqlite3_file* log) : log(log) {}

    /// In SQLite's terms: SQLITE_OK, or what the system's write of what is kept answered.
    int Write(const char* bytes, int amount, std::int64_t offset);
    /// Writes what is kept. Called before anything but a write is asked of the log.
    int Flush() { return Flush(false); }
    /// Forgets what is kept, of a transaction that was undone.
    void Drop();
    /// Before the read of a frame: a frame header written where one was just read rewrites it in
    /// place, as SQLite does to mend the checksums of a commit, and is written at once.
    void Reading(std::int64_t offset) { readAt = offset; }

private:
    /// Whether a write is a frame's header: one that begins a frame where the log's frames lie.
    /// SQLite also writes pieces of a page, where it pads a commit to the end of a sector.
    bool IsFrameHeader(int amount, std::int64_t offset);
    void LearnFrameSize(const char* logHeader);
    /// A commit's frames are written on to the end of the system's page where they end: what
    /// lies beyond a commit is nobody's, and a page written whole is never read first, where the
    /// log is written over pages that the system's cache no longer holds.
    int Flush(bool commit);

    sqlite3_file* log;
    /// Lying end to end from `keptAt` in the log.
    std::string kept;
    std::int64_t keptAt = 0;
    /// Of the header of a commit's last frame, once it is kept; its page follows.
    std::int64_t commitAt = -1;
    std::int64_t readAt = -1;
    /// Of each frame, its header and its page, as the log's header gives it; 0 while unread, -1
    /// where it cannot be read.
    std::int64_t frameSize = 0;
};

/// The name of SQLite's VFS that is the system's own but for the writes of a database's log, which
/// it keeps as KeptFrames, the locks of the log's index that the database's connection gives
/// back, and the log of a database that its last connection closes having asked to keep it
/// (`SQLITE_FCNTL_PERSIST_WAL`): once all of it has been copied into the database, it is kept
/// with its head cleared, at most kLogBytesAtMost long, so that the next program to write it
/// writes over its pages rather than grow a file anew, as SQLite's own removal of it would have
/// each commit do. Registered the first time it is asked for.
QX_API const char* LogFramesVfs();

}  // namespace network
