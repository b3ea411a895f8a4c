/*
 * Exercises operations that reshape, query or rebuild a whole histogram: cutting, smoothing,
 * drafting animals out, growing, convolving and building from number lists. The usual pattern
 * fills a run of bins, applies one operation and compares the result as "index=height" text, in
 * which zero bins inside the run show too. Drafts hand the animals removed to a second histogram,
 * so both sides can be compared. Builds that are refused must leave the old bins in place.
 */
#include "HistTestSupport.h"
#include "herd/Hist.h"
#include "herd/NumList.h"
#include "herd/WeightedNumList.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(HistReshape, TrimTruncateAndSmooth) {
    THist trimmed;
    // Heights not above 1.5 become zero, the limit itself included. Bins 0 and 4 then drop off the
    // ends, while the -1 at bin 2 stays inside the run as a zero.
    fill(trimmed, 0, {1, 4, -1, 2, 1.5f});
    trimmed.Trim(1.5f);
    EXPECT_EQ(binsOf(trimmed), "1=4 2=0 3=2");

    THist truncated;
    truncated.SetUnitsPerBin(10);
    fill(truncated, 0, std::vector<float>(6, 1));
    int changes = 0;
    truncated.SetOnChange([&changes](THist&) { ++changes; });
    truncated.Truncate(20, 40);
    EXPECT_EQ(binsOf(truncated), "2=1 3=1 4=0");  // only the end bin written is trimmed
    EXPECT_EQ(changes, 1);

    THist smoothed;
    fill(smoothed, 0, {3, 6});
    // A height is shared equally between its bin and the two neighbours: 3 puts 1 in bins -1 to 1,
    // and 6 puts 2 in bins 0 to 2. The run widens at both ends and the total stays 9.
    smoothed.Smooth();
    EXPECT_EQ(binsOf(smoothed), "-1=1 0=3 1=3 2=2");
    EXPECT_FLOAT_EQ(smoothed.Count(), 9);
}

TEST(HistReshape, CountsAndMeanAboveACutOff) {
    THist hist;
    hist.SetUnitsPerBin(10);
    hist.SetCarry(0.7f);  // not applied
    fill(hist, 0, std::vector<float>(5, 10));
    struct Row {
        const char* name;
        float cutOff;
        float above;
        float below;
    };
    // The bins span 0 to 50. At 23 the cut lies 0.3 into bin 2, so 3 of its 10 count below and 7
    // above, giving 7 + 20 = 27. At -5 truncation picks bin 0 with a fraction of -0.5, so that bin
    // counts 15 above and -5 below.
    const Row rows[] = {
        {"half a bin", 25, 25, 25},    {"the cut bin's share rounds", 23, 27, 23},
        {"on a bin edge", 30, 20, 30}, {"a negative cut-off truncates toward zero", -5, 55, -5},
        {"at zero", 0, 50, 0},         {"above the run", 70, 0, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hist.CountAbove(row.cutOff), row.above);
        EXPECT_EQ(hist.CountBelow(row.cutOff), row.below);
    }
    EXPECT_FLOAT_EQ(hist.MeanWeightAbove(25), 30);
    EXPECT_EQ(hist.MeanWeightAbove(90), 0.0f);

    THist halves;
    fill(halves, 0, {5, 5, 5});
    EXPECT_EQ(halves.CountAbove(1.5f), 5 + 2.0f);  // 2.5 rounds to even
}

TEST(HistReshape, DraftAboveKeepsTheHeaviestAndTakesTheNext) {
    THist hist;
    hist.SetUnitsPerBin(10);
    fill(hist, 0, std::vector<float>(10, 10));
    THist sold;
    float count = -1;
    // The first number includes the second: 30 less the 10 kept leaves 20 to take. Bin 9 stays,
    // and bins 8 and 7 move to the sold histogram.
    hist.DraftAbove(30, 10, count, &sold);
    EXPECT_EQ(count, 20.0f);
    EXPECT_EQ(binsOf(hist), "0=10 1=10 2=10 3=10 4=10 5=10 6=10 7=0 8=0 9=10");
    EXPECT_EQ(sold.Count(), 20.0f);
    EXPECT_EQ(sold.Data(7), 10.0f);
    EXPECT_EQ(sold.Data(8), 10.0f);
    EXPECT_EQ(sold.Data(9), 0.0f);
    EXPECT_EQ(sold.Data(6), 0.0f);

    // Partial bins: 4 kept out of the top bin of 6, then 6 taken.
    THist partial;
    fill(partial, 0, std::vector<float>(5, 6));
    partial.DraftAbove(10, 4, count, &sold);
    EXPECT_EQ(count, 6.0f);
    EXPECT_EQ(binsOf(partial), "0=6 1=6 2=6 3=2 4=4");
    // The 2 left in bin 4 go first, then 4 from bin 3. Nothing remains of the earlier draft's 20,
    // so a draft replaces what the sold histogram held.
    EXPECT_EQ(binsOf(sold), "3=4 4=2");

    THist below;
    fill(below, 0, std::vector<float>(5, 6));
    below.DraftBelow(10, 4, count, nullptr);
    EXPECT_EQ(count, 6.0f);
    EXPECT_EQ(binsOf(below), "0=4 1=2 2=6 3=6 4=6");

    for (const bool above : {true, false}) {
        SCOPED_TRACE(above);
        THist none;
        fill(none, 0, {3, 3});
        // A leftover bin, to show that a draft taking nothing still empties the sold histogram.
        // Keeping 5 of 5, or 6 of 5, leaves none to take.
        sold.SetData(0, 1);
        if (above)
            none.DraftAbove(5, 5, count, &sold);
        else
            none.DraftBelow(5, 6, count, &sold);
        EXPECT_EQ(count, 0.0f);
        EXPECT_EQ(binsOf(none), "0=3 1=3");
        EXPECT_FALSE(sold.Bins().Any());
    }
}

TEST(HistReshape, DraftRandomTakesEvenlyAndKeepsTheMean) {
    THist hist;
    fill(hist, 0, {3, 6, 9});
    const float mean = hist.Mean();
    THist sold;
    int soldChanges = 0;
    sold.SetOnChange([&soldChanges](THist&) { ++soldChanges; });
    float count = 0;
    // 6 of 18 is a third, so the bins give 1, 2 and 3. Equal proportions are what hold the mean.
    hist.DraftRandom(6, count, &sold);
    EXPECT_EQ(count, 6.0f);
    EXPECT_EQ(binsOf(hist), "0=2 1=4 2=6");
    EXPECT_FLOAT_EQ(hist.Mean(), mean);
    EXPECT_EQ(binsOf(sold), "0=1 1=2 2=3");
    EXPECT_FALSE(static_cast<bool>(sold.OnChange()));

    // Only 12 remain, so those are taken and the count reports 12, not the 100 asked for.
    hist.DraftRandom(100, count, nullptr);
    EXPECT_EQ(count, 12.0f);
    EXPECT_FALSE(hist.Bins().Any());
    EXPECT_EQ(hist.Count(), 0.0f);
    EXPECT_GE(hist.Carry(), -1.0f);
    EXPECT_LE(hist.Carry(), 1.0f);
}

TEST(HistReshape, GrowMovesTheMeanAndSpreads) {
    THist still;
    fill(still, 10, {1, 2, 1});
    still.Grow(30, 0, 0.2f, true);
    EXPECT_EQ(binsOf(still), "10=1 11=2 12=1");
    EXPECT_EQ(still.Carry(), 0.0f);

    for (const bool quick : {true, false}) {
        SCOPED_TRACE(quick);
        THist hist;
        fill(hist, 100, {1, 2, 1});
        const float mean = hist.Mean();
        hist.Grow(10, 1, 0.2f, quick);
        EXPECT_NEAR(hist.Count(), 4, 1e-4);
        EXPECT_FLOAT_EQ(hist.Mean(), mean + 10);
        // Heights 1, 2, 1 start with a variance of (1 + 0 + 1) / 4, a deviation of about 0.71, so
        // passing 1.5 proves a spread and not just a shift.
        EXPECT_GT(hist.StDev(), 1.5f);
    }

    // No spread: a response of one bin moves the mean alone.
    THist shifted;
    fill(shifted, 100, {1, 2, 1});
    shifted.Grow(10, 1, 0, true);
    EXPECT_EQ(shifted.Count(), 4.0f);
    EXPECT_FLOAT_EQ(shifted.Mean(), 101.5f + 10);
}

TEST(HistReshape, TheTransformAgreesWithTheDirectSum) {
    THist data;
    for (int i = 0; i < 300; ++i) data.SetData(200 + i, 1 + float((i * 37) % 11));
    THist response;
    response.SetUnitsPerBin(1);
    for (int j = 1; j <= 21; ++j) response.SetData(j, std::exp(-float((j - 11) * (j - 11)) / 20));

    THist direct;
    direct.Assign(data);
    direct.Convolute(response, true);
    THist transformed;
    transformed.Assign(data);
    transformed.Convolute(response, false);

    const float total = direct.Count();
    EXPECT_NEAR(transformed.Count(), total, 1e-4 * total);
    EXPECT_FLOAT_EQ(transformed.Mean(), direct.Mean());
    // The two results may end at different bins, so the comparison covers both runs; a bin outside
    // a run reads as zero.
    const int lo = std::min(direct.MinBin(), transformed.MinBin());
    const int hi = std::max(direct.MaxBin(), transformed.MaxBin());
    for (int i = lo; i <= hi; ++i)
        ASSERT_NEAR(transformed.Data(i), direct.Data(i), 1e-4 * total) << i;
    EXPECT_GT(direct.BinCount(), 300);
}

TEST(HistReshape, AResponseLongerThanTheDataConvolvesDirectly) {
    THist data;
    fill(data, 1, {2, 1, 3});
    THist response;
    // Forty bins of 0.025 sum to 1, which is why the total of 6 survives the convolution.
    for (int j = 1; j <= 40; ++j) response.SetData(j, 0.025f);
    THist direct;
    direct.Assign(data);
    direct.Convolute(response, true);
    data.Convolute(response, false);
    EXPECT_EQ(binsOf(data), binsOf(direct));
    EXPECT_NEAR(data.Count(), 6, 1e-5);
}

TEST(HistReshape, BuildsFromNumberLists) {
    TNumList values;
    values.SetHeader("Weights");
    values.SetUnits("kg");
    for (const float v : {-1.5f, 1.5f, 2.0f, 7.0f, 47.0f}) values.Add(v);
    TNumList animals;
    for (const float n : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) animals.Add(n);

    struct Row {
        const char* name;
        const TNumList* dy;
        float minSize;
        float maxSize;
        bool centred;
        float width;
        std::string bins;
    };
    // With both limits zero the width comes from the values alone. The minimum is applied before
    // the maximum, so 20 then 10 ends at 10. Uncentred values truncate, 47 / 5 = 9.4 to bin 9;
    // centred ones round, 47 / 10 = 4.7 to bin 5.
    const Row rows[] = {
        {"uncentred: a value between -w and w is in bin 0", nullptr, 0, 0, false, 2,
         "0=2 1=1 2=0 3=1 4=0 5=0 6=0 7=0 8=0 9=0 10=0 11=0 12=0 13=0 14=0 15=0 16=0 17=0 18=0 "
         "19=0 20=0 21=0 22=0 "
         "23=1"},
        {"with counts, raised to the minimum", &animals, 5, 0, false, 5,
         "0=6 1=4 2=0 3=0 4=0 5=0 6=0 7=0 8=0 9=5"},
        {"centred, raised and then lowered to the maximum", nullptr, 20, 10, true, 10,
         "0=3 1=1 2=0 3=0 4=0 5=1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        THist hist;
        hist.SetCarry(0.5f);
        hist.BuildFromNumList(values, row.dy, row.minSize, row.maxSize, row.centred);
        EXPECT_EQ(hist.UnitsPerBin(), row.width);
        EXPECT_EQ(hist.CenterBin(), row.centred);
        EXPECT_EQ(hist.Carry(), 0.0f);
        EXPECT_EQ(binsOf(hist), row.bins);
        EXPECT_EQ(hist.Header(), "Weights");
        EXPECT_EQ(hist.Units(), "kg");
    }

    TNumList shortCounts;
    shortCounts.Add(1);
    THist kept;
    kept.SetData(3, 1);
    // One count for five values is refused, and the histogram keeps its old bin.
    EXPECT_THROW(kept.BuildFromNumList(values, &shortCounts, 0, 0, false), Error);
    EXPECT_EQ(binsOf(kept), "3=1");

    TNumList wide;
    wide.Add(0);
    wide.Add(1e6f);
    // A width of at most 1 would need about a million bins for this span.
    EXPECT_THROW(kept.BuildFromNumList(wide, nullptr, 0, 1, false), Error);
    EXPECT_EQ(binsOf(kept), "3=1");

    TWeightedNumList weighted;
    weighted.Add(405, 3);
    weighted.Add(412, 2.5f);
    weighted.Add(430, 1);
    THist fromWeighted;
    fromWeighted.SetHeader("Kept");
    fromWeighted.BuildFromWeightedNumList(weighted, 0, 0, false);
    EXPECT_EQ(fromWeighted.UnitsPerBin(), 1.0f);
    EXPECT_EQ(fromWeighted.Data(405), 3.0f);
    EXPECT_EQ(fromWeighted.Data(412), 2.5f);
    EXPECT_EQ(fromWeighted.Count(), 6.5f);
    EXPECT_EQ(fromWeighted.Header(), "Kept");
}

TEST(HistReshape, AxisDecimals) {
    struct Row {
        float width;
        int x;
    };
    // Decimals follow the size of the width, not the digits needed to write it: 0.25 gives 1.
    for (const Row& row : {Row{1, 0}, Row{0.25f, 1}, Row{0.05f, 2}, Row{20, 0}}) {
        THist hist;
        hist.SetUnitsPerBin(row.width);
        EXPECT_EQ(hist.XDecimals(), row.x) << row.width;
    }
    struct YRow {
        float height;
        int y;
    };
    for (const YRow& row : {YRow{3, 1}, YRow{0.5f, 2}, YRow{12, 0}, YRow{-1, 0}}) {
        THist hist;
        hist.SetData(0, row.height);
        EXPECT_EQ(hist.YDecimals(), row.y) << row.height;
    }
    THist discrete;
    discrete.SetData(0, 3);
    discrete.SetDiscrete(true);
    EXPECT_EQ(discrete.YDecimals(), 0);
}

}  // namespace
}  // namespace verdane::test
