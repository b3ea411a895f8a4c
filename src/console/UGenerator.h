#pragma once

#include <cstdint>

namespace verdane {

class TFarm;

// Turns a farm into one of the five standard dairy farms ("System 1" to "System 5", systems 3
// and 4 in a dry- or a wet-season variant) for a season that starts on 1 June of a given year,
// and flattens a farm's pasture cover. Stateless: everything it makes lives in the farm given.
class TFarmGenerator {
public:
    // Clears AFarm and fills it. AIndex outside 1 to 5 raises Error before anything changes.
    // Change notification of the farm is suspended throughout, also when a setter throws.
    void FillStandardFarm(TFarm& AFarm, int AIndex, bool Dry, std::int32_t StartYear) const;

    // Every paddock of the working plan's pastoral blocks starts at ACov (the block list leaves
    // them when their mean is already within 0.5 of it) and the plan's cover log is emptied.
    void FlattenCoverTo(TFarm& AFarm, float ACov) const;
};

}  // namespace verdane
