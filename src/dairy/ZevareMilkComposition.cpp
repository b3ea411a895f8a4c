/*
 * Builds milk fat and protein percentages from a genetic base, a lactation curve and corrections
 * for intake, day length, season and condition. The day is first scaled to a range near -1 to 1
 * and fed to four Legendre polynomials, whose weighted sum shapes the curve. The intermediate
 * terms are stored as floats and reused in that precision by the later steps.
 */
#include "dairy/ZevareMilkComposition.h"

#include "dairy/DayLengthCache.h"
#include "dairy/ZevareAlveoli.h"
#include "dairy/ZevareSettings.h"

#include <cmath>
#include <numbers>

namespace verdane {

void TZevareMilkComposition::CalculateAll() {
    if (FLactLength <= 0) return;
    constexpr double twoPi = 2.0 * std::numbers::pi;
    // Day 5 maps to -1 and day FLactLength + 10 to 1; with a length of 270, day 280 gives 275 /
    // 275.
    const double x = (2.0 * FLactDay - FLactLength - 15.0) / (FLactLength + 5.0);
    Fxdim = static_cast<float>(x);
    const double xs = Fxdim;
    Flpdim1 = static_cast<float>(1.2247448 * xs);
    Flpdim2 = static_cast<float>(2.3717082 * xs * xs - 0.7905694);
    Flpdim3 = static_cast<float>((5.0 * xs * xs * xs - 3.0 * xs) * 0.5);
    Flpdim4 = static_cast<float>((35.0 * xs * xs * xs * xs - 30.0 * xs * xs + 3.0) * 0.125);
    Fyield1 = static_cast<float>(static_cast<double>(FBVMilk) + 4064.0);
    // Breeding values of 0 give 19410 / 4064 = 4.78% fat and 3.60% protein. A higher milk value
    // dilutes both.
    Ffpct1 = static_cast<float>((FBVFat + 194.1) * 100.0 / Fyield1);
    Fppct1 = static_cast<float>((FBVProtein + 146.5) * 100.0 / Fyield1);
    const double fat =
        Ffpct1 + 0.1 + 0.35 * Flpdim1 + 0.177 * Flpdim2 + 0.027 * Flpdim3 + 0.112 * Flpdim4;
    const double protein =
        Fppct1 + 0.2 + 0.2 * Flpdim1 + 0.182 * Flpdim2 + 0.094 * Flpdim3 + 0.216 * Flpdim4;
    FRelIntake = static_cast<float>(FFeedSupply - 0.03 * FLiveWt);
    TDayLengthCache& dayLengths = DayLengthCache();
    // The latitude must be set before the lookup, because GetDayLength receives only the day.
    dayLengths.SetLatitude(FLatitude);
    const double dayLength = dayLengths.GetDayLength(ZevarePreCalvingDay(FDayOfYear, FLactDay));

    const double t = FDayOfYear;
    constexpr double reference = 40.0;
    // The latitude part vanishes at 40, and the factor of 100 turns the fraction into percentage
    // points.
    FAutumnFat = static_cast<float>(
        (0.000918 * std::sin(twoPi * t / 387.0 + 5.77) +
         (0.0000378 * std::sin(twoPi * t / 395.98 + 5.82) + 0.00000804) * (FLatitude - reference) -
         0.000226) *
        100.0);
    FAutumnProtein = static_cast<float>(
        (0.0009345 * std::sin(twoPi * t / 330.93 + 3.94) +
         (0.0000378 * std::sin(twoPi * t / 350.53 + 4.2) + 0.0000209) * (FLatitude - reference) -
         0.000558) *
        100.0);
    FBCSFat = FBCS > 4.5f ? static_cast<float>((FBCS - 4.5) * 0.1) : 0.0f;
    // More intake lowers fat but raises protein, while a day length above 9.47 lowers both: 11.47
    // takes off 0.126 and 0.032.
    double fatPct = fat - 0.02 * FRelIntake - 0.063 * (dayLength - 9.47) + FAutumnFat + FBCSFat;
    double proteinPct = protein + 0.0166 * FRelIntake - 0.016 * (dayLength - 9.47) + FAutumnProtein;
    if (FOnceADay) {
        fatPct += 0.1;
        proteinPct += 0.1;
    }
    FFatPct = static_cast<float>(fatPct);
    FProteinPct = static_cast<float>(proteinPct);
}

}  // namespace verdane
