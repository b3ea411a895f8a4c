#pragma once

#include <cstdint>

namespace verdane {

// The process-wide linear congruential generator: state = state * 134775813 + 1 (mod 2^32).
std::uint32_t& RandSeed();
// Next state, then (state * range) >> 32: an integer in [0, range) for range > 0.
std::int32_t Random(std::int32_t range);
// Next state, then state / 2^32: a double in [0, 1).
double Random();
// Seeds the generator from the clock.
void Randomize();

// The seed the program sets before anything draws, on the console and on the window path alike,
// so that a console run draws what the window draws for the same farm.
inline constexpr std::uint32_t ProgramRandSeed = 20260110u;
void SeedProgramRandom();

// Sets the seed for a scope and restores the previous state afterwards (tests, reproducible runs).
class RandSeedGuard {
public:
    explicit RandSeedGuard(std::uint32_t seed);
    ~RandSeedGuard();
    RandSeedGuard(const RandSeedGuard&) = delete;
    RandSeedGuard& operator=(const RandSeedGuard&) = delete;

private:
    std::uint32_t m_previous;
};

}  // namespace verdane
