/*
 * Checks an undoable list of weight bins through its arithmetic, its undo, its copies to and from
 * a live histogram, and its legacy, tagged, JSON and XML forms. A bin is an index with an amount,
 * and the mean is the amount-weighted bin position times the bin width plus a carry, the part of a
 * move too small to shift the bins. The tests therefore look at bins and carry together after a
 * change of mean. Several expected strings also pin the order of the list, which is not sorted by
 * index. The later tests feed extreme or broken data to bound the running time and the kind of
 * error raised.
 */
#include "Common/UndoHistogram.h"

#include "Common/UndoClock.h"
#include "Common/UndoList.h"
#include "HostileInput.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// "index=amount" of every bin, in list order.
std::string bins(const TUndoHist& hist) {
    // Goes through the list by position, so the text shows insertion order and also items whose
    // amount is 0. Comparing two such strings therefore compares order as well as content.
    std::string out;
    for (int k = 0; k < hist.DataList().Count(); ++k) {
        const auto& item = static_cast<const TUndoHistItem&>(*hist.DataList().GetItem(k));
        if (!out.empty()) out += ' ';
        out += std::to_string(item.Index()) + "=" + FloatToStrG(item.Amount(), 8, '.');
    }
    return out;
}

// Stands in for the herd model's live-weight histogram, with the member rules the copy
// operations rely on; the mean's carry is kept without moving bins.
class StandInHist : public HistAccess {
public:
    bool CenterBin() const override { return centerBin; }
    void SetCenterBin(bool on) override { centerBin = on; }
    bool Discrete() const override { return discrete; }
    void SetDiscrete(bool on) override { discrete = on; }
    std::string Header() const override { return header; }
    void SetHeader(std::string_view text) override { header = text; }
    std::string Units() const override { return units; }
    void SetUnits(std::string_view text) override { units = text; }
    float UnitsPerBin() const override { return width; }
    void SetUnitsPerBin(float w) override {
        // Zero, negative and NaN widths all fail this comparison and leave the old width, so once
        // a positive width is set the divisions in SetMean stay defined.
        if (w > 0) width = w;
    }
    // An empty histogram and one whose only bin has index 0 give the same answer here. The map is
    // sorted by index, so its ends are the outermost bins.
    std::int32_t MinBin() const override { return data.empty() ? 0 : data.begin()->first; }
    std::int32_t MaxBin() const override { return data.empty() ? 0 : data.rbegin()->first; }
    float Data(std::int32_t bin) const override {
        auto found = data.find(bin);
        return found == data.end() ? 0.0f : found->second;
    }
    void SetData(std::int32_t bin, float amount) override {
        // Setting a missing bin to 0 also returns here, because Data answers 0 for it. Only a real
        // change counts as a write.
        if (Data(bin) == amount) return;
        ++writes;
        // Zero bins are erased and not stored, which keeps MinBin and MaxBin on bins that hold
        // something.
        if (amount == 0)
            data.erase(bin);
        else
            data[bin] = amount;
    }
    // A bin counts at its midpoint, or at its index itself when bins are centred. With width 10,
    // bins 40=3, 41=5.5 and 43=1 give 393.25 / 9.5 * 10, about 413.9, and a carry of 0.2 adds 2.
    float Mean() const override {
        double amounts = 0;
        double products = 0;
        for (const auto& [bin, amount] : data) {
            amounts += amount;
            products += amount * (bin + (centerBin ? 0.0 : 0.5));
        }
        const double binMean = amounts > 0 ? products / amounts * width : 0.0;
        return static_cast<float>(binMean + carry * width);
    }
    void SetMean(float mean) override {
        // Mean includes the present carry, so that is taken off first to leave the mean of the
        // bins alone. The new carry replaces the old one and does not add to it. Width and bins
        // must be in place before this call, as the carry is measured against both.
        const float binMean = Mean() - static_cast<float>(carry * width);
        carry = (mean - binMean) / width;
    }
    void Clear() override {
        // Drops the carry along with the bins, but header, units, width and the two flags survive.
        data.clear();
        carry = 0;
        ++clears;
    }
    float Count() const override {
        float total = 0;
        for (const auto& entry : data) total += entry.second;
        return total;
    }
    float Carry() const override { return static_cast<float>(carry); }
    // Fixed answers for the rest of the interface; no test here compares them.
    float Minimum() const override { return 0; }
    float Maximum() const override { return 0; }
    float MaxCount() const override { return 0; }
    HistSubscription SubscribeChange(std::function<void()> listener) override {
        return listeners.subscribe(std::move(listener));
    }
    HistListeners listeners;

    bool centerBin = false;
    bool discrete = false;
    std::string header;
    std::string units;
    float width = 0;
    double carry = 0;
    // Tests also fill this directly, which bypasses the write counter and the removal of zeros.
    std::map<std::int32_t, float> data;
    int writes = 0;
    int clears = 0;
};

// Gives each test a clock fixed at 45000 and a root that its histograms are built on. The undo
// clock is reset both before and after a test, so that times from one test do not reach the next.
class HistTest : public ::testing::Test {
protected:
    HistTest() : clock(45000.0) { ResetUndoClock(); }
    ~HistTest() override { ResetUndoClock(); }

    // Declared before root, so the override is in place while root is built and is still there
    // when root is destroyed. The reset in the destructor body also runs under it.
    ClockOverride clock;
    ChangeCounter root{nullptr};
};

// No bins means a total of 0, and the mean must come out as 0 and not as the NaN of 0 / 0. MinBin
// and MaxBin are 0 too, so only the list's count tells an empty histogram from one with a single
// bin 0.
TEST_F(HistTest, AnEmptyHistogramAnswersZeros) {
    TUndoHist hist(&root);
    EXPECT_EQ(hist.Count(), 0.0f);
    EXPECT_EQ(hist.Mean(), 0.0f);
    EXPECT_EQ(hist.MinBin(), 0);
    EXPECT_EQ(hist.MaxBin(), 0);
    EXPECT_EQ(hist.GetData(7), 0.0f);
    EXPECT_EQ(hist.UnitsPerBin(), 0.0f);
    EXPECT_FALSE(hist.CenterBin());
    EXPECT_FALSE(hist.Discrete());
    EXPECT_EQ(hist.Header(), "");
}

// A known index is changed in place and a new one goes to the end of the list, hence 5, 3, 9. An
// amount of 0 removes the bin, and for an index that is not there it adds nothing.
TEST_F(HistTest, SetDataAddsReplacesAndRemovesWherever) {
    TUndoHist hist(&root);
    hist.SetData(5, 2);
    hist.SetData(3, 1.5f);
    hist.SetData(9, 4);
    hist.SetData(5, 3);
    EXPECT_EQ(bins(hist), "5=3 3=1.5 9=4");
    EXPECT_EQ(hist.MinBin(), 3);
    EXPECT_EQ(hist.MaxBin(), 9);
    EXPECT_EQ(hist.Count(), 8.5f);
    hist.SetData(9, 0);
    EXPECT_EQ(bins(hist), "5=3 3=1.5") << "also the last item";
    hist.SetData(5, 0);
    EXPECT_EQ(bins(hist), "3=1.5");
    hist.SetData(4, 0);
    EXPECT_EQ(bins(hist), "3=1.5");
    hist.SetData(-2, std::nanf(""));
    EXPECT_EQ(hist.DataList().Count(), 2) << "not a number is not 0";

    TUndoHistItem item(&root);
    item.SetIndex(-3);
    item.SetAmount(2.5f);
    // Index times amount, -3 * 2.5, without the half bin that the mean adds.
    EXPECT_EQ(item.Product(), -7.5f);
    item.ScaleBy(0.5f);
    EXPECT_EQ(item.Amount(), 1.25f);
}

TEST_F(HistTest, SetNormalWithoutAndWithDiscrete) {
    RandSeedGuard seed(777);
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(10);
    // The mean lies at the lower edge of bin 40, and the bins reach 160, four deviations, to each
    // side: 16 bins down to 24 and 16 up to 56, 33 in all. Bins 24 to 55 mirror each other about
    // 400 while bin 56 has no partner, yet Mean must still answer 400.
    hist.SetNormal(400, 40, 100);
    EXPECT_EQ(hist.MinBin(), 24);
    EXPECT_EQ(hist.MaxBin(), 56);
    EXPECT_EQ(hist.DataList().Count(), 33);
    EXPECT_NEAR(hist.Count(), 100, 1e-3);
    EXPECT_FLOAT_EQ(hist.Mean(), 400);
    EXPECT_EQ(hist.GetData(39), hist.GetData(40))
        << "bins 395 and 405 lie one half bin either side";
    EXPECT_GT(hist.GetData(40), hist.GetData(41));
    EXPECT_LT(std::fabs(hist.Carry()), 1.0f);

    TUndoHist discrete(&root);
    discrete.SetUnitsPerBin(10);
    // Set before SetNormal, so the curve has to come out in whole animals by itself. Bins in the
    // tails that round to 0 must not stay in the list.
    discrete.SetDiscrete(true);
    discrete.SetNormal(400, 40, 100);
    EXPECT_EQ(discrete.Count(), 100.0f);
    EXPECT_FLOAT_EQ(discrete.Mean(), 400);
    for (int k = 0; k < discrete.DataList().Count(); ++k) {
        const float amount =
            static_cast<const TUndoHistItem&>(*discrete.DataList().GetItem(k)).Amount();
        EXPECT_EQ(amount, std::round(amount));
        EXPECT_GT(amount, 0.0f);
    }
    EXPECT_EQ(RandSeed(), 777u) << "the generator's state is put back";

    TUndoHist centred(&root);
    centred.SetUnitsPerBin(10);
    centred.SetCenterBin(true);
    centred.SetNormal(400, 40, 100);
    // With centred bins the middle of bin 40 is 400 itself, so the equal neighbours are now 39 and
    // 41, where before they were 39 and 40.
    EXPECT_EQ(centred.GetData(39), centred.GetData(41));
    EXPECT_FLOAT_EQ(centred.Mean(), 400);
}

TEST_F(HistTest, MeanMovesTheBinsByWholeBins) {
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(10);
    hist.SetData(3, 1);
    hist.SetData(4, 1);
    EXPECT_EQ(hist.Mean(), 40.0f);
    // The bins average (3.5 + 4.5) / 2 * 10 = 40. A rise of 25 is 2.5 bins: two whole moves, and
    // 0.5 stays as carry.
    hist.SetMean(hist.Mean() + 2.5f * 10);
    EXPECT_EQ(bins(hist), "5=1 6=1");
    EXPECT_EQ(hist.Carry(), 0.5f);
    EXPECT_EQ(hist.Mean(), 65.0f);
    // From 65 to 40 is -2.5 bins, which with the carry of 0.5 makes -2. One move brings that to
    // -1, which is within the limit, so there is no second move: the bins average 50 and the carry
    // takes off 10.
    hist.SetMean(40);
    EXPECT_EQ(bins(hist), "5=1 4=1") << "the bin below is added, the top one removed";
    EXPECT_EQ(hist.Carry(), -1.0f) << "the carry ends within -1 to 1";
    EXPECT_EQ(hist.Mean(), 40.0f);
    // A rise of 1.5 bins on a carry of -1 gives 0.5, so nothing moves.
    hist.SetMean(55);
    EXPECT_EQ(bins(hist), "5=1 4=1");
    EXPECT_EQ(hist.Carry(), 0.5f);
}

TEST_F(HistTest, ALongShiftWithinTheLimit) {
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(1);
    hist.SetData(3, 1);
    hist.SetData(4, 2);
    // 999.5 bins become 999 moves and a carry of 0.5, so 3 ends at 1002 and 4 at 1003.
    hist.SetMean(hist.Mean() + 999.5f);
    EXPECT_EQ(bins(hist), "1002=1 1003=2");
    EXPECT_FLOAT_EQ(hist.Carry(), 0.5f);
}

TEST_F(HistTest, AShiftMovesBinsAcrossGaps) {
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(1);
    hist.SetData(0, 5);
    hist.SetData(2, 7);
    // A carry of 1.5 gives one move. The result lists 3 before 1, as new bins are appended from
    // the top down when moving up: 7 goes to bin 3, then 5 to bin 1, while bins 2 and 0 are
    // emptied and leave the list.
    hist.SetMean(hist.Mean() + 1.5f);
    EXPECT_EQ(bins(hist), "3=7 1=5");
    EXPECT_FLOAT_EQ(hist.Carry(), 0.5f);
    // 0.5 - 2 is -1.5, so one move down and -0.5 left over. The gap at bin 1 has to survive the
    // way there and back.
    hist.SetMean(hist.Mean() - 2);
    EXPECT_EQ(hist.GetData(0), 5.0f);
    EXPECT_EQ(hist.GetData(2), 7.0f);
    EXPECT_EQ(hist.GetData(1), 0.0f);
    EXPECT_EQ(hist.GetData(3), 0.0f);
    EXPECT_FLOAT_EQ(hist.Carry(), -0.5f);
}

TEST_F(HistTest, CountRescalesAndZeroLeavesItemsUnlessDiscrete) {
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(10);
    hist.SetData(1, 20);
    hist.SetData(2, 30);
    // The total is 50, so each amount is multiplied by 100 / 50 = 2.
    hist.SetCount(100);
    EXPECT_EQ(bins(hist), "1=40 2=60");
    hist.SetCount(0);
    EXPECT_EQ(bins(hist), "1=0 2=0") << "scaled to 0, not removed";
    EXPECT_EQ(hist.Count(), 0.0f);
    // With a total of 0 there is no factor that could reach 50, so the call leaves the items alone
    // and does not divide by zero.
    hist.SetCount(50);
    EXPECT_EQ(bins(hist), "1=0 2=0") << "a total of 0 is not rescaled";

    TUndoHist discrete(&root);
    discrete.SetUnitsPerBin(10);
    discrete.SetData(1, 20);
    discrete.SetData(2, 30);
    discrete.SetDiscrete(true);
    discrete.SetCount(0);
    EXPECT_EQ(discrete.DataList().Count(), 0) << "the rounding pass removes the emptied bins";
}

TEST_F(HistTest, MakeDiscreteCarriesRemaindersAndAdjustsAtRandomRepeatably) {
    TUndoHist carried(&root);
    carried.SetUnitsPerBin(10);
    // Each remainder goes on to the next bin: 1.4 gives 1 and leaves 0.4, 1.4 + 0.4 = 1.8 gives 2
    // and leaves -0.2, and 1.2 - 0.2 gives 1. The total stays 4 and no random correction is
    // needed.
    carried.SetData(0, 1.4f);
    carried.SetData(1, 1.4f);
    carried.SetData(2, 1.2f);
    const float mean = carried.Mean();
    carried.SetDiscrete(true);
    EXPECT_EQ(bins(carried), "0=1 1=2 2=1");
    // Rounding moved the bins' own mean from 14.5 to 15. The carry becomes -0.05, so the reported
    // mean does not change.
    EXPECT_FLOAT_EQ(carried.Mean(), mean);

    RandSeedGuard seed(12345);
    TUndoHist drawn(&root);
    drawn.SetUnitsPerBin(10);
    drawn.SetData(0, 1);
    drawn.SetData(1, 1.5f);
    EXPECT_EQ(drawn.Mean(), 11.0f);
    drawn.SetDiscrete(true);
    // 1.5 rounds up to 2, one animal too many; the first draw of the seed 31101963 below 3 is
    // 2, which falls in bin 1.
    EXPECT_EQ(bins(drawn), "0=1 1=1");
    // The bins now average 10, and a carry of 0.1 makes up the rest of the 11.
    EXPECT_FLOAT_EQ(drawn.Mean(), 11.0f);
    EXPECT_EQ(RandSeed(), 12345u);

    // Starts from the same bins as before and must lose its surplus animal in the same place,
    // which holds only if the draw does not depend on what was drawn earlier.
    TUndoHist again(&root);
    again.SetUnitsPerBin(10);
    again.SetData(0, 1);
    again.SetData(1, 1.5f);
    again.SetDiscrete(true);
    EXPECT_EQ(bins(again), bins(drawn));
    again.SetDiscrete(true);
    EXPECT_EQ(bins(again), bins(drawn)) << "whole bins stay as they are";

    TUndoHist off(&root);
    off.SetUnitsPerBin(10);
    off.SetData(0, 1.5f);
    off.SetDiscrete(false);
    EXPECT_EQ(bins(off), "0=1.5");
}

// A width of 0 or NaN can be held but not used: the error comes from the call that would divide by
// it. Each refusal must come before the first change, which the unchanged bins and the carry of 0
// show at the end.
TEST_F(HistTest, UnusableWidthsAndMeansRaiseAndChangeNothing) {
    TUndoHist hist(&root);
    hist.SetData(3, 2);
    EXPECT_THROW(hist.SetMean(40), Error);
    EXPECT_THROW(hist.SetNormal(400, 40, 100), Error);
    EXPECT_EQ(bins(hist), "3=2");
    hist.SetUnitsPerBin(std::nanf(""));
    EXPECT_THROW(hist.SetMean(40), Error);
    hist.SetUnitsPerBin(10);
    EXPECT_THROW(hist.SetNormal(400, 0, 100), Error);
    EXPECT_THROW(hist.SetMean(1e9f), Error) << "a shift beyond any histogram";
    EXPECT_THROW(hist.SetMean(hist.Mean() + 1000.5f * 10), Error) << "more than 1,000 whole bins";
    EXPECT_THROW(hist.SetMean(std::numeric_limits<float>::infinity()), Error);
    // Four deviations to each side would be 320 / 0.0001, or 3.2 million bins.
    hist.SetUnitsPerBin(0.0001f);
    EXPECT_THROW(hist.SetNormal(400, 40, 100), Error) << "too many bins";
    EXPECT_EQ(bins(hist), "3=2");
    EXPECT_EQ(hist.Carry(), 0.0f);

    EXPECT_EQ(TUndoHist::NormalDensity(0), 0.3989422804014327f);
    // The square of 1e200 is beyond the range of a double, and the answer must still be the limit
    // 0 and not NaN.
    EXPECT_EQ(TUndoHist::NormalDensity(1e200), 0.0f);
}

TEST_F(HistTest, UndoReturnsTheBinsAndValues) {
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(10);
    hist.SetData(3, 2);
    // The snapshot belongs to time 45000 and the changes after it to 45000.1. Undoing to 45000.05,
    // between the two, must bring back the bins, the header and the carry together.
    hist.SaveSnapshot();
    clock.Set(45000.1);
    hist.SetNormal(400, 40, 100);
    hist.SetHeader("Weights");
    hist.Undo(45000.05);
    EXPECT_EQ(bins(hist), "3=2");
    EXPECT_EQ(hist.Header(), "");
    EXPECT_EQ(hist.Carry(), 0.0f);
    EXPECT_EQ(hist.DataList().HeldCount(), 1);
}

TEST_F(HistTest, CopyIntoAndFromTheHerdHistogram) {
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(10);
    hist.SetHeader("Live weight");
    hist.SetUnits("kg");
    hist.SetData(40, 3);
    hist.SetData(43, 1);
    hist.SetData(41, 5.5f);
    // Raises the mean by 0.2 of a bin, so no bin moves and the copy has a carry to bring across.
    hist.SetMean(hist.Mean() + 2);

    StandInHist herd;
    // Old content that the copy must not leave behind: bin 10 does not exist in the source, and
    // bin 41 has another amount there.
    herd.data = {{10, 1.0f}, {41, 9.0f}};
    hist.CopyIntoHist(herd);
    EXPECT_EQ(herd.clears, 1);
    EXPECT_EQ(herd.width, 10.0f);
    EXPECT_EQ(herd.header, "Live weight");
    EXPECT_EQ(herd.units, "kg");
    EXPECT_FALSE(herd.centerBin);
    const std::map<std::int32_t, float> expected{{40, 3.0f}, {41, 5.5f}, {43, 1.0f}};
    EXPECT_EQ(herd.data, expected);
    EXPECT_FLOAT_EQ(herd.Mean(), hist.Mean());

    TUndoHist back(&root);
    // A bin of its own that CopyFromHist has to replace and not merge.
    back.SetData(99, 1);
    back.CopyFromHist(herd);
    EXPECT_EQ(bins(back), "40=3 41=5.5 43=1");
    EXPECT_EQ(back.UnitsPerBin(), 10.0f);
    EXPECT_EQ(back.Header(), "Live weight");
    EXPECT_EQ(back.Units(), "kg");
    EXPECT_FLOAT_EQ(back.Mean(), herd.Mean());

    // Set on the fields directly, so the herd's 5.5 stays fractional and the rounding is left to
    // the copy.
    herd.discrete = true;
    herd.centerBin = true;
    TUndoHist whole(&root);
    whole.CopyFromHist(herd);
    EXPECT_TRUE(whole.Discrete());
    EXPECT_TRUE(whole.CenterBin());
    // 9.5 animals become 10, whereas 2.5 became 2 in the earlier test: both totals went to their
    // even neighbour.
    EXPECT_EQ(whole.Count(), 10.0f);
    for (int bin = 40; bin <= 43; ++bin)
        EXPECT_EQ(whole.GetData(bin), std::round(whole.GetData(bin)));
    EXPECT_FLOAT_EQ(whole.Mean(), herd.Mean());
}

// The legacy form has no tags, so the order is fixed: carry, centre flag, discrete flag, header,
// units, width, bin count, then index and amount for each bin. Mean 40 over a single bin 3, whose
// middle is 35, gives the carry of 0.5 that is written.
TEST_F(HistTest, LegacyBody) {
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(10);
    hist.SetHeader("W");
    hist.SetUnits("kg");
    hist.SetData(3, 2);
    hist.SetMean(40);
    MemoryStream s;
    hist.WriteStream(s);
    EXPECT_EQ(hex(s.Bytes()),
              "00 00 00 3F 00 00 01 00 00 00 57 02 00 00 00 6B 67 00 00 20 41 01 00 00 00 03 00 00 "
              "00 00 00 00 40");

    Bytes body;
    body.f32(0.25f)
        .u8(1)
        .u8(2)
        .text("")
        .text("g")
        .f32(5)
        .i32(3)
        .i32(-1)
        .f32(1.5f)
        .i32(-2)
        .f32(4)
        .i32(2)
        .f32(1);
    MemoryStream in = body.stream();
    TUndoHist read(&root);
    // Must be gone after the read, which replaces the bins.
    read.SetData(8, 8);
    read.ReadStream(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.Carry(), 0.25f);
    EXPECT_TRUE(read.CenterBin());
    EXPECT_TRUE(read.Discrete()) << "any byte but 0 is true";
    EXPECT_EQ(read.Units(), "g");
    EXPECT_EQ(read.UnitsPerBin(), 5.0f);
    // The discrete flag was read as true and yet 1.5 stays: reading takes the amounts as they
    // stand and does no rounding. The order of the body is kept too.
    EXPECT_EQ(bins(read), "-1=1.5 -2=4 2=1");

    struct Row {
        const char* name;
        Bytes bytes;
    } rows[] = {
        {"huge bin count", Bytes().f32(0).u8(0).u8(0).text("").text("").f32(1).i32(0x7FFFFFFF)},
        {"negative text length", Bytes().f32(0).u8(0).u8(0).i32(-5)},
        {"truncated bin", Bytes().f32(0).u8(0).u8(0).text("").text("").f32(1).i32(1).i32(3)}};
    // Lengths and counts come from the data, so the read must end in the stream's own error when
    // they ask for more than is there or are negative. In the last row an index has no amount
    // after it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream hostile = row.bytes.stream();
        TUndoHist rejected(&root);
        EXPECT_THROW(rejected.ReadStream(hostile), StreamReadError);
    }
}

// Two bins of one index, or bins too far apart for the herd histogram, are the file error in
// every form: otherwise a later SetDiscrete, SetCount or copy would run for hours.
TEST_F(HistTest, DuplicateOrFarSpreadBinsAreTheFileErrorInEveryForm) {
    // Bins (0, 0.4) and (0, -1e9): made discrete, this held the program for seconds; -1e12, hours.
    Bytes legacy;
    legacy.f32(0).u8(0).u8(0).text("").text("").f32(1).i32(2).i32(0).f32(0.4f).i32(0).f32(-1e9f);
    MemoryStream in = legacy.stream();
    // 22 bytes up to and including the bin count, then two bins of 8.
    EXPECT_EQ(in.Size(), 38u);
    TUndoHist read(&root);
    EXPECT_THROW(read.ReadStream(in), FileError);

    struct Row {
        const char* name;
        std::vector<std::pair<std::int32_t, float>> bins;
        bool accepted;
    } rows[] = {{"one index twice", {{0, 0.4f}, {5, 1}, {0, -1e9f}}, false},
                {"a span of 100,000", {{-50000, 1}, {49999, 2}}, true},
                {"a span of 100,001", {{-50000, 1}, {50000, 2}}, false},
                {"far ends of the index range",
                 {{std::numeric_limits<std::int32_t>::min(), 1},
                  {std::numeric_limits<std::int32_t>::max(), 1}},
                 false}};
    // The span counts both ends: 49999 - (-50000) + 1 is 100,000 and just fits. For the last row
    // that sum is 2^32, more than 32 bits hold, so the check needs wider arithmetic to refuse it.
    // Writing accepts every row; the refusal comes on reading.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TUndoHist hist(&root);
        hist.SetUnitsPerBin(1);
        // Items are written directly: SetData never makes two bins of one index.
        for (const auto& [index, amount] : row.bins) {
            auto& item = static_cast<TUndoHistItem&>(*hist.DataList().AddItem());
            item.SetIndex(index);
            item.SetAmount(amount);
        }
        MemoryStream legacyBody;
        hist.WriteStream(legacyBody);
        // Writing leaves the position at the end, so the stream is rewound before it is read.
        legacyBody.Seek(0);
        MemoryStream tagged;
        hist.WriteStream2(tagged);
        tagged.Seek(0);
        MemoryStream json(hist.ToJSON());
        TUndoHist fromLegacy(&root);
        TUndoHist fromTagged(&root);
        TUndoHist fromJson(&root);
        if (row.accepted) {
            fromLegacy.ReadStream(legacyBody);
            fromTagged.ReadStream2(tagged);
            fromJson.ReadJSON(json);
            EXPECT_EQ(bins(fromLegacy), bins(hist));
            EXPECT_EQ(bins(fromTagged), bins(hist));
            EXPECT_EQ(bins(fromJson), bins(hist));
        } else {
            EXPECT_THROW(fromLegacy.ReadStream(legacyBody), FileError);
            EXPECT_THROW(fromTagged.ReadStream2(tagged), FileError);
            EXPECT_THROW(fromJson.ReadJSON(json), FileError);
        }
    }
}

// The work after a read grows with the bins, not with the amounts or the distance moved.
TEST_F(HistTest, DiscreteAndShiftsStayLinearInTheBins) {
    // A full span of fractional bins, made discrete and moved by the longest shift allowed.
    TUndoHist wide(&root);
    wide.SetUnitsPerBin(1);
    for (std::int32_t index = 0; index < TUndoHist::MaxSpan; ++index) {
        auto& item = static_cast<TUndoHistItem&>(*wide.DataList().AddItem());
        item.SetIndex(index);
        item.SetAmount(0.25f);
    }
    wide.SetDiscrete(true);
    // Four quarters make one animal, so 100,000 bins hold 25,000. The bins that round to 0 are
    // dropped, which leaves as many bins as animals.
    EXPECT_EQ(wide.Count(), 25000.0f);
    EXPECT_EQ(wide.DataList().Count(), 25000);
    const std::int32_t low = wide.MinBin();
    const std::int32_t high = wide.MaxBin();
    const float carry = wide.Carry();
    wide.SetMean(wide.Mean() + 999.5f);
    EXPECT_EQ(wide.MaxBin() - wide.MinBin(), high - low);
    // Whole moves and the change in carry have to add up to the distance. The carry may already
    // differ from 0 after the rounding, so only the sum is fixed, not how it is shared.
    EXPECT_NEAR((wide.MinBin() - low) + (wide.Carry() - carry), 999.5, 0.01);
    EXPECT_LE(std::fabs(wide.Carry()), 1.0f);
    EXPECT_EQ(wide.Count(), 25000.0f);
}

// A count beyond single precision can make the rounding pass miss the total by far more than one
// animal: the correction then runs once per bin, and each run must not walk and count every bin.
TEST_F(HistTest, ACorrectionOfOneAnimalPerBinStaysNearLinear) {
    // 2^30 first in the list: each 64.02 added to it counts as 128 before rounding and (as 64)
    // as nothing after, so the whole count falls short by millions and every bin is corrected.
    TUndoHist deep(&root);
    deep.SetUnitsPerBin(1);
    // Inside this test the name is a number and hides the helper function of the same name.
    const std::int32_t bins = static_cast<std::int32_t>(TUndoHist::MaxSpan);
    for (std::int32_t index = 0; index < bins; ++index) {
        auto& item = static_cast<TUndoHistItem&>(*deep.DataList().AddItem());
        item.SetIndex(index);
        // Floats just above 2^30 are 128 apart. Adding 64.02 is more than half a step and rounds
        // up to a full one, while exactly 64 is a tie, goes to the even neighbour and changes
        // nothing.
        item.SetAmount(index == 0 ? 1073741824.0f : 64.02f);
    }
    const std::uint32_t drawsBefore = RandSeed();
    const auto started = std::chrono::steady_clock::now();
    deep.SetDiscrete(true);
    // A fraction of a second; walking and counting every bin per corrected animal is 10^10 steps.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(RandSeed(), drawsBefore) << "the correction keeps its own seed";
    // No bin falls to 0, so none may leave the list.
    EXPECT_EQ(deep.DataList().Count(), bins);
    double smallBins = 0;
    for (int k = 0; k < deep.DataList().Count(); ++k) {
        const float amount =
            static_cast<const TUndoHistItem&>(*deep.DataList().GetItem(k)).Amount();
        EXPECT_EQ(amount, std::round(amount)) << "bin " << k;
        // Keeps the deep bin out of the sum, which could not show single animals anyway.
        if (amount < 1e6f) smallBins += amount;
    }
    // Every small bin rounds to 64 or 65, and the animals the correction adds mostly fall in
    // the deep bin, where one animal more is lost to single precision.
    EXPECT_GT(smallBins, 64.0 * (bins - 1));
    // At 64.02 a bin the small bins hold about 1,000 less than the 64.03 allows, and 2,000 more is
    // left for the correction. They hold some 0.6% of all animals, so of about 100,000 added
    // animals only around 600 should land in them.
    EXPECT_LT(smallBins, 64.03 * (bins - 1) + 2000);
}

// A move of n bins leaves the bins, in list order, that n single steps leave.
TEST_F(HistTest, ALongMoveEqualsItsSingleSteps) {
    struct Row {
        const char* name;
        std::vector<std::pair<std::int32_t, float>> bins;
        float bySteps;
    } rows[] = {{"dense up", {{3, 1}, {4, 2}, {5, 3}}, 4},
                {"dense down", {{3, 1}, {4, 2}, {5, 3}}, -4},
                {"gaps up", {{0, 5}, {2, 7}, {3, 1}, {9, 2}, {10, 4}}, 3},
                {"gaps down", {{0, 5}, {2, 7}, {3, 1}, {9, 2}, {10, 4}}, -3},
                {"unsorted with a zeroed item up", {{7, 1}, {2, 3}, {3, 0}, {4, 2}, {1, 1}}, 2},
                {"unsorted with a zeroed item down", {{7, 1}, {2, 3}, {3, 0}, {4, 2}, {1, 1}}, -2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TUndoHist once(&root);
        TUndoHist stepped(&root);
        for (TUndoHist* hist : {&once, &stepped}) {
            hist->SetUnitsPerBin(1);
            for (const auto& [index, amount] : row.bins) {
                // Added straight to the list, since SetData would not store the zeroed item and
                // the order of the rows matters.
                auto& item = static_cast<TUndoHistItem&>(*hist->DataList().AddItem());
                item.SetIndex(index);
                item.SetAmount(amount);
            }
            // Starts both with a carry of 0.5, away from the limits of -1 and 1. Up by 4 makes
            // 4.5, which is four moves and 0.5 left. Down by 4 makes -3.5, three moves and -0.5
            // left; in single steps the first only turns the carry to -0.5 and the other three
            // move.
            hist->SetMean(hist->Mean() + 0.5f);
        }
        once.SetMean(once.Mean() + row.bySteps);
        const float step = row.bySteps > 0 ? 1.0f : -1.0f;
        for (int k = 0; k < static_cast<int>(std::fabs(row.bySteps)); ++k)
            stepped.SetMean(stepped.Mean() + step);
        EXPECT_EQ(bins(once), bins(stepped));
        EXPECT_EQ(once.Carry(), stepped.Carry());
    }
}

TEST_F(HistTest, TaggedJsonAndXmlForms) {
    TUndoHist hist(&root);
    hist.SetUnitsPerBin(10);
    hist.SetHeader("Weights");
    hist.SetUnits("kg");
    hist.SetData(3, 2);
    hist.SetMean(40);

    MemoryStream tagged;
    hist.WriteStream2(tagged);
    // Size must foretell exactly what WriteStream2 writes.
    EXPECT_EQ(tagged.Size(), hist.Size());
    EXPECT_EQ(hex(std::vector<std::uint8_t>(tagged.Bytes().begin(), tagged.Bytes().begin() + 10)),
              "07 01 00 00 04 01 00 00 00 3F");
    tagged.Seek(0);
    TUndoHist copy(&root);
    copy.ReadStream2(tagged);
    EXPECT_EQ(bins(copy), "3=2");
    EXPECT_EQ(copy.Carry(), 0.5f);
    EXPECT_EQ(copy.Header(), "Weights");
    MemoryStream again;
    copy.WriteStream2(again);
    // Writing the copy again gives the same bytes, which also covers fields not compared one by
    // one.
    EXPECT_EQ(again.Bytes(), tagged.Bytes());

    const std::string json = hist.ToJSON();
    // The exact text is pinned, with its CR LF line ends and a final one. The order is not that of
    // the legacy body: here the centre flag precedes the carry, and an item's amount precedes its
    // index.
    EXPECT_EQ(json,
              "{\r\n"
              "  \"centerBin\": false,\r\n"
              "  \"carry\": 0.5,\r\n"
              "  \"discrete\": false,\r\n"
              "  \"header\": \"Weights\",\r\n"
              "  \"units\": \"kg\",\r\n"
              "  \"unitsPerBin\": 10,\r\n"
              "  \"dataList\":\r\n"
              "  [\r\n"
              "    {\r\n"
              "      \"amount\": 2,\r\n"
              "      \"index\": 3\r\n"
              "    }\r\n"
              "  ]\r\n"
              "}\r\n");
    EXPECT_TRUE(nlohmann::json::accept(json));
    TUndoHist fromJson(&root);
    MemoryStream text(json);
    fromJson.ReadJSON(text);
    EXPECT_EQ(fromJson.ToJSON(), json);

    std::string xml;
    // The caller names the outer element, while the items bring their own name.
    hist.WriteXML(xml, "Hist", 0, {});
    EXPECT_EQ(xml,
              "<Hist>\r\n"
              "  <centerBin>false</centerBin>\r\n"
              "  <carry>0.5</carry>\r\n"
              "  <discrete>false</discrete>\r\n"
              "  <header>Weights</header>\r\n"
              "  <units>kg</units>\r\n"
              "  <unitsPerBin>10</unitsPerBin>\r\n"
              "  <dataList>\r\n"
              "    <UndoHistItem>\r\n"
              "      <amount>2</amount>\r\n"
              "      <index>3</index>\r\n"
              "    </UndoHistItem>\r\n"
              "  </dataList>\r\n"
              "</Hist>\r\n");
}

TEST_F(HistTest, GarbageEndsInTheSystemsErrorsAlsoWhenMadeDiscrete) {
    // Each round reads into a fresh histogram, then uses it.
    auto into = [this](void (*read)(TUndoHist&, MemoryStream&)) {
        // The function pointer is captured by value because the returned lambda outlives this
        // call. The test object is captured for its root.
        return [this, read](MemoryStream& s) {
            TUndoHist hist(&root);
            read(hist, s);
            hist.Count();
            hist.Mean();
            // Uses whatever bins, width and carry were read, so input that parses must also
            // survive rounding and a move. A width that cannot be used makes SetMean raise, as
            // tested above.
            hist.SetDiscrete(true);
            hist.SetMean(hist.Mean() + 25);
        };
    };
    // These readers capture nothing, which lets them convert to the plain function pointer that
    // the wrapper takes.
    auto legacyRead = [](TUndoHist& hist, MemoryStream& s) { hist.ReadStream(s); };
    auto taggedRead = [](TUndoHist& hist, MemoryStream& s) { hist.ReadStream2(s); };
    auto jsonRead = [](TUndoHist& hist, MemoryStream& s) { hist.ReadJSON(s); };
    constexpr int rounds = 1000;
    feedBinaryGarbage(into(legacyRead), 7, rounds);
    feedBinaryGarbage(into(taggedRead), 7, rounds);
    feedJsonGarbage(into(jsonRead), 11, rounds);

    TUndoHist valid(&root);
    valid.SetUnitsPerBin(10);
    valid.SetHeader("Weights");
    // A complete normal curve gives a valid body with many bins, so that altered copies start from
    // something the readers accept.
    valid.SetNormal(400, 40, 20);
    MemoryStream legacy;
    valid.WriteStream(legacy);
    feedMutations(legacy.Bytes(), into(legacyRead), 5, rounds);
    MemoryStream tagged;
    valid.WriteStream2(tagged);
    feedMutations(tagged.Bytes(), into(taggedRead), 5, rounds);
    const std::string json = valid.ToJSON();
    feedMutations(std::vector<std::uint8_t>(json.begin(), json.end()), into(jsonRead), 5, rounds);
}

}  // namespace
}  // namespace verdane::test
