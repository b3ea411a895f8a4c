/*
 * Holds the automatic-test switch and the view mode for the whole process, each with its own
 * registered reset, which returns them to off and to Pro.
 */
#include "shell/ShellSwitches.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {

bool g_autoTest = false;

[[maybe_unused]] const bool autoTestResetRegistered =
    RegisterProcessStateReset("Shell.AutoTest", [] { g_autoTest = false; });

TViewMode g_viewMode = TViewMode::Pro;

[[maybe_unused]] const bool viewModeResetRegistered =
    RegisterProcessStateReset("Shell.ViewMode", [] { g_viewMode = TViewMode::Pro; });

}  // namespace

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

// The old mode is copied before the assignment, so nested guards each put back what they found.
ViewModeGuard::ViewModeGuard(TViewMode mode) : m_saved(g_viewMode) {
    g_viewMode = mode;
}

ViewModeGuard::~ViewModeGuard() {
    g_viewMode = m_saved;
}

}  // namespace verdane
