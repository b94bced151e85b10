#include "network/store/store.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include "client/common/results.h"
#include "network/store/log_frames.h"

namespace network {
namespace {

/// The stores opened so far.
std::atomic<std::uint64_t> opened = 0;

/// Why the system would not let the file be opened, where it tells: `error` is what it answered
/// SQLite, 0 where SQLite gave no connection back to ask.
std::optional<std::string> WhyNotOpened(const std::filesystem::path& file, int error) {
    if (error == 0) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) error = errno;
        if (descriptor >= 0) close(descriptor);
    }
    if (std::error_code ignored; std::filesystem::is_directory(file, ignored)) {
        return "is a folder, not a network database";
    }
    switch (error) {
    case 0: return std::nullopt;
    case EACCES:
    case EPERM: return "cannot be opened: this account may not use it, or the folder that holds it";
    default: return "cannot be opened: " + std::generic_category().message(error);
    }
}

constexpr int kApplicationId = 0x5A525431;  // "ZRT1"
// 2: the jobs and status of print queues, and the partition operations under way.
// 3: the storage services of servers, with their media, directories and decider settings,
//    and the print servers that run.
// 4: what the operators of print servers have done to their printers.
// 5: the troubles that printers report.
// 6: the files that are being made, so that those of a writer who died can be taken back.
// 7: the bytes of large streams in files of their own beside the database.
// 8: the space below each directory in a table of its own, out of the directory's row.
// 9: a new entry counted in the volume's use as it is made, and a close's units moved with one
//    statement, rather than by the triggers of before.
// 10: the column of the name space that an entry was made in renamed, so that a program of before,
//    which counted new entries by a trigger that has gone, fails rather than make one uncounted.
constexpr int kFormatVersion = 10;
constexpr int kBusyTimeoutMilliseconds = 3000;
/// Counted over all files: a tree of small ones streams as much through as one large file.
constexpr std::size_t kStreamedBytesPerCacheDrop = 2 << 20;
// In KiB. The file's pages stay in the system's cache anyway, so a larger cache of our own would
// only hold on to what a listing passed over: 9 MiB after listing 100,000 users.
constexpr int kPageCacheKiB = 2048;
/// Of a new database. Each commit writes its pages whole to the log, and checksums them there: a
/// small file's making or close changes a few rows of some hundred bytes on each of seven or eight
/// pages, and at 4 KiB a page those cost a tenth more of a tree's copy, where listings read as
/// fast. A database keeps the size that it was made with, 4 KiB in those of earlier versions.
constexpr int kPageBytes = 2048;
/// Each copying of the log into the database waits for the disk twice, and copies the pages that
/// the commits since have changed, most of them again and again: a tree's copy changes the same few
/// with each file, some twenty pages. The thread of the copier copies each time the log has grown
/// by this much, beside the calls. The log's bounds are in the bytes of its file, whatever the size
/// of the pages, as is the room on the disk that they take.
constexpr std::int64_t kLogBytesPerCopy = 8 << 20;
/// The call at the bound copies what came since the copier's last copying began, and waits for the
/// disk twice while the calls wait for it: so the copier is asked for one more copying as the log
/// comes within this much of the bound, which leaves the call little more than the commits that
/// came in while the copier copied.
constexpr std::int64_t kLogBytesLeftAtTheBound = 4 << 20;
/// Between copyings, the copier has the log's bytes reach the disk each time it has grown by this
/// much, so that a call that copies the rest at the bound, or waits for the disk, waits for less.
constexpr std::int64_t kLogBytesPerSync = 2 << 20;
/// Before each page that the log holds.
constexpr std::int64_t kLogFrameHeaderBytes = 24;
/// The first piece of the log's index, which begins with two copies of its head.
constexpr int kLogIndexPieceSize = 32768;
/// Where the log's head counts the commits, in the byte order of the machine.
constexpr std::size_t kLogHeadCommitsAt = 8;
/// Where the log's head gives the last frame committed, and where the index, past the head's two
/// copies, gives the last frame copied into the database.
constexpr std::size_t kLogHeadLastFrameAt = 16;
constexpr std::size_t kLogIndexLastCopiedAt = 96;

struct TopicTables {
    const char* sql;
    int sinceVersion;
    FormerTables former;
};

std::vector<TopicTables>& AllTables() {
    static std::vector<TopicTables> tables;
    return tables;
}

std::vector<std::vector<std::string>>& AllWatchedTables() {
    static std::vector<std::vector<std::string>> watched;
    return watched;
}

/// Matched as SQLite matches a table's name, whatever its case.
bool Names(const std::vector<std::string>& watched, const char* table) {
    return std::ranges::any_of(watched, [table](const std::string& name) {
        return sqlite3_stricmp(name.c_str(), table) == 0;
    });
}

/// Which of the first 64 WatchedTables name the table.
std::uint64_t WatchersOf(const char* table) {
    const auto& watched = AllWatchedTables();
    std::uint64_t watchers = 0;
    for (std::size_t index = 0; index < watched.size() && index < 64; ++index) {
        if (Names(watched[index], table)) watchers |= std::uint64_t{1} << index;
    }
    return watchers;
}

/// Told before each row is written, in a table of either kind, and of each row that a REPLACE or
/// a DELETE of a whole table removes: with the hook in place, SQLite removes those one at a time.
/// Tables watched by a library loaded after the connection opened are counted from their first
/// write. What a table's name is watched by is kept with the name, for as long as no more are
/// watched: a call writes the same few tables again and again.
void CountWrite(void* counts, sqlite3*, int, const char* database, const char* table, sqlite3_int64,
                sqlite3_int64) {
    if (std::strcmp(database, "main") != 0) return;
    auto& [writes, recent, rows] = *static_cast<WatchedWriteCounts*>(counts);
    ++rows;
    const auto& watched = AllWatchedTables();
    if (writes.size() < watched.size()) writes.resize(watched.size());
    std::uint64_t watchers = 0;
    if (watched.size() <= 64) {
        const auto place = reinterpret_cast<std::uintptr_t>(table);
        WatchedWriteCounts::Named& named = recent[(place >> 4 ^ place >> 10) % recent.size()];
        if (named.known != watched.size() || named.table != table) {
            named = {table, watched.size(), WatchersOf(table)};
        }
        watchers = named.watchers;
    } else {
        // Beyond what a mask holds, each name is matched anew.
        for (std::size_t index = 0; index < watched.size(); ++index) {
            if (Names(watched[index], table)) ++writes[index];
        }
        return;
    }
    for (std::size_t index = 0; watchers != 0; ++index, watchers >>= 1) {
        if (watchers & 1) ++writes[index];
    }
}

// Where the filesystem counts no names of a file, as some over a network do, a file just opened by
// its name shows none: nothing is asked there.
platform_system::Descriptor OpenToAskForName(const std::filesystem::path& file) {
    platform_system::Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (opened && (fstat(opened.Get(), &status) != 0 || status.st_nlink == 0)) {
        return platform_system::Descriptor();
    }
    return opened;
}

}  // namespace

Tables::Tables(const char* sql, int sinceVersion, FormerTables former) {
    AllTables().push_back({sql, sinceVersion, former});
}

WatchedTables::WatchedTables(std::initializer_list<const char*> tables)
    : index(AllWatchedTables().size()) {
    AllWatchedTables().emplace_back(tables.begin(), tables.end());
}

Store::Store(std::filesystem::path path, Mode mode) : file(std::move(path)), serial(++opened) {
    if (std::error_code error; !std::filesystem::exists(file, error) && !error) {
        FailWith(kErrNoServerFound, "does not exist. \"qxnetwork create\" makes one");
    }
    std::error_code unresolved;
    realFile = std::filesystem::canonical(file, unresolved);
    if (unresolved) realFile = file;
    locks = std::make_shared<LockFile>(Beside("-locks"));
    try {
        database = std::make_unique<SQLite::Database>(
            file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, 0, LogFramesVfs());
        sqlite3_busy_handler(database->getHandle(), &Store::WaitForLock, this);
        databaseFile = OpenToAskForName(realFile);
        // Otherwise a statement on a table with a partial index is planned anew for each binding.
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
        // Before any statement is prepared: whether a DELETE of a whole table removes its rows one
        // at a time, and so tells of each, is settled as the statement is prepared.
        Watch();
        formatted = mode == Mode::kFormat;
        if (formatted) Format();
        CheckFormat();
        Upgrade();
        database->exec(
            "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
            "PRAGMA cache_size = -" +
            std::to_string(kPageCacheKiB) + "; PRAGMA temp_store = MEMORY");
        // After the temporary schema's place is settled, which drops whatever it held.
        if (IsReadOnly()) StandInForLaterTables();
        keepsLog = SelectOne<std::string>("PRAGMA journal_mode") == "wal";
        // Now, so that each wait for the disk is told of whatever failed to reach it since.
        if (keepsLog) log = std::make_unique<HeldFile>(HeldFile::LogOf(realFile));
        if (keepsLog) heldRead = std::make_unique<HeldRead>(database->getHandle());
        // In place of SQLite's own copying, which would wait for the disk in the call.
        if (keepsLog && !IsReadOnly()) {
            // Each page lies in the log as a frame, behind a header of its own.
            frameBytes = kLogFrameHeaderBytes +
                         SelectOne<std::int64_t>("PRAGMA page_size").value_or(kPageBytes);
            copier = std::make_unique<LogCopier>(realFile);
            sqlite3_wal_hook(database->getHandle(), &Store::LogGrew, this);
        }
        keepsBodies = Exists("SELECT 1 FROM sqlite_master WHERE name = 'bodies'");
        if (keepsBodies) WatchBodies();
    } catch (const SQLite::Exception& error) {
        if ((error.getErrorCode() & 0xFF) == SQLITE_CANTOPEN) {
            const int system = database ? sqlite3_system_errno(database->getHandle()) : 0;
            if (const auto why = WhyNotOpened(file, system)) FailWith(kErrSystemFailure, *why);
        }
        Fail(error.getErrorCode(), error.what());
    }
}

// The copier stops first, so that this connection, the last to close, copies what is left. It
// keeps the log's file for the next program to write over (`LogFramesVfs`), but not that of a
// file just made, which is given its name only once it is closed. (SQLite itself neither copies
// nor removes the log of a file that no longer lies under the name by which it was opened.)
Store::~Store() {
    copier.reset();
    if (keepsLog && !formatted) {
        int keep = 1;
        sqlite3_file_control(database->getHandle(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    }
}

int Store::WaitForLock(void* opaque, int tries) {
    Store& store = *static_cast<Store*>(opaque);
    if (!store.waitsForLock) return 0;
    // Short pauses first, as a brief write of another program ends soon, then longer ones.
    static constexpr std::array kPauses{1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    if (tries == 0) store.lockWaitedMilliseconds = 0;
    const int left = kBusyTimeoutMilliseconds - store.lockWaitedMilliseconds;
    if (left <= 0) return 0;
    const int pause =
        std::min(left, static_cast<std::size_t>(tries) < kPauses.size() ? kPauses[tries] : 100);
    ++store.lockWaits;
    sqlite3_sleep(pause);
    store.lockWaitedMilliseconds += pause;
    return 1;
}

Store::LockNotAwaited::LockNotAwaited(Store& store)
    : store(store), waited(std::exchange(store.waitsForLock, false)) {}

Store::LockNotAwaited::~LockNotAwaited() {
    store.waitsForLock = waited;
}

int Store::LogGrew(void* store, sqlite3*, const char*, int pages) {
    static_cast<Store*>(store)->LogGrew(pages);
    return SQLITE_OK;
}

// The commit is in by now, whatever the copying does: a failure of it is told by the next write or
// wait for the disk, rather than make this call seem to have failed.
void Store::LogGrew(int pages) {
    // A log that has begun again holds only what came since.
    const std::int64_t grown = (pages >= logPages ? pages - logPages : pages) * frameBytes;
    bytesToCopy += grown;
    bytesToSync += grown;
    logPages = pages;
    const std::int64_t bytes = pages * frameBytes;
    constexpr std::int64_t kLastCopyAt = kLogBytesAtMost - kLogBytesLeftAtTheBound;
    const bool nearsBound = bytes >= kLastCopyAt && bytes - grown < kLastCopyAt;
    // While the copier copies, it copies most of what this call would; only a log that has grown
    // far past the bound waits for it.
    if (bytes >= kLogBytesAtMost &&
        copier->CopyHere(database->getHandle(), bytes >= 2 * kLogBytesAtMost)) {
        ++waits;
        bytesToCopy = bytesToSync = 0;
    } else if (bytesToCopy >= kLogBytesPerCopy || nearsBound) {
        copier->Ask(LogCopier::Work::kCopy);
        bytesToCopy = bytesToSync = 0;
    } else if (bytesToSync >= kLogBytesPerSync) {
        copier->Ask(LogCopier::Work::kSync);
        bytesToSync = 0;
    }
}

void Store::TellCopyFailure() {
    if (!copier) return;
    if (std::optional<LogCopier::Failure> failure = copier->TakeFailure()) FailToCopy(*failure);
}

void Store::FailToCopy(const LogCopier::Failure& failure) const {
    Fail(failure.sqliteCode, "the log could not be copied into it: " + failure.detail);
}

std::int64_t Store::LogCopies() const {
    return copier ? copier->Copied() : 0;
}

std::int64_t Store::DatabaseSyncs() const {
    return copier ? copier->DatabaseSyncs() : 0;
}

void Store::Format() {
    // Only an empty file takes it: the log's mode would settle it first.
    database->exec("PRAGMA page_size = " + std::to_string(kPageBytes));
    database->exec("PRAGMA journal_mode = WAL");
    Transaction transaction(*this, Access::kWrite);
    database->exec("PRAGMA application_id = " + std::to_string(kApplicationId));
    database->exec("PRAGMA user_version = " + std::to_string(kFormatVersion));
    for (const TopicTables& tables : AllTables()) database->exec(tables.sql);
    transaction.Commit();
}

void Store::Upgrade() {
    if (SelectOne<int>("PRAGMA user_version") >= kFormatVersion || IsReadOnly()) return;
    Transaction transaction(*this, Access::kWrite);
    // Read again under the lock: another program may have upgraded the file meanwhile.
    const int version = SelectOne<int>("PRAGMA user_version").value_or(0);
    if (version >= kFormatVersion) return;
    for (const TopicTables& tables : AllTables()) {
        if (tables.sinceVersion <= version) continue;
        database->exec(tables.sql);
        if (tables.former.carryOver) database->exec(tables.former.carryOver);
    }
    database->exec("PRAGMA user_version = " + std::to_string(kFormatVersion));
    transaction.Commit();
}

void Store::StandInForLaterTables() {
    const int version = SelectOne<int>("PRAGMA user_version").value_or(0);
    for (const TopicTables& tables : AllTables()) {
        if (tables.sinceVersion > version && tables.former.standIn) {
            database->exec(tables.former.standIn);
            standsIn = true;
        }
    }
}

void Store::DropStandInsOnceCarriedOver() {
    if (SelectOne<int>("PRAGMA user_version").value_or(0) < kFormatVersion) return;
    for (const std::string& view :
         SelectAll<std::string>("SELECT name FROM temp.sqlite_master WHERE type = 'view'")) {
        Execute("DROP VIEW temp." + view);
    }
    standsIn = false;
}

void Store::CheckFormat() {
    if (SelectOne<int>("PRAGMA application_id") != kApplicationId) {
        FailWith(kErrDamagedDatabase, "is damaged, or is not a network database");
    }
    if (SelectOne<int>("PRAGMA user_version") > kFormatVersion) {
        FailWith(kErrDamagedDatabase, "was made by a newer version of this program");
    }
}

std::filesystem::path Store::Beside(std::string_view suffix) const {
    std::filesystem::path beside = realFile;
    beside += suffix;
    return beside;
}

std::pair<std::int64_t, std::int64_t> Store::Revision() {
    return {OthersCommits(), sqlite3_total_changes64(database->getHandle()) + undoneWrites};
}

std::vector<std::string> Store::Problems() {
    std::vector<std::string> problems;
    for (const std::string& problem : SelectAll<std::string>("PRAGMA integrity_check")) {
        if (problem != "ok") problems.push_back(problem);
    }
    for (Query row = Select("PRAGMA foreign_key_check"); row.Next();) {
        problems.push_back("a row of " + row.Get<std::string>(0) + " refers to no row of " +
                           row.Get<std::string>(2));
    }
    return problems;
}

std::pair<std::int64_t, std::int64_t> Store::Revision(const WatchedTables& tables) {
    std::vector<std::int64_t>& writes = watchedWrites.writes;
    if (tables.Index() >= writes.size()) writes.resize(tables.Index() + 1);
    return {OthersCommits(), writes[tables.Index()]};
}

// SQLite answers its count only once it has taken a lock on the file, looked at it and given the
// lock back; a listing asks before each entry. Any commit, this program's or another's, rewrites
// the log's head first, so while that stands the count does too. The head is read before the
// count: a commit between the two makes the next call ask again, rather than be missed.
std::int64_t Store::OthersCommits() {
    // Asked between calls, as the client's kept answers ask many times a call, where nothing reads.
    if (openTransactions == 0 && liveQueries == 0 && HeadStandsAsKnown()) return othersCommits;
    // A transaction's count is of what it reads, which may be older than the head: it holds only
    // until the transaction ends, and until then nothing that another program commits changes it.
    // Outside a transaction, SQLite reads only while a query has not ended. Of any schema, which
    // spares finding the main one by its name: the temporary one reads only along with it.
    const bool reading = (openTransactions > 0 || liveQueries > 0) &&
                         sqlite3_txn_state(database->getHandle(), nullptr) != SQLITE_TXN_NONE;
    if (reading && openTransactions > 0 && countedInTransaction == transactionsBegun) {
        return othersCommits;
    }
    // A transaction that has read nothing yet reads what is committed when it first reads: so
    // asking it for its count begins its reading, and what is kept on the strength of that count
    // holds for all that the transaction reads, whatever another program commits meanwhile.
    if (openTransactions > 0 && !reading) {
        othersCommits = DataVersion();
        countedInTransaction = transactionsBegun;
        return othersCommits;
    }
    const std::optional<LogHead> head = ReadLogHead();
    if (!head || *head != knownHead) {
        othersCommits = DataVersion();
        knownHead = reading ? LogHead{} : head.value_or(LogHead{});
        if (reading && openTransactions > 0) countedInTransaction = transactionsBegun;
    }
    return othersCommits;
}

// A writer holds the log's lock from its transaction's start, so the head that it reads before it
// commits is the latest, and no other program commits until its own commit is in. Each commit adds
// one to the head's count of them: a head that has moved by one since is of this program's commit
// alone, and tells of nothing that another has committed.
std::optional<LogHead> Store::HeadBeforeOwnCommit() {
    if (sqlite3_txn_state(database->getHandle(), "main") != SQLITE_TXN_WRITE) return std::nullopt;
    const std::optional<LogHead> head = ReadLogHead();
    // The count of the others' commits has to hold for that head, counted against it or within.
    const bool counted = countedInTransaction == transactionsBegun || head == knownHead;
    return head && counted ? head : std::nullopt;
}

void Store::TakeOwnCommit(const std::optional<LogHead>& before) {
    if (!before) return;
    const auto commits = [](const LogHead& head) {
        std::uint32_t count = 0;
        std::memcpy(&count, head.data() + kLogHeadCommitsAt, sizeof count);
        return count;
    };
    const std::optional<LogHead> after = ReadLogHead();
    if (after && commits(*after) == commits(*before) + 1) knownHead = *after;
}

// A committing writer writes the second copy of the head, then the first; a reader that finds
// them the same has the whole of one, as SQLite's own readers do.
std::optional<LogHead> Store::ReadLogHead() {
    const volatile unsigned char* piece = LogIndexHead();
    if (!piece) return std::nullopt;
    // Copied whole, as SQLite copies them: the fence keeps the two reads in their order.
    const auto* bytes = const_cast<const unsigned char*>(piece);
    LogHead first;
    LogHead second;
    std::memcpy(first.data(), bytes, first.size());
    std::atomic_thread_fence(std::memory_order_seq_cst);
    std::memcpy(second.data(), bytes + first.size(), second.size());
    if (first != second) return std::nullopt;
    return first;
}

// As ReadLogHead reads it, without copying it out: both copies the same as the known head make one
// whole head, and that head the known one.
bool Store::HeadStandsAsKnown() {
    const volatile unsigned char* piece = LogIndexHead();
    if (!piece) return false;
    const auto* bytes = const_cast<const unsigned char*>(piece);
    if (std::memcmp(bytes, knownHead.data(), knownHead.size()) != 0) return false;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return std::memcmp(bytes + knownHead.size(), knownHead.data(), knownHead.size()) == 0;
}

// A reader that begins where the log has been copied whole reads the database alone and holds no
// place in the log; one that begins before holds one, which keeps the log from beginning again.
bool Store::LogCopiedWhole(const LogHead& head) {
    std::uint32_t committed = 0;
    std::memcpy(&committed, head.data() + kLogHeadLastFrameAt, sizeof committed);
    // Stored atomically by whoever copies, as SQLite loads it.
    const auto* copied =
        reinterpret_cast<const volatile std::uint32_t*>(logIndexHead + kLogIndexLastCopiedAt);
    return __atomic_load_n(copied, __ATOMIC_RELAXED) == committed;
}

// SQLite's log keeps the pieces of its index as the file's xShmMap first gave them, from the
// transaction that first needs each until the log is closed, and only then calls xShmUnmap: so
// each piece stays where it was mapped for as long as the connection's log is open. The log is
// closed only as the connection closes or leaves the log's journal mode, which a Store never does
// once it has found the file keeping one. The file is the connection's own for as long.
const volatile unsigned char* Store::LogIndexHead() {
    if (logIndexHead || !keepsLog) return logIndexHead;
    sqlite3_file* handle = nullptr;
    sqlite3_file_control(database->getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &handle);
    if (!handle || !handle->pMethods || handle->pMethods->iVersion < 2) return nullptr;
    volatile void* piece = nullptr;
    // Without growing it: the piece is there once SQLite has read the file in this mode.
    if (handle->pMethods->xShmMap(handle, 0, kLogIndexPieceSize, 0, &piece) != SQLITE_OK) {
        return nullptr;
    }
    logIndexHead = static_cast<volatile unsigned char*>(piece);
    return logIndexHead;
}

void Store::Watch() {
    watchedWrites.writes.assign(AllWatchedTables().size(), 0);
    sqlite3_preupdate_hook(database->getHandle(), CountWrite, &watchedWrites);
}

void Store::Streamed(std::size_t bytes) {
    streamedSinceDrop += bytes;
    if (streamedSinceDrop < kStreamedBytesPerCacheDrop) return;
    streamedSinceDrop = 0;
    GiveBackCache();
}

void Store::GiveBackCache() {
    if (openTransactions == 0) EndHeldRead();
    sqlite3_db_release_memory(database->getHandle());
}

std::size_t Store::CachedBytes() const {
    if (heldRead && openTransactions == 0) const_cast<Store*>(this)->EndHeldRead();
    int used = 0;
    int highest = 0;
    sqlite3_db_status(database->getHandle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return static_cast<std::size_t>(used);
}

// The log holds every commit that has not reached the database yet, in order, so once its bytes
// are on the disk, so are they all. Without a log, every commit has waited already.
void Store::WaitForDisk() {
    ++waits;
    if (keepsLog) {
        const int error = log->Sync();
        // After the sync: a failure that the copier finds while it lasts is told here, not later.
        std::optional<LogCopier::Failure> copying = copier ? copier->TakeFailure() : std::nullopt;
        if (error == ENOSPC) FailWith(kErrOutOfDiskSpace, "has no room left on its disk");
        if (error != 0) {
            FailWith(kErrSystemFailure,
                     "cannot be written: " + std::generic_category().message(error));
        }
        if (copying) FailToCopy(*copying);
    }
    // Once the wait is over, so that a file removed while it was written to is told too.
    CheckStillInPlace();
}

void Store::SetSyncing(bool wanted) {
    if (wanted == syncing) return;
    const int result =
        database->tryExec(wanted ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    if (result != SQLITE_OK) Fail(result, database->getErrorMsg());
    syncing = wanted;
}

void Store::EndHeldRead() {
    if (heldRead && heldRead->Take()) Control("COMMIT");
}

std::int64_t Store::DataVersion() {
    const std::int64_t version = SelectOne<std::int64_t>("PRAGMA data_version").value_or(0);
    --statementsRun;
    ++othersCommitsAsked;
    return version;
}

void Store::Control(std::string_view sql) {
    Select(sql).Next();
    --statementsRun;
}

int Store::ChangedRows() const {
    return database->getChanges();
}

std::int64_t Store::LastRowId() const {
    return database->getLastInsertRowid();
}

// Most statements are the same text at the same place each time, which is compared for less than
// it costs to hash it.
Query::Statements& Store::IdleStatements(std::string_view sql) {
    const auto place = reinterpret_cast<std::uintptr_t>(sql.data());
    RecentStatement& recent =
        recentStatements[(place >> 3 ^ place >> 11) % recentStatements.size()];
    if (recent.text == sql.data() && recent.entry && recent.entry->first == sql) {
        return recent.entry->second;
    }
    auto known = statements.find(sql);
    if (known == statements.end()) known = statements.try_emplace(std::string(sql)).first;
    recent = {sql.data(), &*known};
    return known->second;
}

bool Store::IsReadOnly() const {
    return sqlite3_db_readonly(database->getHandle(), "main") == 1;
}

void Store::Fail(int sqliteCode, std::string_view detail) const {
    // A full disk is a full volume to whoever writes, whichever of the files it was that grew.
    if ((sqliteCode & 0xFF) == SQLITE_IOERR && database &&
        sqlite3_system_errno(database->getHandle()) == ENOSPC) {
        sqliteCode = SQLITE_FULL;
    }
    switch (sqliteCode & 0xFF) {
    case SQLITE_READONLY:
        FailWith(kErrDatabaseReadOnly, "is read-only, so nothing can be changed in it");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: FailWith(kErrDatabaseLocked, "is locked by another program");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: FailWith(kErrDamagedDatabase, "is damaged, or is not a network database");
    case SQLITE_FULL: FailWith(kErrOutOfDiskSpace, "has no room left on its disk");
    default: FailWith(kErrSystemFailure, "cannot be used: " + std::string(detail));
    }
}

// A commit into a file that was removed, or that another was put in the place of, succeeds as any
// other and reaches no one, so each call that writes asks whether the file still has a name: before
// it writes and once it has waited for the disk, or, where it leaves that wait to the end of the
// work, once that wait is over.
void Store::CheckStillInPlace() const {
    struct stat status {};
    if (!databaseFile || fstat(databaseFile.Get(), &status) != 0 || status.st_nlink > 0) return;
    FailWith(kErrDatabaseGone,
             "was removed or replaced while this program had it open, so nothing more can be "
             "changed in it");
}

void Store::FailWith(int code, std::string_view complaint) const {
    throw StoreFailure(
        code, "The network database " + file.string() + " " + std::string(complaint) + ".");
}

Transaction::Transaction(Store& store, Access access)
    : store(store),
      nested(store.openTransactions > 0),
      waitsForDisk(!nested && access == Access::kWrite) {
    // Before the read left open is taken back, which a failure would leave open.
    if (!nested && access != Access::kRead) {
        // A write that waits for the disk costs far more than the question; one that does not
        // is asked as its wait comes.
        if (waitsForDisk) store.CheckStillInPlace();
        store.TellCopyFailure();
    }
    // Not before: until the read left open is taken back, its thread may be ending it.
    const bool readsOn = !nested && store.heldRead && ReadsOnInHeldRead(access);
    changesBefore = sqlite3_total_changes64(store.database->getHandle());
    rowsWrittenBefore = store.watchedWrites.rows;
    if (readsOn) return;
    if (!nested && access != Access::kRead) store.SetSyncing(access == Access::kWrite);
    // A writer takes the lock first, so that what it reads cannot change before it writes.
    const char* begin = access == Access::kRead ? "BEGIN" : "BEGIN IMMEDIATE";
    store.Control(nested ? "SAVEPOINT nested" : begin);
    // Before anything is read, so that what the transaction reads is of this head or a later one.
    if (!nested && access == Access::kRead && store.heldRead) {
        readFrom = store.ReadLogHead();
        store.heldReadReadsDatabaseAlone = readFrom && store.LogCopiedWhole(*readFrom);
    }
    if (!nested && store.standsIn) {
        try {
            store.DropStandInsOnceCarriedOver();
        } catch (...) {
            store.database->tryExec("ROLLBACK");
            throw;
        }
    }
    if (!nested) ++store.transactionsBegun;
    ++store.openTransactions;
}

Transaction::~Transaction() {
    --store.openTransactions;
    // This fails only where the database has rolled back by itself.
    if (!committed) {
        if (!nested) store.UndoBodies();
        store.database->tryExec(nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
        // What was worked out from the undone writes no longer holds. A call that is refused
        // before it writes, as a scan that has come to its end is, undoes nothing, and what was
        // worked out before it still holds.
        const bool changed = sqlite3_total_changes64(store.database->getHandle()) != changesBefore;
        if (changed || store.watchedWrites.rows != rowsWrittenBefore) {
            for (std::int64_t& writes : store.watchedWrites.writes) ++writes;
        }
        if (changed) ++store.undoneWrites;
    }
}

// What a call left open reads what a new transaction would read while the log's head stands as it
// stood before that began to read: nothing has been committed since, by any program.
bool Transaction::ReadsOnInHeldRead(Access access) {
    const std::optional<LogHead> held = store.heldRead->Take();
    if (!held) return false;
    if (store.ReadLogHead() != held ||
        (!store.heldReadReadsDatabaseAlone && store.LogCopiedWhole(*held)) ||
        (access != Access::kRead && !store.TakesWriteLockWithinRead(access))) {
        // A refused lock may have ended the read already.
        if (!sqlite3_get_autocommit(store.database->getHandle())) store.Control("COMMIT");
        return false;
    }
    if (access == Access::kRead) {
        readFrom = held;
        ++store.readsReadOn;
    } else {
        ++store.writesOnInRead;
    }
    ++store.transactionsBegun;
    if (store.heldReadCounted) store.countedInTransaction = store.transactionsBegun;
    ++store.openTransactions;
    return true;
}

// SQLite takes the write lock within a read at the first statement that may write, and refuses it
// at once, without the busy wait, where another program holds it or has committed since the read
// began: the writer then begins anew and waits for the lock as ever. Taken at the start, before the
// writer reads anything, so that what it reads cannot change before it writes.
bool Store::TakesWriteLockWithinRead(Access access) {
    if (standsIn || !keepsBodies || syncing != (access == Access::kWrite)) return false;
    if (!takesWriteLock) {
        sqlite3_stmt* prepared = nullptr;
        constexpr std::string_view kWritesNothing = "DELETE FROM bodies WHERE 0";
        if (sqlite3_prepare_v3(database->getHandle(), kWritesNothing.data(),
                               static_cast<int>(kWritesNothing.size()), SQLITE_PREPARE_PERSISTENT,
                               &prepared, nullptr) != SQLITE_OK) {
            sqlite3_finalize(prepared);
            return false;
        }
        takesWriteLock.reset(prepared);
    }
    const int stepped = sqlite3_step(takesWriteLock.get());
    sqlite3_reset(takesWriteLock.get());
    return stepped == SQLITE_DONE &&
           sqlite3_txn_state(database->getHandle(), "main") == SQLITE_TXN_WRITE;
}

void Transaction::Commit() {
    if (nested) {
        store.Control("RELEASE nested");
    } else {
        const std::vector<std::int64_t> gone = store.BodiesToRemove();
        const std::optional<LogHead> before = store.HeadBeforeOwnCommit();
        store.Control("COMMIT");
        store.TakeOwnCommit(before);
        store.KeepBodies();
        store.RemoveBodies(gone);
    }
    committed = true;
    if (!waitsForDisk) return;
    ++store.waits;
    // Asked again, as the file may have gone while the call wrote to it.
    store.CheckStillInPlace();
}

// Only a transaction that has read and written nothing, of no schema, with no query of it still
// running, is left: one that read nothing holds nothing to read on in.
void Transaction::CommitLeavingReadOpen() {
    if (!nested && readFrom && !store.standsIn && store.liveQueries == 0 &&
        store.madeBodies.empty() && store.droppedBodies.empty() &&
        sqlite3_txn_state(store.database->getHandle(), nullptr) == SQLITE_TXN_READ &&
        store.heldRead->Hold(*readFrom)) {
        store.heldReadCounted = store.countedInTransaction == store.transactionsBegun;
        committed = true;
        return;
    }
    Commit();
}

}  // namespace network
