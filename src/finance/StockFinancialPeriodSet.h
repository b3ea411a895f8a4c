#pragma once

#include "finance/StockFinancialData.h"
#include "model/PeriodSet.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TStockFinancialPeriod;

// A set of stock money periods with their sum, kept until the set is cleared: the periods
// joined in time, the capital value at the start the first period's and at the end the last's.
class TStockFinancialPeriodSet : public TPeriodSet {
public:
    explicit TStockFinancialPeriodSet(TPeriodList* parentList);
    ~TStockFinancialPeriodSet() override;

    TStockFinancialPeriod* GetPeriod(int index) const;
    TStockFinancialData& Data();
    // The money to add into a period of another owner over the same span: the data of the
    // set's one period when it has one, which adds as its sum would (head numbers are never
    // negative), else Data. A month of a monthly list is not summed only to be added.
    const TStockFinancialData& DataToAdd();
    void Clear() override;
    // The sum takes the day count at its next read: most sets are never read.
    void SetDays(std::int32_t days) override;

private:
    // Made on first read: a money list has four sets a month, and few are ever read.
    std::unique_ptr<TStockFinancialData> FData;
    bool m_daysPending = false;
};

}  // namespace verdane
