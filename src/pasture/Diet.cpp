/*
 * Divides energy by dry matter for each pasture part; the whole uses the two totals, so it is
 * weighted by mass and is not the mean of the three qualities.
 */
#include "pasture/Diet.h"

#include "model/IntakeSubField.h"

namespace verdane {

namespace {

float quality(float energy, float dryMatter) {
    return dryMatter > 0.0f ? energy / dryMatter : StdQuality;
}

}  // namespace

float TDiet::QualGreen() const {
    return quality(FME.FGreen, FDM.FGreen);
}

float TDiet::QualStem() const {
    return quality(FME.FStem, FDM.FStem);
}

float TDiet::QualDead() const {
    return quality(FME.FDead, FDM.FDead);
}

float TDiet::QualTotal() const {
    return quality(FME.Total(), FDM.Total());
}

}  // namespace verdane
