#pragma once

namespace verdane {

// The main window's process-wide switches, in one place.

// The diagnostics switch: off at start; while on, the page menu adds its diagnostic pages and the
// group captions and dividers that lead them.
bool DiagnosticsSwitch();
void SetDiagnosticsSwitch(bool on);

// Holds the diagnostics switch at a value for a scope, then restores what it found.
class DiagnosticsSwitchGuard {
public:
    explicit DiagnosticsSwitchGuard(bool on);
    ~DiagnosticsSwitchGuard();
    DiagnosticsSwitchGuard(const DiagnosticsSwitchGuard&) = delete;
    DiagnosticsSwitchGuard& operator=(const DiagnosticsSwitchGuard&) = delete;

private:
    bool m_saved;
};

}  // namespace verdane
