#include "model/BlockPool.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace verdane::test {
namespace {

// A size no other user of the pool has, so that the test sees its own blocks only.
constexpr std::size_t BlockPoolTestSize = 1000 + 3;
using TestBlockPool = TBlockPool<BlockPoolTestSize, 2>;

TEST(BlockPool, AFreedBlockIsTakenAgainUpToTheKeptNumber) {
    void* first = TestBlockPool::Take(BlockPoolTestSize);
    void* second = TestBlockPool::Take(BlockPoolTestSize);
    void* third = TestBlockPool::Take(BlockPoolTestSize);
    EXPECT_EQ(std::set<void*>({first, second, third}).size(), 3u);
    TestBlockPool::Give(first, BlockPoolTestSize);
    TestBlockPool::Give(second, BlockPoolTestSize);
    TestBlockPool::Give(third, BlockPoolTestSize);  // beyond the two kept: back to the heap
    const std::set<void*> again{TestBlockPool::Take(BlockPoolTestSize),
                                TestBlockPool::Take(BlockPoolTestSize)};
    EXPECT_EQ(again, std::set<void*>({first, second}));
    for (void* block : again) TestBlockPool::Give(block, BlockPoolTestSize);
}

TEST(BlockPool, OtherSizesGoToTheHeap) {
    void* kept = TestBlockPool::Take(BlockPoolTestSize);
    TestBlockPool::Give(kept, BlockPoolTestSize);
    std::vector<char*> others;
    for (int i = 0; i < 3; ++i)
        others.push_back(static_cast<char*>(TestBlockPool::Take(BlockPoolTestSize + 8)));
    for (char* other : others) {
        EXPECT_NE(other, kept);
        other[BlockPoolTestSize + 7] = 1;  // the whole request is usable
        TestBlockPool::Give(other, BlockPoolTestSize + 8);
    }
    EXPECT_EQ(TestBlockPool::Take(BlockPoolTestSize), kept);
    TestBlockPool::Give(kept, BlockPoolTestSize);
    TestBlockPool::Give(nullptr, BlockPoolTestSize);
}

}  // namespace
}  // namespace verdane::test
