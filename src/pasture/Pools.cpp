/*
 * Does the arithmetic on green, dead and stem, either part by part or on the total with the
 * proportions kept. SubtractPools relies on the others: it clips overdrawn parts with
 * FixNegatives, then lets SetTotal rescale what is left through ScaleBy.
 */
#include "pasture/Pools.h"

namespace verdane {

void TPools::SetTotal(float total) {
    const float current = Total();
    // A total near zero or below has no usable proportions to scale, so the other branch
    // overwrites all three parts.
    if (current > 0.000001f) {
        ScaleBy(total / current);
    } else {
        FGreen = total;
        FDead = 0.0f;
        FStem = 0.0f;
    }
}

namespace {

float percentOf(float part, float total) {
    return total > 0.0f ? part * 100.0f / total : 0.0f;
}

}  // namespace

float TPools::PctGreen() const {
    return percentOf(FGreen, Total());
}

float TPools::PctDead() const {
    return percentOf(FDead, Total());
}

float TPools::PctStem() const {
    return percentOf(FStem, Total());
}

void TPools::SetPools(float green, float stem, float dead) {
    FGreen = green;
    FStem = stem;
    FDead = dead;
}

void TPools::FixNegatives() {
    if (FGreen < 0.0f) FGreen = 0.0f;
    if (FDead < 0.0f) FDead = 0.0f;
    if (FStem < 0.0f) FStem = 0.0f;
}

void TPools::ScaleBy(float factor) {
    FGreen *= factor;
    FDead *= factor;
    FStem *= factor;
}

void TPools::AssignProduct(const TPools& first, const TPools& second) {
    FGreen = first.FGreen * second.FGreen;
    FDead = first.FDead * second.FDead;
    FStem = first.FStem * second.FStem;
}

void TPools::MultiplyPools(const TPools& pools) {
    FGreen *= pools.FGreen;
    FDead *= pools.FDead;
    FStem *= pools.FStem;
}

void TPools::DividePools(const TPools& pools) {
    if (pools.FGreen > 0.0f) FGreen /= pools.FGreen;
    if (pools.FDead > 0.0f) FDead /= pools.FDead;
    if (pools.FStem > 0.0f) FStem /= pools.FStem;
}

void TPools::SubtractPools(const TPools& pools) {
    // Both totals are read before the parts change, since clipping would hide the shortfall. Green
    // 10, stem 20, dead 30 less green 20 clips to 0, 20, 30; SetTotal(40) then scales by 0.8 to 0,
    // 16, 24.
    const float before = Total();
    const float taken = pools.Total();
    FGreen -= pools.FGreen;
    FDead -= pools.FDead;
    FStem -= pools.FStem;
    FixNegatives();
    SetTotal(before - taken);
}

float TPools::WeightedAverage(const TPools& mass) const {
    const float sum = FGreen * mass.FGreen + FDead * mass.FDead + FStem * mass.FStem;
    const float total = mass.Total();
    // The sum test alone would divide by a zero total when parts are negative.
    return sum > 0.0f && total != 0.0f ? sum / total : 0.0f;
}

}  // namespace verdane
