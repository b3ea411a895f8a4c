#pragma once

#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/MonthCode.h"
#include "Common/UndoClock.h"
#include "FarmTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace verdane::test {

// The milk of one run month on a stock list: fat and protein kg and litres.
struct MonthMilk {
    std::int32_t code;
    float fat;
    float protein;
    float litres;
};

// A farm whose run and display start in a given month, with no milk contracts; its stock and
// money lists are filled by hand, as the herd run would fill the mobs' lists.
class EnterpriseMoneyFixture : public ::testing::Test {
protected:
    EnterpriseMoneyFixture() {
        ResetUndoClock();
        setRun(202007, 12);
        m_farm.MilkContracts().Clear();
    }
    ~EnterpriseMoneyFixture() override { ResetUndoClock(); }

    TCalendar& cal() { return *m_farm.FarmCal(); }
    TPlan& plan() { return *m_farm.Plan(); }
    void setRun(std::int32_t start, std::int32_t months) {
        cal().Run()->SetStart1Code(start);
        cal().Run()->SetCount(months);
        cal().Display()->SetStart1Code(start);
        cal().Display()->SetCount(months);
    }
    TEnterprise& addEnterprise() {
        return *static_cast<TEnterprise*>(plan().Enterprises().AddItem());
    }
    TMob& addMob(TEnterprise& enterprise) {
        return *enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy);
    }
    const TMonth& runMonth(int index) { return *cal().Run()->Months().GetMonth(index); }
    int monthIndex(std::int32_t code) { return MonthsBetweenCodes(runMonth(0).Code(), code); }

    // One whole-month stock period per entry, milk on the farm and (doubled) including off it.
    void fillMilk(TStockPeriodList& list, const std::vector<MonthMilk>& months) {
        for (const MonthMilk& month : months) {
            const TMonth& run = runMonth(monthIndex(month.code));
            TStockPeriod& period = list.Add();
            period.SetStartDate(run.StartDateInt());
            period.SetEndDate(run.EndDateInt());
            TStockSubData& onFarm = period.Data().OnFarm();
            onFarm.GrossMilkFat().SetTotal(month.fat);
            onFarm.GrossMilkProtein().SetTotal(month.protein);
            onFarm.GrossMilk().SetTotal(month.litres);
            TStockSubData& all = period.Data().InclOffFarm();
            all.GrossMilkFat().SetTotal(2 * month.fat);
            all.GrossMilkProtein().SetTotal(2 * month.protein);
            all.GrossMilk().SetTotal(2 * month.litres);
        }
        list.RefreshSets();
        list.SetIntact(true);
    }
    // The same milk in every run month.
    std::vector<MonthMilk> everyMonth(float fat, float protein, float litres) {
        std::vector<MonthMilk> months;
        for (int i = 0; i < cal().Run()->Months().Count(); ++i)
            months.push_back({runMonth(i).Code(), fat, protein, litres});
        return months;
    }
    TStockFinancialData& moneyOf(TEnterprise& enterprise, std::int32_t code) {
        return enterprise.FinancialPeriods().GetPeriod(monthIndex(code))->Data();
    }

    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TFarm m_farm{nullptr};
};

}  // namespace verdane::test
