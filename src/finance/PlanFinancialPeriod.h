#pragma once

#include "finance/PlanFinancialData.h"
#include "model/Period.h"

#include <cstdint>

namespace verdane {

// One month of a plan's money; owns its data, whose days (and those of every node below) follow
// the period's.
class TPlanFinancialPeriod : public TPeriod {
public:
    explicit TPlanFinancialPeriod(TPeriodList* parent) : TPeriod(parent), FData(this) {}

    TPlanFinancialData& Data() { return FData; }
    const TPlanFinancialData& Data() const { return FData; }
    TDataNode* ResultData() override { return &Data(); }
    void SetDays(std::int32_t days) override;

private:
    TPlanFinancialData FData;
};

}  // namespace verdane
