/*
 * Checks the solver that spreads and shifts a distribution of animals over liveweight bins, first
 * on its own and then through THist::Evolve. Used directly, the solver takes a histogram with
 * LoadHist, steps through time in Run and hands the result back with StoreHist. Evolve wraps this,
 * keeping the count, moving the mean by days times gain and refusing input the solver could not
 * finish.
 */
#include "herd/LwgSolver.h"

#include "HistTestSupport.h"
#include "herd/Hist.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// The heights of the run without its zero bins, from the lowest bin up.
std::vector<float> nonZeroHeights(const THist& hist) {
    // Dropping the zeros lets two runs be compared by shape, whatever bins they start at.
    std::vector<float> out;
    for (int i = hist.MinBin(); i <= hist.MaxBin(); ++i)
        if (hist.Data(i) != 0) out.push_back(hist.Data(i));
    return out;
}

TEST(LwgSolver, StepLimitsOfDriftAndDiffusion) {
    struct Row {
        const char* name;
        double gain;
        double binSize;
        double step;
    };
    // The expected step is the smallest of a quarter day, bin size / gain and bin size squared /
    // 2. For 8 kg/day on 1 kg bins that is min(0.25, 0.125, 0.5) = 0.125; on 10 kg bins the other
    // two limits are above 0.25.
    const Row rows[] = {
        {"1 kg/day on 1 kg bins keeps the quarter day", 1, 1, 0.25},
        {"8 kg/day: the drift limit", 8, 1, 0.125},
        {"on 10 kg bins", 8, 10, 0.25},
        {"diffusion limit on fine bins", 30, 0.01, 0.01 * 0.01 / 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TLwgSolver solver(10, row.gain, row.binSize);
        EXPECT_EQ(solver.NumGridPoints(), 500);
        EXPECT_EQ(solver.Dt(), 0.25);
        // The constructor leaves the step at 0.25; the limits are applied here.
        solver.SetCoefficients();
        EXPECT_DOUBLE_EQ(solver.Dt(), row.step);
        EXPECT_DOUBLE_EQ(solver.Dt0(), row.step);
    }
}

TEST(LwgSolver, RunEndsAtOrPastTheDaysAndKeepsTheProbability) {
    THist hist;
    hist.SetData(50, 10);
    TLwgSolver solver(3.1, 1, 1);
    // Loading scales the histogram itself to a sum of 1, which is why its count is no longer 10.
    // The single bin 50 lands on grid point 1, and point -1 mirrors it for the reflecting low end.
    solver.LoadHist(hist);
    EXPECT_FLOAT_EQ(hist.Count(), 1);
    EXPECT_EQ(solver.Probability(1), 1.0);
    EXPECT_EQ(solver.Probability(-1), solver.Probability(1));
    // Steps of 0.25 do not divide 3.1, so the run stops after 13 of them at 3.25, less than one
    // step past the end.
    solver.Run();
    EXPECT_GE(solver.Ti(), 3.1);
    EXPECT_LT(solver.Ti(), 3.1 + 0.25);
    double total = 0;
    double moment = 0;
    // Grid points run from 0 to 500 inclusive. Their sum must stay 1, as the scheme may move
    // probability but not lose it.
    for (int k = 0; k <= 500; ++k) {
        total += solver.Probability(k);
        moment += k * solver.Probability(k);
    }
    EXPECT_NEAR(total, 1, 1e-12);
    // The drift moved the centre up from point 1 (held back by the reflecting low end).
    EXPECT_GT(moment, 2.5);
    EXPECT_LT(moment, 1 + solver.Ti());
    solver.StoreHist(hist);
    EXPECT_FLOAT_EQ(hist.Count(), 1);
    EXPECT_GT(hist.BinCount(), 2);
    // Tails below about 1e-4 are stored as zero, so the run does not grow long with negligible
    // bins.
    for (int i = hist.MinBin(); i <= hist.MaxBin(); ++i)
        EXPECT_TRUE(hist.Data(i) == 0 || hist.Data(i) >= 0.99e-4f);

    // Negative days: the loop tests after the step, so one step is taken.
    TLwgSolver back(-2, 1, 1);
    THist one;
    one.SetData(10, 1);
    back.LoadHist(one);
    back.Run();
    EXPECT_EQ(back.Ti(), 0.25);
}

TEST(HistEvolve, NothingChangesForZeroDaysGainOrAnimals) {
    struct Row {
        const char* name;
        float days;
        float gain;
        bool empty;
    };
    const Row rows[] = {
        {"no days", 0, 1, false}, {"no gain", 30, 0, false}, {"no animals", 30, 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        THist hist;
        if (!row.empty) {
            fill(hist, 40, {3, 5, 2});
            // The flag and the carry are set to values that differ from a fresh histogram's, so
            // that an Evolve which touched them would be noticed.
            hist.SetDiscrete(true);
            hist.SetCarry(0.3f);
        }
        const std::string before = binsOf(hist);
        int changes = 0;
        // Attached after the bins are filled, so that filling does not count as a change.
        hist.SetOnChange([&changes](THist&) { ++changes; });
        hist.Evolve(row.days, row.gain);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(binsOf(hist), before);
        EXPECT_EQ(hist.Carry(), row.empty ? 0.0f : 0.3f);
    }
}

TEST(HistEvolve, KeepsTheCountAndMovesTheMeanByDaysTimesGain) {
    struct Row {
        const char* name;
        float days;
        float gain;
        float width;
        bool discrete;
    };
    const Row rows[] = {
        {"a month at 0.8 kg/day", 30, 0.8f, 1, false},
        {"discrete", 30, 0.8f, 1, true},
        {"coarse bins", 20, 1.5f, 5, false},
        {"a loss", 30, -0.6f, 1, false},
        {"a discrete loss", 25, -1.2f, 2, true},
        {"negative days", -3, 1, 1, false},
        {"days not a multiple of the step", 7.3f, 2, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Compared again after Evolve: evolving must leave the global random sequence where it
        // was.
        RandSeedGuard seed(99);
        THist hist;
        hist.SetUnitsPerBin(row.width);
        hist.SetDiscrete(row.discrete);
        hist.SetNormal(420, 35, 163);
        // Count and mean are read back from the filled bins, since binning the normal curve need
        // not give exactly what was asked for.
        const float count = hist.Count();
        const float mean = hist.Mean();
        hist.Evolve(row.days, row.gain);
        // Whole animals add up exactly; fractions to the rounding of a single-precision sum.
        if (row.discrete)
            EXPECT_EQ(hist.Count(), count);
        else
            EXPECT_NEAR(hist.Count(), count, count * 1e-6);
        // Exact equality holds because the mean is moved by days times gain, not left to the
        // solver's numerical drift. 30 days at -0.6 moves it by -18, and -3 days at 1 by -3.
        EXPECT_EQ(hist.Mean(), static_cast<float>(double(mean) + double(row.days) * row.gain));
        EXPECT_EQ(hist.Discrete(), row.discrete);
        if (row.discrete) {
            for (int i = hist.MinBin(); i <= hist.MaxBin(); ++i)
                EXPECT_EQ(hist.Data(i), std::round(hist.Data(i)));
        }
        EXPECT_GT(hist.StDev(), 30.0f);
        EXPECT_EQ(RandSeed(), 99u);
    }
}

// The two histograms hold the same heights in opposite order, so after equal and opposite gains
// one run reversed must match the other.
TEST(HistEvolve, ALossEvolvesAsTheMirrorImageOfAGain) {
    THist gain;
    THist loss;
    fill(gain, 100, {1, 0, 2, 4, 1});
    fill(loss, 100, {1, 4, 2, 0, 1});
    gain.Evolve(12, 1.5f);
    loss.Evolve(12, -1.5f);
    std::vector<float> mirrored = nonZeroHeights(loss);
    std::reverse(mirrored.begin(), mirrored.end());
    const std::vector<float> gained = nonZeroHeights(gain);
    ASSERT_EQ(mirrored.size(), gained.size());
    for (std::size_t k = 0; k < gained.size(); ++k) EXPECT_NEAR(mirrored[k], gained[k], 1e-5);
    // Bin centres weighted by height: 100.5 + 4 * 101.5 + 2 * 102.5 + 104.5 is 816, over 8 animals
    // 102, less 12 days at 1.5 gives 84.
    EXPECT_FLOAT_EQ(loss.Mean(), (100.5f + 4 * 101.5f + 2 * 102.5f + 104.5f) / 8 - 18);
}

TEST(HistEvolve, AWideDistributionStaysInsideAGridOfItsOwn) {
    THist hist;
    // 600 bins are more than the solver's default 500 grid points, so Evolve has to size the grid
    // to the run.
    for (int i = 0; i < 600; ++i) hist.SetData(200 + i, 1 + (i % 7));
    const float count = hist.Count();
    const float mean = hist.Mean();
    hist.Evolve(30, 2);
    EXPECT_NEAR(hist.Count(), count, count * 1e-5);
    EXPECT_EQ(hist.Mean(), mean + 60);
    // The top of the run drifted on instead of being cut off at the grid's end.
    EXPECT_GT(hist.MaxBin(), 800 + 50);
    EXPECT_GT(hist.Data(hist.MaxBin() - 5), 0.0f);

    THist loss;
    for (int i = 0; i < 600; ++i) loss.SetData(1000 + i, 2);
    loss.Evolve(10, -3);
    EXPECT_NEAR(loss.Count(), 1200, 1200 * 1e-5);
    // The bins 1000 to 1599 are level, so their mean is 1300 with centres half a bin up.
    EXPECT_EQ(loss.Mean(), 1300 - 30);
    EXPECT_LT(loss.MinBin(), 1000 - 25);

    for (const auto& [days, gain] :
         {std::pair{INFINITY, 1.0f}, std::pair{30.0f, NAN}, std::pair{NAN, 1.0f}}) {
        THist endless;
        endless.SetData(3, 2);
        // An infinite or undefined input must be refused before the bins are touched.
        EXPECT_THROW(endless.Evolve(days, gain), Error);
        EXPECT_EQ(binsOf(endless), "3=2");
    }

    // A width read from a binary record is taken as it is; 0 would stop the solver's clock.
    std::string record(30, '\0');
    std::istringstream in(record, std::ios::binary);
    THist flat;
    flat.LoadFromFile(in);
    flat.SetData(4, 1);
    ASSERT_EQ(flat.UnitsPerBin(), 0.0f);
    EXPECT_THROW(flat.Evolve(10, 1), Error);
    EXPECT_EQ(binsOf(flat), "4=1");

    // Bins too narrow for the gain would take the solver hours; refused before anything changes.
    THist narrow;
    narrow.SetUnitsPerBin(0.0001f);
    for (int i = 0; i < 50; ++i) narrow.SetData(i, 1);
    // By the diffusion limit a bin of 0.0001 allows steps of 5e-9 days, or 1.4 billion for 7 days.
    // The 0.5 bins below allow 0.125, which is 56 steps.
    EXPECT_THROW(narrow.Evolve(7, 0.8f), Error);
    EXPECT_EQ(narrow.Count(), 50.0f);
    THist fine;
    fine.SetUnitsPerBin(0.5f);
    for (int i = 0; i < 50; ++i) fine.SetData(i, 1);
    fine.Evolve(7, 0.8f);
    EXPECT_NEAR(fine.Count(), 50.0f, 50 * 1e-5);

    // Too wide a grid is refused before anything changes.
    THist huge;
    huge.SetData(0, 1);
    huge.SetData(90000, 1);
    EXPECT_THROW(huge.Evolve(10000, 1), Error);
    // The start of the text is enough to show the bins were not scaled; the count covers the rest.
    EXPECT_EQ(binsOf(huge).substr(0, 4), "0=1 ");
    EXPECT_FLOAT_EQ(huge.Count(), 2);
}

}  // namespace
}  // namespace verdane::test
