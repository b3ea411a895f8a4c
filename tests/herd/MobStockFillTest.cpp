/*
 * Checks how periods of a dairy mob are turned into stock periods, whose data has one branch
 * including the animals off the farm and one for those on it. Tests set the mob periods by hand,
 * and any feeds, before they first read the stock list, so the expected figures follow from a few
 * round inputs. Most totals are sums over animals and days: 100 animals for 10 days give 1000. The
 * on-farm branch is the other one scaled by the share at home, except for the purchase, sale,
 * death and opening and closing figures, which are equal in both.
 */
#include "MobPeriodTestSupport.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/ZevareData.h"
#include "farm/Allocation.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace verdane::test {
namespace {

constexpr std::int32_t June = 202006;

// Hand-built whole-mob periods of a dairy mob read through the mob's stock list.
class MobStockFillTest : public MobPeriodFixture {
protected:
    MobStockFillTest() { m_mob->SetStartAge(30); }

    TStockPeriodList& stock() { return m_mob->StockPeriods().AllUnits(); }

    // A step of dry and twice-a-day cows with everything the fill reads set by hand: weights,
    // condition, cow-model numbers and milk, transactions and the animals off the farm.
    TDairyPeriod& milkingPeriod(double first, double last, std::int32_t dry, std::int32_t tad,
                                std::int32_t dryOff, std::int32_t tadOff) {
        auto& period = static_cast<TDairyPeriod&>(addPeriod(first, last, dry, 400));
        period.TAD().SetNumberTot(tad);
        // Two fewer than the number in the period, so that figures taken at the start can be told
        // apart from those at the finish: with 50 cows, 48 against 50.
        period.TAD().SetInitialNumber(tad - 2);
        period.TAD().SetStartBwt(450);
        period.TAD().SetNumberCol(3);
        period.TAD().SetStartBCS(4.5f);
        period.TAD().SetNumberZevare(tad);
        period.Dry().SetNumberZevare(dry);
        period.Dry().SetStartBCS(5.0f);
        period.Dry().SetInitialNumber(dry);
        period.Dry().SetNumberOffFarm(dryOff);
        period.TAD().SetNumberOffFarm(tadOff);
        period.SetBodyWtGain(0.5f);
        period.SetTotalNumber(TStockTransaction::stBought, 6);
        period.SetTotalLiveWt(TStockTransaction::stBought, 2400);
        period.SetTotalNumber(TStockTransaction::stDied, 1);
        period.SetTotalLiveWt(TStockTransaction::stSold, 800);
        period.SetZevareTADIntact(true);
        TZevareData& milkers = period.TADData();
        // The milk data keeps its own count of cows and of those in colostrum, which has to agree
        // with the group's numbers set above.
        milkers.SetNumberTot(tad);
        milkers.SetNumberCol(3);
        milkers.SetYieldMilk(20);
        milkers.SetYieldFat(1);
        milkers.SetYieldProtein(0.8f);
        return period;
    }

    // Chosen for easy sums: fully utilised, so what is eaten equals what is removed unless demand
    // caps it, and 12 units of energy per kg of dry matter. Tests enter amounts as dry matter per
    // head and day, so the 90 per cent dry matter does not enter their sums.
    TFeed& addMeal() {
        auto& feed = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
        feed.SetName("Meal");
        feed.SetFeedClass(TFeedClass::fcBought);
        feed.SetUnitName("kg");
        feed.SetUnitSize(1.0f);
        feed.SetDM(90.0f);
        feed.ME2().SetMean(12.0f);
        feed.Util2().SetMean(100.0f);
        return feed;
    }
};

// Each figure the branches are compared on, with how on farm relates to including off farm.
struct Figure {
    const char* name;
    std::function<float(TStockSubData&)> read;
};

// These shrink with the animals away. MaxMilkers belongs here too: it is a head count that is not
// multiplied by days, but it still covers only the animals at home in the on-farm branch.
const Figure ScaledFigures[] = {
    {"All.Number", [](TStockSubData& d) { return d.All().Number().Total(); }},
    {"Lact.Number.Start", [](TStockSubData& d) { return d.Lact().Number().Start().Total(); }},
    {"Dry.Number.Finish", [](TStockSubData& d) { return d.Dry().Number().Finish().Total(); }},
    {"LiveWt", [](TStockSubData& d) { return d.LiveWt().Total(); }},
    {"LiveWt.Start", [](TStockSubData& d) { return d.LiveWt().Start().Total(); }},
    {"BodyWtGain", [](TStockSubData& d) { return d.BodyWtGain().Total(); }},
    {"DMPot", [](TStockSubData& d) { return d.DMPot().Total(); }},
    {"DMK", [](TStockSubData& d) { return d.DMK().Total(); }},
    {"Dry pasture ME",
     [](TStockSubData& d) { return d.Dry().Demand().Pasture().Eaten().ME().Total(); }},
    {"Dry supplement DM",
     [](TStockSubData& d) { return d.Dry().Demand().Supplement().Removed().DM().Total(); }},
    {"NumMilked", [](TStockSubData& d) { return d.NumMilked().Total(); }},
    {"NumTAD.Start", [](TStockSubData& d) { return d.NumTAD().Start().Total(); }},
    {"NumDry", [](TStockSubData& d) { return d.NumDry().Total(); }},
    {"NumZevare", [](TStockSubData& d) { return d.NumZevare().Total(); }},
    {"BCS", [](TStockSubData& d) { return d.BCS().Total(); }},
    {"MaxMilkers", [](TStockSubData& d) { return d.MaxMilkers().Value(); }},
    {"GrossMilk", [](TStockSubData& d) { return d.GrossMilk().Total(); }},
    {"Colostrum", [](TStockSubData& d) { return d.Colostrum().Total(); }},
    {"GrossMilkSolids", [](TStockSubData& d) { return d.GrossMilkSolids().Total(); }},
};

// These describe the mob's stock movements and are not scaled, so both branches must hold exactly
// the same value.
const Figure Reconciliation[] = {
    {"Bought.Count", [](TStockSubData& d) { return d.Bought().Count(); }},
    {"Bought.TotLiveWt", [](TStockSubData& d) { return d.Bought().TotLiveWt(); }},
    {"Died.Count", [](TStockSubData& d) { return d.Died().Count(); }},
    {"Sold.TotLiveWt", [](TStockSubData& d) { return d.Sold().TotLiveWt(); }},
    {"Initial.Count", [](TStockSubData& d) { return d.Initial().Count(); }},
    {"Final.Count", [](TStockSubData& d) { return d.Final().Count(); }},
};

// Ten of 50 are away in each group, so the share at home is 0.8 for the dry cows, the milkers and
// the mob as a whole, and one factor fits every scaled figure. The meal is there to give the
// supplement figure something to scale.
TEST_F(MobStockFillTest, AFifthOffTheFarmLeavesFourFifthsOnIt) {
    TFeed& meal = addMeal();
    m_mob->Intake().Feeds().FindOrCreateByType(&meal)->Dry().SetDMRemoved(June, 1, 2.0f);
    milkingPeriod(date(2020, 6, 1), date(2020, 6, 10), 50, 50, 10, 10);
    ASSERT_EQ(stock().Count(), 1);
    TStockData& data = stock().GetPeriod(0)->Data();
    EXPECT_EQ(data.InclOffFarm().GetDays(), 10.0f);
    for (const Figure& figure : ScaledFigures) {
        SCOPED_TRACE(figure.name);
        const float whole = figure.read(data.InclOffFarm());
        // A figure of zero would pass the scaling check whatever the factor, so each must first be
        // shown to be above zero.
        EXPECT_GT(whole, 0.0f);
        EXPECT_NEAR(figure.read(data.OnFarm()), whole * 0.8f, std::abs(whole) * 1e-5f);
    }
    for (const Figure& figure : Reconciliation) {
        SCOPED_TRACE(figure.name);
        EXPECT_EQ(figure.read(data.OnFarm()), figure.read(data.InclOffFarm()));
    }
    EXPECT_EQ(data.InclOffFarm().Bought().Count(), 6.0f);
    // 50 dry cows and 48 milkers, from the initial numbers and not the 100 present during the
    // period.
    EXPECT_EQ(data.InclOffFarm().Initial().Count(), 98.0f);
}

// Both groups are given nobody off the farm, so the zeros on the farm come from the ownership
// alone. The branch including off farm still has its 1000 animal days, and the stock movements
// stay equal in both.
TEST_F(MobStockFillTest, AGrazedOffMobHasNothingOnTheFarm) {
    m_mob->SetOwnership(TOwnership::osGrazedOff);
    milkingPeriod(date(2020, 6, 1), date(2020, 6, 10), 50, 50, 0, 0);
    TStockData& data = stock().GetPeriod(0)->Data();
    for (const Figure& figure : ScaledFigures) {
        SCOPED_TRACE(figure.name);
        EXPECT_EQ(figure.read(data.OnFarm()), 0.0f);
    }
    EXPECT_EQ(data.InclOffFarm().All().Number().Total(), 1000.0f);
    for (const Figure& figure : Reconciliation) {
        SCOPED_TRACE(figure.name);
        EXPECT_EQ(figure.read(data.OnFarm()), figure.read(data.InclOffFarm()));
    }
}

TEST_F(MobStockFillTest, NumbersWeightsAndMilkersFollowTheRules) {
    milkingPeriod(date(2020, 6, 1), date(2020, 6, 10), 50, 50, 0, 0);
    TStockSubData& d = stock().GetPeriod(0)->Data().InclOffFarm();
    EXPECT_EQ(d.All().Number().Total(), 1000.0f);
    EXPECT_EQ(d.Lact().Number().Total(), 500.0f);
    EXPECT_EQ(d.MaxMilkers().Value(), 50.0f);  // not times the days
    EXPECT_EQ(d.NumMilked().Total(), 470.0f);  // 47 milked, 3 in colostrum
    // The start figure uses the initial 48 cows over all 10 days, the finish figure the full 50.
    EXPECT_EQ(d.NumTAD().Start().Total(), 480.0f);
    EXPECT_EQ(d.NumTAD().Finish().Total(), 500.0f);
    EXPECT_EQ(d.NumZevare().Total(), 1000.0f);
    // Condition and weight are weighted by animal days: 4.5 and 5.0 over 500 each, and a mean
    // weight of (50 x 400 + 50 x 450) / 100 = 425 over 1000.
    EXPECT_FLOAT_EQ(d.BCS().Start().Total(), 4.5f * 500 + 5.0f * 500);
    EXPECT_FLOAT_EQ(d.LiveWt().Start().Total(), 425.0f * 1000);
    // Milk of the last period is its own: 47 net milkers of 20 l, 3 in colostrum at 0.7.
    EXPECT_FLOAT_EQ(d.GrossMilk().Total(), 47 * 20.0f * 10);
    EXPECT_FLOAT_EQ(d.Colostrum().Total(), 3 * 20.0f * 0.7f * 10);
    // Solids are fat and protein together, 1 + 0.8 = 1.8 for each of the 47 net milkers a day.
    EXPECT_FLOAT_EQ(d.GrossMilkSolids().Total(), 47 * 1.8f * 10);
}

// Lengths of 3 and 7 days must both give 40. Had the days been multiplied in, the two would show
// 120 and 280.
TEST_F(MobStockFillTest, MaxMilkersDoesNotDependOnTheLength) {
    milkingPeriod(date(2020, 6, 1), date(2020, 6, 3), 50, 40, 0, 0);
    milkingPeriod(date(2020, 6, 4), date(2020, 6, 10), 50, 40, 0, 0);
    EXPECT_EQ(stock().GetPeriod(0)->Data().InclOffFarm().MaxMilkers().Value(), 40.0f);
    EXPECT_EQ(stock().GetPeriod(1)->Data().InclOffFarm().MaxMilkers().Value(), 40.0f);
}

// When the demand at the end of one period equals that at the start of the next, the first takes
// the mean of both milk yields: (940 + 1410) / 2 = 1175 a day, or 5875 over its 5 days. The second
// has no successor and keeps 1410 a day.
TEST_F(MobStockFillTest, AnEqualDemandAcrossTwoPeriodsTakesTheirMilkMean) {
    TDairyPeriod& first = milkingPeriod(date(2020, 6, 1), date(2020, 6, 5), 0, 50, 0, 0);
    TDairyPeriod& second = milkingPeriod(date(2020, 6, 6), date(2020, 6, 10), 0, 50, 0, 0);
    // Without gain the first period ends at the weight the second starts from; the usual 0.5 a day
    // would leave the two demands unequal. The assertion below confirms the match after the milk
    // has been changed.
    first.SetBodyWtGain(0);
    second.SetBodyWtGain(0);
    second.TADData().SetYieldMilk(30);
    ASSERT_EQ(first.GetDailyDM(TPeriodPos::ppFinish), second.GetDailyDM(TPeriodPos::ppStart));
    TStockSubData& d = stock().GetPeriod(0)->Data().InclOffFarm();
    EXPECT_FLOAT_EQ(d.GrossMilk().Total(), (47 * 20.0f + 47 * 30.0f) / 2 * 5);
    EXPECT_FLOAT_EQ(d.Colostrum().Total(), (3 * 20.0f + 3 * 30.0f) * 0.7f / 2 * 5 * 0.8f);
    // The last period keeps its own milk.
    EXPECT_FLOAT_EQ(stock().GetPeriod(1)->Data().InclOffFarm().GrossMilk().Total(), 47 * 30.0f * 5);
}

// 40 kg at 12 per kg offers 480 a head, more than the demand asserted below. The supplement eaten
// is then cut to the demand and the pasture share stops at zero instead of going negative. With
// only dry cows in the mob, the totals for all animals must match the dry ones.
TEST_F(MobStockFillTest, SupplementBeyondTheDryDemandLeavesNoPasture) {
    TFeed& meal = addMeal();
    m_mob->Intake().Feeds().FindOrCreateByType(&meal)->Dry().SetDMRemoved(June, 1, 40.0f);
    TMobPeriod& period = addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    ASSERT_FALSE(period.ZevareCountry());
    const float demand = period.GetDailyMEPerHead(TEnergyFactor::efTotal, TPeriodPos::ppMean);
    ASSERT_LT(demand, 40.0f * 12.0f);
    TStockSubData& d = stock().GetPeriod(0)->Data().InclOffFarm();
    EXPECT_EQ(d.Dry().Demand().Pasture().Eaten().ME().Total(), 0.0f);
    EXPECT_EQ(d.All().Demand().Pasture().Eaten().ME().Total(), 0.0f);
    EXPECT_FLOAT_EQ(d.Dry().Demand().Supplement().Eaten().ME().Total(), demand * 10 * 10);
    EXPECT_FLOAT_EQ(d.All().Demand().Supplement().Eaten().ME().Total(), demand * 10 * 10);
}

// One kg a head supplies 12 x 10 cows x 10 days = 1200, and pasture covers the rest of the demand
// over the same 100 animal days. The minimum cover is positive here, in contrast to the period
// without animals further down.
TEST_F(MobStockFillTest, PastureTakesWhatTheSupplementLeaves) {
    TFeed& meal = addMeal();
    m_mob->Intake().Feeds().FindOrCreateByType(&meal)->Dry().SetDMRemoved(June, 1, 1.0f);
    TMobPeriod& period = addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    const float demand = period.GetDailyMEPerHead(TEnergyFactor::efTotal, TPeriodPos::ppMean);
    TStockSubData& d = stock().GetPeriod(0)->Data().InclOffFarm();
    const float supplement = d.Dry().Demand().Supplement().Eaten().ME().Total();
    EXPECT_FLOAT_EQ(supplement, 12.0f * 10 * 10);
    EXPECT_FLOAT_EQ(d.Dry().Demand().Pasture().Eaten().ME().Total(), demand * 100 - supplement);
    EXPECT_FLOAT_EQ(d.All().Demand().Pasture().Eaten().ME().Total(), demand * 100 - supplement);
    EXPECT_GT(d.MinCov().Total(), 0.0f);
}

// The plan has no block with a utilisation pattern: the pasture removed is what was eaten, not
// nothing.
TEST_F(MobStockFillTest, WithoutAUtilisationThePastureRemovedIsWhatWasEaten) {
    addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    for (TStockSubData* branch :
         {&stock().GetPeriod(0)->Data().InclOffFarm(), &stock().GetPeriod(0)->Data().OnFarm()}) {
        for (TStockLact* group : {&branch->Dry(), &branch->All()}) {
            const TIntakeField& pasture = group->Demand().Pasture();
            // Removed equal to eaten would also hold if both were zero, so some pasture has to
            // have been eaten first.
            ASSERT_GT(pasture.Eaten().DM().Total(), 0.0f);
            EXPECT_FLOAT_EQ(pasture.Removed().DM().Total(), pasture.Eaten().DM().Total());
            EXPECT_FLOAT_EQ(pasture.Removed().ME().Total(), pasture.Eaten().ME().Total());
        }
    }
}

// With nobody grazing, DMK is zero, and the minimum cover has to come out as a plain zero, not as
// the result of a division by it.
TEST_F(MobStockFillTest, NoAccessibleIntakeGivesNoMinimumCover) {
    addPeriod(date(2020, 6, 1), date(2020, 6, 10));  // no animals
    TStockSubData& d = stock().GetPeriod(0)->Data().InclOffFarm();
    EXPECT_EQ(d.DMK().Total(), 0.0f);
    EXPECT_EQ(d.MinCov().Total(), 0.0f);
}

// Asking for a unit the mob never enters gives a list with no periods, not an error, so callers
// can read its count directly. Unit 0 holds the mob's single period.
TEST_F(MobStockFillTest, AUnitTheMobNeverEntersHasAnEmptyList) {
    addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    auto& neverEntered = static_cast<TStockPeriodList&>(m_mob->StockPeriods().GetListByUnit(3));
    EXPECT_EQ(neverEntered.Count(), 0);
    auto& own = static_cast<TStockPeriodList&>(m_mob->StockPeriods().GetListByUnit(0));
    EXPECT_EQ(own.Count(), 1);
    // Units from 1000 count as all units.
    EXPECT_EQ(m_mob->StockPeriods().GetByUnit(1003).Count(), 1);
}

TEST_F(MobStockFillTest, EveryMobPeriodGivesOneStockPeriodOfItsDates) {
    addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    addPeriod(date(2020, 6, 11), date(2020, 6, 14), 10, 405);
    addPeriod(date(2020, 6, 15), date(2020, 6, 20), 12, 405);
    ASSERT_EQ(stock().Count(), 3);
    EXPECT_EQ(stock().GetPeriod(1)->StartDate(), date(2020, 6, 11));
    EXPECT_EQ(stock().GetPeriod(1)->EndDate(), date(2020, 6, 14));
    // Both end dates count: the 11th to the 14th is 4 days, and the 15th to the 20th is 6, which
    // with 12 animals gives 72.
    EXPECT_EQ(stock().GetPeriod(1)->Data().OnFarm().GetDays(), 4.0f);
    EXPECT_EQ(stock().GetPeriod(2)->Data().InclOffFarm().All().Number().Total(), 72.0f);
    // The sets were refreshed: the month holds all three.
    EXPECT_EQ(stock().GetMonthByCode(June, 0)->Count(), 3);
}

}  // namespace
}  // namespace verdane::test
