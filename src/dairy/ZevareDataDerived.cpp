// The quantities the cow-model record derives from its own fields: weights, site factors, feed
// supply, heat stress, maintenance and total energy, and the direct computation of a dry cow.
#include "dairy/ZevareData.h"
#include "dairy/ZevareGrowth.h"
#include "dairy/ZevareLipid.h"
#include "dairy/ZevareSettings.h"
#include "dairy/ZevareTables.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

// FBVLwt is a deviation from a base of 504.2 kg, so a value of 0 gives exactly that weight.
float TZevareData::EstMatureWt() const {
    return static_cast<float>(static_cast<double>(FBVLwt) + 504.2);
}

float TZevareData::OpenBodyWt() const {
    return static_cast<float>(static_cast<double>(FOpenLwt) - FOpenPregWt);
}

// Restates the live weight at condition score 5. With NewKgMethod and a BCSMinLwt of at most 500,
// a 500 kg cow at score 4.5 has a unit weight of 32.9 kg, so the result is 500 + 0.5 * 32.9 =
// 516.45.
float TZevareData::OpenAdjLwt() const {
    return static_cast<float>(FOpenLwt - (FOpenBCS - 5.0) * ZevareBCSUnitWeight(FOpenLwt));
}

// The pregnancy weight comes off first, so the unit weight is also taken at the reduced weight.
float TZevareData::OpenAdjBodyWt() const {
    const double body = OpenBodyWt();
    return static_cast<float>(body - (FOpenBCS - 5.0) * ZevareBCSUnitWeight(body));
}

// Works the target out once and keeps it until the Intact flag is cleared. From age 4 the cow's
// own score-adjusted weight is the target; the growth curve serves younger cows.
float TZevareData::LwtTarget() const {
    if (!FLwtTarget.Intact()) {
        const float value =
            FAge >= 4.0f ? OpenAdjLwt()
                         : static_cast<float>(TZevareGrowth::targetWeight(EstMatureWt(), FAge));
        FLwtTarget.SetValue(value);
        FLwtTarget.SetIntact(true);
    }
    return FLwtTarget.Value();
}

float TZevareData::TerrainFactor() const {
    return static_cast<float>(ZevareTerrainFactorOf(FTerrain));
}

float TZevareData::Latitude() const {
    return static_cast<float>(ZevareLatitudeOf(FRegion));
}

float TZevareData::HVMilkYield() const {
    return static_cast<float>(ZevareHybridVigourOf(FBreed));
}

float TZevareData::FeedSupplyPast() const {
    // The fast track neither reads nor writes the cached value. Its zero test matters because
    // exp(0) would turn no intake into a supply of 1.
    if (ZevareFastTrack()) {
        const float eaten = FDiet.Past().InputDMEaten();
        return eaten > 0.0f ? static_cast<float>(std::exp(0.1785 * eaten)) : 0.0f;
    }
    if (!FFeedSupplyPast.Intact()) {
        double value = 0.0;
        // The logarithm needs a positive allowance, and one below 1 gives a negative result that
        // the floor at 0 catches. An allowance of 30 gives 3.94 * ln(30) = 13.4, from which a
        // supplement supply of 5 takes 0.01067 * 5 * 30 = 1.6.
        if (FPastAllow > 0.0f) {
            value = 3.94 * std::log(FPastAllow) -
                    0.01067 * static_cast<double>(FDiet.SuppFS()) * FPastAllow;
        }
        FFeedSupplyPast.SetValue(static_cast<float>(std::max(0.0, value)));
        FFeedSupplyPast.SetIntact(true);
    }
    return FFeedSupplyPast.Value();
}

float TZevareData::FeedSupplyPastAdj() const {
    if (!FFeedSupplyPastAdj.Intact()) {
        const double pasture = FeedSupplyPast();
        double value = 0.0;
        if (pasture > 0.0) {
            // The weight of the supplement fades as lactation goes on: 0.105 at day 50, 0 at day
            // 137.5 and negative later.
            const double a = 0.165 - 0.0012 * FLactDay;
            const double terrain = TerrainFactor();
            const TZevareDietItem& past = FDiet.Past();
            const double md = past.MD();
            const double ndf = past.NDFPct();
            // The MD and NDF terms apply only to poorer pasture, where they can only lower the
            // supply: an MD of 11 and an NDF of 45 take off 3 + 0.65.
            if (md > 12.0 || ndf < 40.0) {
                value = pasture + static_cast<double>(FDiet.SuppDMEaten()) * a - terrain + 1.0;
            } else {
                value = pasture + static_cast<double>(FDiet.SuppFS()) * a + 3.0 * (md - 12.0) -
                        terrain - 0.13 * (ndf - 40.0) + 1.0;
            }
            value = std::max(0.0, value);
        }
        FFeedSupplyPastAdj.SetValue(static_cast<float>(value));
        FFeedSupplyPastAdj.SetIntact(true);
    }
    return FFeedSupplyPastAdj.Value();
}

float TZevareData::FeedSupplyTotalAdj() const {
    return static_cast<float>(static_cast<double>(FeedSupplyPastAdj()) + FDiet.SuppFS());
}

float TZevareData::EnergySupply() const {
    if (FOpenLwt <= 0.0f) return 0.0f;
    // The supply is relative to 4% of live weight, so a feed supply of 20 for a 500 kg cow gives
    // 1.
    return static_cast<float>(std::max(0.0, FeedSupplyTotalAdj() / (0.04 * FOpenLwt)));
}

namespace {

double heatStressFactor(HeatStressTable table, TZevareRegion region, TZevareBreed breed,
                        int month) {
    const int friesian = ZevareHeatStress(table, region, HeatStressRow::Friesian, month);
    const int jersey = ZevareHeatStress(table, region, HeatStressRow::Jersey, month);
    if (breed == TZevareBreed::mbFriesian) return friesian / 1000.0;
    if (breed == TZevareBreed::mbJersey) return jersey / 1000.0;
    // The table holds thousandths, and a breed other than the two pure ones gets their mean:
    // entries of 10 and 6 give 0.008.
    return (friesian + jersey) / 2000.0;
}

}  // namespace

float TZevareData::HeatStressFactor1() const {
    return static_cast<float>(heatStressFactor(HeatStressTable::Base, FRegion, FBreed, FMonth));
}

float TZevareData::HeatStressFactor2() const {
    return static_cast<float>(
        heatStressFactor(HeatStressTable::PerDegree, FRegion, FBreed, FMonth));
}

float TZevareData::HeatStressMS() const {
    return static_cast<float>(static_cast<double>(HeatStressFactor1()) +
                              static_cast<double>(FMaxTempIncr) * HeatStressFactor2());
}

// Returns a multiplier in which 1 means no effect. Four weeks at an average of 0.75 and 100% give
// a Friesian 1 - 0.06 * 2 = 0.88, a Jersey 0.85 and the other breeds 0.865.
float TZevareData::PriorOADEffect() const {
    if (FPriorOADWeeks <= 0.0f) return 1.0f;
    double x = 0.06 * std::sqrt(static_cast<double>(FPriorOADWeeks)) *
               ((FPriorOADAvgES - 0.75) / 2.0 + 1.0);
    if (FBreed == TZevareBreed::mbJersey) {
        x += 0.03;
    } else if (FBreed != TZevareBreed::mbFriesian) {
        x += 0.015;
    }
    return static_cast<float>(1.0 - x * FPriorOADPct / 100.0);
}

// Although const, each call recalculates and overwrites FMEMain and the FDiagnostic values; the
// Intact flag set here does not shorten the next call.
float TZevareData::MEMain() const {
    double heat = 0.0;
    double yield = 0.0;
    double perSolids = 0.0;
    const double dietMD = FDiet.MD();
    if (FLactating) {
        // Turns the breeding values into the ME of one kg of milk solids, which prices the
        // heat-stress loss. Breeding values of 0 give 8.38% solids and 3.51 MJ per kg of milk; at
        // a diet MD of 11 that is 3.51 / 0.62 = 5.66 MJ of ME, or about 67.5 per kg of solids.
        const double solids = (static_cast<double>(FBVProtein) + FBVFat + 340.6) * 100.0 /
                              (static_cast<double>(FBVMilk) + 4064.0);
        const double energy = 0.3255 * solids + 0.782;
        const double perMilk = std::min(6.0, energy / (0.02 * dietMD + 0.4));
        perSolids = solids > 0.0 ? perMilk / (solids / 100.0) : 0.0;
        heat = HeatStressMS() * perSolids;
        yield = static_cast<double>(FBVMilk) + 4064.0;
    }
    // Age stops counting at 6, so the age factor exp(-0.03 * age) never drops below about 0.835.
    const double age = static_cast<double>(std::min<std::int64_t>(Round(FAge), 6));
    const double terrain = TerrainFactor();
    const double mass = FPreGrazeMass / 1000.0;
    const double digestibility = FDiet.PastDig() / 100.0;
    // Grazing cost is per kg of live weight and is multiplied by the weight below. A dry cow uses
    // the dry matter eaten instead of the adjusted feed supply, and has smaller terrain constants.
    double grazing;
    if (FLactating) {
        const double c = FHerdSize > 300.0f ? 4.0 : 3.0;
        grazing = FeedSupplyTotalAdj() * 0.0025 * (0.9 - digestibility) +
                  terrain * 0.0026 * (0.1 / (0.057 * mass + 0.16) + c);
    } else {
        grazing = FDiet.DMEaten() * 0.0025 * (0.9 - digestibility) +
                  terrain * 0.0026 * (0.025 / (0.057 * mass + 0.16) + 1.0);
    }
    const double km = dietMD / 18.4 * 0.35 + 0.503;
    double value = 0.0;
    // A negative weight would make pow return NaN, so it yields 0 instead. For a dry cow the yield
    // and heat terms are 0.
    if (FOpenLwt >= 0.0f) {
        const double lwt = FOpenLwt;
        value = 0.42 * std::pow(lwt, 0.75) * std::exp(-0.03 * age) / km + yield / 240.0 * 0.62 +
                grazing / km * lwt + heat;
    }
    FMEMain.SetValue(static_cast<float>(value));
    FMEMain.SetIntact(true);
    FDiagnostic.MainLwt = FOpenLwt;
    FDiagnostic.MainAge = static_cast<float>(age);
    FDiagnostic.MainKm = static_cast<float>(km);
    FDiagnostic.MainYld = static_cast<float>(yield);
    FDiagnostic.MainEGrz = static_cast<float>(grazing);
    FDiagnostic.MSHeat = HeatStressMS();
    FDiagnostic.MEPerMS = static_cast<float>(perSolids);
    return FMEMain.Value();
}

// Only maintenance is refreshed here; the other four parts are summed as last stored, so they must
// be up to date before the call.
float TZevareData::METotal() const {
    return static_cast<float>(static_cast<double>(FMEPreg) + FMELact + MEMain() + FMEGrow + FMEBCS);
}

float TZevareData::MEGain1() const {
    return static_cast<float>(static_cast<double>(FMEGrow) + FMEBCS);
}

float TZevareData::BWG() const {
    return static_cast<float>(static_cast<double>(FBWG1) + FBWG2);
}

// Shares the ME eaten out in order: maintenance and pregnancy first, then growth, and the
// remainder to body condition. FMEPreg must already be set. A negative live weight leaves the
// earlier results.
void TZevareData::CalculateDryCows() {
    if (FOpenLwt < 0.0f) return;
    SetDietMETo(FDiet.MEEaten());
    const double mature = EstMatureWt();
    const double q = 920.0 / (4.0 * std::pow(mature, 0.75));
    // The energy value of gain follows an S-curve in the ratio of live to mature weight. At a
    // mature weight of 504.2, v is about 16.0 at a ratio of 0.4 and 24.4 at a ratio of 1.
    const double v =
        (q + (21.3 - q) / (1.0 + std::exp(-6.0 * (FOpenLwt / mature - 0.4))) + 5.7) * 0.92;
    const double rest = static_cast<double>(FDiet.MEEaten()) - MEMain() - FMEPreg;

    TZevareGrowth growth;
    growth.SetAdjLiveWt(OpenAdjLwt());
    growth.SetAge(FAge);
    growth.SetDietMD(FDiet.MD());
    growth.SetMatureWt(EstMatureWt());
    growth.SetPastDM(FDiet.Past().DMEaten());
    growth.SetPastMD(FDiet.Past().MD());
    growth.SetSuppDM(FDiet.SuppDMEaten());
    growth.SetSuppMD(FDiet.SuppMD());
    growth.SetDayOfYear(FDayOfYear);
    growth.SetLactating(false);
    growth.SetLatitude(Latitude());
    growth.CalculateAll();
    FMEGrow = growth.MEGrow();
    FBWG1 = growth.BWG();
    FKg = growth.Kg();

    // A zero efficiency cannot be divided by, so the condition results then keep their earlier
    // values.
    if (FKg != 0.0f) {
        // The remainder can be negative, in which case the cow loses weight and score, at the same
        // energy per kg as for a gain.
        FMEBCS = static_cast<float>(rest - FMEGrow);
        FBWG2 = static_cast<float>(FMEBCS / (v / FKg * 1.1 + 15.0));
        FBCSG = static_cast<float>(FBWG2 / ZevareBCSUnitWeight(OpenBodyWt()));
    }
}

}  // namespace verdane
