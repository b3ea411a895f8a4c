#pragma once

#include "finance/SimpleContract.h"

namespace verdane {

struct ClassInfo;

// Grazing priced per kg of live-weight gain.
class TWeightGainContract : public TSimpleContract {
public:
    static const ClassInfo& Info;
    using TSimpleContract::TSimpleContract;

    char Code() const override { return 'c'; }
    TContractType ContractType() const override { return TContractType::ctByWeightGain; }
};

}  // namespace verdane
