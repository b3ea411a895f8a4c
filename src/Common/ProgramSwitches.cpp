/*
 * Looks for a switch's state first in what a guard holds and then in the settings store;
 * diagnostic mode has the environment as a last source. Writes follow the same order, so setting a
 * held switch leaves the store untouched. Training mode is a separate flag for the run, and the
 * value to start it with is worked out from the store and the presence of a cloud token.
 */
#include "Common/ProgramSwitches.h"

#include "Common/VerdanePersist.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Strings.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace verdane {

namespace {

// Indexed by the enumerator's value through Slot, so the order must match TProgramSwitch, and a
// new switch needs its place both here and in g_held.
constexpr std::array<std::string_view, 3> Keys{"Diagnostic", "DgnReports", "Science"};

// What guards hold, by switch; empty where the store answers.
std::array<std::optional<bool>, 3> g_held;

[[maybe_unused]] const bool heldResetRegistered =
    RegisterProcessStateReset("ProgramSwitches.Held", [] { g_held = {}; });

bool g_trainingMode = false;

[[maybe_unused]] const bool trainingResetRegistered =
    RegisterProcessStateReset("ProgramSwitches.Training", [] { g_trainingMode = false; });

std::size_t Slot(TProgramSwitch which) {
    return static_cast<std::size_t>(which);
}

bool DiagnosticFromEnvironment() {
    const char* value = std::getenv("VERDANE_DIAGNOSTIC");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

bool StoredProgramSwitch(TProgramSwitch which) {
    // Tests whether a state is held, not which one: a switch held at false returns false here
    // without asking the store.
    if (const std::optional<bool>& held = g_held[Slot(which)]) return *held;
    return VerdanePersist().GetAsBool(Keys[Slot(which)]);
}

bool ProgramSwitch(TProgramSwitch which) {
    if (StoredProgramSwitch(which)) return true;
    return which == TProgramSwitch::Diagnostic && DiagnosticFromEnvironment();
}

void SetProgramSwitch(TProgramSwitch which, bool on) {
    if (std::optional<bool>& held = g_held[Slot(which)]) {
        held = on;
        return;
    }
    VerdanePersist().SetAsBool(Keys[Slot(which)], on);
}

// Saves the held state as found, empty when no guard was active, so nested guards that end in
// reverse order each put back the outer one's state.
ProgramSwitchGuard::ProgramSwitchGuard(TProgramSwitch which, bool on)
    : m_which(which), m_saved(g_held[Slot(which)]) {
    g_held[Slot(which)] = on;
}

ProgramSwitchGuard::~ProgramSwitchGuard() {
    g_held[Slot(m_which)] = m_saved;
}

bool TrainingMode() {
    return g_trainingMode;
}

void SetTrainingMode(bool on) {
    g_trainingMode = on;
}

std::optional<bool> StoredTrainingSwitch() {
    const std::string value = LowerCase(Trim(VerdanePersist().GetAsString("Training")));
    if (value == "1" || value == "true" || value == "yes" || value == "on") return true;
    if (value == "0" || value == "false" || value == "no" || value == "off") return false;
    return std::nullopt;
}

// A stored "0" gives false even without a token; with no usable entry, a missing token gives true.
bool TrainingModeFor(bool hasCloudToken) {
    return StoredTrainingSwitch().value_or(!hasCloudToken);
}

TrainingModeGuard::TrainingModeGuard(bool on) : m_saved(g_trainingMode) {
    g_trainingMode = on;
}

TrainingModeGuard::~TrainingModeGuard() {
    g_trainingMode = m_saved;
}

}  // namespace verdane
