#include "network/store/sqlite_blocks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include <sqlite3.h>

#if defined(__SANITIZE_ADDRESS__)
#define QX_CHECKS_ADDRESSES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QX_CHECKS_ADDRESSES 1
#endif
#endif
#ifdef QX_CHECKS_ADDRESSES
#include <sanitizer/asan_interface.h>
#endif

namespace network {
namespace {

/// Before each block lies its size, as SQLite's own use of the system's allocator keeps it: SQLite
/// asks for no more than 8 bytes' alignment.
constexpr std::size_t kHeaderSize = 8;
/// Blocks up to kLargestKept are made in sizes of these steps, finer for the small ones, which
/// SQLite also keeps for as long as a statement is prepared; larger ones, SQLite's pages and long
/// values, are asked for less often and never kept.
constexpr std::size_t kSmallStep = 16;
constexpr std::size_t kLargestSmall = 512;
constexpr std::size_t kStep = 128;
constexpr std::size_t kLargestKept = 4096;
constexpr std::size_t kSmallSizes = kLargestSmall / kSmallStep;
constexpr std::size_t kSizes = kSmallSizes + (kLargestKept - kLargestSmall) / kStep;

/// Of a kept size.
std::size_t ListOf(std::size_t size) {
    if (size <= kLargestSmall) return size / kSmallStep - 1;
    return kSmallSizes + (size - kLargestSmall) / kStep - 1;
}

/// A kept block, as the system's allocator made it: the link to the next kept block of its size
/// lies where its size did.
struct KeptBlock {
    KeptBlock* next;
};

char* Raw(void* block) {
    return static_cast<char*>(block) - kHeaderSize;
}

std::size_t SizeOf(void* block) {
    std::size_t size = 0;
    std::memcpy(&size, Raw(block), sizeof size);
    return size;
}

/// What a block of `wanted` bytes is made as.
std::size_t Rounded(std::size_t wanted) {
    const std::size_t step = wanted <= kLargestSmall  ? kSmallStep
                             : wanted <= kLargestKept ? kStep
                                                      : 8;
    return std::max((wanted + step - 1) / step * step, step);
}

/// The bytes of a block that is kept may be touched by nobody, as those of a freed block, until it
/// is taken again.
void MarkKept(char* bytes, std::size_t size, bool kept) {
#ifdef QX_CHECKS_ADDRESSES
    if (kept) {
        ASAN_POISON_MEMORY_REGION(bytes, size);
    } else {
        ASAN_UNPOISON_MEMORY_REGION(bytes, size);
    }
#else
    static_cast<void>(bytes);
    static_cast<void>(size);
    static_cast<void>(kept);
#endif
}

/// The blocks that one thread keeps, each list of a size. Trivially destroyed, and so still there
/// for whatever SQLite frees on the thread after its blocks have been given back as it ends.
struct Kept {
    std::array<KeptBlock*, kSizes> lists{};
    std::size_t bytes = 0;
    /// Once the thread's end gives the blocks back, whatever it frees goes to the system at once.
    bool ended = false;
    /// Whether the thread's end has been told to give them back.
    bool watched = false;

    /// A block of `size`, a kept size, if one is kept.
    void* Take(std::size_t size) {
        KeptBlock*& list = lists[ListOf(size)];
        KeptBlock* block = list;
        if (!block) return nullptr;
        list = block->next;
        bytes -= size;
        char* raw = reinterpret_cast<char*>(block);
        MarkKept(raw + kHeaderSize, size, false);
        std::memcpy(raw, &size, sizeof size);
        return raw + kHeaderSize;
    }

    /// Whether it keeps the block, of a kept size.
    bool Keep(void* block, std::size_t size);

    void GiveBack() {
        for (KeptBlock*& list : lists) {
            while (KeptBlock* block = list) {
                list = block->next;
                std::free(block);
            }
        }
        bytes = 0;
        ended = true;
    }
};

// Reached from the thread's pointer, as every program that uses the network loads it as it starts,
// rather than through the dynamic linker's lookup of the library's own, a call for each block.
[[gnu::tls_model("initial-exec")]] thread_local constinit Kept kept;

/// Gives back what its thread keeps, as the thread ends.
struct ThreadEnd {
    ~ThreadEnd() { kept.GiveBack(); }
    void Watch() {}
};

thread_local ThreadEnd threadEnd;

bool Kept::Keep(void* block, std::size_t size) {
    if (ended || bytes + size > kSqliteBlocksKeptAtMost) return false;
    if (!watched) {
        watched = true;
        threadEnd.Watch();
    }
    auto* keptBlock = reinterpret_cast<KeptBlock*>(Raw(block));
    KeptBlock*& list = lists[ListOf(size)];
    keptBlock->next = list;
    list = keptBlock;
    bytes += size;
    MarkKept(static_cast<char*>(block), size, true);
    return true;
}

void* Make(int wanted) {
    const std::size_t size = Rounded(static_cast<std::size_t>(std::max(wanted, 0)));
    if (size <= kLargestKept) {
        if (void* block = kept.Take(size)) return block;
    }
    char* raw = static_cast<char*>(std::malloc(kHeaderSize + size));
    if (!raw) return nullptr;
    std::memcpy(raw, &size, sizeof size);
    return raw + kHeaderSize;
}

void Free(void* block) {
    if (!block) return;
    const std::size_t size = SizeOf(block);
    if (size <= kLargestKept && kept.Keep(block, size)) return;
    std::free(Raw(block));
}

int Size(void* block) {
    return block ? static_cast<int>(SizeOf(block)) : 0;
}

void* Remake(void* block, int wanted) {
    const std::size_t size = SizeOf(block);
    if (Rounded(static_cast<std::size_t>(std::max(wanted, 0))) == size) return block;
    void* made = Make(wanted);
    if (!made) return nullptr;
    std::memcpy(made, block, std::min(size, static_cast<std::size_t>(wanted)));
    Free(block);
    return made;
}

int Roundup(int wanted) {
    return static_cast<int>(Rounded(static_cast<std::size_t>(std::max(wanted, 0))));
}

int Init(void*) {
    return SQLITE_OK;
}

void Shutdown(void*) {}

constexpr sqlite3_mem_methods kMethods{
    .xMalloc = Make,
    .xFree = Free,
    .xRealloc = Remake,
    .xSize = Size,
    .xRoundup = Roundup,
    .xInit = Init,
    .xShutdown = Shutdown,
    .pAppData = nullptr,
};

}  // namespace

void UseSqliteBlocks() {
    // SQLite copies the methods.
    sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods);
}

std::size_t SqliteBlocksKept() {
    return kept.bytes;
}

}  // namespace network
