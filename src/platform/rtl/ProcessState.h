#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

using ProcessStateReset = void (*)();

// Resets that free objects (open farms, queued pages) run before those that reset values, so
// that what the freed objects do on their way out finds values to reset after them.
enum class ProcessStateResetOrder : std::uint8_t { FreesObjects, ResetsValues };

// Each file that owns process-wide state registers how to put it back as a fresh process has it,
// from a static initialiser, so one call resets the whole process (tests do, around every test):
//     [[maybe_unused]] const bool kWedgeViewReset =
//         RegisterProcessStateReset("FeedWedge.View", [] { g_view = {}; });
// Returns true. Names are unique; registering a name twice throws std::logic_error.
bool RegisterProcessStateReset(const char* name, ProcessStateReset reset,
                               ProcessStateResetOrder order = ProcessStateResetOrder::ResetsValues);

// Runs every registered reset: those that free objects first, each kind in registration order.
void ResetAllProcessState();

// The registered names, in registration order.
std::vector<std::string> ProcessStateResetNames();

}  // namespace verdane
