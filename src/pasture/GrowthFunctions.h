#pragma once

namespace verdane {

// Net pasture growth from potential growth and back. Covers and green mass in kg DM/ha, day
// of year 1 to 366, month 1 to 12, rates in kg DM/ha/day; a UK farm's seasons are shifted by
// half a year. The no-loss share (0 to 1) is the part of the pasture that suffers no growth
// reduction. Computed in double on single inputs, the named steps rounded to single, as the
// stored results were.

// The growth factor of cover and season, with the process-wide slope and intercept.
float CoverGrowthFactor(float cover, float green, int dayOfYear, bool UK);
// 0.95, and 10 % less in November (May on a UK farm) while AdjustNovemberGrowth is on.
float SeasonalGrowthFactor(int month, bool UK);
float NetGrowthRate(float potentialRate, float cover, float green, int dayOfYear, int month,
                    bool UK, float noLoss);
// The potential rate that NetGrowthRate turns into netRate; 0 for a negative result unless
// negatives are allowed.
float PotentialGrowthRate(float netRate, float cover, float green, int dayOfYear, int month,
                          bool UK, bool allowNegative, float noLoss);

}  // namespace verdane
