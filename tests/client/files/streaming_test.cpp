#include <dlfcn.h>
#include <fstream>

#include <sqlite3.h>

#include "network/store/sqlite_blocks.h"
#include "tests/client/files/files_fixture.h"

namespace {

// SQLite counts the memory that it takes only where it is asked to before the network starts it,
// and then of the blocks that the network gives it.
const bool kMemoryCounted = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
    network::UseSqliteBlocks();
    return sqlite3_initialize() == SQLITE_OK;
}();

/// Counts how often the database waits for the disk, in files that are opened once it is made.
/// It stays registered for the rest of the program: the network's own layer of SQLite's file calls
/// rests on whichever system it finds first, which may be this one.
class SyncCounter {
public:
    SyncCounter() {
        static const bool registered = [] {
            real = sqlite3_vfs_find(nullptr);
            counting = *real;
            counting.zName = "counting";
            counting.xOpen = OpenCounted;
            return sqlite3_vfs_register(&counting, true) == SQLITE_OK;
        }();
        EXPECT_TRUE(registered);
    }

    static inline int syncs = 0;

private:
    static int OpenCounted(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags,
                           int* out) {
        const int result = real->xOpen(real, name, file, flags, out);
        if (result != SQLITE_OK || !(flags & SQLITE_OPEN_WAL)) return result;
        static sqlite3_io_methods methods;
        static const auto sync = file->pMethods->xSync;
        methods = *file->pMethods;
        methods.xSync = [](sqlite3_file* synced, int how) { return ++syncs, sync(synced, how); };
        file->pMethods = &methods;
        return result;
    }

    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs counting{};
};

class Streaming : private SyncCounter, public FilesFixture {
protected:
    using SyncCounter::syncs;
};

TEST_F(Streaming, ALargeCopyNeedsLittleMemoryAndFewSyncs) {
    constexpr std::int64_t kMebibyte = 1024 * 1024;
    constexpr int kBlocks = 256 * 32;
    std::string block(kMebibyte / 32, 'x');
    ASSERT_TRUE(kMemoryCounted);
    const std::int64_t memoryBefore = sqlite3_memory_used();
    sqlite3_memory_highwater(true);
    syncs = 0;

    std::unique_ptr<File> file = Open("A", kReplace);
    for (int number = 0; number < kBlocks; ++number) {
        ASSERT_FALSE(file->Write(block.replace(0, 4, std::to_string(1000 + number))));
    }
    const int beforeClosing = syncs;
    ASSERT_FALSE(file->Close());
    EXPECT_GT(syncs, beforeClosing);

    std::uint32_t copied = 0;
    ASSERT_EQ(QXFileServerFileCopy(*Open("A"), *Open("B", kReplace), 0, 0, kCopyToEnd, copied),
              kSuccess);
    file = Open("B");
    for (int number = 0; number < kBlocks; ++number) {
        ASSERT_EQ(*file->Read(block), block.size());
        ASSERT_TRUE(block.starts_with(std::to_string(1000 + number) + "x"));
    }
    EXPECT_LT(syncs, kBlocks / 10);
    EXPECT_GT(sqlite3_memory_highwater(false), memoryBefore);
    EXPECT_LT(sqlite3_memory_highwater(false), memoryBefore + 8 * kMebibyte);
}

TEST_F(Streaming, ManySmallFilesNeedLittleMemoryAndWaitForTheDiskOnceEach) {
    constexpr int kFiles = 1000;
    const std::string contents(8192, 's');
    std::string buffer(2 * contents.size(), '\0');
    ASSERT_TRUE(kMemoryCounted);
    const std::int64_t memoryBefore = sqlite3_memory_used();
    sqlite3_memory_highwater(true);
    syncs = 0;
    for (int number = 0; number < kFiles; ++number) {
        const std::string name = "S" + std::to_string(number);
        std::unique_ptr<File> file = Open(name, kReplace);
        ASSERT_FALSE(file->Write(contents));
        ASSERT_FALSE(file->Close());
        ASSERT_EQ(*Open(name)->Read(buffer), contents.size());
    }
    // A new file reaches the disk as it is closed, with what it holds; now and then the log is
    // carried into the database.
    EXPECT_GE(syncs, kFiles);
    EXPECT_LT(syncs, kFiles + kFiles / 4);
    EXPECT_LT(sqlite3_memory_highwater(false), memoryBefore + 8 * 1024 * 1024);

    // Made, and closed without a word written.
    syncs = 0;
    ASSERT_FALSE(Open("EMPTY", kReplace)->Close());
    EXPECT_GE(syncs, 1);
    EXPECT_THAT(List(root, kSearchAllFiles, "EMPTY"), ElementsAre("EMPTY"));
}

}  // namespace
