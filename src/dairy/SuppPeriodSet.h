#pragma once

#include "model/PeriodSet.h"

#include <string>

namespace verdane {

class TSuppPeriod;

// The supplement periods of a month, a third, the run or the display range. Sums run period by
// period in set order, each addition made in double and rounded to single, as stored results
// were produced; opening values come from the first period and closing values from the last.
// An empty set answers 0 and empty text.
class TSuppPeriodSet : public TPeriodSet {
public:
    explicit TSuppPeriodSet(TPeriodList* parentList) : TPeriodSet(parentList) {}

    TSuppPeriod* GetPeriod(int index) const;
    // nullptr for an empty set.
    TSuppPeriod* First() const;
    TSuppPeriod* Last() const;

    float Bought() const;
    float BoughtInclAuto() const;
    float BuyCost() const;
    float Deficit() const;
    float ProdCost() const;
    float RegrassingCost() const;
    float TotCost() const;
    float SellIncome() const;
    float Sold() const;
    float Produced() const;
    float Consumed() const;
    float CalfConsumed() const;
    float TotRawDMBought() const;
    float TotRawDMBoughtInclAuto() const;
    float TotRawDMProduced() const;
    float TotRawDMConsumed() const;
    float TotRawDMSold() const;
    float UtilRawDMBoughtInclAuto() const;
    float UtilRawDMProduced() const;
    float UtilRawDMConsumed() const;
    float Cost() const;

    float Open() const;
    float OpenCapValue() const;
    float TotRawDMOpen() const;
    float UtilRawDMOpen() const;
    float Close() const;
    float CloseCapValue() const;
    float TotRawDMClose() const;
    float UtilRawDMClose() const;

    float Turnover() const;
    // Percent of what the set had (open, produced, bought) that was bought; 0 when it had none.
    float PctBought() const;
    // 0 without production.
    float SoldRatio() const;
    // The full month name ("mmmm", process-wide format settings) of the first period with a
    // deficit; empty when none has one.
    std::string FirstDeficitMonth() const;

private:
    float sum(float (TSuppPeriod::*value)() const) const;
    // The value of one end period; 0 for none.
    static float at(const TSuppPeriod* period, float (TSuppPeriod::*value)() const);
};

}  // namespace verdane
