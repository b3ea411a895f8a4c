#pragma once

#include "finance/MonthlyContract.h"

namespace verdane {

struct ClassInfo;

// Dry matter priced in cents per kg eaten by calendar month.
class TDMMonthContract : public TMonthlyContract {
public:
    static const ClassInfo& Info;
    using TMonthlyContract::TMonthlyContract;

    char Code() const override { return 'e'; }
    TContractType ContractType() const override { return TContractType::ctByDMMonth; }
};

}  // namespace verdane
