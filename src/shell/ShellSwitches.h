#pragma once

#include <cstdint>

namespace verdane {

// The main window's process-wide switches, in one place.

// The diagnostic-reports switch, which "Show Diagnostics" toggles and which makes the page menu
// add its diagnostic pages, is a program switch (Common/ProgramSwitches.h).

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
