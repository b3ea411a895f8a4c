#pragma once

#include <iosfwd>

namespace verdane {

class TFarm;

// The console's pasture-cover table of a farm's working plan as comma text: a header line, a
// units line, one line per month of the display range (minimum cover, target range, start,
// finish and average cover in kg DM/ha, grazing area in ha), an empty line and the product's
// name and version. Does not own the farm.
class TCoverReport3 {
public:
    // Runs the plan's whole-farm pasture model when its results are stale. Lines end with "\n".
    void WriteTo(std::ostream& out) const;

    TFarm* Farm = nullptr;
};

}  // namespace verdane
