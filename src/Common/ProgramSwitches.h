#pragma once

#include <cstdint>
#include <optional>

namespace verdane {

// The program's feature switches, held once for the whole process: the settings dialog's
// "Features" page and the window's "Show Diagnostics" write them, the screens, menus and models
// read them. Each is kept in the settings store ("Diagnostic", "DgnReports", "Science") and is off
// unless the user turns it on. The environment variable VERDANE_DIAGNOSTIC=1 switches diagnostic
// mode on for a run without storing it.
enum class TProgramSwitch : std::uint8_t { Diagnostic, DgnReports, Science };

// Whether the switch is on for this run (diagnostic mode also through the environment).
bool ProgramSwitch(TProgramSwitch which);
// The switch's own state, as the settings page shows it: what a guard holds, else what is stored.
bool StoredProgramSwitch(TProgramSwitch which);
// Stores the state; while a guard holds the switch, changes only the held state.
void SetProgramSwitch(TProgramSwitch which, bool on);

inline bool DiagnosticMode() {
    return ProgramSwitch(TProgramSwitch::Diagnostic);
}
inline bool DiagnosticReports() {
    return ProgramSwitch(TProgramSwitch::DgnReports);
}
inline bool ScienceMode() {
    return ProgramSwitch(TProgramSwitch::Science);
}

// Holds a switch at a state for a scope, whatever the store says, then restores what it found
// (tests).
class ProgramSwitchGuard {
public:
    ProgramSwitchGuard(TProgramSwitch which, bool on);
    ~ProgramSwitchGuard();
    ProgramSwitchGuard(const ProgramSwitchGuard&) = delete;
    ProgramSwitchGuard& operator=(const ProgramSwitchGuard&) = delete;

private:
    TProgramSwitch m_which;
    std::optional<bool> m_saved;
};

// Training mode: the run works without the cloud service (offline, with its own local cache).
// Off at start; the window's start-up sets it for the run from the stored switch.
bool TrainingMode();
void SetTrainingMode(bool on);

// The stored training switch, "Training" in the settings store: "1" (or "true", "yes", "on")
// turns training mode on, "0" (or "false", "no", "off") off, whatever the cloud credentials;
// anything else, or no entry, leaves it to the start-up: training exactly when no cloud access
// token is stored.
std::optional<bool> StoredTrainingSwitch();
// Training mode for a run: the stored switch, else whether no access token is stored.
bool TrainingModeFor(bool hasCloudToken);

// Holds training mode at a state for a scope, then restores what it found.
class TrainingModeGuard {
public:
    explicit TrainingModeGuard(bool on);
    ~TrainingModeGuard();
    TrainingModeGuard(const TrainingModeGuard&) = delete;
    TrainingModeGuard& operator=(const TrainingModeGuard&) = delete;

private:
    bool m_saved;
};

}  // namespace verdane
