#pragma once

#include "dairy/MonthMilkData.h"
#include "model/PeriodSet.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TMilkPeriod;

// The milk periods of a month, a third, the display range or the run, with their sum, kept
// until the set is cleared. Ratios come from the summed totals, never from averaged ratios.
// Clearing leaves alone a sum that no one was handed since it was last cleared.
class TMilkPeriodSet : public TPeriodSet {
public:
    explicit TMilkPeriodSet(TPeriodList* parentList);
    ~TMilkPeriodSet() override;

    TMilkPeriod* GetPeriod(int index) const;
    // The periods joined in time, the first flagged first and the last last.
    TMonthMilkData& Data();
    TDataNode* ResultData() override { return &Data(); }
    void Clear() override;
    void SetDays(std::int32_t days) override;

    // Model and best gross solids within 20 kg of each other.
    bool Calibrated();
    // The largest daily best gross solids of any period; 0 for an empty set.
    float MaxDailyMS() const;
    // Model net over model gross fat, protein or litres; 1 when the gross is not above 0.
    float MilkFatRatio();
    float MilkProteinRatio();
    float MilkVolumeRatio();
    // Every period uses the actual milk (calf milk); true for an empty set.
    bool UseActualMilk() const;
    bool UseActualCalfMilk() const;

private:
    // Made on first read: a milk list has four sets a month, and few are ever read.
    std::unique_ptr<TMonthMilkData> FData;
    // The sum has been handed out since it was cleared.
    bool m_dataOut = false;
    // The sum holds the set's day count, or is owed it: passed on, and not handed out since.
    bool m_daysHeld = false;
    // The day count is passed on when the sum is next handed out: a list refiles every month
    // set at each fill, and few are read between fills.
    bool m_daysOwed = false;
};

}  // namespace verdane
