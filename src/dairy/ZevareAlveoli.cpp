/*
 * Works out the energy a cow directs to milk from her age, breed, condition, weight, feeding and
 * day of lactation. CalculateAll first derives the starting level and rate constants, then solves
 * the pools in closed form as a sum of three exponentials, and finally scales the active level by
 * feeding and by its ratio to day 100. The intermediate values stay in fields for the caller's
 * diagnostics.
 */
#include "dairy/ZevareAlveoli.h"

#include "dairy/DayLengthCache.h"
#include "dairy/ZevareSettings.h"
#include "platform/rtl/Rounding.h"

#include <cmath>

namespace verdane {

int ZevarePreCalvingDay(int dayOfYear, int lactDay) {
    // Day 10 at lactation day 40 gives -51, which wraps to 314; 0 wraps to 365. The second 365 is
    // needed because % keeps the sign of a negative number.
    const long long day = static_cast<long long>(dayOfYear) - lactDay - 21;
    // Adding 365 until the day is at least 1; a day past 365 (a negative lactation day) wraps too.
    return static_cast<int>(((day - 1) % 365 + 365) % 365 + 1);
}

namespace {

enum class BreedGroup { F, J, K };

BreedGroup groupOf(TZevareBreed breed) {
    switch (breed) {
        case TZevareBreed::mbFriesian:
        case TZevareBreed::mbFriesianX:
        case TZevareBreed::mbGirolando:
            return BreedGroup::F;
        case TZevareBreed::mbJersey:
        case TZevareBreed::mbJerseyX:
            return BreedGroup::J;
        // Every breed not named above lands here, so a new breed takes the K coefficients unless
        // it is added to a case.
        default:
            return BreedGroup::K;
    }
}

}  // namespace

void TZevareAlveoli::CalculateAll() {
    if (FLiveWt <= 1.0f || FLiveWt > 10000.0f || FFeedSupply < 0.0f || FBCS < 0.0f || FBCS > 20.0f)
        return;
    const TZevareSettings& settings = ZevareSettings();
    TDayLengthCache& dayLengths = DayLengthCache();
    dayLengths.SetLatitude(FLatitude);
    const double dayLength =
        dayLengths.GetDayLength(ZevarePreCalvingDay(FDayOfYear, FHighestLactDay));

    // Supply relative to 3 percent of live weight: 17 at 500 kg gives 2. It raises c for F, lowers
    // it for J and plays no part for K.
    const double ri = FFeedSupply - 0.03 * FLiveWt;
    const BreedGroup group = groupOf(FBreed);
    double c = 0.0;
    // Equals the constant term of c in each group, so c - c0 below holds just the feeding and
    // breeding value part.
    double c0 = 0.0;
    double m0 = 0.0;
    switch (group) {
        case BreedGroup::F:
            c = 37.6 * ri + 0.139 * (FBVMilk + 37.0) * FFeedSupplyAdj + 500.0;
            c0 = 500.0;
            m0 = 3.22;
            break;
        case BreedGroup::J:
            c = -43.6 * ri + 0.139 * (FBVMilk + 737.0) * FFeedSupplyAdj - 200.0;
            c0 = -200.0;
            m0 = 2.5;
            break;
        case BreedGroup::K:
            c = 0.139 * (FBVMilk + 137.0) * FFeedSupplyAdj + 400.0;
            c0 = 400.0;
            m0 = 3.0;
            break;
    }

    const double a0Coeff = settings.A0Coeff;
    double a0;
    // Ages that round below 2 or above 8 share the default. At 2 the whole level is also scaled by
    // the share of mature weight reached.
    switch (Round(FAge)) {
        case 2:
            a0 = static_cast<double>(FLiveWt) / FMatureWt * (a0Coeff + c * 500000.0 * FAge);
            break;
        case 3:
            a0 = a0Coeff + c * 500000.0 * FAge;
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            a0 = a0Coeff + c * 3000000.0;
            break;
        default:
            a0 = a0Coeff + c * 2500000.0;
            break;
    }
    a0 += (dayLength - 9.47) * settings.AutYld * 100000000.0;
    FA0 = static_cast<float>(a0);

    FK1 = static_cast<float>((4.32 - 0.035 * FAge) * 1000000000.0);
    FK2 = 0.3f;
    // Changes the input field itself, so BCS() reports 1 afterwards.
    if (FBCS <= 1.0f) FBCS = 1.0f;
    const double bcs = FBCS;
    FK3 = static_cast<float>(0.148 * bcs - 0.0174 * bcs * bcs - 0.00005 * (c - c0));
    FK4 = static_cast<float>(0.317 * FAge - 0.026 * static_cast<double>(FAge) * FAge + 5.02);
    double k5 = 0.01 * (-0.0005 * (c - c0) - 0.19 * (FFeedSupplyAdj - 11.74) + m0);
    // Adds a rising S-curve to the loss rate over the last 50 days, from about 0.0003 at the start
    // to 0.03 at the full length.
    if (FLactLength - FLactDay <= 50) {
        k5 += 1.0 / (1.0 + std::exp(7.962245601 - 0.08988840306 * (FLactDay - FLactLength + 50)));
    }
    FK5 = static_cast<float>(k5);

    // Read back from the float fields, so the solution uses the same rounded constants that the
    // getters report.
    const double k1 = FK1, k2 = FK2, k3 = FK3, k4 = FK4, k5f = FK5, a0f = FA0;
    const double s = k3 + k4 + k5f;
    const double d = k1 * k3 / (k2 * (k2 - s) + k3 * k5f);
    const double c2 = d / k3 * (k4 + k5f - k2);
    // w6 and w7 are the roots of w*w + s*w + k3*k5 = 0.
    const double root = std::sqrt(s * s - 4.0 * k3 * k5f);
    FW6 = static_cast<float>(-s / 2.0 + root / 2.0);
    FW7 = static_cast<float>(-s / 2.0 - root / 2.0);
    const double w6 = FW6, w7 = FW7;
    // p6 and p7 are set so that d + p6 + p7 is 0 and c2 + c6 + c7 is a0. The curve below therefore
    // starts at mf * a0, apart from rounding.
    const double p6 = ((w7 + k2) * d + a0f * k3) / (w6 - w7);
    const double p7 = -((w6 + k2) * d + a0f * k3) / (w6 - w7);
    const double c6 = p6 / k3 * (w6 + k4 + k5f);
    const double c7 = p7 / k3 * (w7 + k4 + k5f);

    double es = FFeedSupplyAdj / (0.04 * FLiveWt);
    // A reduction that fades out by day 30: day 10 loses 0.3.
    if (FLactDay < 31) es -= (30 - FLactDay) * 0.015;
    FES = static_cast<float>(std::max(0.0, es));

    const bool young = FAge <= 2.0f;
    if (FOnceADay) {
        const bool friesian =
            FBreed == TZevareBreed::mbFriesian || FBreed == TZevareBreed::mbGirolando;
        const double base = friesian ? (young ? 0.7 : 0.75) : (young ? 0.75 : 0.8);
        FMfactive = static_cast<float>(base - (FES - 0.75) * 0.2);
    } else {
        FMfactive = FPriorOADEffect;
    }

    // Scales the whole curve, so it cancels out of the drive ratio but not out of the milk energy.
    const double mf = FMfactive;
    const auto active = [&](double t) {
        return mf * (c2 * std::exp(-k2 * t) + c6 * std::exp(w6 * t) + c7 * std::exp(w7 * t));
    };
    FActive = active(FLactDay);
    FActiveM = active(100.0);
    if (FLactDay >= 30) {
        FActive15 = FActive;
    } else {
        // Before day 30 a straight line stands in for the curve and meets it at day 30. With a1 =
        // 100 and a30 = 130, g is 2 and day 15 gives 116.
        const double a1 = active(1.0);
        const double a30 = active(30.0);
        const double g = (a30 - a1) * 2.0 / 30.0;
        FActive15 = a1 + FLactDay * g / 2.0 + g * (1.0 - FLactDay / 30.0);
    }
    FDrive = (FActive15 * 1e-10) / (FActiveM * 1e-10);
    const double drive = FES * FDrive;
    // Tests the unrounded age, so a cow of 2.3 has her starting level scaled by weight above but
    // not her energy here.
    if (young) {
        FLactEnergy =
            static_cast<float>(0.000000003 * std::pow(drive * FLiveWt / FMatureWt, 0.4) * FActive);
    } else {
        FLactEnergy = static_cast<float>(0.000000003 * std::pow(drive, 0.4) * FActive);
    }
}

}  // namespace verdane
