#pragma once

#include "Common/SharedTypes.h"
#include "herd/MobPeriod.h"
#include "model/PeriodSet.h"

#include <cstdint>

namespace verdane {

// A set of mob periods (a month, a third, the run or the display range) with the averages,
// totals and extremes that reports and the financial fill read. Averages weighted by number
// and days divide by the set's animal-days; an empty set answers 0, false and no period.
class TMobPeriodSet : public TPeriodSet {
public:
    explicit TMobPeriodSet(TPeriodList* parentList) : TPeriodSet(parentList) {}

    TMobPeriod* GetPeriod(int index) const { return static_cast<TMobPeriod*>(GetItem(index)); }
    // nullptr for an empty set.
    TMobPeriod* First() const { return Count() > 0 ? GetPeriod(0) : nullptr; }
    TMobPeriod* Last() const { return Count() > 0 ? GetPeriod(Count() - 1) : nullptr; }

    // Some period holds animals (the base's Any, a non-empty set, is hidden here).
    bool Any() const;
    bool AnyInitial() const;
    float AvgNumber() const;
    float AvgNumberOffFarm() const;
    float POffFarm() const;
    float POnFarm() const { return 1.0f - POffFarm(); }
    float AvgBCS() const;
    float AvgLiveWt() const;
    float AvgLiveWtGain() const;
    float AvgBodyWtGain2() const;
    float AvgPotDailyDMForLWGPerHead() const;
    float GetAvgDailyDMPerHead(TEnergyFactor what) const;
    float GetCapitalValue(TPeriodPos when) const;
    float TotalDM() const;
    float MaxDailyDM() const;
    std::int32_t MaxNumber() const;
    std::int32_t MaxMilkers() const;
    float MaxLiveWt() const;
    float MaxBCS() const;
    float MinLiveWt() const;
    float MinBCS() const;
    float FirstAge() const;
    float FirstLwt() const;
    float LastAge() const;
    float LastLwt() const;
    std::int32_t InitialNumber() const;
    float InitialStDev1() const;
    bool IsPregnant() const;
    bool IsLactating() const;
    bool ZevareCountry() const;
    std::int32_t GetTotalNumber(TStockTransaction st) const;
    float GetTotalLiveWt(TStockTransaction st) const;
    float GetTotalCarcassWt(TStockTransaction st) const;
    float WeightChange() const;

private:
    // Σ value(period) × N × d / (A × D); 0 when A is not above 0.
    template <class Value>
    float animalDayMean(Value value) const;
    TMobPeriod* firstWithAnimals() const;
    TMobPeriod* lastWithAnimals() const;
};

}  // namespace verdane
