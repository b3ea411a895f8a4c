/*
 * Checks how a mob's monthly financial periods are filled from its mob periods, its events and the
 * farm's plan. A test puts in a mob period by hand, sets rates, contracts, shares or events, and
 * then reads a month, whose amounts must match a figure worked out beside it or one the mob itself
 * reports. Inputs have to be in place before the month is read. Costs come from expense models,
 * are split between farmer and milker by the sharing scheme, and grazing follows the mob's
 * contract. The last tests cover sums over a set of months, access through the child interface,
 * and a fill without plans or schemes.
 */
#include "MobTestSupport.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "farm/RemoteMob.h"
#include "finance/AgewiseContract.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/MonthlyContract.h"
#include "finance/ShareItem.h"
#include "finance/SimpleContract.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "herd/DairyBreeding.h"
#include "herd/DairyMating.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferOut.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace verdane::test {
namespace {

// Month codes are year x 100 + month. The pair gives one leap February and one month of 31 days.
constexpr std::int32_t February = 202002;
constexpr std::int32_t March = 202003;

// A dairy mob over a twelve-month run from December 2019, so that its February has 29 days;
// its whole-mob periods are made by hand as the herd run would make them.
class MobFinancialFillTest : public MobFixture {
protected:
    MobFinancialFillTest() : MobFixture(201912) {
        // The built-in expense plans, as a new farm has them.
        m_farm.ExpensePlans().EnsureDefaultPlans();
        m_farm.DairyShares().EnsureDefaultScheme();
        m_mob->SetMixedAge(false);
        m_mob->SetStartAge(30);
        // Without a capital value the interest stays 0, even though setRates sets an interest
        // rate.
        m_mob->SetHasCapitalValue(false);
    }

    TMobPeriodList& periods() { return m_mob->MobPeriods().AllUnits(); }
    TStockFinancialPeriodList& money() { return m_mob->FinancialPeriods(); }
    // The result is dereferenced without a null check, so the code has to be a month of the run.
    TStockFinancialData& month(std::int32_t code) {
        return money().GetMonthByCode(code, 0)->Data();
    }

    // Marking the list as running before the period goes in and as intact afterwards lets the
    // hand-made period stand for a herd run. RefreshSets comes last because the lookup by month
    // goes through the sets. The cast holds only while the list makes dairy periods, as it does
    // for this mob. The optional arguments are the TAD head and the number of dry head off the
    // farm.
    TDairyPeriod& addPeriod(double first, double last, std::int32_t dry, std::int32_t tad = 0,
                            std::int32_t dryOff = 0) {
        periods().MarkAsRunning();
        auto& period = static_cast<TDairyPeriod&>(periods().Add());
        period.SetStartDate(first);
        period.SetEndDate(last);
        period.Dry().SetNumberTot(dry);
        period.Dry().SetStartBwt(400);
        period.Dry().SetNumberOffFarm(dryOff);
        period.TAD().SetNumberTot(tad);
        period.TAD().SetStartBwt(450);
        period.SetZevareTADIntact(true);
        periods().MarkAsIntact();
        periods().RefreshSets();
        return period;
    }

    // The lookup takes the nearest year, so two months can come back with the same model; setting
    // it twice then does no harm.
    TExpenseModel& rates(std::int32_t code) {
        return m_farm.Plan()->ExpensePlan()->Years().GetNearestByCode(code)->Model();
    }
    // Every health rate 73 a head a year: 0.2 a head a day.
    void setRates() {
        for (std::int32_t code : {February, March}) {
            TExpenseModel& model = rates(code);
            for (int i = 0; i < TExpenseHealth::RateCount; ++i) model.Health().SetByIndex(i, 73.0f);
            // 365 a head a year is 1 a head a day, so a full shed cost is simply head x days.
            model.ShedCost().SetValue(365.0f);
            model.SetInterestRate(10.0f);
        }
    }
    // The cast is unchecked: T has to be the kind of contract that the given list makes, such as
    // TMonthlyContract for ByMonth.
    template <class T>
    T& addContract(TContractList& list) {
        return *static_cast<T*>(list.AddItem());
    }
};

TEST_F(MobFinancialFillTest, OnePeriodPerRunMonth) {
    addPeriod(date(2019, 12, 1), date(2019, 12, 31), 10);
    // Only December has a mob period, yet each of the twelve run months gets a financial one.
    // Counting from December as 0, index 2 is February.
    ASSERT_EQ(money().Count(), 12);
    EXPECT_EQ(money().GetPeriod(2)->StartDate(), date(2020, 2, 1));
    EXPECT_EQ(money().GetPeriod(2)->Days(), 29);
}

TEST_F(MobFinancialFillTest, ALeapFebruaryCostsTwentyEightDaysButGrazesTwentyNine) {
    setRates();
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    auto& contract = addContract<TMonthlyContract>(m_farm.Contracts().ByMonth());
    // The index is the calendar month. A fee of 7 a week is 1 a head a day, so 5 head off the farm
    // for 29 days come to 145.
    contract.SetMonthlyFee(2, 7.0f);
    m_mob->SetContractOff(&contract);
    TDairyPeriod& period = addPeriod(date(2020, 2, 1), date(2020, 2, 29), 0, 10, 0);
    period.Dry().SetNumberOffFarm(0);
    period.TAD().SetNumberOffFarm(5);
    // The mob is of heifers, and those bear shed cost only when milk is recorded, as the next test
    // shows.
    TZevareData& milkers = period.TADData();
    milkers.SetNumberTot(10);
    milkers.SetYieldMilk(20);
    milkers.SetYieldFat(1);

    TStockFinancialData& february = month(February);
    // 10 head x 28 days x 73 / 365, farmer's share taken by the scheme.
    EXPECT_FLOAT_EQ(february.ModelHealth().Dollars(), 56.0f);
    // All lactating: 10 x 100 % x 28 days x 365 / 365.
    EXPECT_FLOAT_EQ(february.ModelShedCost().Dollars(), 280.0f);
    // Half the head off the farm: 10 x 0.5 x 29 / 7 weeks x 7 a week.
    EXPECT_FLOAT_EQ(february.ModelGrazingOff().Dollars(), 145.0f);
    EXPECT_EQ(february.ModelGrazingOff().MaxNumber(), 0.0f);  // not grazed off as a whole
    EXPECT_EQ(february.ModelInterest().Dollars(), 0.0f);      // no capital value
}

TEST_F(MobFinancialFillTest, ShedCostNeedsMilkFromHeifers) {
    setRates();
    addPeriod(date(2020, 2, 1), date(2020, 2, 29), 0, 10);  // no milk recorded
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    EXPECT_EQ(month(February).ModelShedCost().Dollars(), 0.0f);
    // Health is still charged for the same 10 head, so the zero above comes from the missing milk
    // and not from an empty month.
    EXPECT_FLOAT_EQ(month(February).ModelHealth().Dollars(), 56.0f);
}

TEST_F(MobFinancialFillTest, TheSharingSchemeSplitsEachStream) {
    setRates();
    TDairyShare* scheme = m_farm.Plan()->Sharing();
    ASSERT_NE(scheme, nullptr);
    // Only the farmer's share is set; the milker gets the remainder. Of 10 x 31 x 0.2 = 62 the
    // farmer bears 46.5 and the milker 15.5.
    scheme->HealthCost().SetFarmer(75.0f);
    addPeriod(date(2020, 3, 1), date(2020, 3, 31), 10);
    const TStockFinancialParameter& health = month(March).ModelHealth();
    EXPECT_FLOAT_EQ(health.Dollars(), 10 * 31 * 0.2f);
    EXPECT_FLOAT_EQ(health.Farmer(), 10 * 31 * 0.2f * 0.75f);
    EXPECT_FLOAT_EQ(health.Milker(), 10 * 31 * 0.2f * 0.25f);
}

// The five grazing formulas, for a mob grazed off (f = 1) and for one grazed on here.
TEST_F(MobFinancialFillTest, GrazingFollowsTheContractKind) {
    // Each row makes its own contract when its turn comes. The expected charge takes the month's
    // DM as an argument because it is known only once the period exists, and the rows by age and
    // by month ignore it.
    struct Case {
        const char* name;
        TOwnership ownership;
        std::function<TContract&()> make;
        // The charge of a March of 31 days with 10 head and the month's DM.
        std::function<float(float dm)> expected;
    };
    // The same fee in each age slot keeps the result independent of the mob's age: 10 head x 31 /
    // 7 weeks x 3 is about 132.86.
    auto byAge = [this]() -> TContract& {
        auto& c = addContract<TAgewiseContract>(m_farm.Contracts().ByAge());
        for (int i = 0; i < TAgewiseContract::FeeCount; ++i) c.SetGrazingFee(i, 3.0f);
        return c;
    };
    // Fees on DM are divided by 100: a DM of 1000 at a fee of 20 would cost 200.
    auto byDMAge = [this]() -> TContract& {
        auto& c = addContract<TAgewiseContract>(m_farm.Contracts().ByDMAge());
        for (int i = 0; i < TAgewiseContract::FeeCount; ++i) c.SetGrazingFee(i, 20.0f);
        return c;
    };
    // Only March has its fee set here, so the charge also shows that the month picks the right
    // slot.
    auto byDMMonth = [this]() -> TContract& {
        auto& c = addContract<TMonthlyContract>(m_farm.Contracts().ByDMMonth());
        c.SetMonthlyFee(3, 25.0f);
        return c;
    };
    auto byMonth = [this]() -> TContract& {
        auto& c = addContract<TMonthlyContract>(m_farm.Contracts().ByMonth());
        c.SetMonthlyFee(3, 4.0f);
        return c;
    };
    const Case cases[] = {
        {"by age, grazed off", TOwnership::osGrazedOff, byAge,
         [](float) { return 10 * 1.0f * (31 / 7.0f) * 3.0f; }},
        {"by DM and age, grazed off", TOwnership::osGrazedOff, byDMAge,
         [](float dm) { return dm * 20.0f * 1.0f / 100; }},
        {"by DM and month, grazed on", TOwnership::osGrazedOn, byDMMonth,
         [](float dm) { return dm * 25.0f / 100; }},
        {"by month, grazed on", TOwnership::osGrazedOn, byMonth,
         [](float) { return 10 * (31 / 7.0f) * 4.0f; }},
    };
    // One period serves all rows. None of its head is marked off the farm, so the full charge in
    // the grazed-off rows comes from the mob's ownership alone.
    addPeriod(date(2020, 3, 1), date(2020, 3, 31), 10);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TContract& contract = row.make();
        m_mob->SetOwnership(row.ownership);
        // The contract of the other direction is cleared, so that one left from an earlier row
        // cannot add a charge.
        m_mob->SetContractOff(row.ownership == TOwnership::osGrazedOff ? &contract : nullptr);
        m_mob->SetContractOn(row.ownership == TOwnership::osGrazedOn ? &contract : nullptr);
        const float dm = periods().GetMonthByCode(March, 0)->TotalDM();
        // With a DM of 0 the two rows that charge by DM would compare 0 with 0 and prove nothing.
        ASSERT_GT(dm, 0.0f);
        const TStockFinancialData& march = month(March);
        const bool off = row.ownership == TOwnership::osGrazedOff;
        const TStockFinancialParameter& charged = off ? march.ModelGrazingOff() : march.GrazingOn();
        const TStockFinancialParameter& other = off ? march.GrazingOn() : march.ModelGrazingOff();
        EXPECT_NEAR(charged.Dollars(), row.expected(dm), row.expected(dm) * 1e-5f);
        // The head count is recorded here because the whole mob is grazed; in the February test,
        // with only part of it off the farm, it stays 0.
        EXPECT_EQ(charged.MaxNumber(), 10.0f);
        EXPECT_EQ(other.Dollars(), 0.0f);
    }
}

// The gain is the final weight plus what left, less the initial weight and what came in. If
// initial and final were equal, the gain would be 300 - 100 = 200, and the charge 200 x 2 x 0.4 =
// 160.
TEST_F(MobFinancialFillTest, WeightGainContractsChargeTheGainOffTheFarm) {
    auto& contract = addContract<TSimpleContract>(m_farm.Contracts().ByWeightGain());
    contract.SetValue(2.0f);
    m_mob->SetContractOff(&contract);
    TDairyPeriod& period = addPeriod(date(2020, 3, 1), date(2020, 3, 31), 10, 0, 4);
    period.SetTotalLiveWt(TStockTransaction::stTrIn, 100.0f);
    period.SetTotalLiveWt(TStockTransaction::stTrOut, 300.0f);
    // Both weights are read from the period after the transfers are set, so the expected gain
    // rests on the same figures as the fill.
    const float initial = period.GetTotalLiveWt(TStockTransaction::stInitial);
    const float final = period.GetTotalLiveWt(TStockTransaction::stFinal);
    // 4 of 10 head off the farm.
    EXPECT_NEAR(month(March).ModelGrazingOff().Dollars(),
                (final + 300.0f - initial - 100.0f) * 2.0f * 0.4f, 1e-2f);
}

TEST_F(MobFinancialFillTest, EventsGoToTheirChannels) {
    addPeriod(date(2020, 3, 1), date(2020, 3, 31), 10);
    auto& purchase = *static_cast<TPurchase*>(events().AddEvent(TPurchase::Info));
    purchase.SetEventDate(date(2020, 3, 5));
    purchase.SetNumber(4);
    purchase.SetLiveWt(300);
    purchase.SetActualPricePerHead(500);
    purchase.SetActualPriceExists(true);
    // Number and price are both set, so this transfer would show up as 2 x 800 = 1600 if it were
    // counted. It has no destination, and its sale status of none keeps it out of the sales
    // channels.
    auto& unvalued = *static_cast<TTransferOut*>(events().AddEvent(TTransferOut::Info));
    unvalued.SetEventDate(date(2020, 3, 9));
    unvalued.Sell().SetNumber(2);
    unvalued.SetActualPricePerHead(800);
    unvalued.SetActualPriceExists(true);
    events().RefreshSets();
    // This guards the premise of the test: with another status the zeros below would no longer be
    // expected.
    ASSERT_EQ(unvalued.Dest().SaleStatus(), TResolveSaleStatus::rssNone);

    const TStockFinancialData& march = month(March);
    EXPECT_FLOAT_EQ(march.Purchases().Dollars(), 2000.0f);
    EXPECT_EQ(march.Purchases().TotNumber(), 4.0f);
    EXPECT_FLOAT_EQ(march.Purchases().TotKg(), 1200.0f);
    // The transfer to nowhere adds no money anywhere.
    for (const TStockFinancialParameter* item :
         {&march.Store(), &march.Works(), &march.InternalSales(), &march.InternalPurchases()}) {
        EXPECT_EQ(item->Dollars(), 0.0f);
        EXPECT_EQ(item->TotNumber(), 0.0f);
    }
}

TEST_F(MobFinancialFillTest, MatingsCostTheirServicesInTheirMonth) {
    TDairyShare* scheme = m_farm.Plan()->Sharing();
    ASSERT_NE(scheme, nullptr);
    scheme->AICost().SetFarmer(40.0f);
    addPeriod(date(2020, 10, 1), date(2020, 10, 31), 100);
    auto& mating = static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info));
    mating.SetEventDate(date(2020, 10, 1));
    mating.SetNumMated(100);
    mating.SetMated(true);
    TMatingRecordList& records = mating.Spread().Records();
    // The records that come with a new mating are dropped, so that a single one, wholly by AI,
    // decides the cost and nothing reaches November.
    records.Clear();
    TMatingRecord& record = *records.Add();
    record.Methods().SetTo100Pct(TBreedingType::btAI);
    record.SetCalvingPct(12);
    events().RefreshSets();
    // The expected cost is asked of the mob instead of being written out, so it has to be above 0
    // for the comparisons to mean anything.
    const float cost = m_mob->GetMatingCost(202010);
    ASSERT_GT(cost, 0.0f);

    const TStockFinancialParameter& breeding = month(202010).ModelBreeding();
    EXPECT_FLOAT_EQ(breeding.Dollars(), cost);
    EXPECT_FLOAT_EQ(breeding.Farmer(), cost * 0.4f);
    EXPECT_EQ(breeding.TotNumber(), static_cast<float>(m_mob->GetMatingCount(202010)));
    EXPECT_EQ(month(202011).ModelBreeding().Dollars(), 0.0f);
}

TEST_F(MobFinancialFillTest, EveryMonthsBreedingIsItsMatingsSpreadOverMonths) {
    // Only October has a mob period, yet all run months are compared: breeding comes from the
    // matings, not from the mob periods.
    addPeriod(date(2020, 10, 1), date(2020, 10, 31), 100);
    // Two spreads of 57 days over July to October; the second is not mated, so it counts
    // cows but costs nothing.
    for (const auto& [day, mated] :
         {std::pair{date(2020, 7, 20), true}, {date(2020, 8, 5), false}}) {
        auto& mating = static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info));
        mating.SetEventDate(day);
        mating.SetNumMated(100);
        mating.SetMated(mated);
        for (int r = 0; r < mating.Spread().Records().Count(); ++r)
            mating.Spread().Records().Record(r)->Methods().SetTo100Pct(TBreedingType::btAI);
    }
    events().RefreshSets();
    // These two checks keep the loop from passing on zeros alone. September has cost from the
    // mated spread, while the spread that reaches October is the unmated one: 5 August plus 57
    // days is 1 October.
    ASSERT_GT(m_mob->GetMatingCost(202009), 0.0f);
    ASSERT_GT(m_mob->GetMatingCount(202010), 0);

    const TMonthList& run = m_mob->Cal()->Run()->Months();
    for (int m = 0; m < run.Count(); ++m) {
        const std::int32_t code = run.GetMonth(m)->Code();
        const TStockFinancialParameter& breeding = month(code).ModelBreeding();
        // Exact equality is meant: the fill has to give the very amount the mob reports for that
        // month, without a rounding difference.
        EXPECT_EQ(breeding.Dollars(), m_mob->GetMatingCost(code)) << code;
        EXPECT_EQ(breeding.TotNumber(), static_cast<float>(m_mob->GetMatingCount(code))) << code;
    }
}

TEST_F(MobFinancialFillTest, ASetsSumCountsTheSetsDaysAlsoAfterTheSetsAreRebuilt) {
    addPeriod(date(2020, 3, 1), date(2020, 3, 31), 10);
    // December 2019 to November 2020.
    EXPECT_EQ(money().Display().Data().GetDays(), 366.0f);
    EXPECT_EQ(money().Display().Data().ModelHealth().GetDays(), 366.0f);

    // Only the display range shrinks, the run stays. The sets follow it once they are rebuilt, and
    // the days have to start afresh: 31 + 31 + 29 = 91, not added to the earlier 366.
    m_mob->Cal()->Display()->SetCount(3);
    money().RefreshSets();
    // December to February, a leap one.
    EXPECT_EQ(money().Display().Data().GetDays(), 91.0f);
    EXPECT_EQ(money().Display().Data().ModelHealth().GetDays(), 91.0f);
    // The month's own data keeps its 29 days; summing the set must not alter its members.
    EXPECT_EQ(month(February).ModelHealth().GetDays(), 29.0f);
}

TEST_F(MobFinancialFillTest, ExtendedChildrenAreTheFilledLists) {
    setRates();
    ASSERT_NE(m_farm.Plan()->Sharing(), nullptr);
    addPeriod(date(2020, 3, 1), date(2020, 3, 31), 10);
    // Counting back from the end finds the two lists however many children come before them.
    const int base = m_mob->ChildCountEx() - 2;
    EXPECT_EQ(m_mob->GetChildNameEx(base), "StockPeriods");
    EXPECT_EQ(m_mob->GetChildNameEx(base + 1), "FinancialPeriods");
    EXPECT_EQ(m_mob->GetChildEx(base + 1), &m_mob->FinancialPeriods());
    EXPECT_TRUE(m_mob->FinancialPeriods().Intact());
    EXPECT_EQ(m_mob->FinancialPeriods().GetItemCount(), 12);
    EXPECT_EQ(m_mob->GetChildEx(base), &m_mob->StockPeriods());
    EXPECT_TRUE(m_mob->StockPeriods().AllUnits().Intact());
    // Stock periods follow the mob periods, of which there is one, whereas financial periods cover
    // each of the 12 run months.
    EXPECT_EQ(m_mob->StockPeriods().AllUnits().GetItemCount(), 1);
}

// A farm without sharing schemes or expense plans fills without making any (its farmer takes
// every amount, and it has no expenses); the expense year of a month is made by the first fill
// that asks for it, and what that makes must not leave the list stale.
TEST_F(MobFinancialFillTest, AFillOfAFarmWithoutDefaultsMakesNoneAndEndsIntact) {
    // The plan lets go of its expense plan and scheme before their lists are cleared, so it does
    // not keep pointing at removed items.
    m_farm.Plan()->SetExpensePlan(nullptr);
    m_farm.Plan()->SetSharing(nullptr);
    m_farm.ExpensePlans().ClearWithoutUndo();
    m_farm.DairyShares().ClearWithoutUndo();
    addPeriod(date(2020, 3, 1), date(2020, 3, 31), 10);
    // Touch comes before Count, so that the list has to be filled under the new conditions and
    // must end intact.
    money().Touch();
    ASSERT_EQ(money().Count(), 12);
    EXPECT_TRUE(money().Intact());
    EXPECT_EQ(m_farm.DairyShares().Count(), 0);
    EXPECT_EQ(m_farm.ExpensePlans().Count(), 0);
    EXPECT_EQ(m_farm.Plan()->ExpensePlan(), nullptr);

    // An expense plan without years makes its first one when the fill asks for March's.
    auto* bare = static_cast<TExpensePlan*>(m_farm.ExpensePlans().AddItem());
    // The years are cleared before the plan is put to use, so the single year counted at the end
    // can only have been made by the fill.
    bare->Years().ClearWithoutUndo();
    m_farm.Plan()->SetExpensePlan(bare);
    // No Touch is needed this time: the year that appears shows that setting the expense plan was
    // enough to have the list filled again.
    ASSERT_EQ(money().Count(), 12);
    EXPECT_TRUE(money().Intact());
    EXPECT_EQ(bare->Years().Count(), 1);
}

}  // namespace
}  // namespace verdane::test
