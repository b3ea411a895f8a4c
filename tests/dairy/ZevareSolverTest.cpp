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

// Every comparison with NaN is false, so a NaN start point once passed every bound and the search
// ran from it. A start that is not finite is the smallest allowance: the solve is the one from a
// cleared start (50.27 kg DM, 25.25 l, the target met).
TEST_F(ZevareSolverTest, StartPointThatIsNotFiniteIsTheSmallestAllowance) {
    fillMilker(m_solver.Data());
    m_solver.Run();
    const float allowance = m_solver.Data().PastAllow();
    const float milk = m_solver.Data().YieldMilk();
    EXPECT_NEAR(allowance, 50.27f, 0.005f);
    EXPECT_NEAR(milk, 25.25f, 0.005f);
    for (const float start :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(start);
        ResetZevareState();
        ZevareSettings().LastAllow = start;
        fillMilker(m_solver.Data());
        m_solver.Run();
        const TZevareData& d = m_solver.Data();
        EXPECT_EQ(d.PastAllow(), allowance);
        EXPECT_EQ(d.YieldMilk(), milk);
        EXPECT_LT(std::fabs(d.MERawTotal() - d.TargetME()), 1.0f);
        EXPECT_EQ(ZevareSettings().LastAllow, allowance);
    }
}

// The breeding-value bases at the ends of what their setters accept (TBreedingValueTrait), for a
// growing cow of 2 and a mature one of 5: every result of the solve is a number.
TEST_F(ZevareSolverTest, BreedingValuesAtTheEndsOfTheirRangesGiveFiniteResults) {
    const struct {
        const char* name;
        void (TZevareData::*set)(float);
        float value;
    } rows[] = {
        {"milk low", &TZevareData::SetBVMilk, -4000.0f},
        {"milk high", &TZevareData::SetBVMilk, 10000.0f},
        {"fat low", &TZevareData::SetBVFat, -10000.0f},
        {"fat high", &TZevareData::SetBVFat, 10000.0f},
        {"protein low", &TZevareData::SetBVProtein, -10000.0f},
        {"protein high", &TZevareData::SetBVProtein, 10000.0f},
        {"condition low", &TZevareData::SetBVBCS, -10000.0f},
        {"condition high", &TZevareData::SetBVBCS, 10000.0f},
        {"live weight low", &TZevareData::SetBVLwt, -400.0f},
        {"live weight high", &TZevareData::SetBVLwt, 10000.0f},
    };
    for (const float age : {2.0f, 5.0f}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(::testing::Message() << row.name << " at " << age);
            ResetZevareState();
            fillMilker(m_solver.Data());
            m_solver.Data().SetAge(age);
            (m_solver.Data().*row.set)(row.value);
            m_solver.Run();
            const TZevareData& d = m_solver.Data();
            for (const float value :
                 {d.PastAllow(), d.YieldMilk(), d.YieldFat(), d.YieldProtein(), d.MEMain(),
                  d.METotal(), d.MELact(), d.MEGrow(), d.MEBCS(), d.BWG(), d.BCSG(),
                  d.Diet().Past().DMEaten(), ZevareSettings().LastAllow})
                EXPECT_TRUE(std::isfinite(value)) << value;
        }
    }
}

// The ages and pasture ME densities at the ends of what enters the model from a mob (ages
// TZevareData::MinAge to MaxAge, densities above 0), for a milker and a dry cow: every result of
// the solve is a number.
TEST_F(ZevareSolverTest, AgesAndPastureDensitiesTheMobPassesGiveFiniteResults) {
    const float ages[] = {TZevareData::MinAge, -1.0f, 0.0f, 2.0f, 4.0f, 15.0f, TZevareData::MaxAge};
    const float densities[] = {0.01f, 0.5f, 5.0f, 11.0f, 20.0f, 50.0f};
    for (const bool lactating : {true, false}) {
        for (const float age : ages) {
            for (const float md : densities) {
                SCOPED_TRACE(::testing::Message()
                             << (lactating ? "milker" : "dry") << " age " << age << " md " << md);
                ResetZevareState();
                TZevareData& data = m_solver.Data();
                fillMilker(data);
                data.SetAge(age);
                data.Diet().Past().SetMD(md);
                if (!lactating) {
                    data.SetLactating(false);
                    data.SetLactDay(0);
                    data.SetHighestLactDay(0);
                }
                m_solver.Run();
                const TZevareData& d = m_solver.Data();
                for (const float value :
                     {d.PastAllow(), d.YieldMilk(), d.YieldFat(), d.YieldProtein(), d.MEMain(),
                      d.METotal(), d.MELact(), d.MEGrow(), d.MEBCS(), d.BWG(), d.BCSG(),
                      d.Diet().Past().DMEaten(), ZevareSettings().LastAllow})
                    EXPECT_TRUE(std::isfinite(value)) << value;
            }
        }
    }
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

// 0.1 kg below what the energy solve gives: the direct milk-solids solve (step 3) meets it, so the
// yield is set exactly to the target and the record still solves for milk solids. Its cost is the
// energy solve's and one false-position solve's, at most the start point, both ends, 20 rounds and
// a bound run.
TEST_F(ZevareSolverTest, SolidsTargetSolvedDirectly) {
    const float solids = solvedSolids();
    const int energyRuns = runs();
    ResetZevareState();
    fillMilker(m_solver.Data());
    m_solver.Data().SetSolveFor(TZevareSolveFor::sfMS);
    m_solver.Data().SetTargetMS(solids - 0.1f);
    m_solver.Run1();
    const TZevareData& d = m_solver.Data();
    EXPECT_EQ(d.SolveFor(), TZevareSolveFor::sfMS);
    EXPECT_FLOAT_EQ(d.YieldSolids(), solids - 0.1f);
    const int solidsRuns = runs() - energyRuns;
    EXPECT_GE(solidsRuns, 3);
    EXPECT_LE(solidsRuns, 24);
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

// A cow meets a milk-solids target of 0 or below eating nothing: one ME solve at no intake, where
// the search ends at once on the smallest allowance and the bound run takes the demand from her
// body, leaving a trickle of milk. Stepping the ME target down instead cost thousands of
// evaluations.
TEST_F(ZevareSolverTest, SolidsTargetAtOrBelowZeroEndsAtOnceWithNoIntake) {
    for (const float target : {0.0f, -1.0f}) {
        SCOPED_TRACE(target);
        ResetZevareState();
        fillMilker(m_solver.Data());
        m_solver.Data().SetSolveFor(TZevareSolveFor::sfMS);
        m_solver.Data().SetTargetMS(target);
        m_solver.Run1();
        const TZevareData& d = m_solver.Data();
        // The start point, the smallest allowance, and the run at that bound.
        EXPECT_EQ(runs(), 3);
        EXPECT_EQ(d.SolveFor(), TZevareSolveFor::sfME);
        EXPECT_EQ(d.TargetME(), 0.0f);
        EXPECT_EQ(d.PastAllow(), 0.1f);
        EXPECT_EQ(d.Diet().SuppDMEaten(), 0.0f);
        EXPECT_NEAR(d.Diet().Past().DMEaten(), 0.0f, 1e-4f);
        EXPECT_NEAR(d.YieldSolids(), 0.0775f, 0.0001f);
        EXPECT_NEAR(d.MEBCS(), -48.18f, 0.005f);
        EXPECT_EQ(d.TargetMS(), target);
    }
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
