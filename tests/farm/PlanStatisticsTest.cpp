// The plan's whole-plan figures over hand-filled stock results and hand-made events.
#include "EnterpriseMoneyTestSupport.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockSubData.h"
#include "platform/rtl/DateTime.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace verdane::test {
namespace {

// Checks the figures a plan reports as a whole, such as rates, weights, dates and milk totals,
// from results written by hand in place of a herd run. Stock figures come in through fill handlers
// that write one period each, which suits rates and weights. Figures that depend on events need a
// fixed order: add the events, mark the mob's run as up to date, then write the values a run would
// have worked out, and only then ask the plan. Most expected values are weighted means small
// enough to check by hand, with extra mobs or events of large numbers that must stay out.
struct StockFigures {
    float opening = 0;  // head at the start, off the farm included
    float born = 0;
    float died = 0;
    float sold = 0;
    float meEaten = 0;  // MJ on the farm
};

class PlanStatisticsTest : public EnterpriseMoneyFixture {
protected:
    std::int32_t runStart() { return cal().Run()->StartDateInt(); }
    std::int32_t runEnd() { return cal().Run()->EndDateInt(); }

    // Declaring this name hides the base fixture's version without arguments, so the call below
    // has to name the base class. The species is set here because addMob reads it to create the
    // mob.
    TEnterprise& addEnterprise(TSpecies species) {
        TEnterprise& enterprise = EnterpriseMoneyFixture::addEnterprise();
        enterprise.SetSpecies(species);
        return enterprise;
    }
    TMob& addMob(TEnterprise& enterprise, TSexType sex, bool mixedAge) {
        // The mob is created for the enterprise's species. The casts to TDairy in later tests
        // depend on this, so the species must be right before the first mob is added.
        TMob& mob = *enterprise.Mobs().AddSpeciesItem(enterprise.Species());
        mob.MobClass().Sex().SetSex(sex);
        mob.SetMixedAge(mixedAge);
        return mob;
    }
    // One stock period over the run holding the figures.
    static void fillStock(TStockPeriodList& list, std::int32_t start, std::int32_t end,
                          const StockFigures& figures) {
        list.Clear();
        TStockPeriod& period = list.Add();
        period.SetStartDate(start);
        period.SetEndDate(end);
        const auto days = static_cast<float>(period.Days());
        // Both branches get the same figures, so these tests cannot tell whether a result was read
        // from the on-farm branch or the one that includes stock off the farm.
        for (TStockSubData* branch : {&period.Data().OnFarm(), &period.Data().InclOffFarm()}) {
            // Head is a level and is stored as head-days, 100 head over 365 days being 36500.
            // Births, deaths and sales are counts for the whole period and are not multiplied.
            branch->All().Number().SetAllTotals(figures.opening * days);
            branch->Born().SetCount(figures.born);
            branch->Died().SetCount(figures.died);
            branch->Sold().SetCount(figures.sold);
            branch->All().Demand().Pasture().Eaten().ME().SetTotal(figures.meEaten);
        }
        list.RefreshSets();
    }
    void standIn(TMob& mob, const StockFigures& figures) {
        // The figures are captured by value because callers pass temporaries, which are gone by
        // the time the handler runs.
        mob.StockPeriods().SetOnFill([this, figures](TPeriodList& sender) {
            fillStock(static_cast<TStockPeriodList&>(sender), runStart(), runEnd(), figures);
        });
        // Makes the next read go through the new handler instead of using periods already there.
        mob.StockPeriods().Touch();
    }
    // The mob's events are read as the last run left them: the run is not asked again.
    static void keepRun(TMob& mob) {
        // The sets are refreshed by hand since no run will do it, and the mob periods are then
        // marked as up to date. Call this after the last event is added and before values such as
        // the average lactation day are written.
        mob.Events().RefreshSets();
        mob.MobPeriods().AllUnits().SetIntact(true);
    }
    // A mated cow calving in the run: the mob has a lactation.
    static void makeLactating(TMob& mob, double calving) {
        // The mating hangs on the mob's initial event, and it is given both a calving date and the
        // mated flag. Tests that need a lactation call this before keepRun.
        TDairyMating& mating = *mob.Events().Initial().Matings().AddMating();
        mating.SetCalvingDate(calving);
        mating.SetMated(true);
    }
    TWeanIn& addWeaning(TMob& mob, double date, std::int32_t number, float weight) {
        // The cast is unchecked, so it must name the class that goes with the event type asked
        // for.
        auto& weaning =
            static_cast<TWeanIn&>(*mob.Events().AddEventByType(TMobEventType::etWeanIn));
        weaning.SetEventDate(date);
        weaning.SetNumber(number);
        weaning.SetLiveWt(weight);
        return weaning;
    }
    TNewDryOff& addDryOff(TMob& mob, double date, TDryOffState state) {
        auto& event =
            static_cast<TNewDryOff&>(*mob.Events().AddEventByType(TMobEventType::etNewDryOff));
        event.SetEventDate(date);
        event.SetNewState(state);
        return event;
    }
    double date(int year, int month, int day) { return EncodeDate(year, month, day); }
};

// Replacement is deaths plus sales over the opening ewes, and births are all lambs over the same
// ewes. In the first row (15 + 40) / 100 gives 55, held at 50, and (120 + 10) / 100 gives 130. In
// the second, 40 / 200 gives 20 and 160 / 200 gives 80. With no ewes at the start both are 0 and
// nothing is divided by zero.
TEST_F(PlanStatisticsTest, ReplacementAndBirthRatesOfFemaleMixedAgeMobs) {
    const struct {
        const char* name;
        StockFigures ewes;
        float replacement;
        float birth;
    } rows[] = {
        {"capped at 50, not 55", {100, 120, 15, 40}, 50, 130},
        {"below the cap", {200, 150, 10, 30}, 20, 80},
        {"no ewes at the start", {0, 20, 1, 1}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Enterprises of the row before would add their ewes and lambs to this one.
        plan().Enterprises().Clear();
        TEnterprise& sheep = addEnterprise(TSpecies::spSheep);
        // These are the ewes that count as the base. The next mob is not of mixed age, and its 10
        // lambs are the extra births in the sums.
        standIn(addMob(sheep, TSexType::sxEwe, true), row.ewes);
        // Neither counts among the females; the lambs' births still count.
        standIn(addMob(sheep, TSexType::sxEwe, false), {500, 10, 100, 100});
        standIn(addMob(sheep, TSexType::sxWether, true), {500, 0, 100, 100});
        // Another species is left out.
        TEnterprise& beef = addEnterprise(TSpecies::spBeef);
        // Were beef counted, its 50 births and 10 opening head would shift both rates.
        standIn(addMob(beef, TSexType::sxHeifer, true), {10, 50, 10, 10});
        EXPECT_FLOAT_EQ(plan().GetReplacementPct(TSpecies::spSheep), row.replacement);
        EXPECT_FLOAT_EQ(plan().GetBirthPct(TSpecies::spSheep), row.birth);
    }
}

// The weight is (100 * 90 + 50 * 105) / 150 = 95. The date is weighted in the same way: the
// weanings are 40 days apart and a third of the calves are in the later one, so the mean falls 13
// 1/3 days after 1 December.
TEST_F(PlanStatisticsTest, WeaningIsNumberWeightedOverYoungMobsInTheDisplayRange) {
    TEnterprise& herd = addEnterprise(TSpecies::spDairy);
    TMob& calves = addMob(herd, TSexType::sxDairyHeifer, false);
    calves.SetStartAge(0);
    addWeaning(calves, date(2020, 12, 1), 100, 90);
    addWeaning(calves, date(2021, 1, 10), 50, 105);
    // Before the display range.
    addWeaning(calves, date(2020, 6, 1), 500, 300);
    // A start age of 12 keeps this mob out, even though its weaning falls on a day that counts.
    // Its 400 would pull the mean far above 95.
    TMob& older = addMob(herd, TSexType::sxDairyHeifer, false);
    older.SetStartAge(12);
    addWeaning(older, date(2020, 12, 1), 100, 400);
    keepRun(calves);
    keepRun(older);
    EXPECT_FLOAT_EQ(plan().GetWeanWt(TSpecies::spDairy), 95);
    EXPECT_DOUBLE_EQ(plan().GetWeanDate(TSpecies::spDairy),
                     (100 * date(2020, 12, 1) + 50 * date(2021, 1, 10)) / 150);
    // With no beef weanings there is no number to divide by, and both weight and date come back as
    // 0.
    EXPECT_EQ(plan().GetWeanWt(TSpecies::spBeef), 0);
    EXPECT_EQ(plan().GetWeanDate(TSpecies::spBeef), 0);
    EXPECT_EQ(plan().GetBirthDate(), 0);
}

// The rows probe which lactation days match. Once a day gives 5 at 100 and 150, 4 at 181 and 200,
// and 2 at 60 and 1000; a return to twice a day gives 3 at 45 but does not match at 61. When
// several changes match, the later one decides. One that does not match leaves the earlier code
// standing, so 200 followed by a return at 90 stays 4.
TEST_F(PlanStatisticsTest, OnceADayCodeTakesTheLastMatchingChange) {
    struct Change {
        TDryOffState state;
        std::int32_t day;
    };
    const struct {
        const char* name;
        std::vector<Change> changes;
        std::int32_t expected;
    } rows[] = {
        {"none", {}, 1},
        {"once a day at 150", {{TDryOffState::dosOAD, 150}}, 5},
        {"once a day at 100", {{TDryOffState::dosOAD, 100}}, 5},
        {"once a day at 181", {{TDryOffState::dosOAD, 181}}, 4},
        {"once a day at 200", {{TDryOffState::dosOAD, 200}}, 4},
        {"once a day at 60", {{TDryOffState::dosOAD, 60}}, 2},
        {"once a day at 1000", {{TDryOffState::dosOAD, 1000}}, 2},
        {"twice a day again at 45", {{TDryOffState::dosTAD, 45}}, 3},
        {"twice a day again at 61", {{TDryOffState::dosTAD, 61}}, 1},
        {"a dry-off", {{TDryOffState::dosDry, 150}}, 1},
        {"the return is last", {{TDryOffState::dosOAD, 150}, {TDryOffState::dosTAD, 45}}, 3},
        {"a late return does not match",
         {{TDryOffState::dosOAD, 200}, {TDryOffState::dosTAD, 90}},
         4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        plan().Enterprises().Clear();
        TMob& cows = addMob(addEnterprise(TSpecies::spDairy), TSexType::sxDairyHeifer, true);
        // Without a calving the mob would be passed over and every row would give 1.
        makeLactating(cows, date(2020, 8, 1));
        // The pointers are kept because the lactation days are written after keepRun, in a second
        // pass over the same changes.
        std::vector<TNewDryOff*> events;
        // Events are dated ten days apart, 1 and 11 November, so their order in time is the order
        // in the row.
        for (std::size_t i = 0; i < row.changes.size(); ++i)
            events.push_back(&addDryOff(cows, date(2020, 11, 1 + 10 * static_cast<int>(i)),
                                        row.changes[i].state));
        keepRun(cows);
        // The lactation day is a result of the run, not an input, so it is written once the run
        // has been marked as done.
        for (std::size_t i = 0; i < row.changes.size(); ++i)
            events[i]->SetAvgLactDay(row.changes[i].day);
        EXPECT_EQ(plan().DisplayOADMilk(), row.expected);
    }
}

TEST_F(PlanStatisticsTest, OnceADayCodeIgnoresMobsWithoutLactation) {
    TMob& heifers = addMob(addEnterprise(TSpecies::spDairy), TSexType::sxDairyHeifer, false);
    TNewDryOff& change = addDryOff(heifers, date(2020, 11, 1), TDryOffState::dosOAD);
    keepRun(heifers);
    // Day 150 gives code 5 for a mob that has calved; with no mating added here, the plan reports
    // 1 as if there were no change.
    change.SetAvgLactDay(150);
    EXPECT_EQ(plan().DisplayOADMilk(), 1);
}

// The length is (30 * 260 + 10 * 300) / 40 = 270 days, from 30 cows dried off and 10 still milking
// on the run's last day. The once-a-day change and the month end 31 days earlier have larger
// numbers, 100 and 1000, so counting either would move the result clearly.
TEST_F(PlanStatisticsTest, LactationLengthWeighsDryOffsAndCowsMilkingOnTheLastDay) {
    TMob& cows = addMob(addEnterprise(TSpecies::spDairy), TSexType::sxDairyHeifer, true);
    TNewDryOff& dry = addDryOff(cows, date(2021, 4, 1), TDryOffState::dosDry);
    TNewDryOff& reduce = addDryOff(cows, date(2021, 3, 1), TDryOffState::dosOAD);
    auto& last = static_cast<TMonthFinal&>(*cows.Events().AddEvent(TMonthFinal::Info));
    last.SetEventDate(runEnd());
    auto& earlier = static_cast<TMonthFinal&>(*cows.Events().AddEvent(TMonthFinal::Info));
    earlier.SetEventDate(runEnd() - 31);
    keepRun(cows);
    // The number on a dry-off event is held as sold, and here it serves as the weight of that
    // event's lactation days.
    dry.SetSold(30);
    dry.SetAvgLactDay(260);
    reduce.SetSold(100);
    reduce.SetAvgLactDay(100);
    last.SetAvgLactDay(300);
    last.SetAvgLactNum(10);
    earlier.SetAvgLactDay(100);
    earlier.SetAvgLactNum(1000);
    EXPECT_FLOAT_EQ(plan().DisplayLactLength(), (30 * 260 + 10 * 300) / 40.0f);
    // With no lactation days on either event the length is 0, even though the cow numbers are
    // still set.
    dry.SetAvgLactDay(0);
    last.SetAvgLactDay(0);
    EXPECT_EQ(plan().DisplayLactLength(), 0);
}

// The bases 10 and -20 stand for 514.2 and 484.2, so 504.2 is added to each. Weighted by 100 and
// 300 head that makes 491.7. The mob that is not of mixed age has 1000 head and a base of 500, and
// would dominate the mean if it were counted.
TEST_F(PlanStatisticsTest, DairyWeightIsTheLiveWeightBaseWeightedByTheOpeningNumber) {
    TEnterprise& herd = addEnterprise(TSpecies::spDairy);
    const struct {
        float base;
        float opening;
        bool mixedAge;
    } mobs[] = {{10, 100, true}, {-20, 300, true}, {500, 1000, false}};
    for (const auto& row : mobs) {
        auto& mob = static_cast<TDairy&>(addMob(herd, TSexType::sxDairyHeifer, row.mixedAge));
        mob.BV().Lwt().SetBase(row.base);
        // Only the opening number is given; the other figures keep their default of 0.
        standIn(mob, {row.opening});
    }
    EXPECT_FLOAT_EQ(plan().DisplayDairyWt(), (100 * 514.2f + 300 * 484.2f) / 400);
}

TEST_F(PlanStatisticsTest, FeedEatenByALactatingMobGivesDairyCows) {
    TFeed* maize =
        m_farm.Feeds().AddFeed("Maize", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f, 80.0f,
                               70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
    TFeed* hay = m_farm.Feeds().AddFeed("Hay", TFeedClass::fcFeed, "tonnes", 1000.0f, 85.0f, 9.0f,
                                        80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
    TEnterprise& herd = addEnterprise(TSpecies::spDairy);
    // This mob is not of mixed age but has calved, so it is the lactation that makes maize count
    // as fed to dairy cows.
    auto& cows = static_cast<TDairy&>(addMob(herd, TSexType::sxDairyHeifer, false));
    makeLactating(cows, date(2020, 8, 1));
    // The feed is just listed in the intake with no amount set, and that is enough for it to count
    // as fed.
    cows.Intake().Feeds().FindOrCreateByType(maize);
    // Hay goes only to young stock and to cows grazed off.
    auto& calves = static_cast<TDairy&>(addMob(herd, TSexType::sxDairyHeifer, false));
    calves.Intake().Feeds().FindOrCreateByType(hay);
    auto& away = static_cast<TDairy&>(addMob(herd, TSexType::sxDairyHeifer, true));
    // Grazing off rules this mob out although it is of mixed age, so hay gets 6 and not the 1 that
    // maize gets.
    away.SetOwnership(TOwnership::osGrazedOff);
    away.Intake().Feeds().FindOrCreateByType(hay);
    EXPECT_EQ(plan().OverseerAnimalTypeFedTo(maize), 1);
    EXPECT_EQ(plan().OverseerAnimalTypeFedTo(hay), 6);
}

TEST_F(PlanStatisticsTest, RevisedStockUnitsAreOnFarmEnergyOver6000) {
    plan().StockPeriods().SetOnFill([this](TPeriodList& sender) {
        // The values go in by position, and the energy eaten is the fifth. A change in the order
        // of the StockFigures members would silently put it elsewhere. 6,000,000 MJ over 6000
        // gives 1000.
        fillStock(static_cast<TStockPeriodList&>(sender), runStart(), runEnd(),
                  {0, 0, 0, 0, 6'000'000});
    });
    plan().StockPeriods().Touch();
    EXPECT_FLOAT_EQ(plan().GetRevisedStockUnits(), 1000);
}

TEST_F(PlanStatisticsTest, MilkTotalsAreTheModelsGrossMilkOfTheDisplayRange) {
    // Twelve months are filled but six are displayed, so a total over the whole run would come out
    // twice as large as expected.
    cal().Display()->SetCount(6);
    plan().MilkPeriods().SetOnFill([this](TPeriodList& sender) {
        auto& list = static_cast<TMilkPeriodList&>(sender);
        list.Clear();
        for (int m = 0; m < 12; ++m) {
            TMilkPeriod& period = list.Add();
            period.SetStartDate(runMonth(m).StartDateInt());
            period.SetEndDate(runMonth(m).EndDateInt());
            period.Data().ModelGrossMilk().Fat().SetTotal(10);
            period.Data().ModelGrossMilk().Protein().SetTotal(8);
            period.Data().ModelGrossMilk().Litres().SetTotal(200);
            // The best gross fat is set far from the model's 10 a month; reading it by mistake
            // would give 6000 instead of 60.
            period.Data().BestGrossMilk().Fat().SetTotal(1000);
        }
        list.RefreshSets();
    });
    plan().MilkPeriods().Touch();
    EXPECT_FLOAT_EQ(plan().DisplayTotalMilkFat(), 60);
    // Solids are fat plus protein, (10 + 8) * 6 = 108.
    EXPECT_FLOAT_EQ(plan().DisplayTotalMS(), 108);
    EXPECT_FLOAT_EQ(plan().DisplayTotalMilkVol(), 1200);
    EXPECT_EQ(plan().DisplayTotalWool(), 0);
    EXPECT_EQ(plan().DisplayTotalVelvet(), 0);
}

// Two branches in two units, kept as they are: per current milker from the model, a farm
// total from the actual milk.
TEST_F(PlanStatisticsTest, BestMilkSolidsFollowTheUseOfActualMilk) {
    const std::int32_t october = 202010;
    plan().StockPeriods().SetOnFill([this, october](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        const TMonth& month = runMonth(monthIndex(october));
        TStockPeriod& period = list.Add();
        period.SetStartDate(month.StartDateInt());
        // The period covers the first ten days of October, the same days as the third asked for
        // below.
        period.SetEndDate(month.StartDateInt() + 9);
        TStockSubData& onFarm = period.Data().OnFarm();
        onFarm.GrossMilkSolids().SetTotal(2000);
        // 100 milkers for 10 days make 1000 cow-days, and 2000 kg over those is 2 kg per cow and
        // day.
        onFarm.NumMilked().SetAllTotals(100 * 10);
        list.RefreshSets();
    });
    plan().StockPeriods().Touch();
    const std::int32_t first = runMonth(monthIndex(october)).StartDateInt();
    // The actual values are in place before the flag is set, and the first check still expects the
    // model's figure. With the flag on, (30 + 25) * 10 days gives a total of 550, which is not
    // divided by cows.
    plan().ActualNetFat().SetDailyBetween(first, first + 9, 30);
    plan().ActualNetProtein().SetDailyBetween(first, first + 9, 25);
    // 2000 kg over 10 days and 100 milkers.
    EXPECT_FLOAT_EQ(plan().GetBestMilkSolids(october, 1), 2);
    plan().UseActualNet().SetByMonth(october, 1, true);
    EXPECT_FLOAT_EQ(plan().GetBestMilkSolids(october, 1), 550);
}

TEST_F(PlanStatisticsTest, AnyBySpeciesLooksAtTheSpeciesOnly) {
    TEnterprise& sheep = addEnterprise(TSpecies::spSheep);
    // The beef enterprise has no mobs, so an enterprise alone must not count as having stock. Deer
    // has no enterprise at all.
    addEnterprise(TSpecies::spBeef);
    TMob& ewes = addMob(sheep, TSexType::sxEwe, true);
    // The ewes' opening number is what makes the sheep answer true here; no stock list is filled.
    ewes.Events().Initial().SetNumber(100);
    EXPECT_TRUE(plan().GetAnyBySpecies(TSpecies::spSheep, -1));
    EXPECT_FALSE(plan().GetAnyBySpecies(TSpecies::spBeef, -1));
    EXPECT_FALSE(plan().GetAnyBySpecies(TSpecies::spDeer, -1));
}

// With no mob to take a calving from, the answer falls back to the year in which the run starts.
TEST_F(PlanStatisticsTest, LastCalvingYearWithoutMobsIsTheRunsFirstYear) {
    EXPECT_EQ(plan().LastCalvingYearWithCalvingInRange(), 2020);
}

}  // namespace
}  // namespace verdane::test
