/*
 * Has the kernel supply whole pages ahead of their first use.
 */
#include "platform/system/memory.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

bool PreparePagesToWrite(void* room, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(room);
    // The start is rounded up and the end down: with pages of 4096, 10000 bytes at 5000 leave 8192
    // to 12288, one page.
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    // A kernel without it refuses the advice.
    return first >= end ||
           madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
#else
    (void)room;
    (void)bytes;
    return false;
#endif
}
