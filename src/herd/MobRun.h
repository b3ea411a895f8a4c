#pragma once

#include <cstdint>

namespace verdane {

// The fraction of a female calf carried from one day of a mob run to the next, so that the
// day counts of rounded calves add up. Process-wide; every mob run starts it at 0.
float& FemaleCalfCarry();
void ResetFemaleCalfCarry();

// Told of every day a mob run posts its calvings, with the herd's calvings of that day once
// posted; for checking runs. Process-wide; none unless set.
using CalvingsPostedWatch = void (*)(std::int32_t day, std::int32_t calved);
CalvingsPostedWatch& CalvingsPosted();

}  // namespace verdane
