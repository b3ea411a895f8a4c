/*
 * Checks what an event set reports about its events, for a day, a third or a month, and what edits
 * made through a set do to the herd's list. The tests write the results of a herd run onto the
 * events by hand, so the expected sums follow from the numbers in the test. Added events reach the
 * month sets once RefreshSets has run, which august() does on each call. The last two tests work
 * on mob periods instead: one reads head counts from them, the other checks when a read starts a
 * run.
 */
#include "herd/EventSet.h"

#include "MobPeriodTestSupport.h"
#include "MobTestSupport.h"
#include "herd/Death.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class EventSetTest : public MobFixture {
protected:
    EventSetTest() { m_mob->SetMixedAge(true); }
    // A price of 0 leaves the sale without an actual price, which makes it incomplete for the
    // totals. A live weight of 0 likewise counts as not weighed.
    TSale& sale(double when, TSaleDest dest, std::int32_t sold, float live, float carcass,
                float pricePerHead) {
        auto& event = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
        event.SetEventDate(when);
        event.SetSaleDest(dest);
        event.Sell().SetNumber(sold);
        // This fixture installs no fill handler to work out the number sold, so it is written next
        // to the number asked for.
        event.SetSold(sold);
        event.SetActualSoldLiveWt(live);
        event.SetActualSoldCarcassWt(carcass);
        if (pricePerHead > 0) {
            event.SetActualPricePerHead(pricePerHead);
            event.SetActualPriceExists(true);
        }
        return event;
    }
    // The rebuild lets a test add events and read the month straight after. Sub-code 0 is the
    // whole month; 1 and 2 are its first and second thirds.
    TEventSet& august() {
        events().RefreshSets();
        return events().GetMonthByCode(202008, 0);
    }
};

// A day without sales reads as random, and so does a day whose sales differ in type. One type
// comes back when the day's sales agree on it.
TEST_F(EventSetTest, TheSaleTypeOfADayIsSharedOrRandom) {
    const double day = date(2020, 8, 5);
    EXPECT_EQ(august().GetSaleTypeOn(day), TSaleRuleType::rtRandom);
    TSale& heavy = sale(day, TSaleDest::sdStore, 2, 300, 0, 0);
    heavy.SetRuleType(TSaleRuleType::rtAboveWt);
    EXPECT_EQ(august().GetSaleTypeOn(day), TSaleRuleType::rtAboveWt);
    EXPECT_EQ(august().GetSaleTypeOn(day + 1), TSaleRuleType::rtRandom);
    TSale& light = sale(day, TSaleDest::sdStore, 2, 300, 0, 0);
    light.SetRuleType(TSaleRuleType::rtBelowWt);
    EXPECT_EQ(august().GetSaleTypeOn(day), TSaleRuleType::rtRandom);
    EXPECT_TRUE(august().GetSoldAllOn(day));
}

// The means must not divide by a zero head count or weight when nothing was bought. With 4 head of
// 250 at 500 each, the cost is 2000 over 1000 kg, or 2 per kg.
TEST_F(EventSetTest, PurchaseTotalsAreZeroWithoutPurchases) {
    EXPECT_EQ(august().PurchaseCostPerKgLwt(), 0);
    EXPECT_EQ(august().PurchaseCostPerHead(), 0);
    auto& purchase = static_cast<TPurchase&>(*events().AddEventByType(TMobEventType::etPurchase));
    purchase.SetEventDate(date(2020, 8, 3));
    purchase.SetNumber(4);
    purchase.SetLiveWt(250);
    purchase.SetActualPricePerHead(500);
    purchase.SetActualPriceExists(true);
    EXPECT_EQ(august().GetPurchaseNumber(0), 4);
    EXPECT_FLOAT_EQ(august().PurchaseCost(), 2000);
    EXPECT_FLOAT_EQ(august().PurchaseWtPerHead(), 250);
    EXPECT_FLOAT_EQ(august().PurchaseCostPerKgLwt(), 2);
    EXPECT_FLOAT_EQ(august().GetPurchaseWtOn(date(2020, 8, 3)), 250);
    EXPECT_EQ(august().TransactionCount(), 1);
    EXPECT_FLOAT_EQ(m_enterprise->Mobs().PurchaseCost(), 2000);
}

// The last argument picks the weights used. Code 3 takes the weighed sale alone, 300. Code 1 falls
// back on the model weight where none was recorded: (10 x 300 + 30 x 200) / 40 = 225. Code 0 uses
// model weights, and the first sale has none: 30 x 200 / 40 = 150.
TEST_F(EventSetTest, MeanSaleWeightsAndPricesByCode) {
    sale(date(2020, 8, 5), TSaleDest::sdStore, 10, 300, 0, 900);
    TSale& unweighed = sale(date(2020, 8, 6), TSaleDest::sdStore, 30, 0, 0, 0);
    unweighed.SetModelSoldLiveWt(200);
    EXPECT_FLOAT_EQ(august().GetAvgSaleWt(TSaleDest::sdStore, 3), 300);
    EXPECT_FLOAT_EQ(august().GetAvgSaleWt(TSaleDest::sdStore, 1), 225);
    EXPECT_FLOAT_EQ(august().GetAvgSaleWt(TSaleDest::sdStore, 0), 150);
    EXPECT_EQ(august().GetAvgSaleWt(TSaleDest::sdWorks, 3), 0);
    EXPECT_FLOAT_EQ(august().GetAvgSalePrice(TSaleDest::sdStore, 3), 900);
    // With true the sale lacking weight and price is left out, with false it counts: 10 against 10
    // + 30.
    EXPECT_EQ(august().GetSaleNumber1(TSaleDest::sdStore, true), 10);
    EXPECT_EQ(august().GetSaleNumber1(TSaleDest::sdStore, false), 40);
    EXPECT_TRUE(august().AnyIncompleteSales());
    EXPECT_FLOAT_EQ(august().StoreSaleIncome(), 9000);
    EXPECT_FLOAT_EQ(august().SaleLwtTotal(), 3000 + 6000);
    EXPECT_FLOAT_EQ(august().StoreSaleWtPerHead(), 225);
    // With weight and price filled in, the second sale joins the code 3 mean: (10 x 900 + 30 x
    // 600) / 40 = 675.
    unweighed.SetActualSoldLiveWt(200);
    unweighed.SetActualPricePerHead(600);
    unweighed.SetActualPriceExists(true);
    EXPECT_FALSE(august().AnyIncompleteSales());
    EXPECT_FLOAT_EQ(august().GetAvgSalePrice(TSaleDest::sdStore, 3), 675);
    EXPECT_EQ(august().GetSalesOn(date(2020, 8, 6)), 30);
}

// The mean is weighted by head over both months: (4 x 250 + 6 x 200) / 10 = 220. The works sale
// without a price adds to number and weight but not to income, which stays at 4 x 1000. The store
// sale keeps out of the works figures.
TEST_F(EventSetTest, WorksSumsOverTheMobsDisplaySets) {
    EXPECT_EQ(m_enterprise->Mobs().WorksMeanCwt(), 0);
    EXPECT_EQ(m_enterprise->Mobs().WorksNumber(), 0);
    sale(date(2020, 8, 5), TSaleDest::sdWorks, 4, 0, 250, 1000);
    sale(date(2020, 9, 5), TSaleDest::sdWorks, 6, 0, 200, 0);
    sale(date(2020, 9, 7), TSaleDest::sdStore, 5, 300, 0, 800);
    events().RefreshSets();
    EXPECT_EQ(m_enterprise->Mobs().WorksNumber(), 10);
    EXPECT_FLOAT_EQ(m_enterprise->Mobs().WorksMeanCwt(), 220);
    EXPECT_FLOAT_EQ(m_enterprise->Mobs().WorksIncome(), 4000);
    EXPECT_FLOAT_EQ(m_enterprise->Mobs().StoreIncome(), 4000);
    EXPECT_FLOAT_EQ(events().Display().WorksCarcassWtPerHead(), 220);
}

// The reference to August is kept across several rebuilds, so a rebuild must refill the same set
// object. After the deletes its count is read without another refresh, since the deleting methods
// bring the sets up to date themselves.
TEST_F(EventSetTest, EditsThroughASetActOnTheListAndRebuild) {
    TEventSet& month = august();
    TMobEvent& added = *month.AddAdjustmentEvent(TSale::Info);
    EXPECT_EQ(added.EventDate(), date(2020, 8, 16));
    EXPECT_TRUE(added.IsStocktake());
    sale(date(2020, 8, 2), TSaleDest::sdStore, 2, 300, 0, 0);
    sale(date(2020, 9, 2), TSaleDest::sdStore, 2, 300, 0, 0);
    august();
    EXPECT_EQ(month.Count(), 2);
    month.DeleteAdjustmentEvents();
    EXPECT_EQ(month.Count(), 1);
    // August itself is kept; the sale of 2 September goes.
    events().All().DropAfter(202008);
    EXPECT_EQ(events().Count(), 1);
    month.DeleteAllByType(TMobEventType::etSale);
    EXPECT_EQ(events().Count(), 0);
    EXPECT_EQ(month.Count(), 0);
}

// The death asks for 5 and the run took 4, which are two separate totals. The lactating count fell
// from 30 to 27, so 3 of the 4 dead were lactating (index 2) and 1 was not (index 1). Dry-offs
// count moves to the dry state, 12 + 3 = 15, and leave out the 7 moved to dosOAD.
TEST_F(EventSetTest, DeathsAndDryOffsCountWhatTheRunMoved) {
    auto& death = static_cast<TDeath&>(*events().AddEventByType(TMobEventType::etDeath));
    death.SetEventDate(date(2020, 8, 4));
    death.Sell().SetNumber(5);
    death.SetDied(4);
    death.SetPreLactNum(30);
    death.SetPostLactNum(27);
    const struct {
        TDryOffState state;
        std::int32_t moved;
    } dryOffs[] = {
        {TDryOffState::dosDry, 12}, {TDryOffState::dosOAD, 7}, {TDryOffState::dosDry, 3}};
    for (const auto& row : dryOffs) {
        auto& dryOff =
            static_cast<TNewDryOff&>(*events().AddEventByType(TMobEventType::etNewDryOff));
        dryOff.SetEventDate(date(2020, 8, 20));
        dryOff.SetNewState(row.state);
        dryOff.SetSold(row.moved);
    }
    TEventSet& month = august();
    EXPECT_EQ(month.DeathNumber1(), 5);
    EXPECT_EQ(month.GetDeathNumber2(0), 4);
    EXPECT_EQ(month.GetDeathNumber2(1), 1);
    EXPECT_EQ(month.GetDeathNumber2(2), 3);
    EXPECT_EQ(month.DryOffNumber(), 15);
    // 20 August is the last day of the second third, so the first third has none.
    EXPECT_EQ(events().GetMonthByCode(202008, 1).DryOffNumber(), 0);
    EXPECT_EQ(events().GetMonthByCode(202008, 2).DryOffNumber(), 15);
}

// One of five events goes: a bring-back dated the first of the month. A send-off or a purchase on
// that day stays, as do bring-backs on later days.
TEST_F(EventSetTest, DropBeforeDeletesOnlyBringBacksOnTheMonthsFirstDay) {
    const struct {
        double when;
        TRelocateDirection direction;
        bool kept;
    } relocations[] = {{date(2020, 8, 1), TRelocateDirection::rdBringBack, false},
                       {date(2020, 8, 1), TRelocateDirection::rdSendOff, true},
                       {date(2020, 8, 2), TRelocateDirection::rdBringBack, true},
                       {date(2020, 9, 1), TRelocateDirection::rdBringBack, true}};
    for (const auto& row : relocations) {
        auto& relocation =
            static_cast<TRelocate&>(*events().AddEventByType(TMobEventType::etRelocate));
        relocation.SetEventDate(row.when);
        relocation.SetDirection(row.direction);
    }
    auto& purchase = static_cast<TPurchase&>(*events().AddEventByType(TMobEventType::etPurchase));
    purchase.SetEventDate(date(2020, 8, 1));
    purchase.SetNumber(3);
    august();
    events().All().DropBefore(202008);
    ASSERT_EQ(events().Count(), 4);
    // The herd's own list is in the order of adding, not of date: the purchase of 1 August was
    // added last and comes fourth. The loop stops before it, because the cast to TRelocate holds
    // for the first three.
    for (int i = 0; i < 3; ++i) {
        const auto& relocation = static_cast<const TRelocate&>(*events().GetEvent(i));
        EXPECT_EQ(relocation.EventDate(), relocations[i + 1].when);
        EXPECT_EQ(relocation.Direction(), relocations[i + 1].direction);
    }
    EXPECT_EQ(august().Count(), 3);
}

class EventSetPeriodTest : public MobPeriodFixture {};

// Both ends of a period belong to it: the 15th reads 40 and the 16th 55. A day outside the periods
// gives 0. The month closes with the second period at 55, while its first third ends inside the
// first period and closes at 40.
TEST_F(EventSetPeriodTest, NumbersOnADayComeFromTheWholeMobPeriodHoldingIt) {
    TMobPeriod& first = addPeriod(date(2020, 8, 1), date(2020, 8, 15), 40);
    first.Dry().SetNumberOffFarm(6);
    TMobPeriod& second = addPeriod(date(2020, 8, 16), date(2020, 8, 31), 0);
    // Head booked under TAD() and not Dry(), so the count has to look beyond one group.
    second.TAD().SetNumberTot(55);
    second.TAD().SetNumberOffFarm(2);
    events().RefreshSets();
    const TEventSet& month = events().GetMonthByCode(202008, 0);
    const TEventSet& third = events().GetMonthByCode(202008, 1);
    const struct {
        double when;
        std::int32_t number;
        std::int32_t offFarm;
    } days[] = {{date(2020, 8, 1), 40, 6},
                {date(2020, 8, 15), 40, 6},
                {date(2020, 8, 16), 55, 2},
                {date(2020, 9, 1), 0, 0}};
    for (const auto& row : days) {
        SCOPED_TRACE(row.when);
        EXPECT_EQ(month.GetNumberOn(row.when), row.number);
        EXPECT_EQ(month.GetNumberOffFarmOn(row.when), row.offFarm);
    }
    EXPECT_EQ(month.CloseNumber(), 55);
    EXPECT_EQ(third.CloseNumber(), 40);
}

// Touch marks the results stale, and the next read of the number sold runs the herd before it
// answers. Reads after that use the stored results until the next Touch, so two touches make two
// runs.
TEST_F(EventSetPeriodTest, ReadingTheNumberDisposedRunsTheStaleHerdFirst) {
    auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(date(2020, 8, 5));
    int runs = 0;
    m_mob->MobPeriods().SetOnFill([&](TPeriodList& sender) {
        if (sender.UnitIndex() >= 0) return;
        ++runs;
        sale.SetSold(7);
        // A read from inside the run sees the number as it stands.
        EXPECT_EQ(sale.Sold(), 7);
        // The run's own writes do not leave its results stale.
        sender.SetIntact(true);
    });
    m_mob->MobPeriods().AllUnits().Touch();
    EXPECT_EQ(sale.Sold(), 7);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sale.Caption(), "Sell 7");
    EXPECT_EQ(runs, 1);  // intact now
    m_mob->MobPeriods().AllUnits().Touch();
    // The sale was added without a rebuild, so August does not hold it until now.
    events().RefreshSets();
    EXPECT_EQ(events().GetMonthByCode(202008, 0).GetSaleNumber(0), 7);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace verdane::test
