/*
 * Pins the 32-bit MurmurHash2 to fixed results for given data and seeds, through both the string
 * call and the pointer-and-size call.
 */
#include "platform/rtl/MurmurHash2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace verdane {
namespace {

TEST(MurmurHash2, MatchesPublishedValues) {
    struct Row {
        std::string data;
        std::uint32_t seed;
        std::uint32_t hash;
    };
    // Every tail length (0 to 3 bytes left over) and the seed of the view title hash.
    const Row rows[] = {
        {"", 0, 0x00000000},
        {"", 1, 0x5BD15E36},
        {"a", 0, 0x92685F5E},
        {"ab", 0, 0x1AA14063},
        {"abc", 0, 0x13577C9B},
        {"abcd", 0, 0x26873021},
        {"Hello, world!", 0x9747B28C, 0xBEBA9B12},
        {"The quick brown fox jumps over the lazy dog", 0x9747B28C, 0x1D84D036},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.data);
        EXPECT_EQ(MurmurHash2(row.data, row.seed), row.hash);
    }
}

// The first array is all tail; the second is one group of four and a tail byte. Widened as a
// signed char, 0xE9 would become 0xFFFFFFE9 and spoil the upper bits of the hash.
TEST(MurmurHash2, ReadsHighBytesAsUnsigned) {
    const unsigned char tail[] = {0xE9, 0xFF, 0x80};
    const unsigned char groupAndTail[] = {0xFF, 0xFE, 0xFD, 0xFC, 0xE9};
    EXPECT_EQ(MurmurHash2(tail, sizeof tail, 7), 0x3ACB8E93u);
    EXPECT_EQ(MurmurHash2(groupAndTail, sizeof groupAndTail, 7), 0xC150A44Au);
}

}  // namespace
}  // namespace verdane
