#include "network/store/log_frames.h"

#include <filesystem>
#include <string>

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

private:
    sqlite3* handle = nullptr;
};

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

}  // namespace
}  // namespace network
