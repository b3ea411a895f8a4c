/*
 * Checks how the month lists of an enterprise and of a plan gather trade, stock numbers, feed
 * eaten and carcass weight from the mobs below them. The tests add events to mobs, or write period
 * results by hand, and refresh the sets. They then read single months by code, or the whole run
 * through All(). Per-head and per-kilogram figures are expected to come from the summed totals,
 * and trade outside the run must not appear.
 */
#include "farm/MonthPeriodList.h"

#include "../herd/MobTestSupport.h"
#include "farm/RemoteMob.h"
#include "herd/DisposeEvent.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferOut.h"
#include "stock/StockClass.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace verdane::test {
namespace {

// A farm "Home" with the enterprises "Herd" (mobs A and B) and "Young" (mob C), run and display
// from July 2020 for twelve months.
class MonthPeriodListTest : public MobFixture {
protected:
    // Month codes are the year times 100 plus the month, so 202007 is July 2020. The names given
    // here matter: transfers find their destination by them, as in "Young: C".
    MonthPeriodListTest() : MobFixture(202007) {
        m_farm.SetName("Home");
        m_enterprise->SetName("Herd");
        m_mob->Names().SetByCode(202007, "A");
        m_b = m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        m_b->Names().SetByCode(202007, "B");
        m_young = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_young->SetName("Young");
        m_c = m_young->Mobs().AddSpeciesItem(TSpecies::spDairy);
        m_c->Names().SetByCode(202007, "C");
    }
    // The price and both weights are per head: 10 head at 500 with 450 live weight give a value of
    // 5000 and a total of 4500. The sets are refreshed last, because the event is added first and
    // only then given its date and figures.
    TSale& sell(TMob& mob, double when, std::int32_t head, float perHead, float liveWt = 0,
                float carcassWt = 0) {
        auto& sale = static_cast<TSale&>(*mob.Events().AddEventByType(TMobEventType::etSale));
        sale.SetEventDate(when);
        sale.SetSold(head);
        sale.SetActualPricePerHead(perHead);
        sale.SetActualPriceExists(true);
        sale.SetActualSoldLiveWt(liveWt);
        sale.SetActualSoldCarcassWt(carcassWt);
        mob.Events().RefreshSets();
        return sale;
    }
    // Weight and price are per head, as for a sale, and the sets are refreshed once all fields are
    // filled in.
    TAcquire& buy(TMob& mob, double when, std::int32_t head, float liveWt, float perHead) {
        auto& purchase =
            static_cast<TAcquire&>(*mob.Events().AddEventByType(TMobEventType::etPurchase));
        purchase.SetEventDate(when);
        purchase.SetNumber(head);
        purchase.SetLiveWt(liveWt);
        purchase.SetActualPricePerHead(perHead);
        purchase.SetActualPriceExists(true);
        mob.Events().RefreshSets();
        return purchase;
    }
    // The destination is only a name at this point. A test has to call ResolveAllTransfers()
    // before the receiving mob shows the animals.
    TTransferOut& transfer(TMob& mob, double when, std::string_view dest, std::int32_t head) {
        auto& out =
            static_cast<TTransferOut&>(*mob.Events().AddEventByType(TMobEventType::etTransferOut));
        out.SetEventDate(when);
        out.Dest().SetName(dest);
        out.Sell().SetNumber(head);
        out.SetSold(head);
        mob.Events().RefreshSets();
        return out;
    }
    // The mob's results by hand, as the herd run leaves them: whole months of a number of head
    // gaining a weight a day.
    static void monthsOf(TMob& mob, std::vector<std::tuple<double, double, std::int32_t>> spans) {
        TMobPeriodList& list = mob.MobPeriods().AllUnits();
        // The list is marked as running while periods are added and as intact afterwards, so that
        // the hand-made periods stand for a finished run.
        list.MarkAsRunning();
        for (const auto& [first, last, head] : spans) {
            TMobPeriod& period = list.Add();
            period.SetStartDate(first);
            period.SetEndDate(last);
            period.Dry().SetNumberTot(head);
        }
        list.MarkAsIntact();
        list.RefreshSets();
    }
    // Eaten pasture of all the mob's animals including off farm in one month.
    static void eats(TMob& mob, double first, double last, float kg) {
        TStockPeriodList& list = mob.StockPeriods().AllUnits();
        TStockPeriod& period = list.Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        period.Data().InclOffFarm().All().Demand().Pasture().Eaten().DM().SetTotal(kg);
        // The on-farm figure is set to half, so that reading the wrong one shows: 1000 kg would
        // come back as 500.
        period.Data().OnFarm().All().Demand().Pasture().Eaten().DM().SetTotal(kg / 2);
        list.RefreshSets();
        list.SetIntact(true);
    }
    TMonthPeriodList& herd() { return m_enterprise->MonthPeriods(); }
    TMonthPeriodList& young() { return m_young->MonthPeriods(); }
    TMonthPeriodList& plan() { return m_farm.Plan()->MonthPeriods(); }

    TMob* m_b = nullptr;
    TEnterprise* m_young = nullptr;
    TMob* m_c = nullptr;
};

TEST_F(MonthPeriodListTest, SalesAndPurchasesAreFiledByRunMonth) {
    sell(*m_mob, date(2020, 8, 15), 10, 500.0f, 450.0f, 220.0f);
    buy(*m_mob, date(2020, 8, 20), 4, 300.0f, 800.0f);
    buy(*m_b, date(2020, 8, 2), 1, 400.0f, 1000.0f);
    // The same calendar month one year later. It must neither be added to August 2020 nor get a
    // month of its own.
    sell(*m_mob, date(2021, 8, 15), 7, 100.0f);

    ASSERT_EQ(herd().Count(), 12);
    EXPECT_EQ(herd().GetPeriod(0)->StartDateInt(), date(2020, 7, 1));
    EXPECT_EQ(herd().GetPeriod(11)->EndDateInt(), date(2021, 6, 30));
    TMonthPeriod& august = *herd().GetByCode(202008);
    EXPECT_EQ(august.SaleCount(), 1);
    // One purchase is mob A's and the other mob B's; the enterprise's month holds both.
    EXPECT_EQ(august.PurchaseCount(), 2);
    EXPECT_EQ(herd().GetByCode(202108), nullptr);
    const TMonthPeriodSet& set = *herd().GetMonthByCode(202008, 0);
    // Averages are weighted by head. The purchases cost 4 x 800 + 1 x 1000 = 4200 for 5 head,
    // which is 840 each and not the plain mean of 900. Their live weight is 4 x 300 + 1 x 400 =
    // 1600, so 320 a head and 2.625 a kilogram.
    const struct {
        const char* name;
        float actual;
        float expected;
    } rows[] = {
        {"SaleNum", set.SaleNum(), 10},
        {"SaleTotalLwt", set.SaleTotalLwt(), 4500},
        {"SaleTotalCwt", set.SaleTotalCwt(), 2200},
        {"SaleTotalValue", set.SaleTotalValue(), 5000},
        {"SaleLwtPerHead", set.SaleLwtPerHead(), 450},
        {"SaleCwtPerHead", set.SaleCwtPerHead(), 220},
        {"SaleValuePerHead", set.SaleValuePerHead(), 500},
        {"SaleValuePerkgLwt", set.SaleValuePerkgLwt(), 5000.0f / 4500},
        {"SaleValuePerkgCwt", set.SaleValuePerkgCwt(), 5000.0f / 2200},
        {"PurchaseNum", set.PurchaseNum(), 5},
        {"PurchaseTotalLwt", set.PurchaseTotalLwt(), 1600},
        {"PurchaseTotalCost", set.PurchaseTotalCost(), 4200},
        {"PurchaseLwtPerHead", set.PurchaseLwtPerHead(), 320},
        {"PurchaseCostPerHead", set.PurchaseCostPerHead(), 840},
        {"PurchaseCostPerKgLwt", set.PurchaseCostPerKgLwt(), 4200.0f / 1600},
        // The sale of August 2021 lies outside the run.
        {"the run's SaleNum", herd().All().SaleNum(), 10},
        {"the plan's PurchaseNum", plan().All().PurchaseNum(), 5},
        {"another enterprise's SaleNum", young().All().SaleNum(), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.actual, row.expected);
    }
}

TEST_F(MonthPeriodListTest, TheEnterpriseListSumsItsMobListsTradeOverTheDisplayRange) {
    buy(*m_mob, date(2020, 8, 20), 4, 300.0f, 800.0f);
    buy(*m_c, date(2020, 9, 2), 1, 400.0f, 1000.0f);
    sell(*m_b, date(2020, 10, 2), 2, 600.0f, 450.0f);
    const TEnterpriseList& enterprises = m_farm.Plan()->Enterprises();
    // 4 x 800 from the first enterprise and 1 x 1000 from the second.
    EXPECT_FLOAT_EQ(enterprises.PurchaseCost(), 4200.0f);
    // The sale brings 2 x 600 = 1200. Only the sum of the two incomes is checked, so the test does
    // not depend on which of them the sale is counted under.
    EXPECT_FLOAT_EQ(enterprises.StoreIncome() + enterprises.WorksIncome(), 1200.0f);
    // Money over every enterprise's mobs, the second enterprise's included.
    float income = 0.0f;
    float expenses = 0.0f;
    for (const TMob* mob : std::initializer_list<const TMob*>{m_mob, m_b, m_c}) {
        income += mob->Income();
        expenses += mob->Expenses();
    }
    // Makes sure the second enterprise has a cost at all; otherwise a total that left it out would
    // still match.
    EXPECT_GT(m_c->Expenses(), 0.0f);
    EXPECT_FLOAT_EQ(enterprises.Income(), income);
    EXPECT_FLOAT_EQ(enterprises.Expenses(), expenses);
    EXPECT_FLOAT_EQ(enterprises.Margin(), income - expenses);
}

TEST_F(MonthPeriodListTest, TransfersCountOnlyToAndFromOtherEnterprisesAndFarms) {
    // Stays within the enterprise "Herd", so these 3 head must not count: September shows 2 sold
    // and not 5.
    transfer(*m_mob, date(2020, 9, 5), "B", 3);
    transfer(*m_mob, date(2020, 9, 6), "[Hill] Dairy: Heifers", 2);
    transfer(*m_mob, date(2020, 10, 10), "Young: C", 5);
    // Resolving comes after all three transfers exist. The receiving mobs' sets are refreshed
    // after it, so that they are built with the incoming animals in place.
    m_root.ResolveAllTransfers();
    for (TMob* mob : {m_b, m_c}) mob->Events().RefreshSets();

    // The plan does not cancel a move between its own enterprises: the 5 head of October appear
    // both as sold and as bought.
    const struct {
        const char* name;
        TMonthPeriodList& list;
        std::int32_t code;
        float sold;
        float bought;
    } rows[] = {
        {"September: a farm not open, not the same enterprise", herd(), 202009, 2, 0},
        {"October: out to the other enterprise", herd(), 202010, 5, 0},
        {"October: in from the other enterprise", young(), 202010, 0, 5},
        {"the plan gathers both sides", plan(), 202010, 5, 5},
        {"the plan, September", plan(), 202009, 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TMonthPeriodSet& month = *row.list.GetMonthByCode(row.code, 0);
        EXPECT_FLOAT_EQ(month.SaleNum(), row.sold);
        EXPECT_FLOAT_EQ(month.PurchaseNum(), row.bought);
    }
}

TEST_F(MonthPeriodListTest, AMonthWithoutTradeAnswersZeroPerHeadAndPerKilogram) {
    const TMonthPeriodSet& set = herd().All();
    // Both the totals and the divisors are zero here. A plain division would give NaN, which
    // compares unequal to 0 and would fail this check.
    for (float value : {set.SaleLwtPerHead(), set.SaleCwtPerHead(), set.SaleValuePerHead(),
                        set.SaleValuePerkgLwt(), set.SaleValuePerkgCwt(), set.PurchaseLwtPerHead(),
                        set.PurchaseCostPerHead(), set.PurchaseCostPerKgLwt(), set.AvgLiveWtGain()})
        EXPECT_EQ(value, 0.0f);
}

TEST_F(MonthPeriodListTest, AverageNumbersAreDayWeightedOverTheMobs) {
    // Limits the run to August and September 2020, 31 + 30 = 61 days.
    setRun(202008, 2);
    monthsOf(*m_mob, {{date(2020, 8, 1), date(2020, 8, 31), 100},
                      {date(2020, 9, 1), date(2020, 9, 30), 200}});
    monthsOf(*m_c, {{date(2020, 8, 1), date(2020, 8, 31), 10}});
    EXPECT_FLOAT_EQ(herd().GetByCode(202008)->AvgNumber(), 100.0f);
    EXPECT_FLOAT_EQ(herd().GetMonthByCode(202008, 0)->AvgNumber(), 100.0f);
    // (3100 + 6000) / 61 is about 149.2, while an average that ignored the length of the months
    // would give 150.
    EXPECT_FLOAT_EQ(herd().All().AvgNumber(), (100.0f * 31 + 200.0f * 30) / 61);
    // Mobs are added together, not averaged: 100 from mob A and 10 from mob C.
    EXPECT_FLOAT_EQ(plan().GetMonthByCode(202008, 0)->AvgNumber(), 110.0f);

    const std::int32_t cowClass = m_mob->GetStockClass1(202008)->Index();
    // Mob A is the only one in this enterprise with periods, so its class has to account for the
    // whole average.
    EXPECT_FLOAT_EQ(herd().All().GetAvgNumberByClass(cowClass), herd().All().AvgNumber());
    EXPECT_TRUE(herd().All().GetAnyByClass(cowClass));
    // The neighbouring index stands for a class without animals in this herd.
    EXPECT_FALSE(herd().All().GetAnyByClass(cowClass + 1));
}

TEST_F(MonthPeriodListTest, SalesByStockClassFollowTheMobsClassInTheMonth) {
    sell(*m_mob, date(2020, 8, 15), 10, 500.0f, 450.0f);
    // The class is asked for the month of the sale, since it is a property of the mob in a given
    // month.
    const std::int32_t cowClass = m_mob->GetStockClass1(202008)->Index();
    const TMonthPeriodSet& august = *herd().GetMonthByCode(202008, 0);
    EXPECT_FLOAT_EQ(august.GetSaleNumByClass(cowClass), 10.0f);
    EXPECT_FLOAT_EQ(august.GetSaleTotalValueByClass(cowClass), 5000.0f);
    EXPECT_FLOAT_EQ(august.GetSaleTotalLwtByClass(cowClass), 4500.0f);
    EXPECT_EQ(august.GetSaleNumByClass(cowClass + 1), 0.0f);
    EXPECT_EQ(august.GetSaleTotalValueByClass(cowClass + 1), 0.0f);
}

TEST_F(MonthPeriodListTest, DryMatterEatenSkipsGrazedOffMobs) {
    eats(*m_mob, date(2020, 8, 1), date(2020, 8, 31), 1000.0f);
    eats(*m_b, date(2020, 8, 1), date(2020, 8, 31), 500.0f);
    eats(*m_c, date(2020, 8, 1), date(2020, 8, 31), 50.0f);
    // Mob B's 500 kg drop out after this. The plan keeps 1000 + 50, and the enterprise keeps mob
    // A's 1000.
    m_b->SetOwnership(TOwnership::osGrazedOff);
    EXPECT_FLOAT_EQ(plan().GetMonthByCode(202008, 0)->TotalDMEaten(), 1050.0f);
    EXPECT_FLOAT_EQ(herd().All().TotalDMEaten(), 1000.0f);
}

TEST_F(MonthPeriodListTest, OnlyAnEnterprisesListAnswersTheCarcassWeightProduced) {
    TStockPeriodList& stock = m_enterprise->StockPeriods().AllUnits();
    TStockPeriod& period = stock.Add();
    period.SetStartDate(date(2020, 8, 1));
    period.SetEndDate(date(2020, 8, 31));
    // Product is the gain in carcass weight plus what was sold: 4600 - 4000 + 400 = 1000. The 9000
    // set for the figures including off farm is there to spoil the result if those were read
    // instead.
    period.Data().OnFarm().Initial().SetTotCarcWt(4000.0f);
    period.Data().OnFarm().Final().SetTotCarcWt(4600.0f);
    period.Data().OnFarm().Sold().SetTotCarcWt(400.0f);
    period.Data().InclOffFarm().Final().SetTotCarcWt(9000.0f);
    stock.RefreshSets();
    stock.SetIntact(true);
    EXPECT_FLOAT_EQ(herd().GetMonthByCode(202008, 0)->TotalProduct(), 1000.0f);
    EXPECT_FLOAT_EQ(herd().All().TotalProduct(), 1000.0f);
    // The plan's list answers zero even though an enterprise below it has product.
    EXPECT_EQ(plan().All().TotalProduct(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
