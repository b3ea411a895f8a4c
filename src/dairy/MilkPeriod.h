#pragma once

#include "dairy/MonthMilkData.h"
#include "model/Period.h"

#include <cstdint>

namespace verdane {

// One ten-day period of a plan's milk; owns its data, whose days follow the period's.
class TMilkPeriod : public TPeriod {
public:
    explicit TMilkPeriod(TPeriodList* parent) : TPeriod(parent), FData(this) {}

    TMonthMilkData& Data() { return FData; }
    const TMonthMilkData& Data() const { return FData; }
    TDataNode* ResultData() override { return &Data(); }
    void SetDays(std::int32_t days) override;
    // Empties the data for a refill over the same dates: the period reads as one just made with
    // these dates.
    void Renew();

private:
    TMonthMilkData FData;
};

}  // namespace verdane
