#include "tests/support/driver/fiber.h"

#include <cstdint>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Defined only when AddressSanitizer is linked; without it no memory is ever guarded.
#pragma weak __asan_region_is_poisoned

namespace {

/// Suspends from a frame of its own, whose guards stay on the stack while it waits.
[[gnu::noinline]] void SuspendWithin(Fiber& fiber, const char*& where) {
    char mark[64] = {};
    where = mark;
    fiber.Suspend();
}

/// Maps each free page within `reach` of `where` afresh and answers whether the sanitizer guards
/// any of it. Pages that something else holds are left alone.
bool GuardsNear(const char* where, std::size_t reach) {
    if (!__asan_region_is_poisoned) return false;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t middle = reinterpret_cast<std::uintptr_t>(where) & ~(page - 1);
    bool guarded = false;
    for (std::uintptr_t at = middle - reach; at < middle + reach; at += page) {
        void* const mapped = mmap(reinterpret_cast<void*>(at), page, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (mapped == MAP_FAILED) continue;
        if (mapped == reinterpret_cast<void*>(at)) {
            guarded |= __asan_region_is_poisoned(mapped, page) != nullptr;
        }
        munmap(mapped, page);
    }
    return guarded;
}

// Memory that the system maps where a fiber's stack was is whole to the sanitizer, whatever frames
// the fiber left there: a window's pixels mapped there next were reported as read out of bounds.
TEST(Fibers, LeaveNoGuardsWhereTheirStackWas) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended" : "left suspended");
        const char* where = nullptr;
        {
            Fiber* self = nullptr;
            Fiber fiber([&] { SuspendWithin(*self, where); });
            self = &fiber;
            fiber.Resume();
            if (ended) fiber.Resume();
            ASSERT_EQ(fiber.HasEnded(), ended);
        }
        EXPECT_FALSE(GuardsNear(where, 64 * 1024));
    }
}

}  // namespace
