#pragma once

#include <cstdint>
#include <string>

namespace verdane {

class TFarm;

// The show-stand quick model: builds a standard dairy farm from a handful of inputs, adjusts it,
// runs the pasture and herd models and answers a short JSON summary of monthly demand, supply
// and cover, the sliders' ranges and yearly totals. No state: every run rebuilds the farm, which
// is left with its results filled. The in-and-out arguments are the sliders' values; a negative
// one is taken from the farm and returned.
class TFieldaysDairyModel {
public:
    std::string RunModel(TFarm& AFarm, std::int32_t DairyNZCode, std::int32_t NumCows,
                         std::int32_t CalvingDay, std::int32_t Region, std::int32_t SeasonCode,
                         double Area, double& Urea, double& Nitrogen, double& Supplement,
                         double& Conserved, float& SMin, float& SMax, float& NMin, float& NMax,
                         float& CMin, float& CMax) const;
};

}  // namespace verdane
