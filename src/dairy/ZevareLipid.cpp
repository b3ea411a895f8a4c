/*
 * Models body condition as a lipid fraction that moves towards a target and is nudged by feed
 * intake. CalculateAll goes from score change to weight change to ME, while AdjustBCS goes the
 * other way, from a corrected ME to weight and then score. Both pass the weight change through the
 * same floors.
 */
#include "dairy/ZevareLipid.h"

#include "dairy/ZevareSettings.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

namespace {

// Energy of one kg of body loss, 19 / 0.84 MJ.
constexpr double LossEnergy = 22.61904761904762;

double lipidOf(double score) {
    return (1.7541 * score - 1.1043) / 100.0;
}

double scoreOf(double lipid) {
    return (100.0 * lipid + 1.1043) / 1.7541;
}

double gainEnergy(double dietMD) {
    return 19.0 / (0.043 * dietMD) + 15.0;
}

}  // namespace

double ZevareBCSUnitWeight(double weight) {
    const TZevareSettings& settings = ZevareSettings();
    const double w = std::max(weight, static_cast<double>(settings.BCSMinLwt));
    return settings.NewKgMethod ? 0.0658 * w : 0.135 * w - 30.288;
}

// The order matters: the early-year minimum comes first, so a cow at or below MinBCS still ends
// with no loss when MinBWG is negative.
float TZevareLipid::floored(float bwg) const {
    const TZevareSettings& settings = ZevareSettings();
    if (bwg < settings.MinBWG && FMonth >= 1 && FMonth <= 5) bwg = settings.MinBWG;
    if (FBCS <= settings.MinBCS && bwg < 0.0f) bwg = 0.0f;
    return bwg;
}

void TZevareLipid::CalculateAll() {
    if (FLiveWt <= 0.0f || FFeedSupply < 0.0f) return;
    const TZevareSettings& settings = ZevareSettings();
    FMFESBW = 0.0f;
    FMFESCS = 0.0f;
    const double relativeIntake = FFeedSupply - 0.03 * FLiveWt;
    double age = 0.0;
    // The age effect lowers only the nadir, not the end score; rounded ages outside 3 to 8 get
    // none.
    switch (Round(FAge)) {
        case 3:
            age = -0.15;
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            age = -0.3;
            break;
        default:
            break;
    }
    double breed = 0.0;
    if (FBreed == TZevareBreed::mbKiwiX) breed = 0.04;
    if (FBreed == TZevareBreed::mbFriesianX || FBreed == TZevareBreed::mbJerseyX) breed = 0.02;
    const double autumn = FCalvingMonth >= 2 && FCalvingMonth <= 5 ? settings.AutBCS : 0.0;
    const double nadir = lipidOf(autumn + FBVBCS + age + breed + 4.46);
    const double end = lipidOf(autumn + FBVBCS + breed + 4.96);
    const double now = lipidOf(FBCS);
    // The daily rate starts at 2/80 of the lipid gap and falls in a straight line to 0 at day 80:
    // a gap of -0.01 gives -0.00025 at day 0 and -0.000125 at day 40.
    const double slope1 = (nadir - now) * 2.0 / 80.0;
    const double slope2 = (end - now) * 2.0 / 280.0;
    double k = 0.00004;
    // Thin cows respond less to feed. The two formulas meet at score 4.3, where both give 0.00004,
    // and the response bottoms out at 0.00001 from score 3.8 down.
    if (FBCS < 4.3f) k = std::max(0.00001, 0.00001 + 0.00006 * (FBCS - 3.8));
    const double feed = k * relativeIntake;
    const double change = FLactDay <= 80 ? slope1 * (1.0 - FLactDay / 80.0) + feed
                                         : slope2 / 280.0 * (FLactDay - 80) + feed;
    FBCSG = static_cast<float>(scoreOf(now + change) - FBCS);

    // The unit weight depends on the new weight, which is itself unknown, so weight = e5 + x *
    // unit(weight) is solved for weight. Here e5 is the body weight at score 5 and x the new score
    // less 5.
    const double x = (FBCS - 5.0) + FBCSG;
    const double w =
        std::max(static_cast<double>(FBodyWt), static_cast<double>(settings.BCSMinLwt));
    double weight;
    if (settings.NewKgMethod) {
        const double e5 = FBodyWt - (FBCS - 5.0) * 0.0658 * w;
        weight = e5 / (1.0 - 0.0658 * x);
    } else {
        const double e5 = FBodyWt - (FBCS - 5.0) * (0.135 * w - 30.288);
        weight = (e5 - 30.288 * x) / (1.0 - 0.135 * x);
    }
    FBWG = floored(static_cast<float>(weight - FBodyWt));
    FMEBCS = static_cast<float>(FBWG > 0.0f ? FBWG * gainEnergy(FDietMD) : FBWG * LossEnergy);
}

// Adding 5 to an MEBCS of -20 leaves -15, a loss of 15 / 22.619 = 0.66 kg before the floors. Gain
// costs more per kg than loss releases at usual diet MD values, so the sign picks the divisor.
void TZevareLipid::AdjustBCS(float DeltaME) {
    FMEBCS = static_cast<float>(static_cast<double>(FMEBCS) + DeltaME);
    FBWG = static_cast<float>(FMEBCS > 0.0f ? FMEBCS / gainEnergy(FDietMD) : FMEBCS / LossEnergy);
    FBWG = floored(FBWG);
    const double e5 = FBodyWt - (FBCS - 5.0) * ZevareBCSUnitWeight(FBodyWt);
    const double weight = static_cast<double>(FBodyWt) + FBWG;
    const double newScoreLess5 = (weight - e5) / ZevareBCSUnitWeight(weight);
    FBCSG = static_cast<float>(newScoreLess5 - (FBCS - 5.0));
}

}  // namespace verdane
