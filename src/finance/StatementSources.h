#pragma once

// What a statement row reads of one month's money: a share of an amount, in double, so that the
// computed rows are differences formed in double.
#include "finance/ExpFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"

namespace verdane::statement {

using Source = double (*)(const TPlanFinancialData& data, TSharePart share);

inline double Share(const TFinancialParameter& money, TSharePart share) {
    return money.GetDollarsByShare(share);
}

// An expense line's share.
template <TExpFinancialData::Item Line>
double Expense(const TPlanFinancialData& data, TSharePart share) {
    return Share(data.Expenses().Get(Line), share);
}

}  // namespace verdane::statement
