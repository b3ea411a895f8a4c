/*
 * Works out an animal's energy needs from the inputs held in the object, keeping no results
 * between calls. Maintenance adds up base, walking and moving, then adds the cost of eating that
 * sum; gain and pregnancy add the eating cost of their own amount. The steps calculate in double
 * but return float, so each result is rounded before the next method uses it.
 */
#include "dairy/AusModel2.h"

#include "model/BlockPool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace verdane {

// Blocks have exactly this class's size, and the delete below must return them to the same pool
// with the same size.
void* TAusModelDairy::operator new(std::size_t size) {
    return TBlockPool<sizeof(TAusModelDairy)>::Take(size);
}

void TAusModelDairy::operator delete(void* memory, std::size_t size) noexcept {
    TBlockPool<sizeof(TAusModelDairy)>::Give(memory, size);
}

float TAusModel2::AgeDays() const {
    // The cap starts to act at about 69 months: 18 months give 547.2 days, while 80 months stop at
    // 2100 instead of 2432.
    return static_cast<float>(std::min(static_cast<double>(FAgeMonths) * 30.4, 2100.0));
}

float TAusModel2::HorizontalDistance() const {
    switch (FSlope) {
        case TSlope::slRolling:
            return 1.0f;
        case TSlope::slSteep:
            return 2.0f;
        default:
            return 0.5f;
    }
}

float TAusModel2::VerticalDistance() const {
    switch (FSlope) {
        case TSlope::slRolling:
            return 0.1f;
        case TSlope::slSteep:
            return 0.2f;
        default:
            return 0.0f;
    }
}

float TAusModel2::SlopeRadians() const {
    double degrees = 0.0;
    if (FSlope == TSlope::slRolling) degrees = 20.0;
    if (FSlope == TSlope::slSteep) degrees = 35.0;
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

float TAusModel2::Km() const {
    return static_cast<float>(0.02 * FDietME + 0.5);
}

float TAusModel2::Kg() const {
    return static_cast<float>(0.042 * FDietME + 0.006);
}

float TAusModel2::PastureDDM() const {
    // The result is a fraction, not a percentage: a diet ME of 10.5 gives about 0.678.
    return static_cast<float>((FDietME / 0.156 + 0.535) * 0.01);
}

float TAusModel2::Maturity() const {
    return static_cast<float>(static_cast<double>(FBodyWt) / FMatureWt);
}

float TAusModel2::LWGAdjustment() const {
    // Without gain this is -1, not 0.
    return static_cast<float>(FBodyWtGain * 920.0 / (4.0 * std::pow(FMatureWt, 0.75)) - 1.0);
}

float TAusModel2::MEBaseMaintenance() const {
    if (FBodyWt <= 0.0f) return 0.0f;
    const double k = FGender == TGender::gndMale ? 1.15 : 1.0;
    return static_cast<float>(k * 0.392 * std::pow(FBodyWt, 0.75) * std::exp(-0.00008 * AgeDays()) /
                              Km());
}

float TAusModel2::MEWalk() const {
    return static_cast<float>(FBodyWt *
                              (0.0026 * HorizontalDistance() + 0.028 * VerticalDistance()) / Km());
}

float TAusModel2::MEMove() const {
    double t = 1.0;
    if (FSlope == TSlope::slRolling) t = 1.5;
    if (FSlope == TSlope::slSteep) t = 2.0;
    return static_cast<float>(0.0026 * FBodyWt * t / (0.000052 * FGreenHerbageMass + 0.16));
}

float TAusModel2::GetMEEating(float x) const {
    return static_cast<float>(0.0025 * FBodyWt * (x / static_cast<double>(FDietME)) *
                              (0.9 - PastureDDM()) / Km());
}

float TAusModel2::MEMaintenance() const {
    const float s =
        static_cast<float>(static_cast<double>(MEBaseMaintenance()) + MEWalk() + MEMove());
    return static_cast<float>(static_cast<double>(s) + GetMEEating(s));
}

float TAusModel2::MEGain() const {
    const double l = LWGAdjustment();
    const double z = static_cast<double>(FBodyWt) / FMatureWt;
    // The middle term is a logistic curve centred on 40 % of mature weight. There, with l at -1,
    // evg is -1 + 21.3 / 2 + 6.7 = 16.35.
    const double evg = l + (20.3 - l) / (1.0 + std::exp(-6.0 * (z - 0.4))) + 6.7;
    const float m = static_cast<float>(evg * FBodyWtGain * 0.92 * 1.1 / Kg());
    return static_cast<float>(static_cast<double>(m) + GetMEEating(m));
}

float TAusModel2::BirthWt() const {
    // A fully grown animal of 900 gives 63; one at half that weight gives 63 * 0.835, about 52.6.
    return static_cast<float>(0.07 * FMatureWt *
                              (1.0 - 0.33 * (1.0 - static_cast<double>(FBodyWt) / FMatureWt)));
}

float TAusModel2::GetConceptusWt() const {
    if (FDaysSinceMating < 0.0f || FDaysSinceMating > 285.0f) return 0.0f;
    // On day 285 both exponents become 0, so the conceptus weighs exactly BirthWt.
    return static_cast<float>(
        BirthWt() * std::exp(2.2 * (1.0 - std::exp(1.77 * (1.0 - FDaysSinceMating / 285.0)))));
}

float TAusModel2::MEPreg() const {
    if (FDaysSinceMating < 0.0f || FDaysSinceMating > 285.0f) return 0.0f;
    const double t = FDaysSinceMating / 285.0;
    // e rises to 1 on day 285, where a birth weight of 63 gives 63 * 0.1462 / 0.13, about 70.9,
    // before eating is added.
    const double e = std::exp(343.5 * (1.0 - std::exp(0.0164 * (1.0 - t))) + 0.0164 * (1.0 - t));
    const float m = static_cast<float>(BirthWt() * 0.14623120421052635 * e / Kp());
    return static_cast<float>(static_cast<double>(m) + GetMEEating(m));
}

float TAusModel2::OffspringLWG() const {
    return static_cast<float>((static_cast<double>(FWeaningWt) - BirthWt()) / FLactDays);
}

float TAusModel2::OffspringAvgLWG() const {
    return OffspringLWG();
}

}  // namespace verdane
