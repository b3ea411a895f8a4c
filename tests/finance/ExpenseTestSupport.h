#pragma once

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"

#include <cstdint>
#include <initializer_list>

namespace verdane::test {

// The month code the expense tests start from.
inline constexpr std::int32_t Sep2012 = 201209;

// A farm whose working plan has pastoral blocks of the given areas and a run of `months` from
// June 2012, with one user expense plan "Budget" holding a 2012 season whose Plan is the
// working plan. The display currency is NZD for the fixture's life.
class ExpenseFarm {
public:
    explicit ExpenseFarm(std::initializer_list<float> blockAreas = {100.0f}, int months = 12)
        : m_currency(TCurrency::cNZD) {
        m_farm.FarmCal()->Run()->SetStart1Code(201206);
        m_farm.FarmCal()->Run()->SetCount(months);
        TPastoralBlockList& blocks = plan().Blocks().PastoralList();
        for (const float area : blockAreas)
            static_cast<TPastoralBlock*>(blocks.AddItem())->SetArea(area);
        // The working plan prices with another plan, so that edits of the budget leave the
        // cached figures below alone.
        plan().SetExpensePlan(m_farm.ExpensePlans().FindOrCreateByName("In Use", false));
        m_budget = m_farm.ExpensePlans().FindOrCreateByName("Budget", false);
        m_year = m_budget->Years().FindOrCreateByYear(2012);
        m_year->SetPlan(&plan());
    }

    TFarm& farm() { return m_farm; }
    TPlan& plan() { return *m_farm.Plan(); }
    TExpensePlan& budget() { return *m_budget; }
    TExpenseYear& year() { return *m_year; }

    // The plan's cows, milk solids and litres of the year window of month code c, as their
    // results would have counted them.
    void setDenominators(std::int32_t c, float cows, float milkSolids, float litres) {
        const std::int32_t start = plan().DenomWindowStart(c);
        for (auto [cache, value] : {std::pair{&plan().DenomCowsCache(), cows},
                                    std::pair{&plan().DenomMSCache(), milkSolids},
                                    std::pair{&plan().DenomVolCache(), litres}}) {
            cache->Cache.SetValue(value);
            cache->Cache.SetIntact(true);
            cache->WindowStart = start;
        }
    }
    // The annual model cost of an expense line, as the financial fill would have cached it.
    void setAnnualModelCost(TPlan::AnnualCost cost, float value) {
        plan().ModelCost(cost).SetValue(value);
        plan().ModelCost(cost).SetIntact(true);
    }

private:
    DisplayCurrencyGuard m_currency;
    TFarm m_farm{nullptr};
    TExpensePlan* m_budget = nullptr;
    TExpenseYear* m_year = nullptr;
};

}  // namespace verdane::test
