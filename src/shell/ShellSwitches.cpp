#include "shell/ShellSwitches.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {

bool g_diagnosticsSwitch = false;

[[maybe_unused]] const bool diagnosticsSwitchResetRegistered =
    RegisterProcessStateReset("Shell.DiagnosticsSwitch", [] { g_diagnosticsSwitch = false; });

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

}  // namespace verdane
