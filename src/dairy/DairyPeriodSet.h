#pragma once

#include "herd/MobPeriodSet.h"

#include <cstdint>

namespace verdane {

class TDairyPeriod;

// The set kind of mob-period lists: a mob-period set with averages, maxima and sums by
// milking state over its dairy periods, walked in order. Set days are the set's day count;
// every mean guards its divisor and answers 0 without one.
class TDairyPeriodSet : public TMobPeriodSet {
public:
    explicit TDairyPeriodSet(TPeriodList* parentList) : TMobPeriodSet(parentList) {}

    TDairyPeriod* GetDairyPeriod(int index) const;

    bool GetAnyByState(TDairyState state) const;
    // The first period with animals in the state, else the first period; nullptr when empty.
    TDairyPeriod* GetFirstWithAny(TDairyState state) const;
    float GetAvgNumberByState(TDairyState state) const;
    float GetAvgNumberByStateOnFarm(TDairyState state) const;
    // Over the periods with cow-model numbers only.
    float GetAvgNumberByState1(TDairyState state) const;
    float AvgLactPct() const;
    float GetAvgDMPast(TDairyState state, bool util) const;
    // Over the periods with lactating cows, weighted by their number and days.
    float GetAvgDMIntake1(TDairyState state, bool util) const;
    float GetBodyWtGainByState(TDairyState state) const;
    float GetMEByState(TDairyState state, TEnergyFactor factor, TPeriodPos when) const;

    float MaxDMIntake1() const;
    float MaxSuppIntake1() const;
    float GetMaxDMIntake2(TDairyState state, bool util) const;
    float GetMaxMEIntake2(TDairyState state, bool util) const;
    float GetMaxPastIntake2(TDairyState state) const;
    float GetMaxSuppIntake2(TDairyState state) const;
    float MaxDMIntake3() const;
    float MaxSuppIntake3() const;

    std::int32_t AutoDryOffNum() const;
    std::int32_t AISubmissions() const;
    std::int32_t ETSubmissions() const;
    std::int32_t SSSubmissions() const;
    std::int32_t TotLactDays() const;
    std::int32_t NumMilked() const;
    float MedianBCS() const;

private:
    template <class Visit>
    void forEach(Visit visit) const;
};

}  // namespace verdane
