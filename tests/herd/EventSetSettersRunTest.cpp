#include "MobTestSupport.h"
#include "dairy/ZevareSettings.h"
#include "herd/Death.h"
#include "herd/EventSet.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

constexpr std::int32_t July = 202007;

// The setters over a real herd run: 100 young heifers outside the cow model, whose whole-mob
// list is filled by the mob's own run, as the herd run of its cluster would fill it.
class EventSetSettersRunTest : public MobFixture {
protected:
    EventSetSettersRunTest() {
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->SetMixedAge(false);
        m_mob->SetStartAge(10);
        TPurchase& initial = events().Initial();
        initial.SetNumber(100);
        initial.SetLiveWt(250);
        initial.SetLiveCV(0.1f);
        initial.SetBCS(4.5f);
        initial.SetBCSCV(0.1f);
        events().RefreshSets();
        m_mob->MobPeriods().SetOnFill([mob = m_mob](TPeriodList& list) {
            if (list.UnitIndex() >= 0) {
                static_cast<TMobPeriodList&>(list).BuildForUnit(list.UnitIndex());
                return;
            }
            // The run takes this handler off the set while it runs: nothing of the closure is
            // used after the call.
            SuppressGuard quiet(*mob);
            mob->RunMob({.Constrain = false});
        });
    }
    TEventSet& month(std::int32_t code, std::int32_t subCode = 0) {
        return events().GetMonthByCode(code, subCode);
    }
    TSale& sale(double when, std::int32_t number) {
        auto& event = *static_cast<TSale*>(events().AddEvent(TSale::Info));
        event.SetEventDate(when);
        event.Sell().SetVerb(TSaleVerb::svNumber);
        event.Sell().SetNumber(number);
        events().RefreshSets();
        return event;
    }

    ZevareSettingsGuard m_settings;
};

TEST_F(EventSetSettersRunTest, TheRunSellsWhatTheSalesTotalAsks) {
    ASSERT_EQ(month(July).CloseNumber(), 100);
    month(July).SetSaleNumber(0, 5);
    EXPECT_EQ(month(July).GetSaleNumber(0), 5);
    EXPECT_EQ(month(July).CloseNumber(), 95);
}

TEST_F(EventSetSettersRunTest, RaisingTheClosingNumberLowersTheSale) {
    TSale& sold = sale(date(2020, 7, 15), 10);
    ASSERT_EQ(month(July).CloseNumber(), 90);
    month(July).SetCloseNumber(94);
    EXPECT_EQ(sold.Sell().Number(), 6);
    EXPECT_EQ(sold.Sold(), 6);
    EXPECT_EQ(month(July).GetPurchaseNumber(0), 0);
    EXPECT_EQ(month(July).CloseNumber(), 94);
}

TEST_F(EventSetSettersRunTest, AYearsDeathsDieInTheRun) {
    events().All().SetDeathNumber1(12);
    EXPECT_EQ(events().All().DeathNumber1(), 12);
    EXPECT_EQ(events().All().DeathCount(), 12);
    EXPECT_EQ(events().All().CloseNumber(), 88);  // runs the herd with the new deaths
    EXPECT_EQ(events().All().GetDeathNumber2(0), 12);
}

// The stock fill over the periods of a real run: one stock period per mob period, and the
// run's reconciliation whole in both branches.
TEST_F(EventSetSettersRunTest, TheStockOfARunReconciles) {
    sale(date(2020, 7, 15), 10);
    TStockPeriodList& stock = m_mob->StockPeriods().AllUnits();
    EXPECT_EQ(stock.Count(), m_mob->MobPeriods().AllUnits().Count());
    for (TStockSubData* branch :
         {&stock.All().Data().InclOffFarm(), &stock.All().Data().OnFarm()}) {
        EXPECT_EQ(branch->Initial().Count(), 100.0f);
        EXPECT_EQ(branch->Sold().Count(), 10.0f);
        EXPECT_EQ(branch->Final().Count(), 90.0f);
    }
}

}  // namespace
}  // namespace verdane::test
