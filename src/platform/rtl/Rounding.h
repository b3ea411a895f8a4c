#pragma once

#include <cstdint>

namespace verdane {

// Nearest integer, halves to even (the run-time library's Round). NaN, infinities and values
// outside the 64-bit range raise Error("Invalid floating point operation"), as the run time does.
std::int64_t Round(double value);
// Towards zero; raises like Round.
std::int64_t Trunc(double value);
// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0 or the result does not fit
// in 32 bits.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

}  // namespace verdane
