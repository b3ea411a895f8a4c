#include "model/BlockPool.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace verdane::test {
namespace {

// A size no other user of the pool has, so that the test sees its own blocks only.
constexpr std::size_t TestSize = 1000 + 3;
using Pool = TBlockPool<TestSize, 2>;

TEST(BlockPool, AFreedBlockIsTakenAgainUpToTheKeptNumber) {
    void* first = Pool::Take(TestSize);
    void* second = Pool::Take(TestSize);
    void* third = Pool::Take(TestSize);
    EXPECT_EQ(std::set<void*>({first, second, third}).size(), 3u);
    Pool::Give(first, TestSize);
    Pool::Give(second, TestSize);
    Pool::Give(third, TestSize);  // beyond the two kept: back to the heap
    const std::set<void*> again{Pool::Take(TestSize), Pool::Take(TestSize)};
    EXPECT_EQ(again, std::set<void*>({first, second}));
    for (void* block : again) Pool::Give(block, TestSize);
}

TEST(BlockPool, OtherSizesGoToTheHeap) {
    void* kept = Pool::Take(TestSize);
    Pool::Give(kept, TestSize);
    std::vector<char*> others;
    for (int i = 0; i < 3; ++i) others.push_back(static_cast<char*>(Pool::Take(TestSize + 8)));
    for (char* other : others) {
        EXPECT_NE(other, kept);
        other[TestSize + 7] = 1;  // the whole request is usable
        Pool::Give(other, TestSize + 8);
    }
    EXPECT_EQ(Pool::Take(TestSize), kept);
    Pool::Give(kept, TestSize);
    Pool::Give(nullptr, TestSize);
}

}  // namespace
}  // namespace verdane::test
