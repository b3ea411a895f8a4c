#pragma once

#include "finance/PlanFinancialData.h"
#include "model/PeriodSet.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TPlanFinancialPeriod;

// A set of a plan's money periods (the whole run, the display range, a month) with their sum,
// formed at the first read of Data and kept until the set is cleared: the periods joined in time,
// the opening capital values of stock and of the four feed classes the first period's and the
// closing ones the last's. A set without periods answers zeros.
class TPlanFinancialPeriodSet : public TPeriodSet {
public:
    explicit TPlanFinancialPeriodSet(TPeriodList* parentList);
    ~TPlanFinancialPeriodSet() override;

    TPlanFinancialPeriod* GetPeriod(int index) const;
    TPlanFinancialData& Data();
    TDataNode* ResultData() override { return &Data(); }
    // Empties the set; the next read of Data sums again.
    void Clear() override;
    // The sum takes the day count at its next read: most sets are never read.
    void SetDays(std::int32_t days) override;

private:
    // Made on first read: a plan's money list has four sets a month, and few are ever read.
    std::unique_ptr<TPlanFinancialData> FData;
    bool m_daysPending = false;
};

}  // namespace verdane
