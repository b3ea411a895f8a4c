#pragma once

#include "finance/MonthlyContract.h"

namespace verdane {

struct ClassInfo;

// Grazing priced per head per week by calendar month.
class TGrazingMonthContract : public TMonthlyContract {
public:
    static const ClassInfo& Info;
    using TMonthlyContract::TMonthlyContract;

    char Code() const override { return 'b'; }
    TContractType ContractType() const override { return TContractType::ctByMonth; }
};

}  // namespace verdane
