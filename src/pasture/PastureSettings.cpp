/*
 * Holds the process's one settings object, made on the first call that asks for it, and registers
 * its reset during static initialisation.
 */
#include "pasture/PastureSettings.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

PastureSettings& pastureSettings() {
    static PastureSettings settings;
    return settings;
}

void resetPastureSettings() {
    pastureSettings() = PastureSettings();
}

namespace {

[[maybe_unused]] const bool pastureSettingsResetRegistered =
    RegisterProcessStateReset("PastureSettings", resetPastureSettings);

}  // namespace

}  // namespace verdane
