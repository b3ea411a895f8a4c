/*
 * Runs the dairy energy calculator on a standard milker and checks where the difference between
 * the energy of the diet and a target ME ends up: left alone, put into condition, or split between
 * milk and condition. The outcome hangs on the shared ResidualEnergy setting, the solver-failed
 * flag and a fast-track switch, so these are set before a run starts. One calculator object serves
 * all runs of a test, and its results are read from the same data object that took the inputs.
 */
#include "dairy/Zevare.h"

#include "DairyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace verdane::test {
namespace {

class ZevareRunTest : public ZevareTest {
protected:
    // One run of the standard milker on pasture alone at an allowance, solving for ME towards a
    // target. On pasture alone the diet's ME density does not move with the pasture eaten, so
    // the demand read after the run is the one the run balanced.
    TZevare& run(float allowance, float target, bool failed = false) {
        fillMilker(m_zevare.Data());
        m_zevare.Data().Diet().Conc().SetInputDMEaten(0.0f);
        m_zevare.Data().SetPastAllow(allowance);
        m_zevare.SetTargetME(target);
        m_zevare.SetSolvingForME(true);
        m_zevare.SetSolverFailed(failed);
        m_zevare.Run();
        return m_zevare;
    }
    static double pastureME(const TZevareData& d) {
        return d.Diet().Past().DMEaten() * static_cast<double>(d.Diet().Past().MD());
    }
    // ME per kg of milk of the standard milker's diet.
    static double meKgMilk() {
        TZevareData d;
        fillMilker(d);
        d.Diet().Conc().SetInputDMEaten(0.0f);
        // ne comes to about 3.51, so a diet of MD 11 needs 3.51 / 0.62, about 5.66, per kg; the
        // cap of 6 takes over at an MD below about 9.25.
        const double ne = 0.3255 * (340.6 * 100.0 / 4064.0) + 0.782;
        return std::min(6.0, ne / (0.02 * d.Diet().MD() + 0.4));
    }

    TZevare m_zevare;
};

TEST_F(ZevareRunTest, IgnoringTheGapLeavesTheModelsOwnCondition) {
    ZevareSettings().ResidualEnergy = 0;
    const TZevareData& d = run(40.0f, 250.0f).Data();
    EXPECT_GT(d.YieldMilk(), 10.0f);
    EXPECT_FLOAT_EQ(d.YieldFat(), d.Diagnostic().FatPct / 100.0f * d.YieldMilk());
    EXPECT_FLOAT_EQ(d.YieldProtein(), d.Diagnostic().ProteinPct / 100.0f * d.YieldMilk());
    EXPECT_FLOAT_EQ(d.METotal(), d.MERawTotal());
    EXPECT_NEAR(pastureME(d), d.MERawTotal() - d.Diet().SuppMEEaten(), 1e-3);
    EXPECT_EQ(d.Diagnostic().MainLwt, 500.0f);
    EXPECT_GT(d.Diagnostic().Active, 0.0);
}

TEST_F(ZevareRunTest, AdjustingTheGapPutsItIntoCondition) {
    ZevareSettings().ResidualEnergy = 0;
    // run returns the one shared calculator, so own and d below name the same data; the first
    // run's figures are copied out before the second run overwrites them.
    const TZevareData& own = run(40.0f, 250.0f).Data();
    const float ownMEBCS = own.MEBCS();
    const float ownBCSG = own.BCSG();
    const float raw = own.MERawTotal();
    ASSERT_LT(raw, 250.0f);
    ZevareSettings().ResidualEnergy = 1;
    const TZevareData& d = run(40.0f, 250.0f).Data();
    EXPECT_EQ(d.MERawTotal(), raw);
    EXPECT_NEAR(d.MEBCS(), ownMEBCS + (250.0f - raw), 1e-3);
    EXPECT_GT(d.BCSG(), ownBCSG);
    EXPECT_NEAR(d.METotal(), 250.0f, 1e-3);
    EXPECT_NEAR(pastureME(d) + d.Diet().SuppMEEaten(), 250.0, 1e-3);
}

TEST_F(ZevareRunTest, UnlessSolverFailsLeavesTheBoundsAlone) {
    struct Row {
        float allowance;
        bool adjusted;
    };
    // The two middle allowances have the gap closed to 250; at 1000 and at 0.05 the total stays
    // equal to the raw total, which is then off the target.
    const Row rows[] = {{1000.0f, false}, {40.0f, true}, {0.1f, true}, {0.05f, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.allowance);
        ZevareSettings().ResidualEnergy = 2;
        const TZevareData& d = run(row.allowance, 250.0f).Data();
        EXPECT_EQ(std::fabs(d.METotal() - 250.0f) < 1e-3f, row.adjusted);
        EXPECT_EQ(d.METotal() == d.MERawTotal(), !row.adjusted);
    }
}

TEST_F(ZevareRunTest, OtherModesIgnoreTheGap) {
    ZevareSettings().ResidualEnergy = 3;
    const TZevareData& d = run(40.0f, 250.0f).Data();
    EXPECT_EQ(d.METotal(), d.MERawTotal());
}

TEST_F(ZevareRunTest, SolverFailedSplitsTheGapBetweenMilkAndCondition) {
    ZevareSettings().ResidualEnergy = 0;
    const TZevareData& own = run(40.0f, 0.0f).Data();
    const float raw = own.MERawTotal();
    const float milk = own.YieldMilk();
    const float lact = own.MELact();
    const float fatPct = own.Diagnostic().FatPct;
    // The target lies 20 above what the first run reached: 10 goes to lactation and so raises the
    // raw total, and the other 10 shows up only in METotal. This happens although ResidualEnergy
    // is 0, the mode that leaves the gap alone when the solver has not failed.
    const TZevareData& d = run(40.0f, raw + 20.0f, true).Data();
    EXPECT_NEAR(d.MELact(), lact + 10.0f, 1e-3);
    EXPECT_NEAR(d.MERawTotal(), raw + 10.0f, 1e-3);
    EXPECT_NEAR(d.YieldMilk(), milk + 10.0 / meKgMilk(), 1e-4);
    EXPECT_FLOAT_EQ(d.YieldFat(), fatPct / 100.0f * d.YieldMilk());
    EXPECT_NEAR(d.METotal(), raw + 20.0f, 1e-3);
    EXPECT_TRUE(m_zevare.SolverFailed());
}

TEST_F(ZevareRunTest, SupplementsStayAsOffered) {
    fillMilker(m_zevare.Data());
    m_zevare.Data().SetPastAllow(40.0f);
    m_zevare.SetTargetME(250.0f);
    m_zevare.Run();
    const TZevareData& d = m_zevare.Data();
    EXPECT_EQ(d.Diet().Conc().DMEaten(), 2.0f);
    EXPECT_NEAR(pastureME(d), 250.0 - d.Diet().SuppMEEaten(), 0.1);
}

TEST_F(ZevareRunTest, SupplementsAboveDemandLeaveNoPasture) {
    fillMilker(m_zevare.Data());
    // 45 at an MD of 12 brings in 540 of ME, more than the demand, so pasture is cut to zero while
    // the supplement is still eaten in full.
    m_zevare.Data().Diet().Cons().SetInputDMEaten(45.0f);
    m_zevare.Data().Diet().Cons().SetMD(12.0f);
    m_zevare.Data().Diet().Cons().SetNDFPct(50.0f);
    m_zevare.Data().SetPastAllow(5.0f);
    m_zevare.SetTargetME(0.0f);
    ZevareSettings().ResidualEnergy = 0;
    m_zevare.Run();
    EXPECT_EQ(m_zevare.Data().Diet().Past().DMEaten(), 0.0f);
    EXPECT_EQ(m_zevare.Data().Diet().Cons().DMEaten(), 45.0f);
    EXPECT_LT(m_zevare.Data().METotal(), m_zevare.Data().Diet().SuppMEEaten());
}

TEST_F(ZevareRunTest, FastTrackHandlesNoGap) {
    const ZevareSwitchGuard fastTrack(ZevareSwitchGuard::Switch::FastTrack, true);
    // The run goes in with the failed flag set and a target of 400; it comes out with the flag
    // cleared and the total still equal to the raw one.
    const TZevareData& d = run(40.0f, 400.0f, true).Data();
    EXPECT_FALSE(m_zevare.SolverFailed());
    EXPECT_EQ(d.METotal(), d.MERawTotal());
    EXPECT_LT(d.METotal(), 390.0f);
}

TEST_F(ZevareRunTest, AGuardedCalculatorKeepsThePreviousResults) {
    const float fatPct = run(40.0f, 250.0f).Data().Diagnostic().FatPct;
    fillMilker(m_zevare.Data());
    m_zevare.Data().SetPastAllow(40.0f);
    m_zevare.Data().SetLactDay(200);
    // A lactation length of 0 stops the calculation, so the fat percentage is still the one from
    // the first run.
    m_zevare.Data().SetLactLength(0);
    m_zevare.Run();
    EXPECT_EQ(m_zevare.Data().Diagnostic().FatPct, fatPct);
}

}  // namespace
}  // namespace verdane::test
