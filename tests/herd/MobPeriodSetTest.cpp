/*
 * Checks how sets of a mob's periods sum up their numbers, weights and ages, and how the list
 * holding the periods finds, splits, clears and marks them. The tests fill the whole-mob list
 * through addPeriod, which marks the list running, adds and places a period, marks the list intact
 * and refreshes the sets, so the sets can be read straight afterwards. Totals booked later through
 * the returned references show up in a set already fetched.
 */
#include "MobPeriodTestSupport.h"

namespace verdane::test {
namespace {

using MobPeriodSetTest = MobPeriodFixture;

TEST_F(MobPeriodSetTest, MonthAveragesWeightByDays) {
    // The periods last 10, 10 and 11 days, so the average is (1000 + 1000 + 990) / 31, about
    // 96.45; a mean that ignored the days would give 96.67.
    TMobPeriod& first = addPeriod(date(2020, 7, 1), date(2020, 7, 10), 100, 400);
    addPeriod(date(2020, 7, 11), date(2020, 7, 20), 100, 400);
    TMobPeriod& last = addPeriod(date(2020, 7, 21), date(2020, 7, 31), 90, 400);
    TMobPeriodSet* july = list().GetMonthByCode(202007, 0);
    ASSERT_NE(july, nullptr);
    EXPECT_EQ(july->Days(), 31);
    EXPECT_FLOAT_EQ(july->AvgNumber(), (1000.0f + 1000.0f + 990.0f) / 31.0f);
    EXPECT_EQ(july->MaxNumber(), 100);
    EXPECT_EQ(july->First(), &first);
    EXPECT_EQ(july->Last(), &last);

    // Purchases add up over the periods, 3 + 4 = 7, but the final number is a closing count: the
    // 90 of the last period, not the sum 290.
    first.IncTotalNumber(TStockTransaction::stBought, 3);
    last.IncTotalNumber(TStockTransaction::stBought, 4);
    EXPECT_EQ(july->GetTotalNumber(TStockTransaction::stBought), 7);
    EXPECT_EQ(july->GetTotalNumber(TStockTransaction::stFinal), 90);
    EXPECT_EQ(list().GetMonthByCode(202007, 3)->Count(), 1);
}

TEST_F(MobPeriodSetTest, EmptySetsAnswerZero) {
    addPeriod(date(2020, 6, 1), date(2020, 6, 10));
    addPeriod(date(2020, 6, 11), date(2020, 6, 20));
    TMobPeriodSet& withoutAnimals = list().All();
    TMobPeriodSet* none = list().GetMonthByCode(202008, 0);
    ASSERT_NE(none, nullptr);
    // Two kinds of empty set must answer alike: one holding periods without animals, and one for a
    // month that no period touches, which is still an object and not null.
    for (TMobPeriodSet* set : {&withoutAnimals, none}) {
        EXPECT_FALSE(set->Any());
        EXPECT_FALSE(set->AnyInitial());
        EXPECT_EQ(set->AvgNumber(), 0.0f);
        EXPECT_EQ(set->AvgBCS(), 0.0f);
        EXPECT_EQ(set->AvgLiveWt(), 0.0f);
        EXPECT_EQ(set->POffFarm(), 0.0f);
        EXPECT_EQ(set->MinLiveWt(), 0.0f);
        EXPECT_EQ(set->MinBCS(), 0.0f);
        EXPECT_EQ(set->MaxLiveWt(), 0.0f);
        EXPECT_EQ(set->FirstLwt(), 0.0f);
        EXPECT_EQ(set->LastLwt(), 0.0f);
        EXPECT_EQ(set->FirstAge(), 0.0f);
        EXPECT_FALSE(set->IsPregnant());
        EXPECT_FALSE(set->IsLactating());
        EXPECT_FALSE(set->ZevareCountry());
        EXPECT_EQ(set->GetTotalNumber(TStockTransaction::stInitial), 0);
    }
    EXPECT_EQ(none->First(), nullptr);
    EXPECT_EQ(none->Last(), nullptr);
    EXPECT_EQ(none->GetCapitalValue(TPeriodPos::ppStart), 0.0f);
    EXPECT_EQ(none->TotalDM(), 0.0f);
}

TEST_F(MobPeriodSetTest, FirstValuesComeFromFirstPeriodWithAnimals) {
    addPeriod(date(2020, 6, 1), date(2020, 6, 10));
    TMobPeriod& second = addPeriod(date(2020, 6, 11), date(2020, 6, 20), 10, 300);
    TMobPeriod& third = addPeriod(date(2020, 6, 21), date(2020, 6, 30), 10, 310);
    // The period without animals is passed over; its zero weight would otherwise become FirstLwt
    // and pull MinLiveWt down to 0. FirstAge is taken at the finish of the second period, not at
    // its start.
    TMobPeriodSet& all = list().All();
    EXPECT_EQ(all.FirstLwt(), second.All().StartLwt());
    EXPECT_EQ(all.FirstAge(), second.GetAgeMonths(TPeriodPos::ppFinish));
    EXPECT_EQ(all.LastLwt(), third.All().EndLwt());
    EXPECT_FALSE(all.AnyInitial());
    EXPECT_EQ(all.InitialNumber(), 0);
    EXPECT_TRUE(all.Any());
    EXPECT_FLOAT_EQ(all.MinLiveWt(), 300.0f);
    EXPECT_FLOAT_EQ(all.MaxLiveWt(), 310.0f);
}

TEST_F(MobPeriodSetTest, FarmUnitListHasTheDatesAndNoAnimals) {
    addPeriod(date(2020, 6, 1), date(2020, 6, 10), 100, 400);
    addPeriod(date(2020, 6, 11), date(2020, 6, 30), 90, 400);
    // Unit 2 gets a list of its own with the same date ranges and zero head, while -1 stands for
    // the whole-mob list itself.
    TMobPeriodList& unit = m_mob->MobPeriods().GetByUnit(2);
    EXPECT_NE(&unit, &list());
    EXPECT_EQ(&m_mob->MobPeriods().GetByUnit(-1), &list());
    ASSERT_EQ(unit.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(unit.GetPeriod(i)->StartDate(), list().GetPeriod(i)->StartDate());
        EXPECT_EQ(unit.GetPeriod(i)->EndDate(), list().GetPeriod(i)->EndDate());
        EXPECT_EQ(unit.GetPeriod(i)->All().NumberTot(), 0);
    }
    EXPECT_EQ(unit.All().Count(), 2);
}

TEST_F(MobPeriodSetTest, FindOrCreateByStartDateSplitsThePeriodHoldingTheDay) {
    TMobPeriod& whole = addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    EXPECT_EQ(&list().FindOrCreateByStartDate(date(2020, 6, 1)), &whole);
    // 4 June falls inside 1 to 10 June, so the existing object shrinks to 1 to 3 June and a new
    // period takes 4 to 10 June.
    TMobPeriod& later = list().FindOrCreateByStartDate(date(2020, 6, 4));
    EXPECT_EQ(whole.EndDate(), date(2020, 6, 3));
    EXPECT_EQ(whole.Days(), 3);
    EXPECT_EQ(later.StartDate(), date(2020, 6, 4));
    EXPECT_EQ(later.EndDate(), date(2020, 6, 10));
    EXPECT_EQ(list().Count(), 2);
    EXPECT_EQ(list().GetPeriod(1), &later);
    // 20 June lies past the last end date, so nothing is split and the new period goes to the end
    // of the list.
    TMobPeriod& appended = list().FindOrCreateByStartDate(date(2020, 6, 20));
    EXPECT_EQ(list().GetPeriod(2), &appended);
    EXPECT_EQ(appended.StartDate(), date(2020, 6, 20));
}

TEST_F(MobPeriodSetTest, WeanWeightsAreCleared) {
    TMobPeriod& period = addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    period.IncTotalNumber(TStockTransaction::stBorn, 3);
    period.IncTotalLiveWt(TStockTransaction::stBorn, 120);
    period.IncTotalCarcassWt(TStockTransaction::stBorn, 60);
    period.IncTotalNumber(TStockTransaction::stDied, 1);
    // The born number and both born weights are reset, while the death booked in the same period
    // has to survive.
    list().EstablishWeanWeights();
    EXPECT_EQ(period.GetTotalNumber(TStockTransaction::stBorn), 0);
    EXPECT_EQ(period.GetTotalLiveWt(TStockTransaction::stBorn), 0.0f);
    EXPECT_EQ(period.GetTotalCarcassWt(TStockTransaction::stBorn), 0.0f);
    EXPECT_EQ(period.GetTotalNumber(TStockTransaction::stDied), 1);
}

TEST_F(MobPeriodSetTest, RunningListIsNotClearedByTouch) {
    addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    list().MarkAsRunning();
    EXPECT_TRUE(list().Running());
    EXPECT_FALSE(list().Intact());
    // A touch during the run must not keep MarkAsIntact from completing it. Once the run is over,
    // touching the mob does make the list stale.
    list().Touch();
    list().MarkAsIntact();
    EXPECT_FALSE(list().Running());
    EXPECT_TRUE(list().Intact());
    m_mob->Touch();
    EXPECT_FALSE(list().Intact());
}

}  // namespace
}  // namespace verdane::test
