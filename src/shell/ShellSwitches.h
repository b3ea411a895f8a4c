#pragma once

#include <cstdint>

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

// The automatic-test switch: true when the window program's command line holds exactly three
// arguments; set by the main window.
bool AutoTest();
void SetAutoTest(bool on);

// The main window's view mode: which tree and page set it shows. Pro at start; not stored.
enum class TViewMode : std::uint8_t { Pro = 0, Harrowby = 1, Wedge = 2 };
TViewMode ViewMode();
void SetViewMode(TViewMode mode);

// Holds the view mode at a value for a scope, then restores what it found.
class ViewModeGuard {
public:
    explicit ViewModeGuard(TViewMode mode);
    ~ViewModeGuard();
    ViewModeGuard(const ViewModeGuard&) = delete;
    ViewModeGuard& operator=(const ViewModeGuard&) = delete;

private:
    TViewMode m_saved;
};

}  // namespace verdane
