#pragma once

namespace verdane {

// The fraction of a female calf carried from one day of a mob run to the next, so that the
// day counts of rounded calves add up. Process-wide; every mob run starts it at 0.
float& FemaleCalfCarry();
void ResetFemaleCalfCarry();

}  // namespace verdane
