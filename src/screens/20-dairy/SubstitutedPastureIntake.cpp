/*
 * Estimates the pasture still eaten once supplements rise. SubstitutedPastureIntake takes the rise
 * times SubstitutionRate off the earlier intake; the rate sums terms for pasture intake, lactation
 * day, supplements, breed and pasture quality.
 */
#include "screens/20-dairy/SubstitutedPastureIntake.h"

#include <algorithm>

namespace verdane {

namespace {

// The breed's shift w and its breeding-value slope k.
struct TBreedTerms {
    float W;
    float K;
};

TBreedTerms breedTerms(TBreedType breed) {
    switch (breed) {
        case TBreedType::brJersey1:
            return {-0.01f, -0.000243f};
        case TBreedType::brKiwiX:
            return {-0.02f, -0.000252f};
        case TBreedType::brFriesianX:
            return {-0.01f, -0.000256f};
        case TBreedType::brJerseyX:
            return {-0.01f, -0.000248f};
        case TBreedType::brAyrshire:
        case TBreedType::brOtherDairy:
            return {0.05f, -0.000295f};
        default:
            return {0.0f, -0.000261f};
    }
}

}  // namespace

float SubstitutionRate(TSubstitutionInputs inputs) {
    // Pasture eaten as a percentage of live weight.
    const float r = inputs.LW > 0 ? inputs.P / (inputs.LW / 100.0f) : 0.0f;
    const auto day = static_cast<float>(inputs.L);
    float t = 0;
    float o = 0;
    // Before day 40 the extra term o falls from about 0.245 on day 0 to 0.007 on day 39; from day
    // 40 it stays 0 and the factor on r grows with the day.
    if (inputs.L < 40) {
        t = 0.235f * r;
        o = (day - 55.965f) / (-228.71f - 59.478f * day);
    } else {
        t = ((day - 150.0f) * 0.0007f + 0.314f) * r;
    }
    const TBreedTerms terms = breedTerms(inputs.Breed);
    const float a = t - 0.5f + o + 0.03f * inputs.S + terms.K * inputs.BV + terms.W +
                    0.1f * (inputs.MD - 12.0f);
    return std::clamp(a, 0.0f, 1.0f);
}

float SubstitutedPastureIntake(TSubstitutionInputs inputs) {
    // With P 15, LW 500, L 150, S 2, I 2, MD 12, BV 0 and a breed of the default case, r is 3 and
    // the rate 0.942 - 0.5 + 0.06 = 0.502, which leaves 13.996 kg.
    return inputs.P - inputs.I * SubstitutionRate(inputs);
}

}  // namespace verdane
