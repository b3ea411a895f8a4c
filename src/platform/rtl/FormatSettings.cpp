/*
 * Holds one process-wide set of format settings, made on first use and handed out by reference,
 * which a guard can replace for a scope.
 */
#include "platform/rtl/FormatSettings.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

FormatSettings& CurrentFormat() {
    static FormatSettings settings;
    return settings;
}

void ResetFormatSettings() {
    CurrentFormat() = FormatSettings{};
}

// The old settings are copied before being overwritten, so nested guards must end in reverse
// order.
FormatSettingsGuard::FormatSettingsGuard(const FormatSettings& settings)
    : m_previous(CurrentFormat()) {
    CurrentFormat() = settings;
}

FormatSettingsGuard::~FormatSettingsGuard() {
    CurrentFormat() = m_previous;
}

namespace {

[[maybe_unused]] const bool formatSettingsResetRegistered =
    RegisterProcessStateReset("FormatSettings", ResetFormatSettings);

}  // namespace

}  // namespace verdane
