#pragma once

#include "stock/StockTypes.h"

#include <cstdint>

namespace verdane {

// What the pasture substitution of a supplement rise is worked out from, for one milking state
// and month or third, all per head per day in kg DM unless said.
struct TSubstitutionInputs {
    // The dam breed of the mob's class.
    TBreedType Breed = TBreedType::brFriesian1;
    // Start live weight (kg) of the first period with animals in the state.
    float LW = 0;
    // Pasture eaten before the rise.
    float P = 0;
    // The rise in supplement eaten.
    float I = 0;
    // Supplements eaten after the rise.
    float S = 0;
    // Highest lactation day of the first period with animals in the state.
    std::int32_t L = 0;
    // Pasture quality, MJ ME per kg DM.
    float MD = 0;
    // Base of the mob's milk-volume breeding value.
    float BV = 0;
};

// A, the kg DM of pasture that one extra kg DM of supplement eaten replaces, held within 0 to 1.
// Worked in single precision throughout, as the stored results were.
float SubstitutionRate(TSubstitutionInputs inputs);

// The pasture eaten per head per day after the rise: P - I x A.
float SubstitutedPastureIntake(TSubstitutionInputs inputs);

}  // namespace verdane
