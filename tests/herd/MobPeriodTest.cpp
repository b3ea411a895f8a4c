/*
 * Checks what a single period answers: the aggregates over its dairy states, its transaction
 * totals, its weight on a given day and its capital value. Most tests use a base period from
 * addBasePeriod, which has no calculators or cow model, so the results follow from the numbers set
 * by hand; the energy test needs a dairy period from addPeriod instead. Several tests read a
 * value, change an input and read again, because the order of reads and writes decides whether a
 * cached result is still in use.
 */
#include "MobPeriodTestSupport.h"
#include "dairy/DairyPeriod.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <cmath>

namespace verdane::test {
namespace {

using MobPeriodTest = MobPeriodFixture;

TEST_F(MobPeriodTest, EmptyPeriodAnswersZeroRatiosAndCarcassWeights) {
    TMobPeriod& period = addBasePeriod(date(2020, 6, 1), date(2020, 6, 10));
    EXPECT_EQ(period.InitialCarcassWt(), 0.0f);
    EXPECT_EQ(period.EndCarcassWt(), 0.0f);
    for (TDairyState state : {TDairyState::dsAll, TDairyState::dsDry, TDairyState::dsLact,
                              TDairyState::dsOAD, TDairyState::dsTAD}) {
        // Without animals each share would divide by zero, so the sub-period has to answer 0 for
        // every state, the combined ones included.
        TMobSubPeriod& sub = period.GetByState(state);
        EXPECT_EQ(sub.Pct(), 0.0f);
        EXPECT_EQ(sub.POffFarm(), 0.0f);
        EXPECT_EQ(sub.PregPct(), 0.0f);
        EXPECT_EQ(sub.State(), state);
    }
    EXPECT_THROW(
        {
            try {
                period.GetByState(static_cast<TDairyState>(9));
            } catch (const Error& e) {
                EXPECT_STREQ(e.what(), "invalid state GetByState");
                // The inner catch is there to compare the message; rethrowing lets the outer
                // EXPECT_THROW still see the Error, and without it that check would fail.
                throw;
            }
        },
        Error);
}

TEST_F(MobPeriodTest, EndConditionIsClampedAndAllIsMeanOfClampedParts) {
    TMobPeriod& period = addBasePeriod(date(2020, 6, 1), date(2020, 6, 10), 30, 400);
    period.Dry().SetStartBCS(9.5f);
    period.TAD().SetNumberTot(10);
    period.TAD().SetStartBCS(5.0f);
    EXPECT_EQ(period.Dry().EndBCS(), 9.0f);
    EXPECT_EQ(period.Lact().EndBCS(), 5.0f);
    // The clamp to 9 comes before the weighting: (9 x 30 + 5 x 10) / 40 = 8.0, where clamping only
    // the combined result would leave 8.375.
    EXPECT_FLOAT_EQ(period.All().EndBCS(), (9.0f * 30 + 5.0f * 10) / 40);
    // The stored score keeps its value: a mean without clamping would be higher.
    EXPECT_FLOAT_EQ(period.Dry().MeanBCS(), (9.5f + 9.0f) / 2);
}

TEST_F(MobPeriodTest, AggregatesRebuildAfterStartWeightButNotCowModelNumber) {
    TMobPeriod& period = addBasePeriod(date(2020, 6, 1), date(2020, 6, 10));
    period.TAD().SetNumberTot(10);
    period.TAD().SetStartBwt(400);
    period.OAD().SetNumberTot(10);
    period.OAD().SetStartBwt(500);
    period.Dry().SetNumberTot(20);
    period.Dry().SetStartBwt(600);
    // Aggregates are weighted by head: Lact joins TAD and OAD to (400 x 10 + 500 x 10) / 20 = 450,
    // and All adds the 20 dry at 600 to reach 21000 / 40 = 525. These reads also build the
    // aggregates that the next change has to renew.
    EXPECT_FLOAT_EQ(period.Lact().StartBwt(), 450);
    EXPECT_FLOAT_EQ(period.All().StartBwt(), 525);

    period.TAD().SetStartBwt(500);
    EXPECT_FLOAT_EQ(period.Lact().StartBwt(), 500);
    EXPECT_FLOAT_EQ(period.All().StartBwt(), 550);

    // This setter leaves the built aggregates alone, so they go on answering 0. SetNumberCol does
    // make them rebuild, and the rebuild then picks up the waiting 10 as well.
    period.TAD().SetNumberZevare(10);
    EXPECT_EQ(period.Lact().NumberZevare(), 0);
    EXPECT_EQ(period.All().NumberZevare(), 0);
    period.TAD().SetNumberCol(1);
    EXPECT_EQ(period.Lact().NumberZevare(), 10);
    EXPECT_EQ(period.All().NumberCol(), 1);
}

TEST_F(MobPeriodTest, TransactionTotals) {
    TMobPeriod& period = addBasePeriod(date(2020, 6, 1), date(2020, 6, 10), 50, 400);
    period.Dry().SetInitialNumber(45);
    period.Dry().SetInitialLwt(390);
    period.IncTotalNumber(TStockTransaction::stBought, 5);
    period.IncTotalNumber(TStockTransaction::stBought, 2);
    period.IncTotalLiveWt(TStockTransaction::stSold, 800);
    EXPECT_EQ(period.GetTotalNumber(TStockTransaction::stBought), 7);
    EXPECT_EQ(period.GetTotalLiveWt(TStockTransaction::stSold), 800.0f);
    // The initial and final totals are not booked but read from the animals: 45 is the initial
    // number, 50 the current one, and the initial live weight is 390 x 45 = 17550.
    EXPECT_EQ(period.GetTotalNumber(TStockTransaction::stInitial), 45);
    EXPECT_EQ(period.GetTotalNumber(TStockTransaction::stFinal), 50);
    EXPECT_FLOAT_EQ(period.GetTotalLiveWt(TStockTransaction::stInitial), 390.0f * 45);
    // Writing to these two kinds must leave the derived counts as they are.
    period.IncTotalNumber(TStockTransaction::stFinal, 10);
    period.SetTotalNumber(TStockTransaction::stInitial, 10);
    EXPECT_EQ(period.GetTotalNumber(TStockTransaction::stFinal), 50);
    EXPECT_EQ(period.GetTotalNumber(TStockTransaction::stInitial), 45);
}

TEST_F(MobPeriodTest, FinalTransactionStillClearsEnergyCaches) {
    m_mob->SetStartAge(24);
    auto& period =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400));
    period.SetGettingMilk(true);
    // This first read fills the energy cache. The heavier start weight alone does not clear it, so
    // the next read must return exactly the same value.
    const float before = period.GetDailyMEMainPerHead(TPeriodPos::ppStart);
    period.Dry().SetStartBwt(500);
    EXPECT_EQ(period.GetDailyMEMainPerHead(TPeriodPos::ppStart), before);
    // The count itself is ignored for stFinal, but the call still drops the cache, and the next
    // read sees the weight of 500.
    period.IncTotalNumber(TStockTransaction::stFinal, 1);
    EXPECT_GT(period.GetDailyMEMainPerHead(TPeriodPos::ppStart), before);
}

TEST_F(MobPeriodTest, WeightOnIsExactAtTheEndsAndLinearBetween) {
    m_mob->Bwg().SetByCode(202006, 1.0f);
    TMobPeriod& period = addBasePeriod(date(2020, 6, 1), date(2020, 6, 11), 10, 400);
    period.Dry().SetStartPregWt(3);
    period.Dry().SetEndPregWt(3);
    // Both 1 and 11 June count, so a gain of 1 a day adds 11: 400 + 11 + 3 of pregnancy weight =
    // 414, from a start of 403.
    const float end = period.All().EndLwt();
    EXPECT_FLOAT_EQ(end, 414.0f);
    EXPECT_EQ(period.GetWeightOn(date(2020, 6, 1)), period.All().StartLwt());
    EXPECT_EQ(period.GetWeightOn(date(2020, 6, 11)), end);
    // 6 June is 5 of the 10 steps between the two dates, giving 408.5. Days outside the period
    // answer 0 and are not extrapolated.
    EXPECT_FLOAT_EQ(period.GetWeightOn(date(2020, 6, 6)), (403.0f + 414.0f) / 2);
    EXPECT_EQ(period.GetWeightOn(date(2020, 6, 12)), 0.0f);
    EXPECT_EQ(period.GetWeightOn(date(2020, 5, 31)), 0.0f);
}

TEST_F(MobPeriodTest, BaseGainIsTheMobsPlannedGainForEveryState) {
    m_mob->Bwg().SetByCode(202006, 0.7f);
    TMobPeriod& period = addBasePeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    EXPECT_FLOAT_EQ(period.GetBWG(TDairyState::dsAll), 0.7f);
    EXPECT_FLOAT_EQ(period.GetBWG(TDairyState::dsTAD), 0.7f);
    // Ten days at 0.7 add 7 to the 400.
    EXPECT_FLOAT_EQ(period.Dry().EndBwt(), 407.0f);
    // The base class has no answer for these queries and throws, so callers need a derived period.
    EXPECT_THROW(period.GetMetabolicAge(TPeriodPos::ppStart), AbstractError);
    EXPECT_THROW(period.TZero(), AbstractError);
    EXPECT_THROW(period.GetAusModel(TPeriodPos::ppStart), AbstractError);
}

TEST_F(MobPeriodTest, CapitalValueIsZeroWithoutOneOrUnderTheZeroMethod) {
    TMobPeriod& period = addBasePeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    m_farm.Plan()->SetCapValMethod(TCapValMethod::cmZero);
    EXPECT_EQ(period.GetCapitalValue(TPeriodPos::ppMean), 0.0f);
    // Leaving the zero method first makes sure that the 0 below can come only from the mob's own
    // flag.
    m_farm.Plan()->SetCapValMethod(TCapValMethod::cmTax);
    m_mob->SetHasCapitalValue(false);
    EXPECT_EQ(period.GetCapitalValue(TPeriodPos::ppMean), 0.0f);
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

TEST_F(MobPeriodTest, TaxValueTakesTheNumberOfThePosition) {
    m_mob->SetStartAge(30);
    m_mob->SetCategory(TMobCategory::mcBreeding);
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    m_farm.Plan()->SetCapValMethod(TCapValMethod::cmTax);
    TTaxYear* year = m_farm.TaxYears().Add2015Year();
    // The expected values are read from this year directly, so it has to be the one the period's
    // valuation uses.
    ASSERT_EQ(m_farm.TaxYears().CurrentYear(), year);
    TMobPeriod& period = addBasePeriod(date(2020, 6, 1), date(2020, 6, 10), 100, 450);
    period.Dry().SetInitialNumber(90);
    const TBreedType breed = m_mob->MobClass().DamBreed().Breed();
    const float atStart = year->CapitalValue(TSexType::sxDairyHeifer,
                                             m_mob->GetAgeByDate(date(2020, 6, 1)), true, breed);
    // With a zero price per head the comparisons below would hold for any number of animals.
    ASSERT_GT(atStart, 0.0f);
    // The start position uses the initial 90 head, the finish position the 100 present. The age at
    // the finish is that on 11 June, the day after the end date.
    EXPECT_FLOAT_EQ(period.GetCapitalValue(TPeriodPos::ppStart), atStart * 90);
    const float atEnd = year->CapitalValue(TSexType::sxDairyHeifer,
                                           m_mob->GetAgeByDate(date(2020, 6, 11)), true, breed);
    EXPECT_FLOAT_EQ(period.GetCapitalValue(TPeriodPos::ppFinish), atEnd * 100);
    TMobPeriodSet& set = list().All();
    EXPECT_FLOAT_EQ(set.GetCapitalValue(TPeriodPos::ppStart), atStart * 90);
    EXPECT_FLOAT_EQ(m_enterprise->Mobs().GetCapitalValue(TPeriodPos::ppStart), atStart * 90);
}

}  // namespace
}  // namespace verdane::test
