#pragma once

#include "dairy/ZevareData.h"

namespace verdane {

// The cow model's built-in tables. Every lookup stays inside its table: an ordinal past the end
// answers as its table says (mrNone, breed row 0).

// Potential-intake NDF factor k and protein offset r by breed.
double ZevareIntakeK(TZevareBreed breed);
double ZevareIntakeR(TZevareBreed breed);
// Degrees south; mrNone 41.
double ZevareLatitudeOf(TZevareRegion region);
double ZevareTerrainFactorOf(TZevareSlope slope);
double ZevareHybridVigourOf(TZevareBreed breed);

enum class HeatStressTable : std::uint8_t { Base, PerDegree };
enum class HeatStressRow : std::uint8_t { Friesian, Jersey };
// Grams of milk solids per cow per day by region, breed row and month 1 to 12; 0 for mrNone and
// for a month outside 1 to 12.
int ZevareHeatStress(HeatStressTable table, TZevareRegion region, HeatStressRow row, int month);

}  // namespace verdane
