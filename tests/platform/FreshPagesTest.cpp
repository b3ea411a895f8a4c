/*
 * Checks that the page mappers return zero-filled blocks that can be written to the end, and that
 * the large-page mapper answers null for a size that is not a positive multiple of LargePageBytes.
 */
#include "platform/rtl/FreshPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace verdane::test {
namespace {

// Fresh large pages lie on their bounds, read as zeros and keep what is written to every byte.
TEST(FreshPages, LargePagesLieOnTheirBoundsAndAreWholeAndZero) {
    for (const std::size_t pages : {std::size_t{1}, std::size_t{3}}) {
        const std::size_t bytes = pages * LargePageBytes;
        auto* block = static_cast<unsigned char*>(MapFreshLargePages(bytes));
        ASSERT_NE(block, nullptr) << pages;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % LargePageBytes, 0u) << pages;
        EXPECT_TRUE(std::all_of(block, block + bytes, [](unsigned char b) { return b == 0; }));
        // Filling the block and reading it back shows that the whole range is mapped and that no
        // two parts of it share memory that loses the pattern.
        std::memset(block, 0x5a, bytes);
        EXPECT_TRUE(std::all_of(block, block + bytes, [](unsigned char b) { return b == 0x5a; }));
    }
}

TEST(FreshPages, LargePagesComeOnlyInWholeLargePages) {
    EXPECT_EQ(MapFreshLargePages(0), nullptr);
    EXPECT_EQ(MapFreshLargePages(LargePageBytes / 2), nullptr);
    // More than one large page but not two: the size is refused, not rounded.
    EXPECT_EQ(MapFreshLargePages(LargePageBytes + 4096), nullptr);
}

TEST(FreshPages, SmallPagesAreWholeAndZero) {
    constexpr std::size_t Bytes = 64 << 10;
    auto* block = static_cast<unsigned char*>(MapFreshPages(Bytes));
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(std::all_of(block, block + Bytes, [](unsigned char b) { return b == 0; }));
    std::memset(block, 0xa5, Bytes);
    EXPECT_EQ(block[Bytes - 1], 0xa5);
}

}  // namespace
}  // namespace verdane::test
