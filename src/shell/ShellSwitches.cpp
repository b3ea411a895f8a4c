#include "shell/ShellSwitches.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {

bool g_diagnosticsSwitch = false;
bool g_openCountrySwitch = false;
std::int32_t g_dairyK = 0;

[[maybe_unused]] const bool diagnosticsSwitchResetRegistered =
    RegisterProcessStateReset("Shell.DiagnosticsSwitch", [] { g_diagnosticsSwitch = false; });
[[maybe_unused]] const bool sessionSwitchesResetRegistered =
    RegisterProcessStateReset("Shell.SessionSwitches", [] {
        g_openCountrySwitch = false;
        g_dairyK = 0;
    });

bool g_autoTest = false;

[[maybe_unused]] const bool autoTestResetRegistered =
    RegisterProcessStateReset("Shell.AutoTest", [] { g_autoTest = false; });

TViewMode g_viewMode = TViewMode::Pro;

[[maybe_unused]] const bool viewModeResetRegistered =
    RegisterProcessStateReset("Shell.ViewMode", [] { g_viewMode = TViewMode::Pro; });

}  // namespace

bool DiagnosticsSwitch() {
    return g_diagnosticsSwitch;
}

void SetDiagnosticsSwitch(bool on) {
    g_diagnosticsSwitch = on;
}

DiagnosticsSwitchGuard::DiagnosticsSwitchGuard(bool on) : m_saved(g_diagnosticsSwitch) {
    g_diagnosticsSwitch = on;
}

DiagnosticsSwitchGuard::~DiagnosticsSwitchGuard() {
    g_diagnosticsSwitch = m_saved;
}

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

SessionSwitchesGuard::SessionSwitchesGuard() : m_openCountry(g_openCountrySwitch), m_dairyK(g_dairyK) {}

SessionSwitchesGuard::~SessionSwitchesGuard() {
    g_openCountrySwitch = m_openCountry;
    g_dairyK = m_dairyK;
}

bool AutoTest() {
    return g_autoTest;
}

void SetAutoTest(bool on) {
    g_autoTest = on;
}

TViewMode ViewMode() {
    return g_viewMode;
}

void SetViewMode(TViewMode mode) {
    g_viewMode = mode;
}

ViewModeGuard::ViewModeGuard(TViewMode mode) : m_saved(g_viewMode) {
    g_viewMode = mode;
}

ViewModeGuard::~ViewModeGuard() {
    g_viewMode = m_saved;
}

}  // namespace verdane
