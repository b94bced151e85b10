#include "network/store/log_frames.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "tests/support/temporary_home.h"

namespace network {
namespace {

namespace fs = std::filesystem;

/// A connection of SQLite's own, through `vfs` (the system's where null).
class Connection {
public:
    Connection(const fs::path& file, const char* vfs, const std::string& parameters = "") {
        const std::string uri = "file:" + file.string() + parameters;
        const int opened =
            sqlite3_open_v2(uri.c_str(), &handle,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, vfs);
        EXPECT_EQ(opened, SQLITE_OK) << sqlite3_errmsg(handle);
    }
    ~Connection() { sqlite3_close(handle); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Execute(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }

    /// The first column of the first row, as text; what went wrong, where something did.
    std::string Select(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return sqlite3_errmsg(handle);
        }
        std::string answer;
        if (const int stepped = sqlite3_step(statement); stepped == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        } else {
            answer = sqlite3_errmsg(handle);
        }
        sqlite3_finalize(statement);
        return answer;
    }

    /// Asks SQLite to keep the database's log as the last connection closes.
    void KeepLog() {
        int keep = 1;
        EXPECT_EQ(sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &keep), SQLITE_OK);
    }

    /// The frames that the log holds, as a copying into the database finds them.
    int LogFrames() {
        int frames = -1;
        int copied = -1;
        sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
        return frames;
    }

private:
    sqlite3* handle = nullptr;
};

std::string LogOf(const fs::path& file) {
    return file.string() + "-wal";
}

/// The log's head, which SQLite reads first as it opens the log.
std::array<char, 32> LogHead(const fs::path& file) {
    std::array<char, 32> head{};
    std::ifstream(LogOf(file), std::ios::binary).read(head.data(), head.size());
    return head;
}

TEST(LogFramesTest, ACommitPaddedToASectorIsWholeForAnotherConnectionAsItIsIn) {
    // Where the database's writes may damage the bytes around them, SQLite pads each commit to the
    // log's next sector with copies of its last frame, and syncs the part before the sector's end
    // first. With pages of 512 bytes the copy that crosses the sector's end now and then ends 24
    // bytes past it, a piece of a page that is no frame's header: here first at the 246th commit.
    TemporaryHome home;
    const fs::path file = home.Path() / "padded.db";
    Connection mine(file, LogFramesVfs(), "?psow=0");
    mine.Execute("PRAGMA page_size = 512; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    mine.Execute("PRAGMA wal_autocheckpoint = 0; CREATE TABLE rows (id INTEGER PRIMARY KEY, b)");
    Connection other(file, nullptr);
    for (int row = 1; row <= 300; ++row) {
        mine.Execute("INSERT INTO rows VALUES (" + std::to_string(row) + ", randomblob(60))");
        ASSERT_EQ(other.Select("SELECT count(*) FROM rows WHERE length(b) = 60"),
                  std::to_string(row));
    }
    EXPECT_EQ(other.Select("PRAGMA integrity_check"), "ok");
    // Padded: some eight frames of 536 bytes for each commit, rather than one or two.
    EXPECT_GT(fs::file_size(file.string() + "-wal"), 300u * 4 * 536);
}

TEST(LogFramesTest, ADatabaseOrALogThatCannotBeOpenedIsRefusedAndTheOthersStillOpen) {
    TemporaryHome home;
    const fs::path unmade = home.Path() / "unmade" / "network.db";
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open_v2(unmade.c_str(), &connection, SQLITE_OPEN_READWRITE, LogFramesVfs()),
              SQLITE_CANTOPEN);
    sqlite3_close(connection);

    // A folder where the log would be.
    const fs::path file = home.Path() / "network.db";
    {
        Connection made(file, LogFramesVfs());
        made.Execute("PRAGMA journal_mode = WAL; CREATE TABLE rows (id INTEGER PRIMARY KEY)");
    }
    fs::create_directory(file.string() + "-wal");
    {
        Connection refused(file, LogFramesVfs());
        EXPECT_EQ(refused.Select("SELECT count(*) FROM rows"), "unable to open database file");
    }
    fs::remove(file.string() + "-wal");
    Connection opened(file, LogFramesVfs());
    opened.Execute("INSERT INTO rows VALUES (1)");
    EXPECT_EQ(opened.Select("SELECT count(*) FROM rows"), "1");
}

TEST(LogFramesTest, ACommitEndsOnAPageOfTheSystemSoThatAPageWrittenOverIsNeverReadFirst) {
    TemporaryHome home;
    const fs::path file = home.Path() / "network.db";
    Connection mine(file, LogFramesVfs());
    mine.Execute("PRAGMA page_size = 2048; PRAGMA journal_mode = WAL");
    mine.Execute("PRAGMA wal_autocheckpoint = 0; CREATE TABLE rows (id INTEGER PRIMARY KEY, b)");
    const auto page = static_cast<std::uintmax_t>(sysconf(_SC_PAGESIZE));
    for (int row = 1; row <= 20; ++row) {
        mine.Execute("INSERT INTO rows VALUES (" + std::to_string(row) + ", randomblob(100))");
        // Frames of 2,072 bytes behind a head of 32: only the page's end makes the length whole.
        EXPECT_EQ(fs::file_size(LogOf(file)) % page, 0u) << row;
    }
    Connection other(file, nullptr);
    EXPECT_EQ(other.Select("SELECT count(*) FROM rows"), "20");
    EXPECT_EQ(other.Select("PRAGMA integrity_check"), "ok");
}

TEST(LogFramesTest, ALogKeptByItsLastConnectionIsEmptyToTheNextAndWrittenOver) {
    TemporaryHome home;
    const fs::path file = home.Path() / "network.db";
    {
        Connection mine(file, LogFramesVfs());
        mine.Execute("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
        mine.Execute("CREATE TABLE rows (id INTEGER PRIMARY KEY, b)");
        // Past the longest that a log may grow, which the kept file is cut back to.
        for (int row = 1; row <= 36; ++row) {
            mine.Execute("INSERT INTO rows VALUES (" + std::to_string(row) +
                         ", randomblob(1048576))");
        }
        ASSERT_GT(fs::file_size(LogOf(file)), static_cast<std::uintmax_t>(kLogBytesAtMost));
        mine.KeepLog();
    }
    ASSERT_TRUE(fs::exists(LogOf(file)));
    EXPECT_EQ(LogHead(file), (std::array<char, 32>{}));
    EXPECT_EQ(fs::file_size(LogOf(file)), static_cast<std::uintmax_t>(kLogBytesAtMost));
    {
        // Empty to the next, which writes over it from its start.
        Connection mine(file, LogFramesVfs());
        EXPECT_EQ(mine.Select("SELECT count(*) FROM rows"), "36");
        EXPECT_EQ(mine.LogFrames(), 0);
        mine.Execute("INSERT INTO rows VALUES (37, 'x')");
        EXPECT_EQ(fs::file_size(LogOf(file)), static_cast<std::uintmax_t>(kLogBytesAtMost));
        EXPECT_NE(LogHead(file), (std::array<char, 32>{}));
    }
    // SQLite's own, which removes the log as it closes.
    Connection other(file, nullptr);
    EXPECT_EQ(other.Select("SELECT count(*) FROM rows WHERE length(b) = 1048576"), "36");
    EXPECT_EQ(other.Select("SELECT b FROM rows WHERE id = 37"), "x");
    EXPECT_EQ(other.Select("PRAGMA integrity_check"), "ok");
}

TEST(LogFramesTest, ALogIsKeptOnlyWhereItsLastConnectionAskedToKeepIt) {
    TemporaryHome home;
    const fs::path file = home.Path() / "network.db";
    {
        Connection mine(file, LogFramesVfs());
        mine.Execute("PRAGMA journal_mode = WAL; CREATE TABLE rows (id INTEGER PRIMARY KEY)");
    }
    EXPECT_FALSE(fs::exists(LogOf(file))) << "kept without being asked";
    {
        // Holding the database from its first read on.
        Connection last(file, LogFramesVfs());
        EXPECT_EQ(last.Select("SELECT count(*) FROM rows"), "0");
        {
            Connection first(file, LogFramesVfs());
            first.Execute("INSERT INTO rows VALUES (1)");
            first.KeepLog();
        }
        // Still in use by the other: whole.
        EXPECT_NE(LogHead(file), (std::array<char, 32>{}));
        last.Execute("INSERT INTO rows VALUES (2)");
    }
    EXPECT_FALSE(fs::exists(LogOf(file)));
    Connection other(file, nullptr);
    EXPECT_EQ(other.Select("SELECT count(*) FROM rows"), "2");
}

}  // namespace
}  // namespace network
