#include "platform/system/memory.h"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A room of fresh pages, of which the first half holds bytes already, asked for from within its
// first page to within its last: the pages wholly within come at once, those at its ends as they
// are touched, and nothing that it held changes.
TEST(PagesToWrite, ComeAtOnceAndKeepWhatTheRoomHolds) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t kPages = 8;
    void* mapped =
        mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<unsigned char*>(mapped);
    std::memset(bytes + 100, 0x5A, kPages / 2 * page - 100);

    // A kernel without the advice refuses it, and the pages then come as they are touched.
    const bool atOnce = PreparePagesToWrite(bytes + 100, kPages * page - 200);

    std::vector<unsigned char> resident(kPages);
    ASSERT_EQ(mincore(mapped, kPages * page, resident.data()), 0);
    const auto in = [](unsigned char state) { return (state & 1) != 0; };
    if (atOnce) {
        EXPECT_TRUE(std::all_of(resident.begin(), resident.end() - 1, in));
    }
    EXPECT_TRUE(std::all_of(resident.begin(), resident.begin() + kPages / 2, in));
    EXPECT_FALSE(in(resident.back()));
    EXPECT_TRUE(std::all_of(bytes, bytes + 100, [](auto b) { return b == 0; }));
    EXPECT_TRUE(
        std::all_of(bytes + 100, bytes + kPages / 2 * page, [](auto b) { return b == 0x5A; }));
    EXPECT_TRUE(std::all_of(bytes + kPages / 2 * page, bytes + kPages * page,
                            [](auto b) { return b == 0; }));
    munmap(mapped, kPages * page);
}

// A room within one page holds no whole page: nothing is asked, and that is no failure.
TEST(PagesToWrite, RoomWithinAPageAsksNothing) {
    char room[64] = {};
    EXPECT_TRUE(PreparePagesToWrite(room + 1, sizeof room - 2));
}

}  // namespace
