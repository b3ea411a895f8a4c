/*
 * Pins down the histogram's basic rules: how bins are stored and trimmed, how weights map to bin
 * indexes, and how the mean is held. The mean is the bins' own mean plus a carry, a fraction of a
 * bin; setting the mean moves the bins by whole steps and leaves the remainder in the carry.
 * Discrete histograms round their heights to whole animals while keeping the mean and the global
 * random seed. Operations that would need too wide a run throw, and the tests then check what is
 * left. The last group copies histograms through their stored form.
 */
#include "herd/Hist.h"

#include "Common/UndoClock.h"
#include "Common/UndoHistogram.h"
#include "HistTestSupport.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(Hist, DefaultsAndEmptyStatistics) {
    THist hist;
    EXPECT_FALSE(hist.CenterBin());
    EXPECT_FALSE(hist.Discrete());
    EXPECT_EQ(hist.UnitsPerBin(), 1.0f);
    EXPECT_EQ(hist.Carry(), 0.0f);
    EXPECT_EQ(hist.Header(), "");
    for (const float v :
         {hist.Count(), hist.MaxCount(), hist.Variance(), hist.StDev(), hist.CV(), hist.Mean()})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(hist.BinRange(), 0);
    EXPECT_FALSE(hist.NotEmpty());
}

TEST(Hist, SetDataRunsTheAfterChangeStepOnlyWhenTheHeightDiffers) {
    THist hist;
    int changes = 0;
    hist.SetOnChange([&changes](THist&) { ++changes; });
    hist.SetData(3, 2);
    hist.SetData(3, 2);
    EXPECT_EQ(changes, 1);
    hist.SetData(5, 1);
    EXPECT_EQ(binsOf(hist), "3=2 4=0 5=1");
    // The gap at bin 4 is stored as a zero, so it counts in the range of 3 but not in the bin
    // count of 2.
    EXPECT_EQ(hist.BinCount(), 2);
    EXPECT_EQ(hist.BinRange(), 3);
    // Setting the carry does not run the handler, so the count is still 2; clearing runs it once
    // and also resets the carry.
    hist.SetCarry(0.5f);
    EXPECT_EQ(changes, 2);
    hist.Clear();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(hist.Carry(), 0.0f);
}

TEST(Hist, MeanCarryAndWholeBinMoves) {
    THist hist;
    hist.SetUnitsPerBin(10);
    fill(hist, 4, {1, 2, 1});
    EXPECT_FLOAT_EQ(hist.Mean(), 55);
    hist.SetCenterBin(true);
    EXPECT_FLOAT_EQ(hist.Mean(), 50);
    hist.SetCenterBin(false);

    hist.SetMean(55 + 23);  // 2.3 bins up
    EXPECT_EQ(binsOf(hist), "6=1 7=2 8=1");
    EXPECT_NEAR(hist.Carry(), 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(hist.Mean(), 78);

    // The run's own mean is 75, so this asks for 85. The carry may reach 1 in size, and only more
    // than one bin makes the run move.
    hist.SetMean(hist.Mean() - 10 * hist.Carry() + 10);  // exactly one bin up stays in the carry
    EXPECT_EQ(binsOf(hist), "6=1 7=2 8=1");
    EXPECT_FLOAT_EQ(hist.Carry(), 1);

    hist.SetMean(75 - 35);  // 3.5 bins down from the run's own mean
    EXPECT_EQ(binsOf(hist), "3=1 4=2 5=1");
    EXPECT_FLOAT_EQ(hist.Carry(), -0.5f);

    THist empty;
    // With no bins to move, the whole part of -3.25 is dropped and the fraction alone remains as
    // the mean.
    empty.SetMean(-3.25f);
    EXPECT_FLOAT_EQ(empty.Carry(), -0.25f);
    EXPECT_FLOAT_EQ(empty.Mean(), -0.25f);
}

TEST(Hist, LongMovesDropTheZeroEndMovedToAndKeepTheOther) {
    struct Row {
        const char* name;
        float bins;
        std::string expected;
        float carry;
    };
    // A run with a zero bin at each end, 11..15: 0 2 0 3 0.
    const Row rows[] = {
        {"up", 5000.25f, "5011=0 5012=2 5013=0 5014=3", 0.25f},
        {"down", -5000.25f, "-4988=2 -4987=0 -4986=3 -4985=0", -0.25f},
        {"one up", 1.5f, "12=0 13=2 14=0 15=3", 0.5f},
        {"one down", -1.5f, "11=2 12=0 13=3 14=0", -0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        THist hist;
        fill(hist, 10, {1, 1, 2, 0, 3, 1, 1});
        // The order builds zero ends. Bin 11 is zeroed while bin 10 still holds it inside the run;
        // zeroing bin 10 then trims that bin alone and leaves 11 as a zero end. Bins 15 and 16 do
        // the same at the top.
        for (const int bin : {11, 10, 15, 16}) hist.SetData(bin, 0);
        ASSERT_EQ(binsOf(hist), "11=0 12=2 13=0 14=3 15=0");
        hist.SetMean(hist.Mean() + row.bins);
        EXPECT_EQ(binsOf(hist), row.expected);
        EXPECT_NEAR(hist.Carry(), row.carry, 1e-3);
    }
    // A run of zero bins empties on its first move; the rest of the move stays a fraction.
    THist zeros;
    fill(zeros, 0, {1, 1, 1});
    zeros.SetData(1, 0);
    zeros.SetData(2, 0);
    zeros.SetData(0, 0);
    ASSERT_EQ(binsOf(zeros), "1=0");
    zeros.SetMean(7.25f);
    EXPECT_FALSE(zeros.Bins().Any());
    EXPECT_FLOAT_EQ(zeros.Carry(), 0.25f);

    THist hist;
    hist.SetData(0, 1);
    // Bin indexes are 32-bit, and 3e9 bins up lies past their range. The refusal comes before the
    // bins or the carry change.
    EXPECT_THROW(hist.SetMean(3e9f), Error);
    EXPECT_EQ(binsOf(hist), "0=1");
    EXPECT_EQ(hist.Carry(), 0.0f);
    EXPECT_THROW(hist.SetMean(INFINITY), Error);
}

TEST(Hist, MinimumAndMaximumInBothConventions) {
    struct Row {
        const char* name;
        bool centred;
        int first;
        int last;
        float minimum;
        float maximum;
    };
    // Uncentred indexes truncate toward zero, so with width 10 bin 1 covers 10 to 20 but bin -1
    // covers -20 to -10. That puts the lower edge of bin -3 at -40 and the upper edge of bin -1 at
    // -10. Centred bins reach 5 either side of index times 10.
    const Row rows[] = {
        {"uncentred positive", false, 2, 4, 20, 50},
        {"uncentred negative lower edge goes one bin lower", false, -3, -1, -40, -10},
        {"uncentred across zero", false, -1, 1, -20, 20},
        {"centred", true, 2, 4, 15, 45},
        {"centred negative", true, -3, -1, -35, -5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        THist hist;
        hist.SetUnitsPerBin(10);
        hist.SetCenterBin(row.centred);
        hist.SetData(row.first, 1);
        hist.SetData(row.last, 1);
        EXPECT_FLOAT_EQ(hist.Minimum(), row.minimum);
        EXPECT_FLOAT_EQ(hist.Maximum(), row.maximum);
    }
}

TEST(Hist, VarianceDoesNotMoveWithTheCarry) {
    THist hist;
    hist.SetUnitsPerBin(2);
    fill(hist, 10, {1, 2, 1});
    // Values 21, 23, 25 around 23: (4 + 0 + 4) / 4.
    EXPECT_FLOAT_EQ(hist.Variance(), 2);
    EXPECT_FLOAT_EQ(hist.StDev(), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(hist.CV(), std::sqrt(2.0f) / 23);
    hist.SetMean(23.7f);
    EXPECT_FLOAT_EQ(hist.Variance(), 2);
    hist.SetMean(3.1f);
    EXPECT_NEAR(hist.Variance(), 2, 1e-5);
    // A negative mean gives a CV of zero instead of a negative ratio.
    hist.SetMean(-30);
    EXPECT_EQ(hist.CV(), 0.0f);
}

TEST(Hist, DiscreteRoundsByErrorDiffusion) {
    RandSeedGuard seed(777);
    THist hist;
    fill(hist, 0, {10.4f, 10.4f, 10.2f});
    const float mean = hist.Mean();
    // Each rounding error passes to the next bin: 10.4 gives 10 and leaves 0.4, 10.8 gives 11 and
    // leaves -0.2, 10.0 gives 10. The rounded bins alone would have a mean of 1.5 instead of about
    // 1.494, so the carry takes up the difference.
    hist.SetDiscrete(true);
    EXPECT_EQ(binsOf(hist), "0=10 1=11 2=10");
    EXPECT_EQ(hist.Count(), 31.0f);
    EXPECT_FLOAT_EQ(hist.Mean(), mean);
    EXPECT_EQ(RandSeed(), 777u);
}

TEST(Hist, DiscreteCorrectsTheTotalAtRandomRepeatably) {
    // 1.5 animals in all: the diffusion gives 0, 1, 0 and one animal is added at random.
    RandSeedGuard seed(12345);
    std::string first;
    for (int run = 0; run < 2; ++run) {
        THist hist;
        fill(hist, 0, {0.5f, 0.5f, 0.5f});
        hist.SetDiscrete(true);
        EXPECT_EQ(hist.Count(), 2.0f);
        EXPECT_EQ(RandSeed(), 12345u);
        if (run == 0) first = binsOf(hist);
        EXPECT_EQ(binsOf(hist), first);
    }
    // The one draw below 2 from the fixed seed picks the animal; only bin 1 holds one.
    EXPECT_EQ(first, "1=2");
}

TEST(Hist, DiscreteFillsAreTheSameBitForBit) {
    RandSeedGuard seed(4242);
    THist a;
    THist b;
    for (THist* h : {&a, &b}) {
        h->SetDiscrete(true);
        h->SetNormal(450, 40, 97);
    }
    EXPECT_EQ(a.MinBin(), b.MinBin());
    EXPECT_EQ(a.MaxBin(), b.MaxBin());
    for (int i = a.MinBin(); i <= a.MaxBin(); ++i) {
        EXPECT_EQ(a.Data(i), std::round(a.Data(i)));
        // GetBin takes a position counted from the first stored bin, hence the subtraction.
        // Comparing the four bytes is stricter than ==, which treats 0 and -0 as equal.
        EXPECT_EQ(std::memcmp(&a.Bins().GetBin(i - a.MinBin()).Height,
                              &b.Bins().GetBin(i - b.MinBin()).Height, 4),
                  0);
    }
    EXPECT_EQ(a.Count(), 97.0f);
    EXPECT_EQ(RandSeed(), 4242u);
}

TEST(Hist, RebinningByUnitsPerBin) {
    THist hist;
    fill(hist, 0, std::vector<float>(10, 1));
    hist.SetCarry(0.4f);
    hist.SetUnitsPerBin(5);
    EXPECT_EQ(binsOf(hist), "0=5 1=5");
    EXPECT_EQ(hist.UnitsPerBin(), 5.0f);
    EXPECT_EQ(hist.Carry(), 0.0f);  // uncentred: the carry is lost
    // Zero, negative, unchanged and NaN widths are ignored without an error.
    for (const float ignored : {0.0f, -1.0f, 5.0f, NAN}) {
        hist.SetUnitsPerBin(ignored);
        EXPECT_EQ(hist.UnitsPerBin(), 5.0f);
    }

    THist centred;
    centred.SetCenterBin(true);
    fill(centred, 3, {2, 2});
    centred.SetMean(4.2f);
    // The new bins 1 and 2 are centred on 2 and 4, so their own mean is 3. Keeping 4.2 takes a
    // carry of 0.6 of the new width, unlike the uncentred case above.
    centred.SetUnitsPerBin(2);
    EXPECT_EQ(binsOf(centred), "1=2 2=2");
    EXPECT_FLOAT_EQ(centred.Mean(), 4.2f);

    THist fine;
    fine.SetUnitsPerBin(1000);
    fine.SetData(0, 1);
    fine.SetData(300, 1);
    // Bin 300 at width 1000 would land near index 300000 at width 1, past the widest run allowed.
    // Width and bins stay as they were.
    EXPECT_THROW(fine.SetUnitsPerBin(1), Error);
    EXPECT_EQ(fine.UnitsPerBin(), 1000.0f);
    EXPECT_EQ(fine.Count(), 2.0f);
    EXPECT_EQ(fine.MaxBin(), 300);
}

TEST(Hist, AnalyseRange) {
    THist hist;
    hist.SetUnitsPerBin(10);
    fill(hist, 1, {4, 6, 10});  // 10-20, 20-30, 30-40
    struct Row {
        const char* name;
        float wt1;
        float wt2;
        float count;
        float mean;
    };
    // An upper value of 0 means no upper limit. A cut bin gives the share of its height inside the
    // range, placed at the middle of that part: from 15 to 32, bin 1 gives 2 at 17.5 and bin 3
    // gives 2 at 31.
    const Row rows[] = {
        {"everything from the lower value up", 0, 0, 20, (4 * 15 + 6 * 25 + 10 * 35) / 20.0f},
        {"from inside a bin up", 25, 0, 13, (3 * 27.5f + 10 * 35) / 13.0f},
        {"both in one bin", 22, 26, 6 * 0.4f, 24},
        {"across bins", 15, 32, 2 + 6 + 2, (2 * 17.5f + 6 * 25 + 2 * 31) / 10.0f},
        {"wrong way round", 30, 20, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        float count = -1;
        float mean = -1;
        hist.AnalyseRange(row.wt1, row.wt2, count, mean);
        EXPECT_NEAR(count, row.count, 1e-5);
        EXPECT_NEAR(mean, row.mean, 1e-4);
    }

    std::vector<float> values{9};
    std::vector<float> counts{9};
    float count = 0;
    float mean = 0;
    // The carry does not enter these results: the values stay at the plain bin centres. The bin
    // that starts at the upper value, 40, is still listed, with a count of 0. The 9s placed in
    // both lists beforehand are replaced.
    hist.SetCarry(0.5f);
    hist.AnalyseRangeEx(20, 40, count, mean, values, counts);
    EXPECT_EQ(values, (std::vector<float>{25, 35, 45}));
    EXPECT_EQ(counts, (std::vector<float>{6, 10, 0}));
    EXPECT_FLOAT_EQ(count, 16);
    EXPECT_FLOAT_EQ(mean, (6 * 25 + 10 * 35) / 16.0f);
}

TEST(Hist, SetNormal) {
    THist one;
    one.SetUnitsPerBin(10);
    // A zero deviation puts all 12 in bin 45, whose centre is 455; a carry of -0.2 bins brings the
    // mean back to 453.
    one.SetNormal(453, 0, 12);
    EXPECT_EQ(binsOf(one), "45=12");
    EXPECT_FLOAT_EQ(one.Mean(), 453);

    THist normal;
    normal.SetUnitsPerBin(2);
    normal.SetNormal(100, 10, 50);
    // The run reaches four deviations either side of the mean: 60 / 2 = 30 and 140 / 2 = 70.
    EXPECT_EQ(normal.MinBin(), 30);
    EXPECT_EQ(normal.MaxBin(), 70);
    EXPECT_FLOAT_EQ(normal.Count(), 50);
    EXPECT_FLOAT_EQ(normal.Mean(), 100);
    EXPECT_NEAR(normal.StDev(), 10, 0.2);
    EXPECT_GT(normal.Data(49), normal.Data(45));
    EXPECT_FLOAT_EQ(normal.Data(48), normal.Data(51));  // symmetric about the mean

    // Every density under the smallest single: each bin 1 instead.
    THist far;
    far.SetNormal(0, 1e-30f, 3);
    EXPECT_FLOAT_EQ(far.Count(), 3);

    THist added;
    added.SetUnitsPerBin(2);
    added.SetNormal(40, 0, 10);
    added.AddNormal(60, 0, 30);
    EXPECT_EQ(added.Count(), 40.0f);
    EXPECT_FLOAT_EQ(added.Mean(), 55);

    THist wide;
    wide.SetData(1, 1);
    EXPECT_THROW(wide.SetNormal(0, 1e6f, 10), Error);
    EXPECT_EQ(binsOf(wide), "1=1");
}

TEST(Hist, CombineAndSubtractMatchBinsByIndex) {
    THist a;
    fill(a, 2, {1, 3});
    THist b;
    fill(b, 6, {2});
    const float mean = (a.Mean() * 4 + b.Mean() * 2) / 6;
    a.Combine(b);
    EXPECT_EQ(binsOf(a), "2=1 3=3 4=0 5=0 6=2");
    EXPECT_FLOAT_EQ(a.Mean(), mean);
    // The first subtraction brings bin 6 to 0 and the second to -2: heights may go negative.
    // Combining the histogram with itself below doubles every bin.
    a.Subtract(b);
    a.Subtract(b);
    EXPECT_EQ(binsOf(a), "2=1 3=3 4=0 5=0 6=-2");
    a.Combine(a);
    EXPECT_EQ(binsOf(a), "2=2 3=6 4=0 5=0 6=-4");

    THist empty;
    empty.Combine(b);
    EXPECT_EQ(binsOf(empty), "6=2");

    THist farAway;
    farAway.SetData(200000, 1);
    EXPECT_THROW(a.Combine(farAway), Error);
    EXPECT_EQ(binsOf(a), "2=2 3=6 4=0 5=0 6=-4");
    EXPECT_THROW(a.Subtract(farAway), Error);
    EXPECT_EQ(binsOf(a), "2=2 3=6 4=0 5=0 6=-4");
}

TEST(Hist, RefusesARunWiderThanTheBound) {
    THist hist;
    int changes = 0;
    hist.SetOnChange([&changes](THist&) { ++changes; });
    hist.SetData(0, 1);
    // Indexes 0 to 99999 make exactly 100000 bins, the widest run accepted. One more at either end
    // throws, and the refused writes do not run the handler.
    hist.SetData(99999, 1);
    EXPECT_EQ(hist.BinRange(), 100000);
    EXPECT_THROW(hist.SetData(100000, 1), Error);
    EXPECT_THROW(hist.SetData(-1, 1), Error);
    EXPECT_THROW(hist.SetData(2000000000, 1), Error);
    EXPECT_EQ(hist.BinRange(), 100000);
    EXPECT_EQ(hist.Count(), 2.0f);
    EXPECT_EQ(changes, 2);
    hist.SetData(5, 0);  // zeros anywhere are fine
    hist.SetData(-7, 0);
    // A move keeps the width; exactly one bin stays in the carry.
    hist.SetMean(hist.Mean() + 3);
    EXPECT_EQ(hist.MinBin(), 2);
    EXPECT_EQ(hist.BinRange(), 100000);
    EXPECT_EQ(hist.Carry(), 1.0f);
}

TEST(Hist, AssignCopiesAllButOnChange) {
    THist source;
    source.SetUnitsPerBin(2.5f);
    source.SetCenterBin(true);
    source.SetHeader("Live weight");
    source.SetUnits("kg");
    fill(source, -2, {1, 0, 4});
    source.SetCarry(0.375f);
    source.SetDiscrete(true);
    int sourceChanges = 0;
    source.SetOnChange([&sourceChanges](THist&) { ++sourceChanges; });

    THist copy;
    copy.Assign(source);
    EXPECT_EQ(binsOf(copy), binsOf(source));
    EXPECT_EQ(copy.UnitsPerBin(), 2.5f);
    EXPECT_TRUE(copy.CenterBin());
    EXPECT_TRUE(copy.Discrete());
    EXPECT_EQ(copy.Header(), "Live weight");
    EXPECT_EQ(copy.Units(), "kg");
    EXPECT_FLOAT_EQ(copy.Mean(), source.Mean());
    EXPECT_FALSE(static_cast<bool>(copy.OnChange()));
    EXPECT_EQ(sourceChanges, 0);

    THist data;
    data.SetCarry(0.5f);
    // Copies the bins but not the settings: the centring flag stays off, and the carry of 0.5 is
    // reset.
    data.AssignData(source);
    EXPECT_EQ(binsOf(data), binsOf(source));
    EXPECT_EQ(data.Carry(), 0.0f);
    EXPECT_FALSE(data.CenterBin());
}

class HistStoredTest : public ::testing::Test {
protected:
    // The clock member is constructed before this body and destroyed after the destructor's body,
    // so both resets of the undo clock run while the override is in place.
    HistStoredTest() : clock(45000.0) { ResetUndoClock(); }
    ~HistStoredTest() override { ResetUndoClock(); }
    ClockOverride clock;
};

TEST_F(HistStoredTest, CopiedThroughTheStoredHistogramInTaggedAndJsonForms) {
    for (const bool discrete : {false, true}) {
        SCOPED_TRACE(discrete);
        THist hist;
        hist.SetUnitsPerBin(5);
        hist.SetCenterBin(true);
        hist.SetHeader("Live weight");
        hist.SetUnits("kg");
        fill(hist, 80, {2, 0, 7, 3});
        hist.SetDiscrete(discrete);
        // 1.5 is 0.3 of a bin, so the bins stay put and the copies must bring back a carry as
        // well.
        hist.SetMean(hist.Mean() + 1.5f);

        TUndoHist stored(nullptr);
        stored.CopyFromHist(hist);

        MemoryStream tagged;
        stored.WriteStream2(tagged);
        tagged.Seek(0);
        TUndoHist fromTagged(nullptr);
        fromTagged.ReadStream2(tagged);
        MemoryStream json(stored.ToJSON());
        TUndoHist fromJson(nullptr);
        fromJson.ReadJSON(json);

        for (const TUndoHist* read : {&fromTagged, &fromJson}) {
            THist back;
            // Old contents, to show that the copy replaces them.
            back.SetData(3, 9);
            read->CopyIntoHist(back);
            EXPECT_EQ(binsOf(back), binsOf(hist));
            EXPECT_EQ(back.Discrete(), discrete);
            EXPECT_TRUE(back.CenterBin());
            EXPECT_EQ(back.UnitsPerBin(), 5.0f);
            EXPECT_EQ(back.Header(), "Live weight");
            EXPECT_EQ(back.Units(), "kg");
            EXPECT_FLOAT_EQ(back.Mean(), hist.Mean());
        }
    }
}

TEST_F(HistStoredTest, AWideDiscreteHistogramCopiesInLinearTime) {
    THist source;
    for (std::int32_t index = 0; index < 50000; ++index) source.SetData(index, float(index % 3));
    // Set after the fill, so the heights are rounded once here and not on each of the 50000
    // writes. A copy that rounded the whole run per bin would take time in the square of the
    // width, which the generous five-second limit below would expose.
    source.SetDiscrete(true);
    TUndoHist stored(nullptr);
    stored.CopyFromHist(source);
    THist hist;
    const auto started = std::chrono::steady_clock::now();
    stored.CopyIntoHist(hist);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(hist.Discrete());
    EXPECT_EQ(hist.Count(), stored.Count());
    EXPECT_EQ(hist.Data(49999), 1.0f);
    EXPECT_EQ(hist.Data(49998), 0.0f);
    EXPECT_FLOAT_EQ(hist.Mean(), stored.Mean());
}

TEST_F(HistStoredTest, AStoredHistogramTooWideForARunIsRefused) {
    TUndoHist stored(nullptr);
    stored.SetData(0, 1);
    // The stored form accepts bins this far apart; the bound on the run applies when they are
    // copied into a THist. That histogram may be left holding one bin after the error, so a
    // refused copy need not leave it empty.
    stored.SetData(2000000000, 1);
    THist hist;
    EXPECT_THROW(stored.CopyIntoHist(hist), Error);
    EXPECT_LE(hist.BinRange(), 1);
}

}  // namespace
}  // namespace verdane::test
