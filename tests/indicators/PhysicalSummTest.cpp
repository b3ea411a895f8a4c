// The dairy physical summary record over a whole farm's real results: the herd run, the plan's
// land, pasture model and milk results.
#include "indicators/PhysicalSumm.h"

#include "../farm/FarmTestSupport.h"
#include "../finance/StatementFarm.h"
#include "Common/Calendar.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/AutoDryOff.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/SaleRule.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "indicators/DairySumm.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace verdane::test {
namespace {
namespace physical_summ_fill {

// The tests recompute each expected figure from the plan's own period sets or events rather than
// from the record under test. GoogleTest builds a fresh fixture for each test, so farms added to
// root and calendar ranges changed in one test do not reach the next.
class PhysicalSummFill : public ::testing::Test {
protected:
    TFarm& addFarm(const std::string& name, std::int32_t cows) {
        TFarm& farm = *root.AddFarm();
        farm.SetName(name);
        buildStatementFarm(farm, cows, false);
        return farm;
    }

    // Reached by position and cast without a check: the cows must be the first mob of the plan's
    // first enterprise, as buildStatementFarm leaves them. A farm built without a herd must not be
    // passed here.
    static TDairy& cowsOf(TFarm& farm) {
        return *static_cast<TDairy*>(farm.Plan()->Enterprises().GetEnterprise(0)->Mobs().GetMob(0));
    }

    // The cows' head count opening the month's first third.
    static double openingHead(TFarm& farm, std::int32_t code) {
        // The second argument picks the part of the month: 1 is the first third, while the tests
        // below pass 0 for the whole month. A month without a set, or with an empty one, counts as
        // 0, so callers assert a positive head before relying on it.
        TMobPeriodSet* set = cowsOf(farm).MobPeriods().AllUnits().GetMonthByCode(code, 1);
        return set && set->First() ? set->First()->All().NumberTot() : 0.0;
    }

    // A plan's figure summed over the display months in double.
    template <class Read>
    static double displaySum(TFarm& farm, Read read) {
        // Summing in double keeps the rounding of repeated float additions out of the expected
        // figure, so the tolerance in expectNear is left for the record's own rounding.
        double sum = 0.0;
        const TMonthList& months = farm.FarmCal()->Display()->Months();
        for (int m = 0; m < months.Count(); ++m) sum += read(months.GetMonth(m)->Code());
        return sum;
    }

    // Fill adds to what the record already holds, so Clear has to come between two uses of the
    // same record. The calendar is set first because it decides which months the fill covers.
    static void fillOne(TPhysicalSumm& summ, TFarm& farm) {
        summ.ReportCal = farm.FarmCal();
        summ.Clear();
        summ.Fill(*farm.Plan(), false, 'E', "per effective ha");
    }

    // Members are built in this order and destroyed in reverse, so both settings objects are in
    // place before the first farm exists and until the last one is gone. Keep root below them.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
};

// The allowance is relative plus a small fixed part: 40,000 may be off by 0.4 + 0.01 = 0.41, and
// an expected 0 by 0.01. The fixed part keeps figures near zero from needing an exact match.
void expectNear(float actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 0.01);
}

TEST_F(PhysicalSummFill, OnePlansFiguresAreTheSumsOfItsMonthlyResults) {
    TFarm& farm = addFarm("Hill", 120);
    TPlan& plan = *farm.Plan();
    TPhysicalSumm summ;
    fillOne(summ, farm);

    // A month with no period set adds zero; the lambdas for litres, growth and nitrogen do the
    // same, so a gap in the lists cannot lead to a null dereference.
    const double solids = displaySum(farm, [&](std::int32_t code) {
        TMilkPeriodSet* set = plan.MilkPeriods().GetMonthByCode(code, 0);
        return set ? set->Data().ModelNetMilk().Solids().Total() : 0.0f;
    });
    const double litres = displaySum(farm, [&](std::int32_t code) {
        TMilkPeriodSet* set = plan.MilkPeriods().GetMonthByCode(code, 0);
        return set ? set->Data().ModelNetMilk().Litres().Total() : 0.0f;
    });
    // The record holds growth at a thousandth of the model's figure. Dividing by the double 1000.0
    // scales each month before it is added, without a float step in between.
    const double growth = displaySum(farm, [&](std::int32_t code) {
        TModelPeriodSet* set = plan.ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        return set ? set->Data().Pasture().Growth().Pot2().Total() / 1000.0 : 0.0;
    });
    const double nitrogen = displaySum(farm, [&](std::int32_t code) {
        TLandPeriodSet* set = plan.LandPeriods().AllUnits().GetMonthByCode(code, 0);
        return set ? set->Data().NAmount().Total() : 0.0f;
    });
    // Cows milked is a maximum over the months, not a sum. displaySum serves here only to visit
    // the display months: the lambda updates peak by reference and the returned zeros are dropped.
    float peak = 0.0f;
    displaySum(farm, [&](std::int32_t code) {
        if (TStockPeriodSet* set = plan.StockPeriods().AllUnits().GetMonthByCode(code, 0))
            peak = std::max(peak, set->MaxNumMilked());
        return 0.0;
    });
    // These come before the comparisons because a farm with no milk, growth or nitrogen would
    // otherwise pass them as 0 against 0.
    ASSERT_GT(solids, 0.0);
    ASSERT_GT(growth, 0.0);
    ASSERT_GT(nitrogen, 0.0);
    ASSERT_GT(peak, 0.0f);
    expectNear(summ.MilkSolids.Total, solids);
    expectNear(summ.MilkVolume.Total, litres);
    expectNear(summ.PastureGrowth.Total, growth);
    expectNear(summ.Nitrogen.Total, nitrogen);
    // The peak is one stored float picked out, not a sum, so it is held to float equality instead
    // of the wider tolerance used above.
    EXPECT_FLOAT_EQ(summ.NumMilked.Total, peak);

    // The July and December figures are opening counts, taken from the first third of 202007 and
    // 202012, so head lost later in the month does not lower them.
    const double julyHead = openingHead(farm, 202007);
    ASSERT_GT(julyHead, 0.0);
    EXPECT_FLOAT_EQ(summ.CowJulNum.Total, static_cast<float>(julyHead));
    EXPECT_FLOAT_EQ(summ.CowDecNum.Total, static_cast<float>(openingHead(farm, 202012)));
    // The cows are dairy stock, so their December head count is in the all-stock one too.
    EXPECT_GE(summ.DecNumOnFarm.Total, summ.CowDecNum.Total);
    // Two blocks of 20 ha, crops on part of them: the effective area is not above the farm's.
    EXPECT_GT(summ.EffectiveArea.Total, 0.0f);
    // The 1e-3 allows for rounding when block areas are added in float; without it, a fully
    // effective farm could fail by the last digit.
    EXPECT_LE(summ.EffectiveArea.Total, summ.FarmArea.Total + 1e-3f);
    EXPECT_NEAR(summ.FarmArea.Total, 40.0f, 1e-3f);
    EXPECT_GT(summ.CowTotOffered.Total, 0.0f);
    EXPECT_GE(summ.AllTotOffered.Total, summ.CowTotOffered.Total);
    EXPECT_GT(summ.PeakMilkSolids.Total, 0.0f);
    EXPECT_GT(summ.DaysInMilk.Total, 0.0f);
    // A full leap year is the upper bound: a larger figure would mean that days from several
    // events were added up instead of one being kept.
    EXPECT_LE(summ.DaysInMilk.Total, 366.0f);
}

TEST_F(PhysicalSummFill, PlansFilledAfterOneClearSumWhileThreeFiguresAreReplaced) {
    TFarm& hill = addFarm("Hill", 120);
    TFarm& flat = addFarm("Flat", 80);
    TPhysicalSumm first;
    TPhysicalSumm second;
    TPhysicalSumm both;
    fillOne(first, hill);
    fillOne(second, flat);
    // Both farms come from the same builder and cover the same months, which is why Hill's
    // calendar can serve Flat's plan too.
    both.ReportCal = hill.FarmCal();
    both.Clear();
    // These fills pass 'A' and an empty caption where fillOne passes 'E' and a per-hectare one.
    // Since the totals are compared across the two, the test also holds that these arguments leave
    // Total unchanged.
    both.Fill(*hill.Plan(), false, 'A', "");
    both.Fill(*flat.Plan(), false, 'A', "");

    // The herds must differ, or a fill that took one farm's figures twice would give the same sums
    // as a correct one.
    ASSERT_NE(first.CowJulNum.Total, second.CowJulNum.Total);
    for (int i = 0; i < TPhysicalSumm::FieldCount; ++i) {
        const TPhysicalSummField* field = &both.Field(i);
        // Field(i) returns the record's own member, so comparing addresses tells which figure the
        // index stands for. These three keep the value of the plan filled last, here Flat, so the
        // order of the two fills matters. A new figure that is replaced rather than summed has to
        // be added to this condition.
        if (field == &both.DaysInMilk || field == &both.BCSAtCalving ||
            field == &both.PeakMilkSolids) {
            EXPECT_FLOAT_EQ(field->Total, second.Field(i).Total) << "field " << i;
        } else {
            expectNear(field->Total,
                       static_cast<double>(first.Field(i).Total) + second.Field(i).Total);
        }
    }

    // The all-farms statement's ratios are ratios of sums.
    TDairySummFarm statement;
    statement.Data.ReportCal = hill.FarmCal();
    // Cleared once, ahead of both fills, so Data gathers the two farms. BuildRows follows the last
    // fill because the rows are worked out from the gathered sums.
    statement.Data.Clear();
    statement.Fill(*hill.Plan(), *hill.FarmCal(), false, 'E', "");
    statement.Fill(*flat.Plan(), *hill.FarmCal(), false, 'E', "");
    statement.BuildRows(1, 'E');
    // The caption is checked first so that a change in the row order fails by name instead of
    // comparing the rate with some other figure.
    ASSERT_EQ(statement.GetRow(1).GetCaption(1), "Stocking Rate");
    // Averaging the farms' own rates would be wrong when their areas differ: 120 cows on 40 ha and
    // 80 on 20 ha make 200 / 60 = 3.33, while the mean of 3 and 4 is 3.5.
    const double rate =
        (static_cast<double>(first.NumMilked.Total) + second.NumMilked.Total) /
        (static_cast<double>(first.EffectiveArea.Total) + second.EffectiveArea.Total);
    EXPECT_NEAR(statement.GetRow(1).Farmer, rate, 1e-4 * rate);
}

TEST_F(PhysicalSummFill, ADisplayRangeOutsideTheRunAddsNoMonthFigure) {
    TFarm& farm = addFarm("Hill", 120);
    TPhysicalSumm summ;
    fillOne(summ, farm);
    ASSERT_GT(summ.MilkSolids.Total, 0.0f);
    // June 2021 lies past the twelve months of results, so no display month finds a figure to add.
    // The same record is filled again, so the zeros also show that Clear wiped the first fill.
    farm.FarmCal()->Display()->SetStart1Code(202106);
    fillOne(summ, farm);
    for (int i = 0; i < TPhysicalSumm::FieldCount; ++i)
        EXPECT_EQ(summ.Field(i).Total, 0.0f) << "field " << i;
}

TEST_F(PhysicalSummFill, APlanWithoutADairyEnterpriseHasNoStockFigures) {
    TFarm& farm = *root.AddFarm();
    // The ordinary season's layout with only the herd switched off, so whatever is missing from
    // the record is missing for want of animals.
    PlanResultsLayout layout = statementSeason(0);
    layout.herd = false;
    PlanResultsFarm::build(farm, layout);
    TPhysicalSumm summ;
    fillOne(summ, farm);
    // Land and pasture have their own period lists in the plan and need no mob, so these two
    // figures must survive while those read from the herd or its milk stay at exactly zero.
    EXPECT_GT(summ.PastureGrowth.Total, 0.0f);
    EXPECT_GT(summ.Nitrogen.Total, 0.0f);
    for (const TPhysicalSummField* field :
         {&summ.CowJulNum, &summ.CowDecNum, &summ.CowDecLwt, &summ.CowAvgNum, &summ.CowTotEaten,
          &summ.CowTotOffered, &summ.AllTotEaten, &summ.AllTotOffered, &summ.DecNumOnFarm,
          &summ.DaysInMilk, &summ.BCSAtCalving, &summ.MilkSolids, &summ.PeakMilkSolids})
        EXPECT_EQ(field->Total, 0.0f);
}

TEST_F(PhysicalSummFill, ATwoYearRangeCountsTwoJulysAndTwoDecembers) {
    TFarm& farm = *root.AddFarm();
    buildStatementFarm(farm, 120, false);
    // Both ranges have to grow: the run range yields results for the second year, and the display
    // range decides that they are counted.
    for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()})
        range->SetCount(24);
    TPhysicalSumm summ;
    fillOne(summ, farm);
    const double julys = openingHead(farm, 202007) + openingHead(farm, 202107);
    const double decembers = openingHead(farm, 202012) + openingHead(farm, 202112);
    // Without cows in the second July, a record that counted only the first one would still match
    // the sum.
    ASSERT_GT(openingHead(farm, 202107), 0.0);
    EXPECT_FLOAT_EQ(summ.CowJulNum.Total, static_cast<float>(julys));
    EXPECT_FLOAT_EQ(summ.CowDecNum.Total, static_cast<float>(decembers));
}

// A dairy-heifer mob of a known age is a cow from the first month it is older than 20 months.
TEST_F(PhysicalSummFill, AHeiferMobTurnsCowOnceOlderThanTwentyMonths) {
    struct Case {
        std::int32_t startAge;  // months, in June
        bool cowInJuly;
    };
    // The limit is strict and the mob ages a month between June and July: 19 becomes 20, which is
    // not above 20, while 20 becomes 21, which is.
    for (const Case c : {Case{19, false}, Case{20, true}}) {
        TFarmData own{nullptr};
        TFarm& farm = *own.AddFarm();
        buildStatementFarm(farm, 120, false);
        TDairy& cows = cowsOf(farm);
        cows.SetMixedAge(false);
        cows.SetStartAge(c.startAge);
        TPhysicalSumm summ;
        fillOne(summ, farm);
        SCOPED_TRACE(c.startAge);
        // The mob's own age is checked beside the record, so a failure shows whether the ageing or
        // the record's cow rule went wrong.
        EXPECT_EQ(cows.GetAge1(202007) > 20.0f, c.cowInJuly);
        EXPECT_FLOAT_EQ(summ.CowJulNum.Total,
                        c.cowInJuly ? static_cast<float>(openingHead(farm, 202007)) : 0.0f);
        // Older than 20 months by December either way.
        EXPECT_GT(summ.CowDecNum.Total, 0.0f);
    }
}

// The screens' all-farms and comparison orders: the root calendar with the offset look-ups.
TEST_F(PhysicalSummFill, AllFarmsSumAndComparisonOfTwoOpenFarms) {
    TFarm& hill = addFarm("Hill", 120);
    TFarm& vale = addFarm("Vale", 80);
    // Both calls follow the last addFarm because they work over the farms in root. The calendar is
    // used by the fills below and the names by the checks on Name1 and Name2.
    root.UpdateCalendar();
    root.BuildCompareNames();
    TCalendar& cal = root.Cal();

    TDairySummFarm allFarms;
    allFarms.Data.Clear();
    TDairySummCompare compare;
    for (TFarm* farm : {&hill, &vale}) {
        allFarms.Fill(*farm->Plan(), cal, true, 'E', "per effective ha");
        // Each farm gets a statement of its own, cleared and built inside the loop, while allFarms
        // is cleared once before the loop and built once after it, so only that one accumulates.
        TDairySummFarm& statement = compare.Add();
        statement.Data.Clear();
        statement.Fill(*farm->Plan(), cal, true, 'E', "per effective ha");
        statement.BuildRows(1, 'E');
    }
    allFarms.BuildRows(1, 'E');
    // The statement keeps a pointer to the calendar it was filled with, not a copy, so the
    // calendar has to outlive the statement.
    EXPECT_EQ(allFarms.Cal, &cal);
    EXPECT_EQ(allFarms.Data.ReportCal, &cal);
    EXPECT_EQ(compare.GetFarm(0).Name1, hill.CompareName().FarmName);
    EXPECT_EQ(compare.GetFarm(1).Name1, vale.CompareName().FarmName);
    EXPECT_EQ(compare.GetFarm(1).Name2, vale.CompareName().ScenarioName);

    // Each farm's statement is its own plan's record on its own calendar.
    for (int f = 0; f < 2; ++f) {
        TFarm& farm = f == 0 ? hill : vale;
        // The reference record is filled on the farm's own calendar without the offset look-up.
        // Equal figures show that going through the root calendar picks the same months.
        TPhysicalSumm own;
        fillOne(own, farm);
        TPhysicalSumm& shown = compare.GetFarm(f).Data;
        EXPECT_GT(shown.MilkSolids.Total, 0.0f);
        for (int i = 0; i < TPhysicalSumm::FieldCount; ++i)
            EXPECT_FLOAT_EQ(shown.Field(i).Total, own.Field(i).Total)
                << "farm " << f << " field " << i;
    }
    const double solids = static_cast<double>(compare.GetFarm(0).Data.MilkSolids.Total) +
                          compare.GetFarm(1).Data.MilkSolids.Total;
    expectNear(allFarms.Data.MilkSolids.Total, solids);
    ASSERT_EQ(allFarms.GetRow(11).GetCaption(1), "Milk Solids total");
    expectNear(allFarms.GetRow(11).Farmer, solids);

    // The difference is itself a third statement in the comparison, hence the count of 3. It is
    // the second farm less the first, so a row comes out negative when Vale's figure is below
    // Hill's.
    TDairySummFarm& difference = compare.Add();
    compare.FillDifference(difference);
    ASSERT_EQ(compare.Count(), 3);
    ASSERT_EQ(difference.Count(), compare.GetFarm(0).Count());
    EXPECT_FLOAT_EQ(
        difference.GetRow(11).Farmer,
        static_cast<float>(static_cast<double>(compare.GetFarm(1).Data.MilkSolids.Total) -
                           compare.GetFarm(0).Data.MilkSolids.Total));
}

// Days in milk: a dry-off to once a day, a sale of dry cows (lactation day 0) and every month close
// but the one on the range's last day add nothing, so the figure is that close's lactation day.
// A dry-off of every milker to dry leaves no one milking at the close, so the figure is the
// dry-off's.
TEST_F(PhysicalSummFill, DaysInMilkComeFromDryOffsToDryAndTheLastDaysClose) {
    for (const TDryOffState state : {TDryOffState::dosOAD, TDryOffState::dosDry}) {
        SCOPED_TRACE(static_cast<int>(state));
        TFarmData own{nullptr};
        TFarm& farm = *own.AddFarm();
        buildStatementFarm(farm, 120, false);
        TDairy& cows = cowsOf(farm);
        auto& sale =
            static_cast<TDisposeEvent&>(*cows.Events().AddEventByType(TMobEventType::etSale));
        sale.SetEventDate(EncodeDate(2020, 6, 15));
        sale.Sell().SetNumber(5);
        auto& dryOff =
            static_cast<TNewDryOff&>(*cows.Events().AddEventByType(TMobEventType::etNewDryOff));
        dryOff.SetEventDate(EncodeDate(2021, 3, 15));
        dryOff.SetNewState(state);
        // The events are created first and given their dates and figures afterwards, so the sets
        // are rebuilt only once both are complete.
        cows.Events().RefreshSets();
        TPhysicalSumm summ;
        fillOne(summ, farm);

        // The scenario's premises: the sale really sold dry cows, the dry-off found cows, and no
        // automatic dry-off took place that could have supplied the figure instead.
        ASSERT_EQ(sale.Sold(), 5);
        ASSERT_EQ(sale.AvgLactDay(), 0);
        ASSERT_GT(dryOff.Sold(), 0);
        ASSERT_EQ(cows.AutoDryOff().Events().Count(), 0);
        const std::int32_t end = farm.FarmCal()->Display()->EndDateInt();
        const TMonthFinal* last = nullptr;
        int closes = 0;
        const TEventSet& events = cows.Events().All();
        for (int i = 0; i < events.Count(); ++i) {
            TMobEvent& event = *events.GetEvent(i);
            if (event.EventType() != TMobEventType::etMonthFinal) continue;
            ++closes;
            if (event.DateInt() == end) last = dynamic_cast<const TMonthFinal*>(&event);
        }
        ASSERT_NE(last, nullptr);
        // With a single close there would be nothing to ignore, and the rule that earlier closes
        // add nothing would go untested.
        ASSERT_GT(closes, 1);
        if (state == TDryOffState::dosOAD) {
            ASSERT_GT(last->AvgLactNum(), 0.0f);
            EXPECT_FLOAT_EQ(summ.DaysInMilk.Total, last->AvgLactDay());
        } else {
            // With no one milking, the last close has no lactation day to offer and must not
            // overwrite the dry-off's figure with zero.
            ASSERT_EQ(last->AvgLactNum(), 0.0f);
            ASSERT_GT(dryOff.AvgLactDay(), 0);
            EXPECT_FLOAT_EQ(summ.DaysInMilk.Total, static_cast<float>(dryOff.AvgLactDay()));
        }
    }
}

// Condition at calving: the lactating head gained from one period to the next, at the dry part's
// starting condition.
TEST_F(PhysicalSummFill, ConditionAtCalvingIsTheMeanOverTheCowsThatCalved) {
    TFarm& farm = addFarm("Hill", 120);
    TPhysicalSumm summ;
    fillOne(summ, farm);
    TMobPeriodSet& periods = cowsOf(farm).MobPeriods().AllUnits().All();
    double head = 0.0;
    double sum = 0.0;
    // Starts at 1 because a gain needs a period before it; cows already milking in the first
    // period are not taken as having calved.
    for (int p = 1; p < periods.Count(); ++p) {
        const double gained =
            periods.GetPeriod(p)->Lact().NumberTot() - periods.GetPeriod(p - 1)->Lact().NumberTot();
        const double bcs = periods.GetPeriod(p)->Dry().StartBCS();
        // A fall in lactating head is a dry-off or a departure, not a calving, and a condition of
        // zero would drag the mean down. The rest is weighted by head: 30 cows at 5.0 and 10 at
        // 4.6 give 196 / 40 = 4.9.
        if (gained > 0.0 && bcs > 0.0) {
            head += gained;
            sum += gained * bcs;
        }
    }
    // Guards the division below and shows that some cows calved in the run.
    ASSERT_GT(head, 0.0);
    EXPECT_NEAR(summ.BCSAtCalving.Total, sum / head, 1e-4);
    EXPECT_GT(summ.BCSAtCalving.Total, 1.0f);
    EXPECT_LT(summ.BCSAtCalving.Total, 9.0f);
}

}  // namespace physical_summ_fill
}  // namespace
}  // namespace verdane::test
