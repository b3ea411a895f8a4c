#include "Common/ChunkBlocks.h"

#include "Common/ReadBudget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

struct Taken {
    unsigned char* block;
    std::size_t size;
};

// Blocks of every size up to the largest and beyond it, a few chunks' worth: each is usable
// whole, none overlaps another, and each keeps what was written to it.
TEST(ChunkBlocks, BlocksOfManyChunksAreWholeApartAndKeepTheirBytes) {
    std::vector<Taken> taken;
    for (int round = 0; round < 40; ++round)
        for (std::size_t size = 1; size <= TChunkBlocks::Largest + 40; size += 37)
            taken.push_back({static_cast<unsigned char*>(TChunkBlocks::Take(size)), size});
    for (std::size_t i = 0; i < taken.size(); ++i)
        std::memset(taken[i].block, static_cast<int>(i % 251), taken[i].size);
    std::vector<Taken> byPlace = taken;
    std::sort(byPlace.begin(), byPlace.end(),
              [](const Taken& a, const Taken& b) { return a.block < b.block; });
    for (std::size_t i = 1; i < byPlace.size(); ++i)
        ASSERT_LE(byPlace[i - 1].block + byPlace[i - 1].size, byPlace[i].block);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const auto expected = static_cast<unsigned char>(i % 251);
        ASSERT_TRUE(std::all_of(taken[i].block, taken[i].block + taken[i].size,
                                [expected](unsigned char b) { return b == expected; }))
            << i;
    }
    for (const Taken& block : taken) TChunkBlocks::Give(block.block, block.size);
    TChunkBlocks::Give(nullptr, 16);
}

// Past the first megabytes the chunks are large pages: blocks of many megabytes, taken across
// the change, are as whole and apart as the first ones.
TEST(ChunkBlocks, BlocksOfManyMegabytesAreWholeApartAndKeepTheirBytes) {
    constexpr std::size_t Size = TChunkBlocks::Largest;
    constexpr std::size_t Count = (std::size_t{12} << 20) / Size;
    std::vector<unsigned char*> taken;
    taken.reserve(Count);
    for (std::size_t i = 0; i < Count; ++i) {
        taken.push_back(static_cast<unsigned char*>(TChunkBlocks::Take(Size)));
        std::memset(taken.back(), static_cast<int>(i % 251), Size);
    }
    std::vector<unsigned char*> byPlace = taken;
    std::sort(byPlace.begin(), byPlace.end());
    for (std::size_t i = 1; i < byPlace.size(); ++i) ASSERT_LE(byPlace[i - 1] + Size, byPlace[i]);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const auto expected = static_cast<unsigned char>(i % 251);
        ASSERT_TRUE(std::all_of(taken[i], taken[i] + Size, [expected](unsigned char b) {
            return b == expected;
        })) << i;
    }
    for (unsigned char* block : taken) TChunkBlocks::Give(block, Size);
}

TEST(ChunkBlocks, ABlockGivenBackServesTheNextRequestOfItsSize) {
    if (!TChunkBlocks::Carves()) GTEST_SKIP() << "every block is the heap's here";
    void* first = TChunkBlocks::Take(100);
    void* second = TChunkBlocks::Take(100);
    TChunkBlocks::Give(first, 100);
    // Another size is served elsewhere; the same size, in steps of 16 bytes, by the block.
    void* other = TChunkBlocks::Take(40);
    EXPECT_NE(other, first);
    void* again = TChunkBlocks::Take(110);
    EXPECT_EQ(again, first);
    for (void* block : {second, again}) TChunkBlocks::Give(block, 100);
    TChunkBlocks::Give(other, 40);
}

TEST(ChunkBlocks, AReadCountsTheBlocksItTakesAndGivesBack) {
    // The blocks' shared state is made at the first request, outside the read.
    TChunkBlocks::Give(TChunkBlocks::Take(100), 100);
    ReadBudgetGuard guard(1000);
    const std::int64_t before = detail::t_readBytesTaken;
    void* block = TChunkBlocks::Take(100);
    const std::int64_t taken = detail::t_readBytesTaken - before;
    EXPECT_GE(taken, 100);
    TChunkBlocks::Give(block, 100);
    EXPECT_EQ(detail::t_readBytesTaken, before);
}

}  // namespace
}  // namespace verdane::test
