#include <dlfcn.h>
#include <fstream>

#include <sqlite3.h>

#include "tests/client/files/files_fixture.h"

namespace {

// SQLite counts the memory that it takes only where it is asked to before the network starts it.
const bool kMemoryCounted = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
    return sqlite3_initialize() == SQLITE_OK;
}();

/// Counts how often the database waits for the disk, in files that are opened while it lives.
class SyncCounter {
public:
    SyncCounter() : real(sqlite3_vfs_find(nullptr)), counting(*real) {
        counting.zName = "counting";
        counting.xOpen = OpenCounted;
        current = this;
        sqlite3_vfs_register(&counting, true);
    }
    ~SyncCounter() { sqlite3_vfs_unregister(&counting); }

    static inline int syncs = 0;

private:
    static int OpenCounted(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags,
                           int* out) {
        const int result = current->real->xOpen(current->real, name, file, flags, out);
        if (result != SQLITE_OK || !(flags & SQLITE_OPEN_WAL)) return result;
        static sqlite3_io_methods methods;
        static const auto sync = file->pMethods->xSync;
        methods = *file->pMethods;
        methods.xSync = [](sqlite3_file* synced, int how) { return ++syncs, sync(synced, how); };
        file->pMethods = &methods;
        return result;
    }

    static inline SyncCounter* current = nullptr;
    sqlite3_vfs* real;
    sqlite3_vfs counting;
};

// What the counter sees is the network's only if the SQLite that this program calls is the one in
// the network's library; another copy would also take POSIX locks of its own on the same file.
TEST(NetworkSqlite, IsTheOnlyCopyInTheProcess) {
    Dl_info found{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&sqlite3_vfs_find), &found), 0);
    EXPECT_THAT(found.dli_fname, testing::EndsWith("/libqxembedded.so"));
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        EXPECT_EQ(line.find("libsqlite3"), std::string::npos) << line;
    }
}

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
