#pragma once

#include <cstdint>

namespace verdane {

// Process-wide values the main window's display and settings commands change for the session.

// The Open Country switch: off at start, flipped by Show Open Country for the rest of the session;
// the milk contracts screen reads it.
bool OpenCountrySwitch();
void SetOpenCountrySwitch(bool on);

// Dairy K, the cow model's constant that the settings dialog edits; 0 at start, kept for the
// session.
std::int32_t DairyK();
void SetDairyK(std::int32_t value);

// Holds the Open Country switch and Dairy K for a scope, then restores what it found (tests).
class SessionSwitchesGuard {
public:
    SessionSwitchesGuard();
    ~SessionSwitchesGuard();
    SessionSwitchesGuard(const SessionSwitchesGuard&) = delete;
    SessionSwitchesGuard& operator=(const SessionSwitchesGuard&) = delete;

private:
    bool m_openCountry;
    std::int32_t m_dairyK;
};

}  // namespace verdane
