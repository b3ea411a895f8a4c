#include "dairy/ZevareSolver.h"

#include "DairyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace verdane::test {
namespace {

class ZevareSolverTest : public ZevareTest {
protected:
    int runs() const { return ZevareSettings().ZevareRuns; }
    TZevareSolver m_solver;
};

TEST_F(ZevareSolverTest, TwiceADayMeetsTheEnergyTarget) {
    struct Row {
        const char* name;
        int method;
        int mostEvaluations;
    };
    const Row rows[] = {{"false position", 1, 23 + 1}, {"bisection", 0, 30 + 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetZevareState();
        ZevareSettings().SolverMethod = row.method;
        fillMilker(m_solver.Data());
        m_solver.Data().SetFirstRun(true);
        m_solver.Run1();
        const TZevareData& d = m_solver.Data();
        EXPECT_LE(runs(), row.mostEvaluations);
        EXPECT_GT(runs(), 1);
        EXPECT_LT(std::fabs(d.MERawTotal() - d.TargetME()), 1.0f);
        EXPECT_GT(d.PastAllow(), 0.1f);
        EXPECT_LT(d.PastAllow(), 1000.0f);
        EXPECT_EQ(ZevareSettings().LastAllow, d.PastAllow());
        EXPECT_FALSE(d.FirstRun());
        EXPECT_GT(d.YieldSolids(), 1.0f);
        EXPECT_EQ(d.NumberTot(), 100);
    }
}

TEST_F(ZevareSolverTest, FalsePositionFromTheLastAllowanceIsQuickerNearIt) {
    fillMilker(m_solver.Data());
    m_solver.Run();
    const float allowance = m_solver.Data().PastAllow();
    ZevareSettings().ZevareRuns = 0;
    fillMilker(m_solver.Data());
    m_solver.Run();
    EXPECT_NEAR(m_solver.Data().PastAllow(), allowance, 5.0f);
    // The start point meets the target at once.
    EXPECT_EQ(runs(), 1);
}

TEST_F(ZevareSolverTest, OnceADayTakesTheTwiceADayAllowanceAndGivesLessMilk) {
    fillMilker(m_solver.Data());
    m_solver.Run();
    const float allowance = m_solver.Data().PastAllow();
    const float milk = m_solver.Data().YieldMilk();
    const int twiceADayRuns = runs();

    ResetZevareState();
    fillMilker(m_solver.Data());
    m_solver.Data().SetOnceADay(true);
    m_solver.Run();
    EXPECT_EQ(runs(), twiceADayRuns + 1);
    EXPECT_EQ(m_solver.Data().PastAllow(), allowance);
    EXPECT_TRUE(m_solver.Data().OnceADay());
    EXPECT_LT(m_solver.Data().YieldMilk(), milk);
}

TEST_F(ZevareSolverTest, FalsePositionFromZeroStartsAtTheSmallestAllowance) {
    ZevareSettings().SolverPrecision = 1e9f;  // the first evaluation converges
    fillMilker(m_solver.Data());
    m_solver.Run();
    EXPECT_EQ(ZevareSettings().LastAllow, 0.1f);
    EXPECT_EQ(m_solver.Data().PastAllow(), 0.1f);
    // The evaluation at the start point, then the one at the bound it lies on.
    EXPECT_EQ(runs(), 2);
}

TEST_F(ZevareSolverTest, LastAllowanceAboveTheLargestIsBroughtDown) {
    ZevareSettings().SolverPrecision = 1e9f;
    ZevareSettings().LastAllow = 5000.0f;
    fillMilker(m_solver.Data());
    m_solver.Run();
    EXPECT_EQ(m_solver.Data().PastAllow(), 1000.0f);
    EXPECT_EQ(ZevareSettings().LastAllow, 1000.0f);
}

TEST_F(ZevareSolverTest, TargetBeyondTheCowEndsWithTheBoundRunSplittingTheGap) {
    for (const int mode : {0, 1, 2}) {
        for (const int method : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " method " << method);
            ResetZevareState();
            ZevareSettings().ResidualEnergy = mode;
            ZevareSettings().SolverMethod = method;
            fillMilker(m_solver.Data());
            m_solver.Data().Diet().Conc().SetInputDMEaten(0.0f);
            // A big eater of rich pasture: the intake limits leave a target the cow cannot use.
            m_solver.Data().Diet().Past().SetMD(12.5f);
            m_solver.Data().SetBVProtein(800.0f);
            m_solver.Data().SetTargetME(1000.0f);
            m_solver.Run();
            const TZevareData& d = m_solver.Data();
            const float target = d.TargetME();
            EXPECT_LT(target, 1000.0f);  // the intake limits lowered it
            EXPECT_EQ(d.PastAllow(), 1000.0f);
            EXPECT_EQ(ZevareSettings().LastAllow, 1000.0f);
            // Half of the gap went to milk, the rest to condition: the demand meets the target.
            EXPECT_NEAR(d.METotal(), target, 0.05f);
            EXPECT_LT(d.MERawTotal(), target);
            EXPECT_GT(d.MEBCS(), 0.0f);
        }
    }
}

TEST_F(ZevareSolverTest, SupplementsBoundTheSearch) {
    for (const int method : {0, 1}) {
        SCOPED_TRACE(method);
        ResetZevareState();
        ZevareSettings().SolverMethod = method;
        fillMilker(m_solver.Data());
        m_solver.Data().Diet().SetMaxConc(100.0f);
        m_solver.Data().Diet().Conc().SetInputDMEaten(10.0f);
        m_solver.Data().Diet().Conc().SetMD(11.0f);
        EXPECT_FLOAT_EQ(m_solver.Data().Diet().SuppFS(), 10.0f);
        EXPECT_NEAR(m_solver.upperBound(1e-9), 36.93, 0.005);
        m_solver.Data().SetTargetME(1000.0f);
        m_solver.Run();
        EXPECT_LE(m_solver.Data().PastAllow(), 36.93f);
    }
    fillMilker(m_solver.Data());
    m_solver.Data().Diet().Conc().SetInputDMEaten(0.0f);
    EXPECT_EQ(m_solver.upperBound(1e-9), 1000.0);
}

TEST_F(ZevareSolverTest, FastTrackMakesExactlyOneEvaluation) {
    const ZevareSwitchGuard fastTrack(ZevareSwitchGuard::Switch::FastTrack, true);
    fillMilker(m_solver.Data());
    m_solver.Data().SetPastAllow(25.0f);
    m_solver.Run();
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(m_solver.Data().PastAllow(), 25.0f);
    EXPECT_GT(m_solver.Data().YieldMilk(), 0.0f);
    EXPECT_EQ(ZevareSettings().LastAllow, 0.0f);
}

TEST_F(ZevareSolverTest, GroupWithoutAnimalsIsNotSolved) {
    fillMilker(m_solver.Data());
    m_solver.Data().SetNumberTot(0);
    m_solver.Run();
    EXPECT_EQ(runs(), 0);
    EXPECT_EQ(m_solver.Data().PastAllow(), 0.0f);
    EXPECT_EQ(m_solver.Data().YieldMilk(), 0.0f);
    EXPECT_EQ(m_solver.Data().Diet().Past().DMEaten(), 16.0f);
}

TEST_F(ZevareSolverTest, ResetForgetsTheLastAllowance) {
    ZevareSettings().LastAllow = 30.0f;
    TZevareSolver::Reset();
    EXPECT_EQ(ZevareSettings().LastAllow, 0.0f);
}

// The milk solids of the standard milker solved for ME from a cleared start point.
float solvedSolids() {
    TZevareSolver solver;
    fillMilker(solver.Data());
    solver.Run();
    return solver.Data().YieldSolids();
}

TEST_F(ZevareSolverTest, SolidsTargetMetByTheEnergySolveTakesOneRun) {
    const float solids = solvedSolids();
    const int energyRuns = runs();
    ResetZevareState();
    fillMilker(m_solver.Data());
    m_solver.Data().SetSolveFor(TZevareSolveFor::sfMS);
    m_solver.Data().SetTargetMS(solids + 0.003f);
    m_solver.Run1();
    EXPECT_EQ(runs(), energyRuns);
    EXPECT_FLOAT_EQ(m_solver.Data().YieldSolids(), solids + 0.003f);
    EXPECT_EQ(m_solver.Data().SolveFor(), TZevareSolveFor::sfMS);
}

TEST_F(ZevareSolverTest, SolidsTargetSolvedDirectly) {
    const float solids = solvedSolids();
    ResetZevareState();
    fillMilker(m_solver.Data());
    m_solver.Data().SetSolveFor(TZevareSolveFor::sfMS);
    m_solver.Data().SetTargetMS(solids - 0.1f);
    m_solver.Run1();
    const TZevareData& d = m_solver.Data();
    if (d.SolveFor() == TZevareSolveFor::sfMS) {
        // Met in step 3: set exactly to the target.
        EXPECT_FLOAT_EQ(d.YieldSolids(), solids - 0.1f);
    } else {
        EXPECT_NEAR(d.YieldSolids(), solids - 0.1f, 0.05f);
    }
}

TEST_F(ZevareSolverTest, SolidsTargetOutOfReachEndsSolvingForEnergy) {
    const float solids = solvedSolids();
    ResetZevareState();
    fillMilker(m_solver.Data());
    m_solver.Data().SetSolveFor(TZevareSolveFor::sfMS);
    m_solver.Data().SetTargetMS(solids + 1.0f);
    m_solver.Run1();
    const TZevareData& d = m_solver.Data();
    EXPECT_EQ(d.SolveFor(), TZevareSolveFor::sfME);
    EXPECT_GT(d.YieldSolids(), solids);
    EXPECT_LT(d.YieldSolids(), solids + 1.0f);
}

TEST_F(ZevareSolverTest, UnreachableSolidsTargetEndsAfterBoundedSteps) {
    fillMilker(m_solver.Data());
    m_solver.Data().SetSolveFor(TZevareSolveFor::sfMS);
    m_solver.Data().SetTargetMS(-1.0f);
    m_solver.Run1();
    const TZevareData& d = m_solver.Data();
    EXPECT_EQ(d.SolveFor(), TZevareSolveFor::sfME);
    EXPECT_GE(d.YieldSolids(), 0.0f);
    // The target was lowered until the diet could follow it no further.
    EXPECT_GT(d.TargetME(), -1000.0f - 250.0f);
    EXPECT_LT(ZevareSettings().ZevareRuns, 10000 * 40);
}

TEST_F(ZevareSolverTest, SolidsProcedureRestoresSolveForWhenTheRunRaises) {
    fillMilker(m_solver.Data());
    m_solver.Data().SetSolveFor(TZevareSolveFor::sfMS);
    m_solver.Data().SetTargetMS(2.0f);
    m_solver.Data().SetAge(std::numeric_limits<float>::quiet_NaN());
    EXPECT_ANY_THROW(m_solver.Run1());
    EXPECT_EQ(m_solver.Data().SolveFor(), TZevareSolveFor::sfMS);
}

}  // namespace
}  // namespace verdane::test
