#include "network/store/sqlite_blocks.h"

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "network/store/log_frames.h"

namespace network {
namespace {

class SqliteBlocksTest : public testing::Test {
protected:
    // The network sets up SQLite's memory as it first uses SQLite.
    void SetUp() override { LogFramesVfs(); }
};

/// A block of SQLite's of `size` bytes, each a byte of its own pattern.
void* Filled(int size, char seed) {
    auto* block = static_cast<char*>(sqlite3_malloc(size));
    for (int at = 0; at < size; ++at) block[at] = static_cast<char>(seed + at * 7);
    return block;
}

/// Runs `work` on a thread of its own, which keeps no blocks yet whatever ran before it.
template <typename Work>
void OnANewThread(const Work& work) {
    std::thread(work).join();
}

bool HoldsPattern(const void* block, int size, char seed) {
    const auto* bytes = static_cast<const char*>(block);
    for (int at = 0; at < size; ++at) {
        if (bytes[at] != static_cast<char>(seed + at * 7)) return false;
    }
    return true;
}

TEST_F(SqliteBlocksTest, AResizedBlockKeepsItsBytesAndHasRoomForWhatWasAsked) {
    struct Resize {
        int from;
        int to;
    };
    // Within a kept size, to the next, from kept sizes to those never kept and back, and past
    // the largest kept by a byte.
    for (const Resize resize : {Resize{10, 50}, Resize{10, 100}, Resize{100, 5000},
                                Resize{5000, 100}, Resize{4096, 4097}, Resize{3000, 1}}) {
        SCOPED_TRACE(std::to_string(resize.from) + " to " + std::to_string(resize.to));
        void* block = Filled(resize.from, 'a');
        // What another block of the same size, freed meanwhile, would leave behind.
        sqlite3_free(Filled(resize.from, 'z'));
        block = sqlite3_realloc(block, resize.to);
        ASSERT_NE(block, nullptr);
        EXPECT_GE(sqlite3_msize(block), static_cast<sqlite3_uint64>(resize.to));
        EXPECT_TRUE(HoldsPattern(block, std::min(resize.from, resize.to), 'a'));
        std::memset(block, 0, resize.to);
        sqlite3_free(block);
    }
}

TEST_F(SqliteBlocksTest, AFreedBlockServesTheNextOfItsSizeUpToTheBoundOfBytes) {
    OnANewThread([] {
        void* block = sqlite3_malloc(250);
        const sqlite3_uint64 size = sqlite3_msize(block);
        sqlite3_free(block);
        EXPECT_EQ(SqliteBlocksKept(), size);
        void* again = sqlite3_malloc(245);
        EXPECT_EQ(again, block);
        EXPECT_EQ(SqliteBlocksKept(), 0U);
        sqlite3_free(again);

        // Far more than the bound, each freed: the rest goes back to the system.
        std::vector<void*> blocks;
        for (int made = 0; made < 400; ++made) blocks.push_back(sqlite3_malloc(4000));
        for (void* each : blocks) sqlite3_free(each);
        EXPECT_LE(SqliteBlocksKept(), kSqliteBlocksKeptAtMost);
        EXPECT_GT(SqliteBlocksKept(), kSqliteBlocksKeptAtMost - 4096);
    });
}

TEST_F(SqliteBlocksTest, ABlockMayBeFreedByAnotherThreadAndAnEndingThreadGivesBackWhatItKeeps) {
    std::vector<void*> made;
    for (int each = 0; each < 50; ++each) made.push_back(Filled(300, 'q'));
    std::size_t keptThere = 0;
    void* madeThere = nullptr;
    std::thread([&] {
        for (void* block : made) sqlite3_free(block);
        keptThere = SqliteBlocksKept();
        madeThere = Filled(300, 'r');
        // What it still keeps is given back as it ends: the leak check at the end sees it.
    }).join();
    EXPECT_EQ(keptThere, 50 * sqlite3_msize(madeThere));
    EXPECT_GE(sqlite3_msize(madeThere), 300U);
    EXPECT_TRUE(HoldsPattern(madeThere, 300, 'r'));
    sqlite3_free(madeThere);
}

TEST_F(SqliteBlocksTest, IsWhatSqliteMakesItsBlocksFrom) {
    OnANewThread([] {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, LogFramesVfs()),
                  SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(connection,
                         "CREATE TABLE t (a TEXT); INSERT INTO t VALUES (hex(randomblob(900)));"
                         "SELECT count(*) FROM t WHERE a LIKE '%00%'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(connection);
        EXPECT_GT(SqliteBlocksKept(), 0U);
    });
}

}  // namespace
}  // namespace network
