#pragma once

#include "finance/AgewiseContract.h"

namespace verdane {

struct ClassInfo;

// Grazing priced per head per week by the animal's age.
class TGrazingAgeContract : public TAgewiseContract {
public:
    static const ClassInfo& Info;
    using TAgewiseContract::TAgewiseContract;

    char Code() const override { return 'a'; }
    TContractType ContractType() const override { return TContractType::ctByAge; }
};

}  // namespace verdane
