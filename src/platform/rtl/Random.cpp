/*
 * Draws pseudo-random numbers from a single process-wide state. Both Random overloads advance it
 * through nextState and scale the result; the seeding functions, the guard and the registered
 * reset overwrite it.
 */
#include "platform/rtl/Random.h"

#include "platform/rtl/ProcessState.h"

#include <chrono>

namespace verdane {

namespace {

std::uint32_t nextState() {
    std::uint32_t& seed = RandSeed();
    seed = seed * 134775813u + 1u;  // wraps modulo 2^32 in unsigned arithmetic
    return seed;
}

}  // namespace

std::uint32_t& RandSeed() {
    static std::uint32_t seed = 0;
    return seed;
}

std::int32_t Random(std::int32_t range) {
    // Held in 64 bits so that the product keeps its high half: state 0x80000000 with range 10
    // gives 0x500000000, and the shift leaves 5. A range of 0 gives 0 but still advances the
    // state.
    const std::uint64_t state = nextState();
    // The range is taken as unsigned, as the run time's multiply does.
    return static_cast<std::int32_t>((state * static_cast<std::uint32_t>(range)) >> 32);
}

double Random() {
    return static_cast<double>(nextState()) / 4294967296.0;
}

void Randomize() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    RandSeed() = static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

void SeedProgramRandom() {
    RandSeed() = ProgramRandSeed;
}

// The old state is saved in the initialiser, before the body overwrites it.
RandSeedGuard::RandSeedGuard(std::uint32_t seed) : m_previous(RandSeed()) {
    RandSeed() = seed;
}

RandSeedGuard::~RandSeedGuard() {
    RandSeed() = m_previous;
}

namespace {

[[maybe_unused]] const bool randSeedResetRegistered =
    RegisterProcessStateReset("RandSeed", [] { RandSeed() = 0; });

}  // namespace

}  // namespace verdane
