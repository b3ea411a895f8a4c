/*
 * Keeps two session values in file-level variables; a registered reset returns both to their start
 * values, and the guard copies them on entry and writes them back on exit.
 */
#include "shell/SessionSwitches.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {

bool g_openCountrySwitch = false;
std::int32_t g_dairyK = 0;

// The initialiser does the registration during static initialisation; the constant itself is not
// read.
[[maybe_unused]] const bool sessionSwitchesResetRegistered =
    RegisterProcessStateReset("Shell.SessionSwitches", [] {
        g_openCountrySwitch = false;
        g_dairyK = 0;
    });

}  // namespace

bool OpenCountrySwitch() {
    return g_openCountrySwitch;
}

void SetOpenCountrySwitch(bool on) {
    g_openCountrySwitch = on;
}

std::int32_t DairyK() {
    return g_dairyK;
}

void SetDairyK(std::int32_t value) {
    g_dairyK = value;
}

SessionSwitchesGuard::SessionSwitchesGuard()
    : m_openCountry(g_openCountrySwitch), m_dairyK(g_dairyK) {}

SessionSwitchesGuard::~SessionSwitchesGuard() {
    g_openCountrySwitch = m_openCountry;
    g_dairyK = m_dairyK;
}

}  // namespace verdane
