/*
 * Computes daily milk yield by turning the energy available for lactation into a base yield and
 * then applying corrections in a fixed order. Pregnancy and body-condition loss come first, hybrid
 * vigour scales their sum, the seasonal term is added, and heat stress takes a share of it all.
 * The order is part of the result, as each proportional step acts on the running total.
 */
#include "dairy/ZevareMilkYield.h"

#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace verdane {

void TZevareMilkYield::CalculateAll() {
    constexpr double twoPi = 2.0 * std::numbers::pi;
    const double solids = (static_cast<double>(FBVProtein) + FBVFat + 340.6) * 100.0 /
                          (static_cast<double>(FBVMilk) + 4064.0);
    FNEKgMilk = static_cast<float>(0.3255 * solids + 0.782);
    FMEKgMilk = static_cast<float>(std::min(6.0, FNEKgMilk / (0.02 * FDietMD + 0.4)));
    FBaseYield = static_cast<float>(static_cast<double>(FLactEnergy) / FNEKgMilk);
    if (FPregPct <= 0.0f) {
        FPregAdj = 0.0f;
    } else {
        const std::int64_t age = Round(FAge);
        const double f = age >= 2 && age <= 8 ? 0.8 : 0.95;
        // The loss follows an S-curve in lactation day, at half strength on day 178: a 4-year-old
        // with a milk breeding value of 0 and 100% pregnant then loses 1.0735 * 0.8 / 2 = 0.43.
        FPregAdj =
            static_cast<float>(-0.07 * (FBVMilk + 4064.0) / 265.0 * f /
                               (std::exp((178.0 - FLactDay) / 10.4) + 1.0) * FPregPct / 100.0);
    }
    // Only mobilised condition adds milk; a gain is set to 0 in the field itself, not just in this
    // step.
    if (FMEBCS > 0.0f) FMEBCS = 0.0f;
    FBCSAdj = static_cast<float>(-0.84 * FMEBCS / FMEKgMilk);
    double y = static_cast<double>(FBaseYield) + FPregAdj + FBCSAdj;
    FHVAdj = static_cast<float>(y * (FHybridVigour - 1.0));
    y += FHVAdj;
    const double t = FDayOfYear;
    FAutumnAdj = static_cast<float>(
        1.99 * std::sin(twoPi * t / 378.62 + 2.72) +
        (0.08 * std::sin(twoPi * t / 380.715 + 2.73) - 0.0233) * (FLatitude - 40.0) - 0.612);
    y += FAutumnAdj;
    FHeatAdj = static_cast<float>(-y * FHeatStress);
    y += FHeatAdj;
    FMilkYield = static_cast<float>(std::max(0.0, y));
    // Covers only the base yield and the pregnancy effect, not the later corrections.
    FMELact = static_cast<float>((static_cast<double>(FBaseYield) + FPregAdj) * FMEKgMilk);
}

}  // namespace verdane
