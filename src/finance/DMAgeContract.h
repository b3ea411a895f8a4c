#pragma once

#include "finance/AgewiseContract.h"

namespace verdane {

struct ClassInfo;

// Dry matter priced in cents per kg eaten by the animal's age.
class TDMAgeContract : public TAgewiseContract {
public:
    static const ClassInfo& Info;
    using TAgewiseContract::TAgewiseContract;

    char Code() const override { return 'd'; }
    TContractType ContractType() const override { return TContractType::ctByDMAge; }
};

}  // namespace verdane
