/*
 * Keeps one process-wide flag that a scope object raises when made and puts back when destroyed,
 * so inside nested scopes it stays raised until the outermost one ends.
 */
#include "farm/AutoBackup.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {
bool g_autoBackup = false;
}  // namespace

bool AutoBackupInProgress() {
    return g_autoBackup;
}

AutoBackupScope::AutoBackupScope() : m_previous(g_autoBackup) {
    g_autoBackup = true;
}

AutoBackupScope::~AutoBackupScope() {
    g_autoBackup = m_previous;
}

namespace {

[[maybe_unused]] const bool autoBackupResetRegistered =
    RegisterProcessStateReset("AutoBackup", [] { g_autoBackup = false; });

}  // namespace

}  // namespace verdane
