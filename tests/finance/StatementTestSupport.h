#pragma once

// Plans whose money is set by hand: the plan's financial periods filled month by month by a
// function of the test, for the statements built over them.
#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriod.h"
#include "finance/PlanFinancialPeriodList.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace verdane::test {

using MonthMoney = std::function<void(TPlanFinancialData& data, const TMonth& month, int index)>;

// One period per run month, each filled by money (index counts the run's months from 0).
inline void setMonthMoney(TPlan& plan, MonthMoney money) {
    plan.FinancialPeriods().SetOnFill([money = std::move(money)](TPeriodList& sender) {
        auto& list = static_cast<TPlanFinancialPeriodList&>(sender);
        list.Clear();
        const TMonthList& run = list.SetsCalendar().Run()->Months();
        for (int i = 0; i < run.Count(); ++i) {
            const TMonth& month = *run.GetMonth(i);
            TPlanFinancialPeriod& period = list.Add();
            period.SetStartDate(month.StartDateInt());
            period.SetEndDate(month.EndDateInt());
            money(period.Data(), month, i);
        }
        list.RefreshSets();
    });
    plan.FinancialPeriods().Touch();
}

inline void setRanges(TFarm& farm, std::int32_t runStart, std::int32_t runMonths,
                      std::int32_t displayStart, std::int32_t displayMonths) {
    farm.FarmCal()->Run()->SetStart1Code(runStart);
    farm.FarmCal()->Run()->SetCount(runMonths);
    farm.FarmCal()->Display()->SetStart1Code(displayStart);
    farm.FarmCal()->Display()->SetCount(displayMonths);
}

}  // namespace verdane::test
