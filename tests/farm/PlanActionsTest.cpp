// The plan-wide actions: stripping actual records, running every mob, clearing sold numbers.
#include "Common/UndoLog.h"
#include "FarmTestSupport.h"
#include "PlanResultsFarm.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/FarmData.h"
#include "herd/Death.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Sale.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

namespace verdane::test {
namespace {

class PlanActions : public ::testing::Test {
protected:
    PlanActions() {
        PlanResultsLayout layout;
        layout.months = 12;
        layout.blocks = 2;
        PlanResultsFarm::build(farm, layout);
        PlanResultsFarm::standInHerd(plan());
        // A measurement on the run's first day, which a strip keeps.
        plan().Covers().FindOrCreateOn(farm.FarmCal()->Run()->StartDateInt())->SetMass(2300.0f);
        UndoLog().Clear();
    }
    TPlan& plan() { return *farm.Plan(); }
    TPastoralBlockList& blocks() { return plan().Blocks().PastoralList(); }
    // Calls f with the month code and the third, 1 to 3, in run order. A twelve-month run gives 36
    // calls, so a test can take figures before an action and meet the same cells again after it.
    template <class F>
    void forEachThird(F f) {
        const TMonthList& months = farm.FarmCal()->Run()->Months();
        for (int m = 0; m < months.Count(); ++m)
            for (std::int32_t third = 1; third <= 3; ++third) f(months.GetMonth(m)->Code(), third);
    }

    // Members are initialised in declaration order. The settings and the guard come before the
    // farm so that they exist while it is built and outlast it, and root must precede farm, which
    // is a reference to what root.AddFarm() returns.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
};

TEST_F(PlanActions, StrippingNothingDoesNothingAndLogsNothing) {
    const int points = plan().Covers().Count();
    // Gives the plan actual milk to lose, so that the last check shows the strip left it alone
    // rather than finding nothing there.
    plan().ActualNetMilk().SetDailyBetween(plan().Cal()->Run()->StartDateInt(),
                                           plan().Cal()->Run()->StartDateInt() + 5, 3.0f);
    plan().StripActuals(false, false, false);
    EXPECT_EQ(UndoLog().Count(), 0);
    EXPECT_EQ(plan().Covers().Count(), points);
    EXPECT_GT(plan().ActualNetMilk().Count(), 0);
}

TEST_F(PlanActions, StrippingCoversKeepsTheFirstDaysPointAndTheGrowthThatExplainedThem) {
    ASSERT_GT(plan().Covers().Count(), 2);
    // Keyed by block index and code * 10 + third. Thirds stay below ten, so cells cannot collide:
    // month 202109, third 2 becomes 2021092.
    std::map<std::pair<int, std::int32_t>, float> before;
    for (int b = 0; b < blocks().Count(); ++b) {
        // The model's growth has to be read before the strip, because the strip removes the
        // measurements that this growth was worked out from.
        TModelPeriodList& model = blocks().GetBlock(b)->ModelPeriods2();
        forEachThird([&](std::int32_t code, std::int32_t third) {
            before[{b, code * 10 + third}] = model.GetMonthByCode(code, third)
                                                 ->Data()
                                                 .Pasture()
                                                 .Growth()
                                                 .Pot2()
                                                 .GetDailyByDenom(3);
        });
    }
    plan().StripActuals(true, false, false);

    // The point that survives is the 2300 one set by the constructor. The assertion stops the test
    // here if the list is empty, since the next line reads its first point.
    ASSERT_EQ(plan().Covers().Count(), 1);
    EXPECT_EQ(plan().Covers().GetPoint(0)->Date(), farm.FarmCal()->Run()->StartDateInt());
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Action(), "Strip");
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Actual Covers");
    // The strip holds notices back while it works, and they must be flowing again when it returns.
    EXPECT_FALSE(plan().Suspended());
    int growing = 0;
    for (int b = 0; b < blocks().Count(); ++b) {
        SCOPED_TRACE(b);
        TPastoralBlock& block = *blocks().GetBlock(b);
        // The temporary growth series is gone after the strip, while the daily growth now carries
        // the model's earlier figures.
        EXPECT_EQ(block.PGRTemp(), nullptr);
        forEachThird([&](std::int32_t code, std::int32_t third) {
            const float expected = before[{b, code * 10 + third}];
            // Counts the cells with real growth. Without it the comparison would also pass if both
            // sides were zero throughout.
            if (expected > 0) ++growing;
            EXPECT_NEAR(block.PGRDaily().GetDailyByMonth(code, third), expected, 1e-3)
                << code << "/" << third;
        });
    }
    EXPECT_GT(growing, 0);
}

TEST_F(PlanActions, AFailureWhileStrippingCoversResumesNoticesAndFreesTheSeries) {
    TPastoralBlock& block = *blocks().GetBlock(1);
    // Block 1 is the second of the two, so the failure does not come from the first block in the
    // list. The touch below makes its model stale, which is what causes the throwing fill to run
    // when the strip reads it.
    block.ModelPeriods2().SetOnFill([](TPeriodList&) { throw std::runtime_error("no model"); });
    block.ModelPeriods2().Touch();
    const int points = plan().Covers().Count();
    EXPECT_THROW(plan().StripActuals(true, true, false), std::runtime_error);
    EXPECT_FALSE(plan().Suspended());
    // Both blocks are checked, not just the failing one, since a temporary series left on either
    // would outlive the strip.
    for (int b = 0; b < blocks().Count(); ++b) EXPECT_EQ(blocks().GetBlock(b)->PGRTemp(), nullptr);
    // The failure came before the measurements were touched, and milk was not reached.
    EXPECT_EQ(plan().Covers().Count(), points);
    // The entry is logged although the strip threw, so a failed strip still counts as one step in
    // the log.
    EXPECT_EQ(UndoLog().Count(), 1);
}

TEST_F(PlanActions, StrippingMilkMakesBestMilkTheModels) {
    const TMonthRange& run = *farm.FarmCal()->Run();
    // Month codes are year * 100 + month, so plain addition works while it stays inside one year:
    // 202106 + 3 = 202109.
    const std::int32_t september = run.Start1Code() + 3;
    TMilkPeriodSet& month = *plan().MilkPeriods().GetMonthByCode(september, 0);
    const std::int32_t first = month.GetPeriod(0)->StartDateInt();
    // Both the actual figures and their use flags are set for the thirty days from the month's
    // first, because a figure without its flag would not be taken as best milk.
    plan().ActualNetMilk().SetDailyBetween(first, first + 29, 999.0f);
    plan().UseActualNet().SetValueBetween(first, first + 29, true);
    plan().ActualCalfMilk().SetDailyBetween(first, first + 29, 5.0f);
    plan().UseActualCalfMilk().SetValueBetween(first, first + 29, true);
    TMonthMilkData& before = plan().MilkPeriods().GetMonthByCode(september, 0)->Data();
    // Confirms that the actual milk really moved the best figure away from the model's. Otherwise
    // the equality after the strip would prove nothing.
    ASSERT_NE(before.BestNetMilk().Litres().Total(), before.ModelNetMilk().Litres().Total());

    plan().StripActuals(false, true, false);
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Actual Milk");
    // The strip removes the figures and the use flags alike.
    EXPECT_EQ(plan().ActualNetMilk().Count(), 0);
    EXPECT_EQ(plan().UseActualCalfMilk().Count(), 0);
    // The month is looked up again instead of read through the earlier reference, so the check
    // does not depend on the same period objects surviving the strip.
    TMonthMilkData& after = plan().MilkPeriods().GetMonthByCode(september, 0)->Data();
    EXPECT_FLOAT_EQ(after.BestNetMilk().Litres().Total(), after.ModelNetMilk().Litres().Total());
    EXPECT_FLOAT_EQ(after.BestGrossMilk().Litres().Total(),
                    after.ModelGrossMilk().Litres().Total());
}

// One strip is one user action: one entry, named by its kind, or "Actuals" for several.
TEST_F(PlanActions, AStripIsOneLoggedStepNamedByWhatItStrips) {
    // The cases run in turn on one plan, so the later ones strip kinds that are already gone. They
    // still log one entry each: the entry follows from the flags passed, not from whether anything
    // was left to remove.
    const struct {
        bool covers, milk, calving;
        const char* element;
    } cases[] = {{true, false, false, "Actual Covers"},
                 {false, true, false, "Actual Milk"},
                 {false, false, true, "Actual Calving"},
                 {true, true, true, "Actuals"},
                 {true, true, false, "Actuals"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        UndoLog().Clear();
        plan().StripActuals(c.covers, c.milk, c.calving);
        ASSERT_EQ(UndoLog().Count(), 1);
        EXPECT_EQ(UndoLog().GetItem(0).Action(), "Strip");
        EXPECT_EQ(UndoLog().GetItem(0).Element(), c.element);
    }
    UndoLog().Clear();
    plan().StripActuals(false, false, false);
    EXPECT_EQ(UndoLog().Count(), 0);
}

TEST_F(PlanActions, ClearingSoldNumbersClearsEveryDisposalEvent) {
    TMob& cows = *plan().Enterprises().GetEnterprise(0)->Mobs().GetMob(0);
    // Reading a sold number runs the mob first; here that run leaves the numbers alone.
    cows.MobPeriods().AllUnits().SetOnFill([](TPeriodList&) {});
    // AddEvent builds the kind named by the Info it is given, which is what makes the cast to that
    // kind valid.
    auto& sale = *static_cast<TSale*>(cows.Events().AddEvent(TSale::Info));
    auto& death = *static_cast<TDeath*>(cows.Events().AddEvent(TDeath::Info));
    sale.SetSold(12);
    death.SetSold(3);
    plan().ClearSoldNumbers();
    EXPECT_EQ(sale.Sold(), 0);
    EXPECT_EQ(death.Sold(), 0);
}

TEST_F(PlanActions, RunningAllMobsRunsEachMobsStockOnceOrAgainWhenAlways) {
    int runs = 0;
    TMobList& mobs = plan().Enterprises().GetEnterprise(0)->Mobs();
    for (int m = 0; m < mobs.Count(); ++m) {
        TStockPeriodList& stock = mobs.GetMob(m)->StockPeriods().AllUnits();
        // The existing handler is copied before it is replaced, and the wrapper holds that copy by
        // value because this local ends with the loop pass. The wrapper counts and then does the
        // real fill, so the stock still ends up filled.
        auto fill = stock.OnFill();
        stock.SetOnFill([&runs, fill](TPeriodList& sender) {
            ++runs;
            fill(sender);
        });
        // Every mob starts stale, so the first pass has to run them all.
        stock.Touch();
    }
    plan().RunAllMobs(false);
    EXPECT_EQ(runs, mobs.Count());
    // Nothing has been touched since the first pass, so the count must not move. Passing true
    // below runs the mobs regardless: with three mobs the count would go 3, 3, 6.
    plan().RunAllMobs(false);
    EXPECT_EQ(runs, mobs.Count());
    plan().RunAllMobs(true);
    EXPECT_EQ(runs, 2 * mobs.Count());
}

}  // namespace
}  // namespace verdane::test
