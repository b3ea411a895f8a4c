/*
 * Checks what erasing and writing do to the bytes of a stream and where they leave its position.
 * The erase tests build a new stream for each row, set the position, make one call and compare
 * both results. The write test takes one stream through a chain of steps, each depending on those
 * before it.
 */
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// A position behind the erased bytes moves back by the number removed, one among them falls to the
// start of the gap, and one in front stays. Erasing 3 bytes at 2 takes position 8 to 5 and 3 to 2,
// and leaves 1 alone.
TEST(MemoryStream, EraseRemovesBytesAndMovesThePositionWithThem) {
    const struct {
        const char* name;
        std::size_t position;  // before the erase
        std::size_t at;
        std::size_t count;
        const char* bytes;  // after
        std::size_t positionAfter;
    } rows[] = {
        {"in the middle, position at the end", 8, 2, 3, "abfgh", 5},
        {"position inside the erased bytes", 3, 2, 3, "abfgh", 2},
        {"position before the erased bytes", 1, 2, 3, "abfgh", 1},
        {"count past the end is clamped", 8, 6, 10, "abcdef", 6},
        {"start past the end erases nothing", 8, 20, 2, "abcdefgh", 8},
        {"nothing to erase", 4, 3, 0, "abcdefgh", 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s(std::string("abcdefgh"));
        s.Seek(row.position);
        s.Erase(row.at, row.count);
        EXPECT_EQ(s.AsString(), row.bytes);
        EXPECT_EQ(s.Position(), row.positionAfter);
    }
}

// The offsets refer to the bytes as they were before the call; the rows list them ascending and
// without overlap. {1, 1}, {3, 2}, {8, 1} take out b, de and i, and position 10 drops by 1 + 2 + 1
// to 6.
TEST(MemoryStream, EraseRangesRemovesEveryRangeAsSingleErasesWould) {
    using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;
    const struct {
        const char* name;
        std::size_t position;  // before
        Ranges ranges;
        const char* bytes;  // after
        std::size_t positionAfter;
    } rows[] = {
        {"none", 5, {}, "abcdefghij", 5},
        {"one in the middle", 10, {{2, 3}}, "abfghij", 7},
        {"three, position at the end", 10, {{1, 1}, {3, 2}, {8, 1}}, "acfghj", 6},
        {"adjacent ranges", 10, {{2, 2}, {4, 2}}, "abghij", 6},
        {"first byte and last byte", 10, {{0, 1}, {9, 1}}, "bcdefghi", 8},
        {"position between ranges", 6, {{1, 2}, {7, 2}}, "adefgj", 4},
        {"position inside a range", 4, {{3, 3}}, "abcghij", 3},
        {"last range past the end is clamped", 10, {{8, 9}}, "abcdefgh", 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s(std::string("abcdefghij"));
        s.Seek(row.position);
        s.EraseRanges(row.ranges);
        EXPECT_EQ(s.AsString(), row.bytes);
        EXPECT_EQ(s.Position(), row.positionAfter);
    }
}

TEST(MemoryStream, WritesAppendAtTheEndAndOverwriteInside) {
    MemoryStream s;
    s.Write("abcd");
    s.Seek(1);
    s.Write("XY");
    EXPECT_EQ(s.AsString(), "aXYd");
    s.Seek(3);
    // Starts on the last byte: 1 replaces d, then 2 and 3 lengthen the stream to 6 bytes.
    s.Write("123");
    EXPECT_EQ(s.AsString(), "aXY123");
    EXPECT_EQ(s.Position(), 6u);
    s.Write("!");
    EXPECT_EQ(s.AsString(), "aXY123!");
}

}  // namespace
}  // namespace verdane::test
