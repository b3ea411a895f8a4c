/*
 * Projects a young cow's weight along a cubed exponential curve and prices the daily gain needed
 * to follow it. The static functions build on one another: birth weight fixes the curve's start,
 * the monthly rate its steepness, and both give the target. CalculateAll turns the target into a
 * daily gain, finds the efficiency of gain, and divides the energy of the gain by it.
 */
#include "dairy/ZevareGrowth.h"

#include "dairy/ZevareSettings.h"

#include <algorithm>
#include <cmath>

namespace verdane {

double TZevareGrowth::birthWeight(double matureWt) {
    return (std::pow(matureWt, 0.73) - 28.89) / 2.064;
}

double TZevareGrowth::growthRate(double matureWt) {
    const double b = birthWeight(matureWt);
    // The cow reaches 0.814 of her mature weight at 24 months.
    return std::log((1.0 - std::cbrt(b / matureWt)) / (1.0 - std::cbrt(0.814))) / 24.0;
}

// For a mature weight of 500 kg, birth weight is 31.2 kg and the rate about 0.092 a month, so age
// 2 looks ahead to month 36 and gives about 468 kg.
double TZevareGrowth::targetWeight(double matureWt, double age) {
    const double b = birthWeight(matureWt);
    const double k = growthRate(matureWt);
    const double months = (age + 1.0) * 365.0 / 30.42;
    const double base = 1.0 - (1.0 - std::cbrt(b / matureWt)) * std::exp(-k * months);
    return matureWt * base * base * base;
}

void TZevareGrowth::CalculateAll() {
    if (FAdjLiveWt < 0.0f) return;
    const double target = FAge >= 4.0f ? FAdjLiveWt : targetWeight(FMatureWt, FAge);
    // The gap is closed evenly over a year, and a cow above her target gets a gain of 0, not a
    // loss. From age 4 the gap is 0 by construction.
    FBWG = static_cast<float>(std::max(0.0, (target - FAdjLiveWt) / 365.0));
    const double w = FAdjLiveWt;
    const double evg = (0.0332 * w - 0.000009 * w * w + 4.1) * 1.15 / (1.0 - 0.1475 * FBWG);
    // The dry cow's efficiency is a mean weighted by dry matter, so some intake is needed to avoid
    // dividing by zero.
    if (ZevareSettings().NewKgMethod && static_cast<double>(FPastDM) + FSuppDM > 0.0) {
        if (FLactating) {
            FKg = static_cast<float>((0.02 * FDietMD + 0.4) * 0.95);
        } else {
            const double pasture =
                0.03731 * FPastMD * (1.0 - 0.12 * std::sin(0.0172 * FDayOfYear) * FLatitude / 40.0);
            const double supplement = 0.042 * FSuppMD + 0.006;
            FKg = static_cast<float>((pasture * FPastDM + supplement * FSuppDM) /
                                     (static_cast<double>(FPastDM) + FSuppDM));
        }
    } else {
        FKg = static_cast<float>(0.043 * FDietMD);
    }
    FMEGrow = static_cast<float>(evg * FBWG / FKg);
}

}  // namespace verdane
