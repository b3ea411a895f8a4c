/*
 * Saves histograms to a binary stream and loads them back, checking the exact bytes, what a round
 * trip keeps and how bad records fail. A record is a header, a bin count and then pairs of index
 * and height. recordOf gives the bytes of a real histogram, while hostileRecord joins a real
 * header to any count and entries, so loading can be tried on records that SaveToFile would not
 * write. Loading stores heights as they are; rounding of a discrete histogram waits for a later
 * change to it.
 */
#include "HistTestSupport.h"
#include "herd/Hist.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

std::string hex(const std::string& bytes) {
    std::string out;
    char text[4];
    // The unsigned type matters: a plain char may be negative from 80 hex up and would print as
    // more than two digits. The buffer fits two digits, a space and the end mark.
    for (const unsigned char b : bytes) {
        std::snprintf(text, sizeof text, "%02X ", b);
        out += text;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

std::string recordOf(const THist& hist) {
    std::ostringstream out(std::ios::binary);
    hist.SaveToFile(out);
    return out.str();
}

// A record header with no bins and the given bin count, then the entries.
std::string hostileRecord(std::int32_t count,
                          const std::vector<std::pair<std::int32_t, float>>& entries) {
    THist empty;
    std::string bytes = recordOf(empty);
    // An empty record is 30 bytes, the last four being its bin count. Cutting at 26 drops that
    // count so that the one passed in can take its place.
    bytes.resize(26);
    const auto put32 = [&bytes](std::uint32_t v) {
        // The low byte goes first, whatever the byte order of the machine, to match the record.
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>(v >> (8 * k)));
    };
    put32(static_cast<std::uint32_t>(count));
    for (const auto& [index, height] : entries) {
        put32(static_cast<std::uint32_t>(index));
        std::uint32_t bits = 0;
        // Copying the bytes gives the float's bit pattern unchanged, which a cast to an integer
        // would not.
        std::memcpy(&bits, &height, 4);
        put32(bits);
    }
    return bytes;
}

TEST(HistRecord, AnEmptyRecordIsThirtyBytes) {
    THist hist;
    // The header text must not reach the record: the size stays at 30 bytes.
    hist.SetHeader("Not stored");
    const std::string bytes = recordOf(hist);
    EXPECT_EQ(bytes.size(), 30u);
    EXPECT_EQ(hex(bytes),
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 "
              "00 00");
}

TEST(HistRecord, LayoutAndRoundTrip) {
    THist hist;
    hist.SetUnitsPerBin(10);
    hist.SetCenterBin(true);
    fill(hist, 3, {2, 1, 1});
    // Bins 3, 4 and 5 start as 2, 1 and 1. Bin 4 is cleared first, while 5 still holds an animal.
    hist.SetData(4, 0);
    hist.SetData(5, 0);  // leaves a zero bin at the end of the run, which is written too
    hist.SetCarry(0.5f);
    hist.SetHeader("Live weight");
    const std::string bytes = recordOf(hist);
    // Two bins give 30 + 2 * 8 = 46 bytes, and the count before the entries is 2.
    EXPECT_EQ(hex(bytes),
              "00 00 00 3F 01 00 "
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00 00 20 41 02 00 00 00 "
              "03 00 00 00 00 00 00 40 04 00 00 00 00 00 00 00");

    THist back;
    // The old bin must be gone after loading. The handler is attached after this call, so it
    // counts only the changes made by the load.
    back.SetData(-9, 4);
    int changes = 0;
    back.SetOnChange([&changes](THist&) { ++changes; });
    std::istringstream in(bytes, std::ios::binary);
    back.LoadFromFile(in);
    // The zero entry at the end lies outside the run read so far: a direct store leaves it out.
    EXPECT_EQ(binsOf(back), "3=2");
    EXPECT_TRUE(back.CenterBin());
    EXPECT_FALSE(back.Discrete());
    EXPECT_EQ(back.UnitsPerBin(), 10.0f);
    EXPECT_EQ(back.Carry(), 0.5f);
    EXPECT_EQ(back.Header(), "");
    EXPECT_EQ(back.Units(), "");
    EXPECT_EQ(changes, 1);  // the clear only
}

TEST(HistRecord, ARecordReadsBackIntoTheSameBins) {
    THist hist;
    hist.SetUnitsPerBin(2.5f);
    hist.SetDiscrete(true);
    hist.SetNormal(400, 30, 120);
    // This makes a hole inside the run, which has to survive the round trip as a zero bin, unlike
    // zeros at the top end.
    hist.SetData(hist.MinBin() + 3, 0);
    const std::string bytes = recordOf(hist);
    EXPECT_EQ(bytes.size(), 30u + 8u * hist.BinRange());
    THist back;
    std::istringstream in(bytes, std::ios::binary);
    back.LoadFromFile(in);
    // Zero bins at the top end of the run are written but lie outside the run when read.
    for (int i = hist.MinBin() - 1; i <= hist.MaxBin() + 1; ++i)
        EXPECT_EQ(back.Data(i), hist.Data(i)) << i;
    EXPECT_EQ(back.MinBin(), hist.MinBin());
    EXPECT_EQ(back.Data(back.MaxBin()), 1.0f);
    EXPECT_TRUE(back.Discrete());
    EXPECT_EQ(back.UnitsPerBin(), 2.5f);
    EXPECT_EQ(back.Carry(), hist.Carry());
    // The second record is compared with the third and not with the first, because loading may
    // drop zero bins at the top and so shorten the record once. From then on it must stay the
    // same.
    std::istringstream again(recordOf(back), std::ios::binary);
    THist third;
    third.LoadFromFile(again);
    EXPECT_EQ(recordOf(third), recordOf(back));
}

TEST(HistRecord, ReadsStraightWithoutRounding) {
    THist hist;
    fill(hist, -2, {0.25f, 3.5f});
    std::string bytes = recordOf(hist);
    // Setting the flag in the bytes gives a discrete record with fractional heights. SetDiscrete
    // on the histogram would have rounded them before saving.
    bytes[5] = 1;  // discrete
    THist back;
    std::istringstream in(bytes, std::ios::binary);
    back.LoadFromFile(in);
    EXPECT_TRUE(back.Discrete());
    EXPECT_EQ(binsOf(back), "-2=0.25 -1=3.5");
}

TEST(HistRecord, ADiscreteRecordBeyondSinglePrecisionRoundsInBoundedTime) {
    // 2^46, 4194304.5, -2^46 a hundred times: each half animal tips the running float sum by
    // 2^23 before rounding and not after, so the totals differ by 838,860,800 animals. The
    // correction makes at most one change per bin. The mean of so cancelled a sum may lie beyond
    // the bin numbers, which is the system's error once the bins are whole.
    constexpr float big = 70368744177664.0f;
    std::vector<std::pair<std::int32_t, float>> entries;
    for (std::int32_t k = 0; k < 300; k += 3) {
        entries.emplace_back(k, big);
        entries.emplace_back(k + 1, 4194304.5f);
        entries.emplace_back(k + 2, -big);
    }
    std::string bytes = hostileRecord(300, entries);
    bytes[5] = 1;  // discrete
    struct Route {
        const char* name;
        void (*change)(THist&);
    };
    // Loading leaves the halves in place, so each route has to set off the rounding itself.
    // SetData does it by adding bin 300, just after the last one.
    const Route routes[] = {
        {"SetCount", [](THist& h) { h.SetCount(h.Count()); }},
        {"SetData", [](THist& h) { h.SetData(300, 1); }},
        {"Assign",
         [](THist& h) {
             THist copy;
             copy.Assign(h);
             h.Assign(copy);
         }},
        {"SetDiscrete",
         [](THist& h) {
             h.SetDiscrete(false);
             h.SetDiscrete(true);
         }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        THist hist;
        std::istringstream in(bytes, std::ios::binary);
        hist.LoadFromFile(in);
        try {
            // A change may raise the system's error once the bins are whole, so the error is
            // swallowed and the bins are checked either way.
            route.change(hist);
        } catch (const Error&) {
        }
        for (std::int32_t i = hist.MinBin(); i <= hist.MaxBin(); ++i)
            ASSERT_EQ(hist.Data(i), std::round(hist.Data(i))) << i;
        // The half goes down to the even 4194304, where std::round would give 4194305.
        EXPECT_EQ(hist.Data(hist.MinBin() + 1), 4194304.0f);
        EXPECT_EQ(hist.Data(hist.MinBin() + 2), -big);
    }
}

TEST(HistRecord, BadRecordsGiveTheFileError) {
    THist valid;
    fill(valid, 10, {1, 2, 3});
    const std::string good = recordOf(valid);
    struct Row {
        const char* name;
        std::string bytes;
        // What the histogram holds after the error: the entries accepted before the bad one
        // remain, since a failed load does not undo them.
        std::string keptBins;
    };
    // A count that needs more bytes than are left is refused before any entry is stored. Three
    // entries need 24 bytes and the cut record has 21, so no bin is kept, although two entries are
    // complete.
    const Row rows[] = {
        {"cut in the header", good.substr(0, 20), ""},
        {"cut in the entries: the count is more than the bytes left",
         good.substr(0, good.size() - 3), ""},
        {"bins at 0 and 2,000,000,000", hostileRecord(2, {{0, 1}, {2000000000, 1}}), "0=1"},
        {"an entry below the first", hostileRecord(3, {{5, 1}, {4, 1}, {6, 1}}), "5=1"},
        {"a huge count", hostileRecord(2000000000, {{0, 1}}), ""},
        {"a negative count", hostileRecord(-1, {}), ""},
        {"more bins than a run may span", hostileRecord(100001, {}), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        THist hist;
        std::istringstream in(row.bytes, std::ios::binary);
        EXPECT_THROW(hist.LoadFromFile(in), FileError);
        EXPECT_EQ(binsOf(hist), row.keptBins);
    }
}

TEST(HistRecord, AFailedWriteRaises) {
    THist hist;
    hist.SetData(0, 1);
    std::ostringstream out(std::ios::binary);
    // With the stream already bad, writes do nothing and by default throw nothing, so SaveToFile
    // has to look at the stream's state to raise its error.
    out.setstate(std::ios::badbit);
    EXPECT_THROW(hist.SaveToFile(out), Error);
}

TEST(HistRecord, GarbageEitherReadsOrGivesTheFileError) {
    // Valid headers with random entries and random cuts: a read ends in a bounded run or the
    // file error, never in anything else.
    std::uint32_t state = 2463534242u;
    // A xorshift generator with a fixed start, so every run sees the same 300 records. The state
    // must not start at zero, or it would stay there.
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::pair<std::int32_t, float>> entries;
        const int count = static_cast<int>(next() % 6);
        const auto base = static_cast<std::int32_t>(next());
        for (int k = 0; k < count; ++k)
            entries.emplace_back(next() % 4 == 0 ? static_cast<std::int32_t>(next())
                                                 : base + static_cast<std::int32_t>(next() % 6),
                                 static_cast<float>(next() % 100) / 8);
        std::string bytes =
            hostileRecord(next() % 3 == 0 ? static_cast<std::int32_t>(next()) : count, entries);
        // The extra 1 lets the cut fall anywhere from an empty stream to the whole record.
        bytes.resize(next() % (bytes.size() + 1));
        THist hist;
        std::istringstream in(bytes, std::ios::binary);
        // Only FileError is caught, so any other exception ends the test as a failure.
        try {
            hist.LoadFromFile(in);
        } catch (const FileError&) {
        }
        // Entries near the base lie between base and base + 5, six bins at most. An index far from
        // the others must be refused, not bridged by a long run of zero bins.
        EXPECT_LE(hist.BinRange(), 6);
    }
}

}  // namespace
}  // namespace verdane::test
