#pragma once

#include <optional>
#include <string>

namespace verdane {

class TFarm;

// What every new farm starts with, whether the filer makes it or a new cloud file is built: the
// working plan's dairy enterprise with an empty mixed-age "Cows" mob of the built-in "Cow" class
// (Friesian, opening purchase of none at the run start, condition score 4.5), and one pastoral
// block when the plan has none. The block keeps the list's default name unless one is given,
// and its area is set only when given: setting it lays out the default paddocks. The enterprise
// and the plan show expanded.
void addNewFarmHerdAndBlock(TFarm& farm, const std::string& blockName,
                            std::optional<float> blockArea);

// The process-wide feed wedge's two days: the farm's run start and 15 days after it.
void initNewFarmWedgeDates(TFarm& farm);

}  // namespace verdane
