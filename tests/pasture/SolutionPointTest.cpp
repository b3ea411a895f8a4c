/*
 * Tests how a list of single-precision points is stored in a stream and how it grows on access.
 * The stream form is a 32-bit count followed by one 32-bit float per point; the tests build the
 * same bytes by hand, so writer and reader are checked against the layout and not just against
 * each other. A count that the remaining bytes can't satisfy must fail before the list gains a
 * point.
 */
#include "pasture/SolutionPoint.h"

#include "../Common/TestTree.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

// Takes a non-const list because GetPoint can add points; staying below Count keeps this loop from
// growing it.
std::vector<float> values(TSolutionPointList& list) {
    std::vector<float> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetPoint(i).Value());
    return out;
}

TEST(SolutionPointList, WritesItsCountThenItsSinglesAndReadsThemBack) {
    struct Row {
        const char* name;
        std::vector<float> values;
        std::size_t bytes;
    };
    // Sizes are 4 bytes for the count plus 4 per value, so two values take 12.
    const Row rows[] = {{"empty", {}, 4}, {"1.5 and -2", {1.5f, -2.0f}, 12}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TSolutionPointList list;
        for (float value : row.values) list.Add().SetValue(value);
        MemoryStream s;
        list.WriteStream(s);
        EXPECT_EQ(s.Size(), row.bytes);
        Bytes expected;
        expected.i32(static_cast<std::int32_t>(row.values.size()));
        for (float value : row.values) expected.f32(value);
        EXPECT_EQ(hex(s.Bytes()), hex(expected.s.Bytes()));
        TSolutionPointList read;
        // A point already in the list must be gone after reading, which shows that reading
        // replaces and doesn't append.
        read.Add().SetValue(9);
        s.Seek(0);
        read.ReadStream(s);
        EXPECT_EQ(values(read), row.values);
    }
}

TEST(SolutionPointList, GetPointGrowsTheListWithZeros) {
    TSolutionPointList list;
    // Asking an empty list for index 3 creates points 0 to 3, all zero.
    EXPECT_EQ(list.GetPoint(3).Value(), 0.0f);
    EXPECT_EQ(values(list), (std::vector<float>{0, 0, 0, 0}));
    list.GetPoint(1).SetValue(2.5f);
    EXPECT_EQ(list.GetPoint(1).Value(), 2.5f);
    EXPECT_EQ(list.Count(), 4);
}

TEST(SolutionPointList, ACountBeyondTheBytesGivesTheFileErrorBeforeAnyPoint) {
    struct Row {
        const char* name;
        std::int32_t count;
        int valuesWritten;
    };
    // A count of 3 needs 12 bytes where only 8 follow.
    const Row rows[] = {{"one short", 3, 2}, {"huge", 0x7FFFFFFF, 1}, {"negative", -1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes b;
        b.i32(row.count);
        for (int i = 0; i < row.valuesWritten; ++i) b.f32(1.0f);
        MemoryStream s = b.stream();
        TSolutionPointList list;
        EXPECT_THROW(list.ReadStream(s), FileError);
        EXPECT_EQ(list.Count(), 0);
    }
}

}  // namespace
}  // namespace verdane::test
