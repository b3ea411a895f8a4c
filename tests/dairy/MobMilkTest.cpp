/*
 * Checks how a dairy mob's share of the farm's milk solids is worked out, entered, frozen and
 * stored, with October 2020 as the one month that has milk. The period lists of the plan and the
 * mobs are filled by handlers that read the fixture's numbers, so a changed number takes effect
 * after Touch. TMobMilk holds a status and a percentage by day: the default status takes the share
 * from the models, an entered one from the stored percentage. Actual solids are that percentage of
 * the farm's best solids.
 */
#include "dairy/MobMilk.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/LactMobList.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockSubData.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace verdane::test {
namespace {

constexpr std::int32_t October = 202010;

// Solids of the three thirds of October.
using Thirds = std::array<float, 3>;

// A farm whose plan's milk and whose dairy mobs' stock results are filled by hand for October,
// third by third: the farm's model and best gross solids, each mob's gross solids and milkers.
class MobMilkTest : public ::testing::Test {
protected:
    MobMilkTest() {
        // The undo clock outlives a single test, so it is reset here and again in the destructor.
        ResetUndoClock();
        // Both ranges run from July 2020 to June 2021, so that October falls inside them.
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202007);
            range->SetCount(12);
        }
        m_herd = static_cast<TEnterprise*>(plan().Enterprises().AddItem());
        plan().MilkPeriods().SetOnFill([this](TPeriodList& sender) { fillFarm(sender); });
        plan().MilkPeriods().Touch();
    }
    ~MobMilkTest() override { ResetUndoClock(); }

    TPlan& plan() { return *m_farm.Plan(); }
    TDairy& addMob(const Thirds& solids, float milkers = 100) {
        auto& mob = static_cast<TDairy&>(*m_herd->Mobs().AddSpeciesItem(TSpecies::spDairy));
        m_mobSolids[&mob] = solids;
        // The handler looks the solids up when it runs, so changeModelMilk can replace them later,
        // while the number of milkers is fixed here. The captured mob is the dairy in the herd's
        // list, not a local object, so it is still there after this function returns.
        mob.StockPeriods().SetOnFill([this, &mob, milkers](TPeriodList& sender) {
            fillMob(static_cast<TStockPeriodList&>(sender), m_mobSolids[&mob], milkers);
        });
        mob.StockPeriods().Touch();
        return mob;
    }
    // What a new diet would do to the mob's model milk.
    void changeModelMilk(TDairy& mob, const Thirds& solids) {
        m_mobSolids[&mob] = solids;
        mob.StockPeriods().Touch();
    }
    static std::int32_t firstDay(std::int32_t third) {
        std::int32_t first = 0;
        std::int32_t last = 0;
        TUndoDaily::PeriodDays(October, third, first, last);
        return first;
    }

    Thirds m_farmModel{5000, 5000, 5000};
    Thirds m_farmBest{5000, 5000, 5000};

private:
    template <class Period>
    static void dateThird(Period& period, int third) {
        // Here third counts from 0 as an array index, while firstDay counts from 1. The last third
        // ends on the 31st and has 11 days, which the per-head and axis tests depend on.
        const std::int32_t start = firstDay(third + 1);
        period.SetStartDate(start);
        period.SetEndDate(third < 2 ? start + 9
                                    : static_cast<std::int32_t>(EncodeDate(2020, 10, 31)));
    }
    void fillFarm(TPeriodList& sender) {
        auto& list = static_cast<TMilkPeriodList&>(sender);
        list.Clear();
        for (int third = 0; third < 3; ++third) {
            TMilkPeriod& period = list.Add();
            dateThird(period, third);
            // Solids are fat plus protein, so putting the whole amount into fat makes the solids
            // equal to it.
            period.Data().ModelGrossMilk().Fat().SetTotal(m_farmModel[third]);
            period.Data().BestGrossMilk().Fat().SetTotal(m_farmBest[third]);
        }
        list.RefreshSets();
    }
    static void fillMob(TStockPeriodList& list, const Thirds& solids, float milkers) {
        list.Clear();
        for (int third = 0; third < 3; ++third) {
            TStockPeriod& period = list.Add();
            dateThird(period, third);
            const auto days = static_cast<float>(period.Days());
            TStockSubData& all = period.Data().InclOffFarm();
            all.GrossMilkSolids().SetTotal(solids[third]);
            all.GrossMilk().SetTotal(solids[third] * 12);
            // The total is in cow days: 100 milkers over 10 days give 1000, the divisor of the
            // per-head figures.
            all.NumMilked().SetAllTotals(milkers * days);
        }
        list.RefreshSets();
    }

    TFarm m_farm{nullptr};
    TEnterprise* m_herd = nullptr;
    std::map<const TDairy*, Thirds> m_mobSolids;
};

TEST_F(MobMilkTest, ShareFollowsTheModelUntilEntered) {
    TMobMilk& milk = addMob({2000, 1000, 0}).Milk();
    EXPECT_EQ(milk.GetStatus(October, 1), TMobMilkStatus::msDefault);
    // The mob's 2000 of the farm model's 5000 is 40 %, and 40 % of the farm's best 5000 gives back
    // 2000 as the actual solids.
    EXPECT_FLOAT_EQ(milk.GetPercent(October, 1), 40);
    EXPECT_FLOAT_EQ(milk.GetActualMS(October, 1), 2000);
    EXPECT_FLOAT_EQ(milk.GetPercent(October, 2), 20);
    // A farm without model solids must give a share of 0 instead of a division by zero.
    m_farmModel = {0, 0, 0};
    plan().MilkPeriods().Touch();
    EXPECT_EQ(milk.GetPercent(October, 1), 0);
}

TEST_F(MobMilkTest, ActualSolidsAreStoredAsAPercentOfTheBestFarmSolids) {
    TMobMilk& milk = addMob({2000, 2000, 2000}).Milk();
    milk.SetActualMS(October, 1, 1500);
    // 1500 / 5000 is stored as 30 % while the status is still the default. The kilograms
    // themselves are not kept; GetActualMS works them out again as 30 % of 5000.
    EXPECT_FLOAT_EQ(milk.Percent().GetDailyBetween(firstDay(1), firstDay(1) + 9), 30);
    milk.SetStatus(October, 1, TMobMilkStatus::msKg);
    EXPECT_FLOAT_EQ(milk.GetPercent(October, 1), 30);
    EXPECT_FLOAT_EQ(milk.GetActualMS(October, 1), 1500);

    // With best solids of 0 no percentage can express 1500, so 0 is stored.
    m_farmBest = {0, 0, 0};
    plan().MilkPeriods().Touch();
    milk.SetActualMS(October, 2, 1500);
    EXPECT_EQ(milk.Percent().GetDailyBetween(firstDay(2), firstDay(2) + 9), 0);
}

TEST_F(MobMilkTest, DaysThatDisagreeAreMixedAndAnswerTheirMeanPercent) {
    TMobMilk& milk = addMob({2000, 2000, 2000}).Milk();
    const std::int32_t day1 = firstDay(1);
    milk.Status().SetValueBetween(day1, day1 + 4, static_cast<std::uint8_t>(TMobMilkStatus::msKg));
    milk.Status().SetValueBetween(day1 + 5, day1 + 9,
                                  static_cast<std::uint8_t>(TMobMilkStatus::msPct));
    milk.Percent().SetDailyBetween(day1, day1 + 4, 20);
    milk.Percent().SetDailyBetween(day1 + 5, day1 + 9, 30);
    EXPECT_EQ(milk.GetStatus(October, 1), TMobMilkStatus::msMixed);
    // The mean is taken over the days: (5 × 20 + 5 × 30) / 10 = 25.
    EXPECT_FLOAT_EQ(milk.GetPercent(October, 1), 25);
}

TEST_F(MobMilkTest, TheMonthsShareIsItsThirdsActualSolidsOverTheMonthsBest) {
    m_farmBest = {1000, 2000, 2000};
    plan().MilkPeriods().Touch();
    TMobMilk& milk = addMob({2000, 0, 0}).Milk();  // 40 % of the model in the first third
    for (const auto& [third, percent] : {std::pair{2, 30.0f}, std::pair{3, 50.0f}}) {
        milk.SetStatus(October, third, TMobMilkStatus::msPct);
        milk.SetPercent(October, third, percent);
    }
    // Whatever the month's own status says.
    milk.SetStatus(October, 0, TMobMilkStatus::msPct);
    // The 90 must not count, because the next line puts the first third back on the default status
    // and so on the model's 40 %. Counted, it would add 900 instead of 400.
    milk.Percent().SetDailyBetween(firstDay(1), firstDay(1) + 9, 90);
    milk.SetStatus(October, 1, TMobMilkStatus::msDefault);
    // A third adds its percentage of its own best solids, 40 % of 1000, 30 % of 2000 and 50 % of
    // 2000, and the sum of 2000 is set against the month's 5000.
    EXPECT_FLOAT_EQ(milk.GetPercent(October, 0), (400 + 600 + 1000) * 100.0f / 5000);
}

TEST_F(MobMilkTest, PerHeadFiguresUseTheThirdsDays) {
    TMobMilk& milk = addMob({2000, 1000, 2200}, 100).Milk();
    const struct {
        std::int32_t third;
        // The last third needs 2200 to reach the same 2 per head as the first, since it has 100 ×
        // 11 cow days instead of 1000.
        float model;
    } rows[] = {{1, 2000 / 1000.0f}, {2, 1000 / 1000.0f}, {3, 2200 / 1100.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.third);
        EXPECT_FLOAT_EQ(milk.GetModelMSDailyPerHead(October, row.third), row.model);
        EXPECT_FLOAT_EQ(milk.GetActualMSDailyPerHead(October, row.third), row.model);
    }
    // The month divides its summed solids by its summed cow days, about 1.677, and does not
    // average the three daily figures, which would give about 1.667.
    EXPECT_FLOAT_EQ(milk.GetModelMSDailyPerHead(October, 0), 5200 / 3100.0f);
    // A mob without milkers has no cow days to divide by and answers 0.
    TMobMilk& dry = addMob({0, 0, 0}, 0).Milk();
    EXPECT_EQ(dry.GetModelMSDailyPerHead(October, 1), 0);
}

TEST_F(MobMilkTest, CalibratedWithin20KgOfTheActualOnlyWithActualMilk) {
    TMobMilk& milk = addMob({2000, 2000, 2000}).Milk();
    // Model and actual solids are both 2000 here, so equal amounts alone do not make the third
    // calibrated.
    EXPECT_FALSE(milk.GetCalibrated(October, 1));
    plan().UseActualNet().SetByMonth(October, 1, true);
    milk.SetStatus(October, 1, TMobMilkStatus::msKg);
    // The limit of 20 kg is inclusive on both sides. The actual passes through the stored
    // percentage, 2020 as 40.4, and must come back close enough to stay inside.
    const struct {
        float actual;
        bool calibrated;
    } rows[] = {{2000, true}, {2020, true}, {1980, true}, {2021, false}, {1500, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.actual);
        milk.SetActualMS(October, 1, row.actual);
        EXPECT_EQ(milk.GetCalibrated(October, 1), row.calibrated);
    }
}

TEST_F(MobMilkTest, AxisMaxIsTheLargestDailySolidsWithAMargin) {
    TMobMilk& milk = addMob({2000, 1000, 2200}).Milk();
    // The largest total is not a larger day: 2200 over 11 days equals the first third's 2000 over
    // 10, 200 a day.
    EXPECT_FLOAT_EQ(milk.AxisMax(), 1.1f * 200);
    plan().UseActualNet().SetByMonth(October, 2, true);
    milk.SetStatus(October, 2, TMobMilkStatus::msKg);
    milk.SetActualMS(October, 2, 3000);
    // The entered 3000 over 10 days is 300 a day, so actual solids count for the axis as well as
    // the model's.
    EXPECT_FLOAT_EQ(milk.AxisMax(), 1.1f * 300);
}

TEST_F(MobMilkTest, PreCalibrateFreezesTheSharesAgainstModelChanges) {
    TDairy& mob = addMob({2000, 1000, 500});
    TMobMilk& milk = mob.Milk();
    milk.SetStatus(October, 3, TMobMilkStatus::msPct);
    milk.SetPercent(October, 3, 15);
    // This has to run before the model changes: it stores the shares of the default thirds, 40 and
    // 20, and gives them the status msNone so that they stop following the model. The last third
    // has an entered percentage and keeps it with its status.
    milk.PreCalibrate(October);
    EXPECT_EQ(milk.GetStatus(October, 1), TMobMilkStatus::msNone);
    EXPECT_EQ(milk.GetStatus(October, 3), TMobMilkStatus::msPct);
    // The farm's model stays at 5000, so a share still on the default would now read 60 %.
    changeModelMilk(mob, {3000, 3000, 3000});
    EXPECT_FLOAT_EQ(milk.GetModelMS(October, 1), 3000);
    const struct {
        std::int32_t third;
        float percent;
    } rows[] = {{1, 40}, {2, 20}, {3, 15}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.third);
        EXPECT_FLOAT_EQ(milk.GetPercent(October, row.third), row.percent);
    }
}

TEST_F(MobMilkTest, SharesRoundTripThroughTheTaggedAndJSONForms) {
    TDairy& mob = addMob({2000, 2000, 2000});
    TMobMilk& milk = mob.Milk();
    milk.SetStatus(October, 2, TMobMilkStatus::msKg);
    milk.SetPercent(October, 2, 35);
    milk.SetStatus(October, 3, TMobMilkStatus::msPct);
    milk.SetPercent(October, 3, 12.5f);
    auto expectShares = [](const TMobMilk& copy) {
        EXPECT_EQ(copy.GetStatus(October, 2), TMobMilkStatus::msKg);
        EXPECT_EQ(copy.GetStatus(October, 3), TMobMilkStatus::msPct);
        EXPECT_FLOAT_EQ(copy.Percent().GetDailyBetween(firstDay(2), firstDay(2) + 9), 35);
        // The last third is 11 days long, hence + 10 where the second has + 9.
        EXPECT_FLOAT_EQ(copy.Percent().GetDailyBetween(firstDay(3), firstDay(3) + 10), 12.5f);
    };
    MemoryStream tagged;
    milk.WriteStream2(tagged);
    // Writing leaves the position at the end of the stream, so it must go back to the start before
    // reading.
    tagged.Seek(0);
    TMobMilk fromTagged(&mob);
    fromTagged.ReadStream2(tagged);
    expectShares(fromTagged);

    const std::string json = milk.ToJSON();
    EXPECT_NE(json.find("\"percent\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"status\""), std::string::npos) << json;
    TMobMilk fromJSON(&mob);
    MemoryStream s(json);
    fromJSON.ReadJSON(s);
    expectShares(fromJSON);
    // Writing the copy again must give the same text, which also covers days that expectShares
    // does not look at.
    EXPECT_EQ(fromJSON.ToJSON(), json);
}

TEST_F(MobMilkTest, FillListsAndUnlocksMilkingMobsOnce) {
    TDairy& cows = addMob({2000, 2000, 2000});
    cows.SetLockMilkProd(true);
    // The heifers have neither milk nor milkers. Both mobs start locked, so a lock that is still
    // set shows that Fill passed the mob over.
    TDairy& heifers = addMob({0, 0, 0}, 0);
    heifers.SetLockMilkProd(true);
    TLactMobList list;
    EXPECT_FALSE(list.Intact());
    list.Fill(plan());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetMob(0)->Mob(), &cows);
    EXPECT_EQ(list.GetMob(0)->MaxIntake(), 0);
    EXPECT_FALSE(cows.LockMilkProd());
    EXPECT_TRUE(heifers.LockMilkProd());
    EXPECT_EQ(list.IndexOfMob(&cows), 0);
    EXPECT_EQ(list.IndexOfMob(&heifers), -1);
    // Clear keeps the list intact, so filling again does nothing.
    list.Clear();
    list.Fill(plan());
    EXPECT_TRUE(list.Intact());
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace verdane::test
