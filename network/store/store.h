#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "network/store/body_file.h"
#include "network/store/held_read.h"
#include "network/store/lock_file.h"
#include "network/store/log_copier.h"
#include "network/store/query.h"
#include "network/store/refusal.h"
#include "platform/system/descriptor.h"

namespace SQLite {
class Database;
}
struct sqlite3;

namespace network {

/// What a database of a format before some tables held in their place.
struct FormerTables {
    /// Moves it into the tables once they are made, in the same transaction.
    const char* carryOver = nullptr;
    /// Temporary views that read it as the tables would, in a database that cannot be carried over
    /// as it may only be read.
    const char* standIn = nullptr;
};

/// The tables of one topic, made in every new database. Define one at namespace scope:
/// `const Tables kTables("CREATE TABLE ...; CREATE INDEX ...;");`. Foreign keys are enforced.
/// Tables that came after the first format name the format version that brought them, and
/// are added to an older database when it is opened.
class Tables {
public:
    explicit Tables(const char* sql, int sinceVersion = 1, FormerTables former = {});
};

/// Tables whose writes a cache must notice: what it worked out from them holds until this program
/// writes to one of them, or another program writes to anything. Define one at namespace scope:
/// `const WatchedTables kRightsTables({"entries", "attribute_values"});`.
class QX_API WatchedTables {
public:
    explicit WatchedTables(std::initializer_list<const char*> tables);

    std::size_t Index() const { return index; }

private:
    std::size_t index;
};

/// What a connection's hook of the rows it writes counts: for each WatchedTables, how many of its
/// rows were written or seen undone, and, of the tables written last, which of the first 64 watch
/// each, by where SQLite keeps the table's name.
struct WatchedWriteCounts {
    struct Named {
        std::string table;
        /// How many were watched when it was matched.
        std::size_t known = 0;
        std::uint64_t watchers = 0;
    };
    std::vector<std::int64_t> writes;
    std::array<Named, 16> recent{};
    /// Of every table, watched or not.
    std::int64_t rows = 0;
};

enum class Access {
    kRead,
    kWrite,
    /// Does not wait for the disk. It is durable with the next kWrite that changes something.
    kWriteUnsynced,
};

/// The network's database. Whatever goes wrong with it is thrown as a StoreFailure.
class QX_API Store {
public:
    enum class Mode {
        kOpen,
        /// Lays the tables out in an empty file.
        kFormat,
    };

    explicit Store(std::filesystem::path file, Mode mode = Mode::kOpen);
    ~Store();

    const std::filesystem::path& File() const { return file; }
    /// A file of the network beside the database, named by the database's name and `suffix`. It
    /// lies beside the file as it was found when it was opened, through every link, as SQLite's
    /// log does, so every workstation finds the same whichever path it reaches the database by.
    std::filesystem::path Beside(std::string_view suffix) const;
    /// The lock file of the network's open files, beside the database, shared by whoever holds
    /// its locks for as long as the last of them.
    const std::shared_ptr<LockFile>& Locks() const { return locks; }

    /// Each statement is prepared once and kept, so `sql` must not be made from data.
    Query Select(std::string_view sql, const auto&... parameters) {
        return Query(*this, sql, {Parameter(parameters)...});
    }

    /// The first column of the first row, unless there is no row or it holds NULL.
    template <typename T>
    std::optional<T> SelectOne(std::string_view sql, const auto&... parameters) {
        Query row = Select(sql, parameters...);
        if (!row.Next() || row.IsNull(0)) return std::nullopt;
        return row.Get<T>(0);
    }

    /// The first column of every row.
    template <typename T>
    std::vector<T> SelectAll(std::string_view sql, const auto&... parameters) {
        std::vector<T> values;
        for (Query row = Select(sql, parameters...); row.Next();) values.push_back(row.Get<T>(0));
        return values;
    }

    bool Exists(std::string_view sql, const auto&... parameters) {
        return Select(sql, parameters...).Next();
    }

    /// Answers how many rows the statement changed.
    int Execute(std::string_view sql, const auto&... parameters) {
        Select(sql, parameters...).Next();
        return ChangedRows();
    }

    /// Answers the new row's id.
    std::int64_t Insert(std::string_view sql, const auto&... parameters) {
        Execute(sql, parameters...);
        return LastRowId();
    }

    /// Differs from an earlier one if anything was written meanwhile, by any program, or undone.
    std::pair<std::int64_t, std::int64_t> Revision();
    /// Differs from an earlier one if this program has written to one of the tables meanwhile, or
    /// undone a change, or if another program has written anything.
    std::pair<std::int64_t, std::int64_t> Revision(const WatchedTables& tables);
    /// What a topic keeps beside this connection, made as it is first asked for and kept while the
    /// store lives: answers that hold for as long as a Revision stands.
    template <typename T>
    T& Kept() {
        // The one that this type found last on this thread, while that store is open: kept
        // answers are asked for many times a call, and the map finds a type by hashing its name.
        thread_local struct {
            std::uint64_t store = 0;
            T* kept = nullptr;
        } last;
        if (last.store == serial) return *last.kept;
        std::shared_ptr<void>& kept = keptByTopic[std::type_index(typeid(T))];
        if (!kept) kept = std::make_shared<T>();
        last = {serial, static_cast<T*>(kept.get())};
        return *last.kept;
    }
    /// What is damaged in the file, or broken between its tables: empty for a sound store.
    std::vector<std::string> Problems();
    /// Whether the file could be opened for reading only, so that every write fails.
    bool IsReadOnly() const;
    /// Tells of bytes that a caller streams through, and gives back the memory of cached pages
    /// after every few megabytes of them, as nobody asks for those pages again.
    void Streamed(std::size_t bytes);
    /// Gives back the memory of the cached pages, once a caller has passed over more of them than
    /// anyone asks for again.
    void GiveBackCache();
    /// The memory that the cached pages take.
    std::size_t CachedBytes() const;
    /// How many statements have run on this connection, besides the beginnings and ends of
    /// transactions and the checks of what others have committed: what an operation costs,
    /// whatever the machine.
    std::int64_t StatementsRun() const { return statementsRun; }
    /// Waits until every transaction committed so far is on the disk, as a commit of kWrite does.
    void WaitForDisk();
    /// How many times this connection has waited for the disk: what a change costs. A call that
    /// copies the log into the database itself waits too.
    std::int64_t Waits() const { return waits; }
    /// How many times the log has been copied into the database beside the calls.
    std::int64_t LogCopies() const;
    /// How many times the database's pages have been had to reach the disk beside the calls.
    std::int64_t DatabaseSyncs() const;

    /// Large streams keep their bytes in files of their own, bodies, in this folder beside the
    /// database, each named by its id, a row of the table `bodies`. A body belongs to the write
    /// transaction that makes it: undone with it, and removed after the commit that takes its row
    /// away: whoever deletes the row has its file removed. Its bytes are the caller's to sync
    /// before a commit that must keep them.
    std::filesystem::path BodyFolder() const;
    /// Whether the file has the table of bodies: one of an earlier format opened read-only lacks
    /// it.
    bool KeepsBodies() const { return keepsBodies; }
    /// An empty body, within a write transaction.
    std::int64_t MakeBody();
    BodyFile OpenBody(std::int64_t id) const;
    /// Whether the transaction that is open made it, so that nothing committed holds its bytes.
    bool MadeNow(std::int64_t id) const;
    /// Removes the bodies that no row names, as a writer that died left them.
    void RemoveStrayBodies();
    /// Whether a call's read transaction is held open for the next call, and how many transactions
    /// have read on in one, and how many have written on in one: for a test.
    bool HoldsRead() const { return heldRead && heldRead->Holds(); }
    std::int64_t ReadsReadOn() const { return readsReadOn; }
    std::int64_t WritesOnInRead() const { return writesOnInRead; }
    /// How many transactions this connection has begun, nested ones left out, and counting each
    /// read carried on from the call before: a call that is answered without the network begins
    /// none. For a test.
    std::int64_t TransactionsBegun() const { return transactionsBegun; }
    /// How many times SQLite has been asked for its count of the others' commits, which
    /// StatementsRun leaves out: for a test.
    std::int64_t OthersCommitsAsked() const { return othersCommitsAsked; }
    /// How many times this connection has paused for another program's lock: for a test.
    std::int64_t LockWaits() const { return lockWaits; }

    /// While one lives, a transaction whose lock another program holds is refused as locked at
    /// once, where otherwise it waits a few seconds for the lock.
    class QX_API LockNotAwaited {
    public:
        explicit LockNotAwaited(Store& store);
        ~LockNotAwaited();
        LockNotAwaited(const LockNotAwaited&) = delete;
        LockNotAwaited& operator=(const LockNotAwaited&) = delete;

    private:
        Store& store;
        bool waited;
    };

private:
    friend class Query;
    friend class Transaction;

    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using StatementsByText =
        std::unordered_map<std::string, Query::Statements, TextHash, std::equal_to<>>;
    /// Where a text was last found: a statement's entry stays where it is while the store lives.
    struct RecentStatement {
        const char* text = nullptr;
        StatementsByText::value_type* entry = nullptr;
    };
    void Format();
    void CheckFormat();
    /// Adds the tables that came after the file's format version, and records the current one.
    void Upgrade();
    /// In a file that may only be read, has views stand in for the tables that came after its
    /// format version where they replace what it holds.
    void StandInForLaterTables();
    /// Drops those views once another program has carried the file over, which removed what they
    /// read. Within a transaction, which then reads the file as carried over.
    void DropStandInsOnceCarriedOver();
    void SetSyncing(bool wanted);
    /// After each commit, with the pages that the log holds.
    static int LogGrew(void* store, sqlite3*, const char*, int pages);
    /// SQLite's busy handler: whether to try the lock again, after a pause.
    static int WaitForLock(void* store, int tries);
    void LogGrew(int pages);
    /// Throws what went wrong with copying the log since this was last asked.
    void TellCopyFailure();
    [[noreturn]] void FailToCopy(const LogCopier::Failure& failure) const;
    /// Has SQLite tell of each row that this connection writes, to count the writes to each watched
    /// table.
    void Watch();
    /// Has a temporary trigger tell of each body whose row goes.
    void WatchBodies();
    std::filesystem::path BodyPath(std::int64_t id) const;
    std::vector<std::int64_t> BodiesToRemove();
    void UndoBodies();
    void KeepBodies();
    void RemoveBodies(const std::vector<std::int64_t>& ids) const;
    std::vector<std::int64_t> StrayBodies();
    /// Moves on when another program commits: SQLite's count of them, asked again only once the
    /// log's head has moved.
    std::int64_t OthersCommits();
    /// As it stands in the memory that the programs share, unless it is being written or the
    /// file keeps no log.
    std::optional<LogHead> ReadLogHead();
    /// Whether the head in that memory is whole and the one that othersCommits was counted at.
    bool HeadStandsAsKnown();
    /// The first piece of the log's index, mapped once it is there; null without a log.
    const volatile unsigned char* LogIndexHead();
    /// Around this program's commit: the head after it is known, unless another program may have
    /// committed too.
    std::optional<LogHead> HeadBeforeOwnCommit();
    void TakeOwnCommit(const std::optional<LogHead>& before);
    /// Whether every frame of the log, up to the last commit that `head` gives, is in the database.
    /// Of a head that has been read.
    bool LogCopiedWhole(const LogHead& head);
    /// Ends the read transaction that a call left open, if one is held, before the connection is
    /// used outside a transaction.
    void EndHeldRead();
    /// Begins or ends a transaction or a savepoint.
    void Control(std::string_view sql);
    /// SQLite's count of the others' commits, which begins a transaction's reading.
    std::int64_t DataVersion();
    int ChangedRows() const;
    std::int64_t LastRowId() const;
    Query::Statements& IdleStatements(std::string_view sql);
    /// Within the read that a call left open, where that is still the newest, takes the write lock
    /// that a writer of `access` begins with. False where SQLite refuses it, having found the lock
    /// held or something committed since the read began, and where the sync that the writer needs
    /// differs from the one set, which cannot change within a transaction.
    bool TakesWriteLockWithinRead(Access access);
    [[noreturn]] void Fail(int sqliteCode, std::string_view detail) const;
    [[noreturn]] void FailWith(int code, std::string_view complaint) const;
    /// Refuses with kErrDatabaseGone where the file that was opened has no name any more.
    void CheckStillInPlace() const;

    std::filesystem::path file;
    /// Through every link, as it was found when it was opened.
    std::filesystem::path realFile;
    /// The database, held open to ask whether it still has a name; none where its filesystem
    /// counts no names.
    platform_system::Descriptor databaseFile;
    std::unique_ptr<SQLite::Database> database;
    std::shared_ptr<LockFile> locks;
    /// Of a file that keeps a log, for the waits for the disk.
    std::unique_ptr<HeldFile> log;
    /// Of a file that keeps a log and can be written.
    std::unique_ptr<LogCopier> copier;
    /// As the last commit left the log, and how much of that the last copying and sync asked for
    /// left.
    std::int64_t logPages = 0;
    std::int64_t bytesToCopy = 0;
    std::int64_t bytesToSync = 0;
    std::int64_t frameBytes = 0;
    StatementsByText statements;
    /// A statement that writes nothing, so that SQLite takes the write lock as it runs.
    Query::Statement takesWriteLock;
    std::array<RecentStatement, 256> recentStatements{};
    int openTransactions = 0;
    /// The queries that have not ended.
    int liveQueries = 0;
    bool syncing = true;
    std::int64_t statementsRun = 0;
    std::int64_t waits = 0;
    bool waitsForLock = true;
    std::int64_t lockWaits = 0;
    int lockWaitedMilliseconds = 0;
    std::size_t streamedSinceDrop = 0;
    /// Of each WatchedTables, how many of its rows this connection has written or seen undone.
    WatchedWriteCounts watchedWrites;
    /// How many transactions have been undone having written, so that the rows that SQLite counts
    /// as changed no longer tell every write apart.
    std::int64_t undoneWrites = 0;
    bool keepsLog = false;
    /// Laid out anew by this connection.
    bool formatted = false;
    const volatile unsigned char* logIndexHead = nullptr;
    LogHead knownHead{};
    std::int64_t othersCommits = 0;
    /// The outermost transactions begun, and the one within which othersCommits was counted.
    std::int64_t transactionsBegun = 0;
    std::int64_t countedInTransaction = -1;
    bool keepsBodies = false;
    /// Whether views stand in for tables of a later format.
    bool standsIn = false;
    /// Of the outermost transaction that is open.
    std::vector<std::int64_t> madeBodies;
    std::vector<std::int64_t> droppedBodies;
    /// Of a file that keeps a log; after the connection, so that it goes first.
    std::unique_ptr<HeldRead> heldRead;
    /// Whether the read held was counted in as othersCommits.
    bool heldReadCounted = false;
    /// Whether the read held, or the one that the outermost transaction is beginning, began where
    /// the log had been copied whole. One that began before holds the log back, and once it has
    /// been copied whole since, the next call begins anew, so that the log can begin again.
    bool heldReadReadsDatabaseAlone = false;
    std::int64_t readsReadOn = 0;
    std::int64_t writesOnInRead = 0;
    /// Of no other store that this program opens; never 0.
    const std::uint64_t serial;
    std::unordered_map<std::type_index, std::shared_ptr<void>> keptByTopic;
    std::int64_t othersCommitsAsked = 0;
};

/// Undone when it is left without Commit. The outermost one is durable once committed.
class QX_API Transaction {
public:
    Transaction(Store& store, Access access);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    /// Commits an outermost transaction that has only read, but may leave its read open for the
    /// next transaction that reads, which then reads on in it while nothing has been committed
    /// since, by any program: as a new one would read. It ends before anything else is asked of
    /// the store, or once the store has been left alone for a short while.
    void CommitLeavingReadOpen();

private:
    /// Of an outermost one: takes back the read that a call left open, and reads on in it if it
    /// still reads what a new one would, or else ends it. A writer writes on in it where it can
    /// take the write lock within it.
    bool ReadsOnInHeldRead(Access access);

    Store& store;
    const bool nested;
    const bool waitsForDisk;
    /// SQLite's count of the rows changed on the connection, as the transaction began.
    std::int64_t changesBefore = 0;
    /// The rows that the store had been told of as written, as the transaction began.
    std::int64_t rowsWrittenBefore = 0;
    /// Of an outermost one that reads: the log's head before its first read, where it could be
    /// read.
    std::optional<LogHead> readFrom;
    bool committed = false;
};

}  // namespace network
