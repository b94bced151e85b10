#include <array>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <future>
#include <grp.h>
#include <list>
#include <optional>
#include <set>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "client/common/results.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/store/faults.h"
#include "network/store/kept_answers.h"
#include "network/store/log_frames.h"
#include "network/volumes/file_lock.h"
#include "platform/system/files.h"
#include "platform/system/scope_guard.h"
#include "platform/system/waiting.h"
#include "tests/support/small_disk.h"
#include "tests/support/temporary_home.h"

namespace {

/// While set, files show no names, as on a filesystem that does not count them.
bool countsNoNames = false;

}  // namespace

/// The system's own, save that while countsNoNames is set a file shows none.
extern "C" __attribute__((visibility("default"))) int fstat(int descriptor,
                                                            struct stat* status) noexcept {
    using Fstat = int (*)(int, struct stat*);
    static const auto next = reinterpret_cast<Fstat>(dlsym(RTLD_NEXT, "fstat"));
    const int answer = next(descriptor, status);
    if (answer == 0 && countsNoNames && S_ISREG(status->st_mode)) status->st_nlink = 0;
    return answer;
}

namespace network {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// One transaction of its own.
void WriteAlone(Store& store, std::string_view sql) {
    Transaction transaction(store, Access::kWrite);
    store.Execute(sql);
    transaction.Commit();
}

/// Whether the head of the log at `log` is cleared, as a log that no connection uses is kept.
bool HeadCleared(const fs::path& log) {
    std::array<char, 32> head{};
    std::ifstream(log, std::ios::binary).read(head.data(), head.size());
    return head == std::array<char, 32>{};
}

/// Reads the rows of `later` as a reading call does, leaving the read open for the next.
void LeaveReadOpen(Store& store) {
    Transaction read(store, Access::kRead);
    store.SelectOne<int>("SELECT count(*) FROM later");
    read.CommitLeavingReadOpen();
    ASSERT_TRUE(store.HoldsRead());
}

/// Appends some `megabytes` to the log, a quarter of one with each commit, doing `after` after
/// each.
void Fill(
    Store& store, int megabytes, const std::function<void()>& after = [] {}) {
    for (int each = 0; each < megabytes * 4; ++each) {
        Transaction transaction(store, Access::kWriteUnsynced);
        store.Execute("INSERT INTO blobs VALUES (zeroblob(256 * 1024))");
        transaction.Commit();
        after();
    }
}

/// A rowid table and one without, one whose rows go with those of another, one that a trigger
/// writes, and one unwatched.
constexpr const char* kCountedTables[] = {
    "CREATE TABLE counted (id INTEGER PRIMARY KEY, name TEXT UNIQUE)",
    "CREATE TABLE counted_by_name (name TEXT PRIMARY KEY) WITHOUT ROWID",
    "CREATE TABLE owners (id INTEGER PRIMARY KEY)",
    "CREATE TABLE counted_parts (owner INTEGER REFERENCES owners ON DELETE CASCADE)",
    "CREATE TABLE uncounted (name TEXT)",
    "CREATE TABLE Counted_Aloud (name TEXT)",
    "CREATE TABLE feeds (name TEXT)",
    "CREATE TRIGGER fed AFTER INSERT ON feeds BEGIN INSERT INTO counted_aloud VALUES (1); END",
};

void AddCountedTables(Store& store) {
    for (const char* sql : kCountedTables) store.Execute(sql);
}

const WatchedTables kCounted({"counted", "counted_by_name", "counted_parts", "counted_aloud"});

/// The log is copied beside the calls, in its own time.
void AwaitCopies(const Store& store, std::int64_t copies) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (store.LogCopies() < copies) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "the log was not copied " << copies << " times";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// Copies the whole log through `store`, once no copier of another connection is copying it: a
/// copying that finds another under way copies nothing, and the log then cannot begin again.
void CopyWholeLog(Store& store) {
    // Only a copying that waits for every reader leaves nothing of the log to copy, however late
    // the copier comes to it.
    while (store.SelectOne<int>("PRAGMA wal_checkpoint(RESTART)").value_or(0) != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// How many times the calling thread has asked the system to write.
std::int64_t WritesOfThisThread() {
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    std::int64_t count = 0;
    while (io >> key >> count) {
        if (key == "syscw:") return count;
    }
    ADD_FAILURE() << "the system does not count this thread's writes";
    return 0;
}

/// Inserts `rows` rows of 3,000 bytes each, a page each, numbered from `first`.
void InsertRows(Store& store, int first, int rows) {
    store.Execute(
        "WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO rows SELECT i, randomblob(3000) FROM n",
        first, first + rows - 1);
}

/// A disk that takes writes into the system's cache and then fails to write them back, as a disk
/// does whose room runs out beneath it: a filesystem on a loop device whose backing file lies on a
/// small filesystem of its own.
class DiskThatLosesWrites {
public:
    explicit DiskThatLosesWrites(const fs::path& folder)
        : backing(folder / "backing", 32 << 20), mounted(folder / "disk") {
        fs::create_directories(mounted);
        const fs::path image = backing.Folder() / "disk.img";
        std::ofstream{image};
        fs::resize_file(image, 256 << 20);
        const fs::path named = backing.Folder() / "device";
        Run("losetup --find --show " + image.string() + " > " + named.string());
        std::ifstream(named) >> device;
        try {
            Run("mkfs.ext4 -q " + device);
            if (mount(device.c_str(), mounted.c_str(), "ext4", 0, nullptr) != 0) {
                throw std::system_error(errno, std::generic_category(), "mounting the loop device");
            }
        } catch (...) {
            Run("losetup --detach " + device);
            throw;
        }
    }
    ~DiskThatLosesWrites() {
        umount2(mounted.c_str(), MNT_DETACH);
        Run("losetup --detach " + device);
    }
    DiskThatLosesWrites(const DiskThatLosesWrites&) = delete;
    DiskThatLosesWrites& operator=(const DiskThatLosesWrites&) = delete;

    const fs::path& Folder() const { return mounted; }

    /// From now on, what is written back beyond about `room` fails.
    void LeaveRoom(std::size_t room) { backing.FillBut(room); }

private:
    static void Run(const std::string& command) {
        if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
    }

    SmallDisk backing;
    fs::path mounted;
    std::string device;
};

class StoreTest : public testing::Test {
protected:
    ~StoreTest() override { Network::CloseCurrent(); }

    void Create() {
        Network::Create(file, "TREE", [](Network&) {});
    }

    static void AddOrganization(Network& network, std::string_view name) {
        const auto system = network.GetDirectory().ActAs(kSystemId);
        network.GetDirectory().Add(name, "Organization");
    }

    bool Has(std::string_view name) {
        return Network(file).GetDirectory().FindId(name).has_value();
    }

    /// A call fails with the code and a message that names the file, and leaves the file alone.
    void ExpectUnusable(int code, const std::string& complaint) {
        const Result<std::string> before = ReadFile(file.string());
        EXPECT_EQ(Call("Any", Access::kRead, [](Network&) {}), code);
        EXPECT_THAT(LastStoreFailure(), AllOf(HasSubstr(file.string()), HasSubstr(complaint)));
        const Result<std::string> after = ReadFile(file.string());
        EXPECT_TRUE(before ? after && *after == *before : !after);
    }

    TemporaryHome home;
    const fs::path file = Network::DefaultFile();
};

TEST_F(StoreTest, IsCreatedPrivateWholeAndNeverOverAnother) {
    EXPECT_THROW(Network::Create(file, "TREE", [](Network&) { Refuse(kErrNoAccess); }), Refusal);
    EXPECT_TRUE(fs::is_empty(home.Path()));

    Network::Create(file, "TREE", [](Network& network) { AddOrganization(network, "Acme"); });
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THROW(Create(), StoreFailure);
    EXPECT_TRUE(Has("Acme"));
    EXPECT_EQ(Store(file).SelectOne<std::string>("PRAGMA journal_mode"), "wal");
}

TEST_F(StoreTest, SaysWhyAFileCannotBeUsed) {
    ExpectUnusable(kErrNoServerFound, "does not exist");
    fs::create_directory(file);
    ExpectUnusable(kErrSystemFailure, "is a folder, not a network database");
    fs::remove(file);
    std::ofstream{file};
    ExpectUnusable(kErrDamagedDatabase, "damaged");
    std::ofstream(file) << std::string(5000, 'x');
    ExpectUnusable(kErrDamagedDatabase, "damaged");

    fs::remove(file);
    Create();
    Store(file).Execute("PRAGMA user_version = 999");
    ExpectUnusable(kErrDamagedDatabase, "newer version");
}

// The tests run with every right, so another account is a child that has given its rights up.
TEST_F(StoreTest, SaysSoWhereThisAccountMayNotOpenTheFile) {
    Create();
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
        std::ignore = Call("Any", Access::kRead, [](Network&) {});
        const std::string& failure = LastStoreFailure();
        _exit(write(told[1], failure.data(), failure.size()) < 0 ? 1 : 0);
    }
    close(told[1]);
    std::string failure;
    char piece[256];
    for (ssize_t got; (got = read(told[0], piece, sizeof piece)) > 0;) failure.append(piece, got);
    close(told[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_THAT(failure, AllOf(HasSubstr(file.string()),
                               HasSubstr("cannot be opened: this account may not use it")));
}

TEST_F(StoreTest, AddsToAnOlderFileTheTablesThatCameLater) {
    Network::Create(file, "TREE", [](Network& network) { AddOrganization(network, "Acme"); });
    {
        Store older(file);
        for (const char* sql :
             {"DROP TABLE queue_jobs",
              "DROP TABLE queue_status",
              "DROP TABLE partition_operations",
              "DROP TABLE print_servers",
              "DROP TABLE storage_deciders",
              "DROP TABLE storage_media",
              "DROP TABLE storage_directories",
              "DROP TABLE storage_services",
              "DROP TABLE printer_controls",
              "DROP TABLE printer_troubles",
              "DROP TABLE unfinished_files",
              "DROP TABLE stream_bodies",
              "DROP TABLE bodies",
              "DROP TABLE space_below",
              "DROP TABLE stream_pieces",
              "DROP TRIGGER pieces_gone_with_file",
              "CREATE TABLE file_pieces (file, stream, number, bytes,"
              " PRIMARY KEY (file, stream, number))",
              "ALTER TABLE files ADD COLUMN units_below INTEGER NOT NULL DEFAULT 0",
              "ALTER TABLE files RENAME COLUMN creator_space TO name_space",
              "PRAGMA user_version = 1"}) {
            older.Execute(sql);
        }
    }
    EXPECT_EQ(Call("Any", Access::kRead, [](Network&) {}), kSuccess);
    Store store(file);
    EXPECT_EQ(store.SelectOne<int>("PRAGMA user_version"), 10);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM queue_jobs"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM print_servers"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM printer_controls"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM printer_troubles"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM queue_status"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM partition_operations"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM storage_media"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM unfinished_files"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM stream_bodies"), 0);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM space_below"), 0);
    EXPECT_TRUE(Has("Acme"));
    EXPECT_THAT(store.Problems(), testing::IsEmpty());
}

TEST_F(StoreTest, AClosedNetworkKeepsItsLogEmptiedAndAMadeOneLeavesNothingBesideItsDraft) {
    Create();
    const auto beside = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    };
    // The network's own files alone: none of the draft that it was made in.
    for (const std::string& name : beside()) {
        EXPECT_TRUE(name == "network.db" || name.starts_with("network.db-")) << name;
    }
    {
        Store store(file);
        WriteAlone(store, "CREATE TABLE later (x)");
    }
    const fs::path log = file.string() + "-wal";
    ASSERT_TRUE(fs::exists(log));
    EXPECT_TRUE(HeadCleared(log));
    // Whole to SQLite's own.
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &plain), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(plain, "SELECT count(*) FROM sqlite_master WHERE name = 'later'",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    sqlite3_finalize(statement);
    sqlite3_close(plain);
}

TEST_F(StoreTest, ANewFileHasSmallPagesAndAnEarlierOneKeepsItsOwn) {
    Network::Create(file, "TREE", [](Network& network) { AddOrganization(network, "Acme"); });
    EXPECT_EQ(Store(file).SelectOne<int>("PRAGMA page_size"), 2048);

    // As earlier versions made it, with nothing open on it.
    sqlite3* earlier = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &earlier), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(earlier,
                           "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM;"
                           " PRAGMA journal_mode = WAL",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(earlier);
    sqlite3_close(earlier);

    EXPECT_EQ(Call("Add", Access::kWrite, [](Network& n) { AddOrganization(n, "Sales"); }),
              kSuccess);
    EXPECT_TRUE(Has("Acme"));
    EXPECT_TRUE(Has("Sales"));
    Store store(file);
    EXPECT_EQ(store.SelectOne<int>("PRAGMA page_size"), 4096);
    EXPECT_EQ(store.SelectOne<std::string>("PRAGMA journal_mode"), "wal");
    EXPECT_THAT(store.Problems(), testing::IsEmpty());
}

TEST_F(StoreTest, NamesWhatIsDamagedOrBrokenBetweenTables) {
    Create();
    EXPECT_THAT(Store(file).Problems(), testing::IsEmpty());
    {
        Store store(file);
        store.Execute("PRAGMA foreign_keys = OFF");
        store.Execute("INSERT INTO nfs_info VALUES (4242, 'u', 1, 'g', 2, 0, 1, '')");
    }
    EXPECT_THAT(Store(file).Problems(), testing::ElementsAre(HasSubstr("nfs_info")));
}

TEST_F(StoreTest, AnotherWriterHoldsUpWritersButNotReaders) {
    Create();
    Store other(file);
    const Transaction held(other, Access::kWrite);
    EXPECT_EQ(Call("Any", Access::kRead, [](Network& n) { n.GetDirectory().TreeName(); }),
              kSuccess);
    EXPECT_EQ(Call("Any", Access::kWrite, [](Network&) {}), kErrDatabaseLocked);
    EXPECT_THAT(LastStoreFailure(), AllOf(HasSubstr(file.string()), HasSubstr("locked")));
}

// What would be written into a file that has no name any more would reach no one: a write that
// waits for the disk is refused, whether the file went before it wrote or while it wrote, and one
// that leaves its wait to the end of the work is refused as that wait comes.
TEST_F(StoreTest, AWriteToADatabaseRemovedOrReplacedWhileOpenIsNeverReportedDone) {
    const fs::path copy = home.Path() / "copy.db";
    const struct {
        const char* name;
        std::function<void()> change;
    } ways[] = {
        {"removed", [&] { fs::remove(file); }},
        {"replaced", [&] { fs::rename(copy, file); }},
    };
    Create();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Network::CloseCurrent();
        EXPECT_EQ(Call("Any", Access::kWrite, [](Network&) {}), kSuccess);
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        way.change();
        EXPECT_EQ(Call("Any", Access::kWrite, [](Network&) {}), kErrDatabaseGone);
        EXPECT_THAT(LastStoreFailure(), HasSubstr("was removed or replaced"));
        // Gone while the call writes.
        if (fs::exists(copy)) fs::rename(copy, file);
        Network::CloseCurrent();
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        EXPECT_EQ(Call("Any", Access::kWrite, [&](Network&) { way.change(); }), kErrDatabaseGone);
        DeferredWaits deferred;
        EXPECT_EQ(Call("Any", Access::kWrite, [](Network&) {}), kSuccess);
        EXPECT_EQ(deferred.Finish(), kErrDatabaseGone);
        if (fs::exists(copy)) fs::rename(copy, file);
    }
    Network::CloseCurrent();
}

TEST_F(StoreTest, CallsMadeTogetherAreCommittedBeforeTheProgramWaitsOnTheUser) {
    Create();
    const auto add = [](std::string_view name) {
        return Call("Add", Access::kWrite,
                    [name](Network& network) { AddOrganization(network, name); });
    };
    {
        CallsTogether together;
        EXPECT_EQ(add("Sales"), kSuccess);
        EXPECT_EQ(add("Labs"), kSuccess);
        EXPECT_FALSE(Has("Sales"));
        // As a box begins: committed, and the lock let go, so that another program writes at once.
        WaitingForUser();
        EXPECT_TRUE(Has("Sales"));
        EXPECT_TRUE(Has("Labs"));
        Store other(file);
        const Store::LockNotAwaited notAwaited(other);
        EXPECT_NO_THROW(WriteAlone(other, "CREATE TABLE later (x)"));
        // Those after it are together again.
        EXPECT_EQ(add("Parts"), kSuccess);
        EXPECT_FALSE(Has("Parts"));
        EXPECT_EQ(together.Finish(), kSuccess);
    }
    EXPECT_TRUE(Has("Parts"));
}

// A call that is not worth a wait by itself, as one that settles what has come due, may be the
// first of the calls made together to write: their commit still waits for the disk for the others.
TEST_F(StoreTest, CallsMadeTogetherWaitForTheDiskOnceWhereAnyOfThemWould) {
    Create();
    const Store& store = Network::Current().GetStore();
    const auto add = [](std::string_view name, Access access) {
        return Call("Add", access, [name](Network& network) { AddOrganization(network, name); });
    };
    const std::int64_t waits = store.Waits();
    {
        CallsTogether together;
        EXPECT_EQ(add("Sales", Access::kWriteUnsynced), kSuccess);
        EXPECT_EQ(add("Labs", Access::kWrite), kSuccess);
        EXPECT_EQ(add("Parts", Access::kWrite), kSuccess);
        EXPECT_EQ(store.Waits(), waits);
        EXPECT_EQ(together.Finish(), kSuccess);
    }
    EXPECT_EQ(store.Waits(), waits + 1);
    EXPECT_TRUE(Has("Parts"));
}

TEST_F(StoreTest, AFilesystemThatCountsNoNamesIsWrittenAsAnyOther) {
    Create();
    Network::CloseCurrent();
    countsNoNames = true;
    const ScopeGuard countsAgain([] { countsNoNames = false; });
    EXPECT_EQ(Call("Any", Access::kWrite, [](Network&) {}), kSuccess);
    DeferredWaits deferred;
    EXPECT_EQ(Call("Any", Access::kWrite, [](Network&) {}), kSuccess);
    EXPECT_EQ(deferred.Finish(), kSuccess);
    Network::CloseCurrent();
}

TEST_F(StoreTest, ARevisionMovesWithWhatAnotherProgramCommittedWhileATransactionRead) {
    Create();
    Store mine(file);
    Store other(file);
    const auto before = mine.Revision();
    {
        const Transaction reading(mine, Access::kRead);
        mine.SelectOne<int>("PRAGMA user_version");
        other.Execute("CREATE TABLE later (x)");
        // Of what the transaction reads, which came before the commit.
        EXPECT_EQ(mine.Revision(), before);
    }
    EXPECT_NE(mine.Revision(), before);
}

TEST_F(StoreTest, ARevisionMovesWithWhatAnotherProgramCommittedWhileAQueryReadOutsideATransaction) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE later (x)");
    WriteAlone(mine, "INSERT INTO later VALUES (1), (2)");
    const auto before = mine.Revision();
    {
        Query rows = mine.Select("SELECT x FROM later");
        ASSERT_TRUE(rows.Next());
        WriteAlone(other, "INSERT INTO later VALUES (3)");
        EXPECT_EQ(mine.Revision(), before);
    }
    EXPECT_NE(mine.Revision(), before);
}

// However a query that read outside a transaction ends, the commits of another program made while
// it read are seen once it has, and so is each one after.
TEST_F(StoreTest, ARevisionSeesAnotherProgramsCommitsOnceAQueryThatReadOutsideATransactionEnds) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE later (x)");
    WriteAlone(mine, "INSERT INTO later VALUES (1), (2), (3)");
    // Each reads the first row, lets `commit` run, and ends the query its own way.
    const std::vector<std::pair<const char*, std::function<void(const std::function<void()>&)>>>
        endings = {
            {"to its end",
             [&](const auto& commit) {
                 Query rows = mine.Select("SELECT x FROM later");
                 ASSERT_TRUE(rows.Next());
                 commit();
                 while (rows.Next()) continue;
             }},
            {"early",
             [&](const auto& commit) {
                 Query rows = mine.Select("SELECT x FROM later");
                 ASSERT_TRUE(rows.Next());
                 commit();
             }},
            {"by a throw",
             [&](const auto& commit) {
                 try {
                     Query rows = mine.Select("SELECT x FROM later");
                     ASSERT_TRUE(rows.Next());
                     commit();
                     throw std::runtime_error("given up");
                 } catch (const std::runtime_error&) {
                 }
             }},
            {"past the transaction it began in",
             [&](const auto& commit) {
                 std::optional<Transaction> transaction(std::in_place, mine, Access::kRead);
                 Query rows = mine.Select("SELECT x FROM later");
                 ASSERT_TRUE(rows.Next());
                 transaction->Commit();
                 transaction.reset();
                 commit();
             }},
            {"inside a nested transaction",
             [&](const auto& commit) {
                 Transaction outer(mine, Access::kRead);
                 {
                     Transaction inner(mine, Access::kRead);
                     Query rows = mine.Select("SELECT x FROM later");
                     ASSERT_TRUE(rows.Next());
                     commit();
                     inner.Commit();
                 }
                 outer.Commit();
             }},
        };
    for (const auto& [ending, read] : endings) {
        const auto before = mine.Revision();
        read([&] {
            WriteAlone(other, "INSERT INTO later VALUES (4)");
            // Of what the query reads, which came before the commit.
            EXPECT_EQ(mine.Revision(), before) << ending;
        });
        const auto after = mine.Revision();
        EXPECT_NE(after, before) << ending;
        WriteAlone(other, "DELETE FROM later WHERE x = 4");
        EXPECT_NE(mine.Revision(), after) << ending;
    }
}

TEST_F(StoreTest, ARevisionKnowsThisProgramsOwnCommitsWithoutAskingYetSeesEveryOther) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE later (x)");
    auto revision = mine.Revision();
    for (int each = 0; each < 3; ++each) {
        WriteAlone(mine, "INSERT INTO later VALUES (1)");
        const std::int64_t statements = mine.StatementsRun();
        const std::int64_t asked = mine.OthersCommitsAsked();
        EXPECT_EQ(mine.Revision().first, revision.first);
        EXPECT_EQ(mine.StatementsRun(), statements);
        EXPECT_EQ(mine.OthersCommitsAsked(), asked);
    }

    // Another program's commit right after this one's, and one before it that this program had
    // not yet seen.
    WriteAlone(mine, "INSERT INTO later VALUES (2)");
    WriteAlone(other, "INSERT INTO later VALUES (3)");
    EXPECT_NE(mine.Revision().first, revision.first);
    revision = mine.Revision();
    WriteAlone(other, "INSERT INTO later VALUES (4)");
    WriteAlone(mine, "INSERT INTO later VALUES (5)");
    EXPECT_NE(mine.Revision().first, revision.first);
    revision = mine.Revision();

    // And one seen within this program's writing transaction, before it commits.
    {
        Transaction transaction(mine, Access::kWrite);
        EXPECT_EQ(mine.Revision().first, revision.first);
        mine.Execute("INSERT INTO later VALUES (6)");
        transaction.Commit();
    }
    EXPECT_EQ(mine.Revision().first, revision.first);
    WriteAlone(other, "INSERT INTO later VALUES (7)");
    EXPECT_NE(mine.Revision().first, revision.first);
}

TEST_F(StoreTest, AWriteAfterAReadLeftOpenWritesOnInItOnlyWhereItIsTheNewest) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE later (x)");
    // Adds the count of the rows that it finds, and the sync that it runs with.
    const auto addCount = [&](Access access) {
        Transaction write(mine, access);
        const int synchronous = mine.SelectOne<int>("PRAGMA synchronous").value_or(-1);
        mine.Execute("INSERT INTO later SELECT count(*) FROM later");
        write.Commit();
        return synchronous;
    };
    const auto last = [&] {
        return other.SelectOne<int>("SELECT x FROM later ORDER BY rowid DESC LIMIT 1");
    };
    constexpr int kNormal = 1;
    constexpr int kFull = 2;

    const auto writesOn = [&](Access access) {
        const std::int64_t before = mine.WritesOnInRead();
        const int synchronous = addCount(access);
        return std::pair(mine.WritesOnInRead() > before, synchronous);
    };

    LeaveReadOpen(mine);
    EXPECT_EQ(writesOn(Access::kWrite), std::pair(true, kFull));
    EXPECT_EQ(last(), 0);

    // Another program has committed since the read began.
    LeaveReadOpen(mine);
    WriteAlone(other, "INSERT INTO later VALUES (100)");
    EXPECT_EQ(writesOn(Access::kWrite), std::pair(false, kFull));
    EXPECT_EQ(last(), 2);

    // Another program holds the write lock as the write begins, and lets go soon after.
    LeaveReadOpen(mine);
    std::jthread holder;
    {
        std::promise<void> locked;
        holder = std::jthread([&] {
            Transaction write(other, Access::kWrite);
            other.Execute("INSERT INTO later VALUES (200)");
            locked.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            write.Commit();
        });
        locked.get_future().wait();
    }
    EXPECT_EQ(writesOn(Access::kWrite), std::pair(false, kFull));
    holder.join();
    EXPECT_EQ(last(), 4);

    // Another program has copied the whole log into the database meanwhile: the write begins
    // anew, so that the log can begin again.
    LeaveReadOpen(mine);
    other.Execute("PRAGMA wal_checkpoint(PASSIVE)");
    EXPECT_EQ(writesOn(Access::kWrite), std::pair(false, kFull));
    EXPECT_EQ(last(), 5);

    // One that does not wait for the disk after one that did, another after it, and one that
    // waits after them, which must not commit without the wait.
    LeaveReadOpen(mine);
    EXPECT_EQ(writesOn(Access::kWriteUnsynced), std::pair(false, kNormal));
    LeaveReadOpen(mine);
    EXPECT_EQ(writesOn(Access::kWriteUnsynced), std::pair(true, kNormal));
    LeaveReadOpen(mine);
    EXPECT_EQ(writesOn(Access::kWrite), std::pair(false, kFull));
    EXPECT_EQ(last(), 8);
}

// A write undone after it took the write lock within the read left open gives the lock and the
// read back, and a part of it undone takes nothing else with it.
TEST_F(StoreTest, AWriteUndoneWithinTheReadLeftOpenLeavesNothingHeld) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE later (x)");
    const auto rows = [&] { return other.SelectOne<int>("SELECT count(*) FROM later"); };

    LeaveReadOpen(mine);
    {
        const std::int64_t before = mine.WritesOnInRead();
        Transaction write(mine, Access::kWrite);
        ASSERT_EQ(mine.WritesOnInRead(), before + 1);
        mine.Execute("INSERT INTO later VALUES (1)");
    }
    EXPECT_FALSE(mine.HoldsRead());
    EXPECT_EQ(rows(), 0);
    // Another program takes the lock at once, and this one sees its commit.
    {
        const Store::LockNotAwaited atOnce(other);
        WriteAlone(other, "INSERT INTO later VALUES (2)");
    }
    EXPECT_EQ(mine.SelectOne<int>("SELECT count(*) FROM later"), 1);

    LeaveReadOpen(mine);
    {
        Transaction write(mine, Access::kWrite);
        mine.Execute("INSERT INTO later VALUES (3)");
        {
            Transaction part(mine, Access::kWrite);
            mine.Execute("INSERT INTO later VALUES (4)");
        }
        write.Commit();
    }
    EXPECT_EQ(other.SelectAll<int>("SELECT x FROM later ORDER BY x"), (std::vector{2, 3}));
}

TEST_F(StoreTest, ARevisionSeesAnotherProgramsCommitsAcrossARestartOfTheLog) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE later (x)");
    auto revision = mine.Revision();

    // Another program empties the log, which SQLite counts as a change; this program's commits
    // after that are known as its own again.
    other.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    WriteAlone(mine, "INSERT INTO later VALUES (1)");
    revision = mine.Revision();
    WriteAlone(mine, "INSERT INTO later VALUES (1)");
    EXPECT_EQ(mine.Revision().first, revision.first);

    // Another program commits and then empties the log, so that the log's count of commits has
    // moved by one when this program commits next.
    WriteAlone(other, "INSERT INTO later VALUES (2)");
    other.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    WriteAlone(mine, "INSERT INTO later VALUES (3)");
    EXPECT_NE(mine.Revision().first, revision.first);
    revision = mine.Revision();

    // The same, where this program counted the others' commits before the log was emptied.
    {
        Transaction transaction(mine, Access::kWrite);
        mine.Execute("INSERT INTO later VALUES (4)");
        EXPECT_EQ(mine.Revision().first, revision.first);
        transaction.Commit();
    }
    WriteAlone(other, "INSERT INTO later VALUES (5)");
    other.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    {
        Transaction transaction(mine, Access::kWrite);
        mine.Execute("INSERT INTO later VALUES (6)");
        EXPECT_NE(mine.Revision().first, revision.first);
        transaction.Commit();
    }
    EXPECT_NE(mine.Revision().first, revision.first);
    revision = mine.Revision();

    // A commit that fails leaves the count as it was, and another program's next commit is seen.
    WriteAlone(mine, "CREATE TABLE parents (id INTEGER PRIMARY KEY)");
    WriteAlone(mine,
               "CREATE TABLE children (parent REFERENCES parents DEFERRABLE INITIALLY DEFERRED)");
    revision = mine.Revision();
    {
        Transaction transaction(mine, Access::kWrite);
        mine.Execute("INSERT INTO children VALUES (42)");
        EXPECT_THROW(transaction.Commit(), StoreFailure);
    }
    EXPECT_EQ(mine.Revision().first, revision.first);
    WriteAlone(other, "INSERT INTO later VALUES (7)");
    EXPECT_NE(mine.Revision().first, revision.first);
}

// Each connection of this program that closes gives up its share of the log's index, which every
// other connection still reads.
TEST_F(StoreTest, ARevisionSeesEveryCommitOfConnectionsThatComeAndGoBesideIt) {
    Create();
    Store mine(file);
    WriteAlone(mine, "CREATE TABLE later (x)");
    auto revision = mine.Revision();
    for (int round = 0; round < 3; ++round) {
        {
            Store other(file);
            WriteAlone(other, "INSERT INTO later VALUES (1)");
            if (round == 1) other.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        EXPECT_NE(mine.Revision().first, revision.first) << round;
        revision = mine.Revision();
        WriteAlone(mine, "INSERT INTO later VALUES (2)");
        EXPECT_EQ(mine.Revision().first, revision.first) << round;
    }
}

// As a network made before its database kept a log.
TEST_F(StoreTest, ARevisionSeesEveryCommitOfAnotherProgramToADatabaseWithoutALog) {
    Create();
    {
        Store alone(file);
        EXPECT_EQ(alone.SelectOne<std::string>("PRAGMA journal_mode = DELETE"), "delete");
    }
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE later (x)");
    for (int round = 0; round < 3; ++round) {
        const auto revision = mine.Revision();
        WriteAlone(other, "INSERT INTO later VALUES (1)");
        EXPECT_NE(mine.Revision().first, revision.first) << round;
    }
    EXPECT_EQ(mine.SelectOne<std::string>("PRAGMA journal_mode"), "delete");
}

TEST_F(StoreTest, EachTransactionSeesWhatAnotherProgramCommittedBeforeItBegan) {
    Create();
    Store mine(file);
    Store other(file);
    int commits = 0;
    for (const Access access : {Access::kRead, Access::kWrite, Access::kWriteUnsynced}) {
        SCOPED_TRACE(static_cast<int>(access));
        std::pair<std::int64_t, std::int64_t> before;
        {
            const Transaction earlier(mine, access);
            mine.SelectOne<int>("PRAGMA user_version");
            before = mine.Revision();
        }
        other.Execute("CREATE TABLE later_" + std::to_string(++commits) + " (x)");
        const Transaction next(mine, access);
        mine.SelectOne<int>("PRAGMA user_version");
        EXPECT_NE(mine.Revision(), before);
    }
}

/// The rows of `later` as a call that only reads counts them.
int LaterRows() {
    int rows = -1;
    EXPECT_EQ(Call("Count", Access::kRead,
                   [&](Network& network) {
                       rows =
                           network.GetStore().SelectOne<int>("SELECT count(*) FROM later").value();
                   }),
              kSuccess);
    return rows;
}

// A call that reads reads on in the read of the call before while nothing has been committed
// since, and in a new one as soon as anything has, by any program, this one among them.
TEST_F(StoreTest, AReadingCallReadsOnInTheLastOnesReadOnlyWhileNothingHasBeenCommittedSince) {
    // However slowly the machine runs this test, no read is ended for being left alone.
    const auto idle = HeldRead::LeaveAloneFor(std::chrono::minutes(10));
    const ScopeGuard leftAlone([idle] { HeldRead::LeaveAloneFor(idle); });
    Create();
    Store other(file);
    WriteAlone(other, "CREATE TABLE later (x)");
    Store& mine = Network::Current().GetStore();
    EXPECT_EQ(LaterRows(), 0);
    EXPECT_TRUE(mine.HoldsRead());
    const std::int64_t readOn = mine.ReadsReadOn();
    const std::int64_t begun = mine.TransactionsBegun();
    EXPECT_EQ(LaterRows(), 0);
    EXPECT_EQ(mine.ReadsReadOn(), readOn + 1);
    EXPECT_EQ(mine.TransactionsBegun(), begun + 1) << "a read carried on is counted as begun";

    WriteAlone(other, "INSERT INTO later VALUES (1)");
    EXPECT_EQ(LaterRows(), 1);
    EXPECT_EQ(mine.ReadsReadOn(), readOn + 1);
    // A commit of a child, another program, between two reads.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            Store theirs(file);
            WriteAlone(theirs, "INSERT INTO later VALUES (2)");
            _exit(0);
        } catch (...) {
            _exit(1);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(LaterRows(), 2);

    // A write of this program takes the write lock within it, or ends it first.
    EXPECT_EQ(
        Call("Add", Access::kWrite,
             [](Network& network) { network.GetStore().Execute("INSERT INTO later VALUES (3)"); }),
        kSuccess);
    EXPECT_EQ(LaterRows(), 3);
    // So does a statement outside a transaction, which reads what is committed then.
    EXPECT_TRUE(mine.HoldsRead());
    WriteAlone(other, "INSERT INTO later VALUES (4)");
    EXPECT_EQ(mine.SelectOne<int>("SELECT count(*) FROM later"), 4);
    EXPECT_FALSE(mine.HoldsRead());
    EXPECT_EQ(LaterRows(), 4);
    EXPECT_EQ(mine.ReadsReadOn(), readOn + 1);
}

/// Whether another program holds any of the read locks of the log's index beside `database`.
bool AnotherProgramReads(const fs::path& database) {
    const int index = open((database.string() + "-shm").c_str(), O_RDWR | O_CLOEXEC);
    if (index < 0) return false;
    // SQLite's readers' locks follow the writer's, the copier's and the recovery's.
    struct flock readers {
        .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 123, .l_len = 5
    };
    const bool held = fcntl(index, F_GETLK, &readers) == 0 && readers.l_type != F_UNLCK;
    close(index);
    return held;
}

// A read left open is ended once the program has been left alone, so that the log can begin again,
// and a program killed while it holds one holds nothing after.
TEST_F(StoreTest, AReadLeftOpenEndsWhenTheProgramIsLeftAloneOrKilled) {
    Create();
    {
        Store store(file);
        WriteAlone(store, "CREATE TABLE later (x)");
    }
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store theirs(file);
        Transaction reading(theirs, Access::kRead);
        theirs.SelectOne<int>("SELECT count(*) FROM later");
        reading.CommitLeavingReadOpen();
        const char holds = theirs.HoldsRead() ? 'h' : 'n';
        if (write(held[1], &holds, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char holds = 0;
    ASSERT_EQ(read(held[0], &holds, 1), 1);
    EXPECT_EQ(holds, 'h');
    EXPECT_TRUE(AnotherProgramReads(file));
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_FALSE(AnotherProgramReads(file));
    close(held[0]);
    close(held[1]);

    EXPECT_EQ(LaterRows(), 0);
    Store& mine = Network::Current().GetStore();
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (mine.HoldsRead() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(mine.HoldsRead());
    // Nobody reads the log any more: it begins again at once, without waiting for a reader.
    Store other(file);
    WriteAlone(other, "INSERT INTO later VALUES (1)");
    Query truncated = other.Select("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(truncated.Next());
    EXPECT_EQ(truncated.Integer(0), 0);
    EXPECT_EQ(LaterRows(), 1);
}

/// The salts of the log's header, which a log that begins again draws anew.
std::string LogSalts(const fs::path& database) {
    std::ifstream log(database.string() + "-wal", std::ios::binary);
    std::string header(32, '\0');
    log.read(header.data(), static_cast<std::streamsize>(header.size()));
    return header.substr(16, 8);
}

// A read begun before the log was copied whole holds a place in the log that keeps it from
// beginning again, where one begun after reads the database alone: a call then begins anew
// rather than read on, and another program's next write begins the log again.
TEST_F(StoreTest, AReadReadOnNeverKeepsALogCopiedWholeFromBeginningAgain) {
    const auto idle = HeldRead::LeaveAloneFor(std::chrono::minutes(10));
    const ScopeGuard leftAlone([idle] { HeldRead::LeaveAloneFor(idle); });
    Create();
    Store other(file);
    WriteAlone(other, "CREATE TABLE later (x)");
    WriteAlone(other, "INSERT INTO later VALUES (1)");
    EXPECT_EQ(LaterRows(), 1);
    {
        Query copied = other.Select("PRAGMA wal_checkpoint(PASSIVE)");
        ASSERT_TRUE(copied.Next());
        ASSERT_EQ(copied.Integer(0), 0);
        ASSERT_EQ(copied.Integer(1), copied.Integer(2));
    }
    EXPECT_EQ(LaterRows(), 1);
    const std::string salts = LogSalts(file);
    WriteAlone(other, "INSERT INTO later VALUES (2)");
    EXPECT_NE(LogSalts(file), salts);
    EXPECT_EQ(LaterRows(), 2);

    // While the log is whole in the database, a read reads on as before.
    const std::int64_t readOn = Network::Current().GetStore().ReadsReadOn();
    EXPECT_EQ(LaterRows(), 2);
    EXPECT_EQ(Network::Current().GetStore().ReadsReadOn(), readOn + 1);
}

TEST_F(StoreTest, AWorkstationThatReachesTheFileThroughALinkSharesItsOpenFilesAndBytes) {
    Create();
    const fs::path link = home.Path() / "shared.db";
    fs::create_symlink(file, link);
    const Store mine(file);
    const Store other(link);
    const FileLock open(mine, 42, Fork::kData, FileLock::Kind::kExclusive);
    EXPECT_TRUE(FileLock::IsOpen(other, 42));
    EXPECT_FALSE(FileLock::IsOpen(other, 43));
    EXPECT_THROW(FileLock(other, 42, Fork::kData, FileLock::Kind::kShared), Refusal);

    // The bytes of large files, and the log that a copy's end waits for, lie beside the file.
    Store linked(link);
    std::int64_t body = 0;
    {
        Transaction transaction(linked, Access::kWrite);
        body = linked.MakeBody();
        BodyFile bytes = linked.OpenBody(body);
        bytes.Write(0, "kept");
        bytes.Sync();
        transaction.Commit();
    }
    std::string read(4, '?');
    Store(file).OpenBody(body).Read(0, read);
    EXPECT_EQ(read, "kept");
    EXPECT_EQ(linked.BodyFolder(), mine.BodyFolder());
}

/// Whether a lock of the kind can be taken on the data fork of file 7.
bool Takes(const Store& store, FileLock::Kind kind) {
    try {
        const FileLock taken(store, 7, Fork::kData, kind);
        return true;
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.Code(), kErrFileInUse);
        return false;
    }
}

/// The descriptors of this process open on `file`.
int DescriptorsOf(const fs::path& file) {
    int count = 0;
    for (const fs::directory_entry& open : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(open.path(), error) == file) ++count;
    }
    return count;
}

/// What `work` answers while this process may open no file.
auto NoFileOpens(const auto& work) {
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    const ScopeGuard restore([&] { setrlimit(RLIMIT_NOFILE, &usual); });
    return work();
}

// Each call tries the file anew, and none of them may leave it open.
TEST_F(StoreTest, AFileThatCannotBeUsedIsNotKeptOpen) {
    Create();
    Store(file).Execute("PRAGMA user_version = 999");
    for (int each = 0; each < 3; ++each) ExpectUnusable(kErrDamagedDatabase, "newer version");
    EXPECT_EQ(DescriptorsOf(file), 0);
}

TEST_F(StoreTest, AnOpenForkRefusesOthersOfTheProgramAsItRefusesOtherPrograms) {
    using enum FileLock::Kind;
    Create();
    const Store mine(file);
    const Store other(file);
    const struct {
        FileLock::Kind held, asked;
        bool taken;
    } cases[] = {
        {kShared, kShared, true},
        {kShared, kExclusive, false},
        {kExclusive, kShared, false},
        {kExclusive, kExclusive, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.held) << " then " << int(each.asked));
        {
            const FileLock held(mine, 7, Fork::kData, each.held);
            EXPECT_EQ(Takes(mine, each.asked), each.taken);
            EXPECT_EQ(Takes(other, each.asked), each.taken);
            // A refusal leaves what was held standing, and the other fork alone.
            EXPECT_FALSE(Takes(other, kExclusive));
            EXPECT_NO_THROW(FileLock(other, 7, Fork::kResource, kExclusive));
            EXPECT_TRUE(FileLock::IsOpen(mine, 7));
            EXPECT_TRUE(FileLock::IsOpen(other, 7));
            EXPECT_FALSE(FileLock::IsOpen(mine, 8));
        }
        EXPECT_FALSE(FileLock::IsOpen(mine, 7));
        EXPECT_FALSE(FileLock::IsOpen(other, 7));
        EXPECT_TRUE(Takes(other, kExclusive));
    }
}

TEST_F(StoreTest, AForkOpenedSharedStaysOpenUntilItsLastOpenerClosesItAndTheLockFileOpensOnce) {
    Create();
    const Store mine(file);
    const Store other(file);
    std::list<FileLock> readers;
    for (EntryNumber each = 1; each <= 100; ++each) {
        readers.emplace_back(mine, each, Fork::kData, FileLock::Kind::kShared);
        readers.emplace_back(mine, each, Fork::kData, FileLock::Kind::kShared);
        readers.emplace_back(mine, each, Fork::kResource, FileLock::Kind::kShared);
    }
    EXPECT_EQ(DescriptorsOf(mine.Beside("-locks")), 1);
    EXPECT_FALSE(Takes(other, FileLock::Kind::kExclusive));
    readers.erase(std::next(readers.begin(), 18));  // one of the two openers of file 7's data fork
    EXPECT_FALSE(Takes(other, FileLock::Kind::kExclusive));
    EXPECT_TRUE(FileLock::IsOpen(other, 7));
    readers.erase(std::next(readers.begin(), 18));
    EXPECT_TRUE(FileLock::IsOpen(other, 7)) << "its other fork";
    EXPECT_TRUE(Takes(other, FileLock::Kind::kExclusive));
    readers.clear();
    EXPECT_FALSE(FileLock::IsOpen(other, 1));
    EXPECT_EQ(DescriptorsOf(mine.Beside("-locks")), 2) << "one for each store";
}

TEST_F(StoreTest, WhetherAFileIsOpenFailsWhereTheLockFileIsThereButCannotBeOpened) {
    Create();
    const Store holder(file);
    const FileLock held(holder, 7, Fork::kData, FileLock::Kind::kShared);
    const Store asking(file);
    // In place of the file, a link that leads to itself.
    const fs::path locks = asking.Beside("-locks");
    fs::remove(locks);
    fs::create_symlink(locks.filename(), locks);
    std::optional<int> failure;
    try {
        FileLock::IsOpen(asking, 7);
    } catch (const StoreFailure& failed) {
        failure = failed.Code();
    }
    EXPECT_EQ(failure, kErrSystemFailure) << "not an answer that the file is closed";
}

TEST_F(StoreTest, ALockFileRemovedOrReplacedGoesOnExcludingTheOthers) {
    Create();
    const Store mine(file);
    const fs::path locks = mine.Beside("-locks");
    const FileLock held(mine, 7, Fork::kData, FileLock::Kind::kExclusive);
    // Removed, and replaced by a file of its own.
    for (const bool replaced : {false, true}) {
        fs::remove(locks);
        if (replaced) std::ofstream(locks).put('\0');
        const Store other(file);
        // The holder takes what it holds over as it is next asked, and then knows the file
        // that it took them over to.
        EXPECT_TRUE(FileLock::IsOpen(mine, 7)) << replaced;
        EXPECT_TRUE(FileLock::IsOpen(mine, 7)) << replaced;
        EXPECT_TRUE(FileLock::IsOpen(other, 7)) << replaced;
        EXPECT_FALSE(Takes(other, FileLock::Kind::kShared)) << replaced;
    }

    // Another program that opened the file first: the holder refuses to go on with both open.
    fs::remove(locks);
    const Store other(file);
    const FileLock others(other, 7, Fork::kData, FileLock::Kind::kShared);
    std::optional<int> refused;
    try {
        const FileLock more(mine, 8, Fork::kData, FileLock::Kind::kShared);
    } catch (const StoreFailure& failure) {
        refused = failure.Code();
    }
    EXPECT_EQ(refused, kErrDatabaseLocked);
}

TEST_F(StoreTest, AChildOfAForkHoldsLocksOfItsOwnAndLeavesItsParentsAlone) {
    Create();
    const Store mine(file);
    const Store other(file);
    std::optional<FileLock> parents(std::in_place, mine, 7, Fork::kData, FileLock::Kind::kShared);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The parent's lock is not the child's to give back, even where the child holds the
        // same byte, and the child's is its own.
        const FileLock besideParents(mine, 7, Fork::kData, FileLock::Kind::kShared);
        parents.reset();
        const FileLock childs(mine, 8, Fork::kData, FileLock::Kind::kExclusive);
        const bool sound = !Takes(mine, FileLock::Kind::kExclusive);
        if (!sound || write(ready[1], "!", 1) != 1) _exit(EXIT_FAILURE);
        for (;;) pause();
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    EXPECT_FALSE(Takes(other, FileLock::Kind::kExclusive));
    EXPECT_TRUE(FileLock::IsOpen(mine, 8));
    EXPECT_THROW(FileLock(mine, 8, Fork::kData, FileLock::Kind::kShared), Refusal);
    parents.reset();
    EXPECT_FALSE(Takes(other, FileLock::Kind::kExclusive)) << "the child's, beside the parent's";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(FileLock::IsOpen(mine, 8));
    EXPECT_NO_THROW(FileLock(mine, 8, Fork::kData, FileLock::Kind::kExclusive));
    EXPECT_TRUE(Takes(other, FileLock::Kind::kExclusive));
}

TEST_F(StoreTest, TheLogIsCopiedBesideTheCallsAndBeginsAgainRatherThanGrow) {
    Create();
    const fs::path log = Store(file).Beside("-wal");
    {
        Store mine(file);
        Store other(file);
        WriteAlone(mine, "CREATE TABLE blobs (b)");
        const auto revision = mine.Revision();
        const std::int64_t waits = mine.Waits();

        // Short of its bound, the log reaches the database without a call waiting for it.
        Fill(mine, 12);
        AwaitCopies(mine, 1);
        EXPECT_EQ(mine.Waits(), waits);
        EXPECT_GT(fs::file_size(file), 8u << 20);

        // Past it, a call copies what is left, and the log begins again: twice the bound at most,
        // while the copier is behind, and the commit that took it there.
        constexpr std::uintmax_t kLargest = (64 << 20) + (512 << 10);
        std::uintmax_t largest = 0;
        Fill(mine, 80, [&] { largest = std::max(largest, fs::file_size(log)); });
        EXPECT_GT(mine.Waits(), waits);
        EXPECT_LE(largest, kLargest);

        // A reader holds the log back, and once it lets go the log begins again.
        {
            const Transaction reading(other, Access::kRead);
            EXPECT_EQ(other.SelectOne<int>("SELECT count(*) FROM blobs"), 4 * 92);
            Fill(mine, 40);
        }
        const std::uintmax_t held = fs::file_size(log);
        EXPECT_GT(held, kLargest / 2);
        largest = 0;
        Fill(mine, 40, [&] { largest = std::max(largest, fs::file_size(log)); });
        // Past the commit that the reader's going finds, which is written after what was held.
        EXPECT_LE(largest, std::max(held + (1 << 20), kLargest));

        // Neither the copying nor the log's new beginning is another program's commit.
        EXPECT_EQ(mine.Revision().first, revision.first);
        WriteAlone(other, "INSERT INTO blobs VALUES (1)");
        EXPECT_NE(mine.Revision().first, revision.first);
    }
    // The last program to close copies the rest and keeps the log emptied, no longer than its
    // bound.
    EXPECT_TRUE(HeadCleared(log));
    EXPECT_LE(fs::file_size(log), static_cast<std::uintmax_t>(kLogBytesAtMost));
    EXPECT_EQ(Store(file).SelectOne<int>("SELECT count(*) FROM blobs"), 4 * 172 + 1);
}

TEST_F(StoreTest, TheCopierCopiesOnceMoreAsTheLogNearsItsBoundLeavingTheCallThereLittleToCopy) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE blobs (b)");
    const fs::path log = mine.Beside("-wal");
    const std::int64_t waits = mine.Waits();
    // A reader keeps the log from beginning again, so that its file is as long as it is.
    const Transaction reading(other, Access::kRead);
    EXPECT_EQ(other.SelectOne<int>("SELECT count(*) FROM blobs"), 0);
    const auto fillTo = [&](std::uintmax_t megabytes) {
        while (fs::file_size(log) < megabytes << 20) Fill(mine, 1);
    };
    // Each 8 MiB that the log grows by is copied beside the calls, the last of them at 24 MiB;
    // copyings asked while one waits for the disk are one copying.
    fillTo(25);
    AwaitCopies(mine, 1);
    std::int64_t copies = -1;
    while (copies != mine.LogCopies()) {
        copies = mine.LogCopies();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Within 4 MiB of the bound, the copier copies again, short of its next 8.
    fillTo(29);
    AwaitCopies(mine, copies + 1);
    EXPECT_EQ(mine.Waits(), waits);
}

/// The pages of the file that the system holds and has not written back, unless it cannot tell.
std::optional<std::uint64_t> PagesNotWrittenBack(const fs::path& path) {
    // As the system's call takes them; its headers are newer than this one's.
    struct Range {
        std::uint64_t offset = 0, length = 0;
    } whole;
    struct {
        std::uint64_t cached, dirty, writeback, evicted, recentlyEvicted;
    } state{};
    constexpr long kCacheStat = 451;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const long asked = syscall(kCacheStat, descriptor, &whole, &state, 0);
    close(descriptor);
    if (asked != 0) return std::nullopt;
    return state.dirty + state.writeback;
}

TEST_F(StoreTest, PagesCopiedIntoTheDatabaseReachTheDiskBesideTheCallsWhileAReaderHoldsTheLogBack) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE blobs (b)");
    Fill(mine, 2);
    const Transaction reading(other, Access::kRead);
    EXPECT_EQ(other.SelectOne<int>("SELECT count(*) FROM blobs"), 8);
    // The copier copies as far as the reader lets it, not the whole log, which SQLite alone
    // would leave for whoever copies the rest to wait for.
    Fill(mine, 10);
    AwaitCopies(mine, 1);
    EXPECT_GT(fs::file_size(file), 2u << 20);
    EXPECT_GE(mine.DatabaseSyncs(), mine.LogCopies());
    // Where the system can tell, none of the pages copied is still to be written back.
    if (const std::optional<std::uint64_t> waiting = PagesNotWrittenBack(file)) {
        EXPECT_EQ(*waiting, 0u);
    }
}

TEST_F(StoreTest, AWaitForAFileThatIsNotThereHasNothingToWaitForButOneThatCannotOpenItFails) {
    Create();
    const fs::path later = file.parent_path() / "later";
    HeldFile held(later);
    EXPECT_EQ(held.Sync(), 0);
    std::ofstream(later) << "bytes";
    const int error = NoFileOpens([&] { return held.Sync(); });
    EXPECT_EQ(error, EMFILE);
    EXPECT_EQ(held.Sync(), 0);
}

TEST_F(StoreTest, AFailureToCopyTheLogIsToldByTheNextWriteOnce) {
    Create();
    Store mine(file);
    WriteAlone(mine, "CREATE TABLE blobs (b)");
    // The copier, which opens the file as it first copies, finds it gone.
    const fs::path moved = home.Path() / "moved.db";
    fs::rename(file, moved);
    int refused = 0;
    const auto write = [&] {
        try {
            WriteAlone(mine, "INSERT INTO blobs VALUES (zeroblob(256 * 1024))");
        } catch (const StoreFailure& failure) {
            ++refused;
            EXPECT_EQ(failure.Code(), kErrSystemFailure);
            EXPECT_THAT(failure.what(), HasSubstr("could not be copied"));
        }
    };
    // Enough for the copier to be asked once.
    for (int each = 0; each < 48; ++each) write();
    AwaitCopies(mine, 1);
    write();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(mine.SelectOne<int>("SELECT count(*) FROM blobs"), 48);

    fs::rename(moved, file);
    for (int each = 0; each < 48; ++each) write();
    AwaitCopies(mine, 2);
    write();
    EXPECT_EQ(refused, 1);
}

TEST_F(StoreTest, AWatchedRevisionMovesWithEveryWriteToItsTablesAndNoOther) {
    struct Case {
        const char* write;
        bool moves;
    };
    const Case cases[] = {
        {"INSERT INTO counted (name) VALUES ('c')", true},
        {"UPDATE counted SET name = 'd' WHERE name = 'a'", true},
        {"DELETE FROM counted WHERE name = 'a'", true},
        {"DELETE FROM counted", true},
        {"REPLACE INTO counted (id, name) VALUES (1, 'a')", true},
        {"INSERT INTO counted (name) VALUES ('b') ON CONFLICT (name) DO UPDATE SET id = 9", true},
        {"INSERT INTO counted_by_name VALUES ('c')", true},
        {"DELETE FROM counted_by_name", true},
        {"DELETE FROM owners", true},
        {"INSERT INTO counted_aloud VALUES ('a')", true},
        {"INSERT INTO feeds VALUES ('a')", true},
        {"DELETE FROM feeds", false},
        {"DELETE FROM uncounted", false},
        {"UPDATE counted SET name = 'z' WHERE name = 'none'", false},
    };
    Create();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.write);
        Store mine(file);
        for (const char* table : {"counted", "counted_by_name", "counted_parts", "owners",
                                  "uncounted", "counted_aloud", "feeds"}) {
            mine.Execute(std::string("DROP TABLE IF EXISTS ") + table);
        }
        AddCountedTables(mine);
        mine.Execute("INSERT INTO counted VALUES (1, 'a'), (2, 'b')");
        mine.Execute("INSERT INTO counted_by_name VALUES ('a')");
        mine.Execute("INSERT INTO owners VALUES (1)");
        mine.Execute("INSERT INTO counted_parts VALUES (1)");
        mine.Execute("INSERT INTO uncounted VALUES ('a')");
        mine.Execute("INSERT INTO feeds VALUES ('a')");
        const auto before = mine.Revision(kCounted);
        WriteAlone(mine, each.write);
        EXPECT_EQ(mine.Revision(kCounted) != before, each.moves);
    }
}

TEST_F(StoreTest, TablesWatchedOnlyOnceTheStoreIsOpenAreCountedToo) {
    Create();
    Store mine(file);
    WriteAlone(mine, "CREATE TABLE watched_late (name TEXT)");
    // Written while nobody watched it yet.
    WriteAlone(mine, "INSERT INTO watched_late VALUES ('0')");
    // As a library loaded after the network opened would watch them.
    static const WatchedTables late({"watched_late"});
    WriteAlone(mine, "INSERT INTO watched_late VALUES ('a')");
    const auto before = mine.Revision(late);
    WriteAlone(mine, "INSERT INTO watched_late VALUES ('b')");
    EXPECT_NE(mine.Revision(late), before);
    const auto after = mine.Revision(late);
    WriteAlone(mine, "CREATE TABLE unwatched (name TEXT)");
    WriteAlone(mine, "INSERT INTO unwatched VALUES ('a')");
    EXPECT_EQ(mine.Revision(late), after);
}

/// Two kinds of answer of the same key and value, and one answer that follows from the counted
/// tables alone.
struct NamesFound : KeptAnswers<NamesFound, int, std::string, 4> {};
struct TitlesFound : KeptAnswers<TitlesFound, int, std::string, 4> {};
struct CountFound : KeptAnswer<CountFound, int, int, &kCounted> {};

TEST_F(StoreTest, KeptAnswersOfTwoKindsWithTheSameKeysAndValuesAreKeptApart) {
    Create();
    Store mine(file);
    int worked = 0;
    const auto answer = [&](std::string value) {
        return [&worked, value] {
            ++worked;
            return value;
        };
    };
    EXPECT_EQ(NamesFound::Find(mine, 1, answer("name")), "name");
    EXPECT_EQ(TitlesFound::Find(mine, 1, answer("title")), "title");
    EXPECT_EQ(NamesFound::Find(mine, 1, answer("again")), "name");
    EXPECT_EQ(TitlesFound::Find(mine, 1, answer("again")), "title");
    EXPECT_EQ(worked, 2);
}

// A store opened in the place of one closed is another store: what the closed one kept is gone
// with it, and two open at once keep theirs apart, on one thread as on two.
TEST_F(StoreTest, KeptAnswersAreOfTheirOwnStoreAlone) {
    Create();
    const auto answer = [](std::string value) { return [value] { return value; }; };
    std::optional<Store> first(std::in_place, file);
    Store second(file);
    EXPECT_EQ(NamesFound::Find(*first, 1, answer("first")), "first");
    EXPECT_EQ(NamesFound::Find(second, 1, answer("second")), "second");
    EXPECT_EQ(NamesFound::Find(*first, 1, answer("again")), "first");
    std::thread([&] {
        EXPECT_EQ(NamesFound::Find(second, 1, answer("again")), "second");
        EXPECT_EQ(NamesFound::Find(*first, 1, answer("again")), "first");
    }).join();

    first.reset();
    first.emplace(file);
    EXPECT_EQ(NamesFound::Find(*first, 1, answer("reopened")), "reopened");
    EXPECT_EQ(NamesFound::Find(second, 1, answer("again")), "second");
}

TEST_F(StoreTest, AKeptAnswerOfWatchedTablesGoesWithTheirWritesAndWithAnotherKeyAlone) {
    Create();
    Store mine(file);
    AddCountedTables(mine);
    int worked = 0;
    const auto count = [&] {
        ++worked;
        return mine.SelectOne<int>("SELECT count(*) FROM counted").value_or(0);
    };
    EXPECT_EQ(CountFound::Find(mine, 1, count), 0);
    WriteAlone(mine, "INSERT INTO uncounted VALUES ('a')");
    EXPECT_EQ(CountFound::Find(mine, 1, count), 0);
    EXPECT_EQ(worked, 1);
    WriteAlone(mine, "INSERT INTO counted (name) VALUES ('a')");
    EXPECT_EQ(CountFound::Find(mine, 1, count), 1);
    EXPECT_EQ(worked, 2);
    CountFound::Find(mine, 2, count);
    CountFound::Find(mine, 1, count);
    EXPECT_EQ(worked, 4);
    // Another program's commit, to any table.
    Store other(file);
    WriteAlone(other, "INSERT INTO uncounted VALUES ('b')");
    CountFound::Find(mine, 1, count);
    EXPECT_EQ(worked, 5);
}

// Whatever was undone, answers worked out meanwhile no longer hold; where nothing was written, as
// where a call is refused before it writes, those worked out before it still do.
TEST_F(StoreTest, AWatchedRevisionMovesWithAWriteUndoneAndWithNothingElseUndone) {
    struct Case {
        const char* undone;
        Access access;
        std::function<void(Store&)> work;
        bool moves;
    };
    const Case cases[] = {
        {"a write to a table that nobody watches", Access::kWrite,
         [](Store& store) { store.Execute("INSERT INTO uncounted VALUES ('a')"); }, true},
        {"a write of no rows", Access::kWrite,
         [](Store& store) { store.Execute("DELETE FROM counted WHERE name = 'none'"); }, false},
        {"a read", Access::kRead,
         [](Store& store) { store.SelectOne<int>("SELECT count(*) FROM counted"); }, false},
    };
    Create();
    Store mine(file);
    AddCountedTables(mine);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.undone);
        const auto before = mine.Revision(kCounted);
        {
            const Transaction transaction(mine, each.access);
            each.work(mine);
        }
        EXPECT_EQ(mine.Revision(kCounted) != before, each.moves);
    }
}

TEST_F(StoreTest, EachWorkstationsWaitForTheDiskIsToldOfBytesThatFailedToReachIt) {
    DiskThatLosesWrites disk(home.Path() / "failing");
    const fs::path file = disk.Folder() / "network.db";
    Network::Create(file, "TREE", [](Network&) {});
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE blobs (b)");
    mine.WaitForDisk();

    // More than there is room for, not waited for, and too little for the copier to sync.
    disk.LeaveRoom(64 << 10);
    {
        Transaction transaction(mine, Access::kWriteUnsynced);
        for (int each = 0; each < 6; ++each) {
            mine.Execute("INSERT INTO blobs VALUES (randomblob(256 * 1024))");
        }
        transaction.Commit();
    }
    // Whoever finds the failure first, each wait is told of it, as a full volume.
    for (Store* waiting : {&other, &mine}) {
        try {
            waiting->WaitForDisk();
            ADD_FAILURE() << "a wait for the disk was not told that the log's bytes were lost";
        } catch (const StoreFailure& failure) {
            EXPECT_EQ(failure.Code(), kErrOutOfDiskSpace);
        }
    }
}

TEST_F(StoreTest, ACopyingThatFindsTheDiskFullRefusesTheNextWriteAsAFullVolumeAndLosesNothing) {
    SmallDisk disk(home.Path() / "small", 48 << 20);
    const fs::path file = disk.Folder() / "network.db";
    Network::Create(file, "TREE", [](Network&) {});
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE blobs (b)");
    // A log of 12 MiB, held back by a reader, then copied whole: the log begins again in the room
    // that it has, while the database must grow for what comes next.
    {
        const Transaction reading(other, Access::kRead);
        EXPECT_EQ(other.SelectOne<int>("SELECT count(*) FROM blobs"), 0);
        Fill(mine, 12);
    }
    // The copying asked for as the log grew is over before the copyings are counted.
    AwaitCopies(mine, 1);
    CopyWholeLog(mine);
    const std::int64_t copies = mine.LogCopies();
    disk.FillBut(0);

    // Within the log's room, and past what has the copier copy.
    int written = 0;
    int refused = 0;
    const auto write = [&] {
        try {
            Transaction transaction(mine, Access::kWriteUnsynced);
            mine.Execute("INSERT INTO blobs VALUES (zeroblob(256 * 1024))");
            transaction.Commit();
            ++written;
        } catch (const StoreFailure& failure) {
            ++refused;
            EXPECT_EQ(failure.Code(), kErrOutOfDiskSpace) << failure.what();
        }
    };
    for (int each = 0; each < 40; ++each) write();
    AwaitCopies(mine, copies + 1);
    write();
    EXPECT_EQ(refused, 1);

    disk.Empty();
    WriteAlone(mine, "INSERT INTO blobs VALUES (1)");
    mine.WaitForDisk();
    EXPECT_EQ(Store(file).SelectOne<int>("SELECT count(*) FROM blobs"), 4 * 12 + written + 1);
    EXPECT_THAT(Store(file).Problems(), testing::IsEmpty());
}

TEST_F(StoreTest, SeveralProgramsCopyingTheLogAndOneKilledLeaveEveryCommitWholeAndTheFileSound) {
    Create();
    {
        Store store(file);
        WriteAlone(store, "CREATE TABLE blobs (writer INTEGER, b BLOB)");
    }
    constexpr int kRows = 160;
    constexpr int kRowBytes = 128 << 10;
    // Each writes its rows, reads them back, and now and then waits for the disk; their copiers
    // copy and begin the log again beneath the others' reads and writes.
    const auto work = [&](int writer, int rows, int report) {
        try {
            Store mine(file);
            for (int row = 0; row < rows; ++row) {
                {
                    Transaction transaction(mine, Access::kWriteUnsynced);
                    mine.Execute("INSERT INTO blobs VALUES (" + std::to_string(writer) +
                                 ", randomblob(" + std::to_string(kRowBytes) + "))");
                    transaction.Commit();
                }
                if (row % 8 == 0) {
                    const Transaction reading(mine, Access::kRead);
                    if (mine.SelectOne<int>("SELECT count(*) FROM blobs WHERE writer = ?",
                                            writer) != row + 1) {
                        return 3;
                    }
                }
                if (row % 32 == 31) mine.WaitForDisk();
                if (report >= 0 && mine.LogCopies() > 0) {
                    const char copied = 'c';
                    if (write(report, &copied, 1) != 1) return 4;
                    report = -1;
                }
            }
            return 0;
        } catch (const StoreFailure&) {
            return 2;
        }
    };
    int copying[2];
    ASSERT_EQ(pipe(copying), 0);
    std::vector<pid_t> programs;
    for (int writer = 0; writer < 4; ++writer) {
        const pid_t program = fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            // The last goes on until it is killed, once its copier has copied.
            _exit(writer < 3 ? work(writer, kRows, -1) : work(writer, 1 << 20, copying[1]));
        }
        programs.push_back(program);
    }
    char copied = 0;
    ASSERT_EQ(read(copying[0], &copied, 1), 1);
    kill(programs.back(), SIGKILL);
    for (const pid_t program : programs) {
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        if (program == programs.back()) {
            EXPECT_TRUE(WIFSIGNALED(status));
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
    }
    close(copying[0]);
    close(copying[1]);

    Store after(file);
    EXPECT_THAT(after.Problems(), testing::IsEmpty());
    for (int writer = 0; writer < 3; ++writer) {
        EXPECT_EQ(after.SelectOne<int>("SELECT count(*) FROM blobs WHERE writer = ?", writer),
                  kRows);
    }
    EXPECT_GT(after.SelectOne<int>("SELECT count(*) FROM blobs WHERE writer = 3"), 0);
    EXPECT_EQ(after.SelectOne<int>("SELECT count(*) FROM blobs WHERE length(b) != ?", kRowBytes),
              0);
}

TEST_F(StoreTest, ACommitReachesTheLogInOneWriteAndEveryOtherProgramAtOnce) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE rows (id INTEGER PRIMARY KEY, b BLOB)");
    const fs::path log = mine.Beside("-wal");
    WritesOfThisThread();  // Whatever its first reading of the count sets up.
    int rows = 0;
    // A page, a dozen, and so many that their frames are written in several pieces.
    for (const int pages : {1, 12, 40}) {
        for (const Access access : {Access::kWrite, Access::kWriteUnsynced}) {
            SCOPED_TRACE(testing::Message()
                         << pages << " pages, kind " << static_cast<int>(access));
            const std::uintmax_t logBefore = fs::file_size(log);
            const std::int64_t writesBefore = WritesOfThisThread();
            {
                Transaction transaction(mine, access);
                InsertRows(mine, rows + 1, pages);
                transaction.Commit();
            }
            rows += pages;
            const std::int64_t writes = WritesOfThisThread() - writesBefore;
            // Where each frame took two, its header and its page.
            if (pages <= 12) {
                EXPECT_EQ(writes, 1);
            } else {
                EXPECT_LE(writes, 1 + (fs::file_size(log) - logBefore) / (48 << 10));
            }
            EXPECT_EQ(other.SelectOne<int>("SELECT count(*) FROM rows"), rows);
        }
    }
    // The first commit of a connection to a log that another began, which learns from the log's
    // header where its frames lie.
    const std::int64_t writesBefore = WritesOfThisThread();
    WriteAlone(other, "INSERT INTO rows VALUES (0, randomblob(3000))");
    EXPECT_EQ(WritesOfThisThread() - writesBefore, 1);
}

TEST_F(StoreTest, ATransactionThatOutgrowsTheCacheIsWholeForOthersAndForARecoveryOfTheLog) {
    Create();
    // The files as a workstation killed at this moment would leave them, opened again: SQLite
    // takes each commit from the log only as far as its frames' checksums hold.
    int copies = 0;
    const auto recovered = [&] {
        const fs::path folder = home.Path() / ("killed" + std::to_string(++copies));
        fs::create_directories(folder);
        fs::copy_file(file, folder / "network.db");
        fs::copy_file(Store(file).Beside("-wal"), folder / "network.db-wal");
        return std::make_unique<Store>(folder / "network.db");
    };
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE rows (id INTEGER PRIMARY KEY, b BLOB)");
    constexpr int kRows = 1500;
    constexpr const char* kCount = "SELECT count(*) FROM rows WHERE length(b) = 3000";
    {
        // Three times the cache: SQLite writes pages to the log before the commit, reads them
        // back from there, and writes some of them again in place.
        Transaction transaction(mine, Access::kWriteUnsynced);
        InsertRows(mine, 1, kRows);
        EXPECT_EQ(mine.SelectOne<int>(kCount), kRows);
        mine.Execute("UPDATE rows SET b = zeroblob(3000) WHERE id % 3 = 0");
        transaction.Commit();
    }
    constexpr const char* kZeros = "SELECT count(*) FROM rows WHERE b = zeroblob(3000)";
    EXPECT_EQ(other.SelectOne<int>(kCount), kRows);
    EXPECT_EQ(other.SelectOne<int>(kZeros), kRows / 3);
    {
        const std::unique_ptr<Store> copy = recovered();
        EXPECT_EQ(copy->SelectOne<int>(kCount), kRows);
        EXPECT_EQ(copy->SelectOne<int>(kZeros), kRows / 3);
        EXPECT_THAT(copy->Problems(), testing::IsEmpty());
    }

    // One undone after SQLite wrote much of it to the log, and a small one after it.
    {
        Transaction undone(mine, Access::kWriteUnsynced);
        InsertRows(mine, kRows + 1, kRows);
    }
    WriteAlone(mine, "INSERT INTO rows VALUES (0, randomblob(3000))");
    EXPECT_EQ(other.SelectOne<int>(kCount), kRows + 1);
    const std::unique_ptr<Store> copy = recovered();
    EXPECT_EQ(copy->SelectOne<int>(kCount), kRows + 1);
    EXPECT_EQ(copy->SelectOne<int>("SELECT count(*) FROM rows WHERE id > ?", kRows), 0);
    EXPECT_THAT(copy->Problems(), testing::IsEmpty());
}

TEST_F(StoreTest, WhatAnUndoneTransactionWroteToTheLogNeverLandsOnAnotherWorkstationsCommit) {
    Create();
    Store mine(file);
    Store other(file);
    WriteAlone(mine, "CREATE TABLE rows (id INTEGER PRIMARY KEY, b BLOB)");
    // All of the log in the database, so that undoing reads nothing back from it.
    mine.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    constexpr int kRows = 1500;
    {
        // Larger than the cache, so that SQLite writes much of it to the log before it is undone.
        Transaction undone(mine, Access::kWriteUnsynced);
        InsertRows(mine, 1, kRows);
    }
    // Over the same part of the log, with rows of another size.
    constexpr int kOthers = 6000;
    {
        Transaction transaction(other, Access::kWriteUnsynced);
        other.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO rows SELECT i, randomblob(1000) FROM n",
            kOthers);
        transaction.Commit();
    }
    constexpr const char* kOthersCount = "SELECT count(*) FROM rows WHERE length(b) = 1000";
    // This workstation's next call reads the log.
    EXPECT_EQ(mine.SelectOne<int>(kOthersCount), kOthers);
    EXPECT_EQ(other.SelectOne<int>(kOthersCount), kOthers);
    EXPECT_THAT(other.Problems(), testing::IsEmpty());
}

TEST_F(StoreTest, ALogThatFindsTheDiskFullRefusesTheCommitAsAFullVolumeAndLosesNothing) {
    SmallDisk disk(home.Path() / "small", 16 << 20);
    const fs::path file = disk.Folder() / "network.db";
    Network::Create(file, "TREE", [](Network&) {});
    Store mine(file);
    WriteAlone(mine, "CREATE TABLE rows (id INTEGER PRIMARY KEY, b BLOB)");
    disk.FillBut(256 << 10);
    int written = 0;
    int refused = 0;
    for (int each = 0; each < 12; ++each) {
        try {
            Transaction transaction(mine, each % 2 ? Access::kWrite : Access::kWriteUnsynced);
            InsertRows(mine, 20 * each + 1, 20);
            transaction.Commit();
            ++written;
        } catch (const StoreFailure& failure) {
            ++refused;
            EXPECT_EQ(failure.Code(), kErrOutOfDiskSpace) << failure.what();
        }
    }
    EXPECT_GT(written, 0);
    EXPECT_GT(refused, 0);
    // One larger than the cache, whose frames SQLite writes, and reads back, before its commit.
    try {
        Transaction transaction(mine, Access::kWriteUnsynced);
        InsertRows(mine, 10000, 1500);
        EXPECT_EQ(mine.SelectOne<int>("SELECT count(*) FROM rows WHERE id >= 10000"), 1500);
        transaction.Commit();
        ADD_FAILURE() << "a transaction of some 5 MB was written to a disk with 256 KiB left";
    } catch (const StoreFailure& failure) {
        EXPECT_EQ(failure.Code(), kErrOutOfDiskSpace) << failure.what();
    }

    disk.Empty();
    WriteAlone(mine, "INSERT INTO rows VALUES (0, randomblob(3000))");
    mine.WaitForDisk();
    Store after(file);
    EXPECT_EQ(after.SelectOne<int>("SELECT count(*) FROM rows"), 20 * written + 1);
    EXPECT_THAT(after.Problems(), testing::IsEmpty());
}

TEST_F(StoreTest, ARefusalUndoesItsOwnCallOnly) {
    Create();
    const int result = Call("Outer", Access::kWrite, [](Network& network) {
        AddOrganization(network, "Kept");
        return Call("Inner", Access::kWrite, [](Network& same) {
            AddOrganization(same, "Undone");
            Refuse(kErrNoAccess);
        });
    });
    EXPECT_EQ(result, kErrNoAccess);
    EXPECT_TRUE(Has("Kept"));
    EXPECT_FALSE(Has("Undone"));
}

TEST_F(StoreTest, AFaultFailsTheChosenCallsWhileItLives) {
    Create();
    int runs = 0;
    const auto call = [&](const char* name) {
        return Call(name, Access::kRead, [&](Network&) { ++runs; });
    };
    {
        const Fault second("qxdsread", kErrNoConnection, {.after = 1, .times = 1});
        EXPECT_THAT(
            (std::vector{call("QXDSList"), call("QXDSRead"), call("QXDSRead"), call("QXDSRead")}),
            testing::ElementsAre(0, 0, kErrNoConnection, 0));
        const Fault all(Fault::kAnyCall, kErrInvalidConnection);
        EXPECT_EQ(call("QXDSList"), kErrInvalidConnection);
    }
    EXPECT_EQ(call("QXDSList"), kSuccess);
    EXPECT_EQ(runs, 4);
}

/// A topic that counts what was asked of it.
struct Tally {
    explicit Tally(Network&) {}
    int count = 0;
};

TEST_F(StoreTest, EachNetworkHasTopicsOfItsOwnWhicheverWasAskedLast) {
    Create();
    Network first(file);
    std::optional<Network> second(std::in_place, file);
    ++first.Topic<Tally>().count;
    ++second->Topic<Tally>().count;
    ++second->Topic<Tally>().count;
    ++first.Topic<Tally>().count;
    ++first.Topic<Tally>().count;
    EXPECT_EQ(first.Topic<Tally>().count, 3);
    EXPECT_EQ(second->Topic<Tally>().count, 2);

    // A network opened where another was has topics of its own.
    second.emplace(file);
    EXPECT_EQ(second->Topic<Tally>().count, 0);
    EXPECT_EQ(first.Topic<Tally>().count, 3);
}

// Each thread asks its own network, in turn with another type, as fast as it can.
TEST_F(StoreTest, NetworksOfTwoThreadsEachGiveTheirOwnTopics) {
    Create();
    struct Other {
        explicit Other(Network&) {}
    };
    Network first(file);
    Network second(file);
    const auto ask = [](Network& network, int& wrong) {
        Tally* const own = &network.Topic<Tally>();
        for (int each = 0; each < 200'000; ++each) {
            network.Topic<Other>();
            if (&network.Topic<Tally>() != own) ++wrong;
        }
    };
    int wrongInFirst = 0;
    int wrongInSecond = 0;
    {
        std::jthread one(ask, std::ref(first), std::ref(wrongInFirst));
        std::jthread two(ask, std::ref(second), std::ref(wrongInSecond));
    }
    EXPECT_EQ(wrongInFirst, 0);
    EXPECT_EQ(wrongInSecond, 0);
}

}  // namespace
}  // namespace network
