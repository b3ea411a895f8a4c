/*
 * Remembers whether the target was already locked when the scope began, so only the guard that set
 * the lock releases it.
 */
#include "shell/UpdateLock.h"

namespace verdane {

WindowUpdateLock::WindowUpdateLock(UpdateLockTarget* target) : m_target(target) {
    if (m_target == nullptr) return;
    m_wasLocked = m_target->updatesLocked();
    if (!m_wasLocked) m_target->setUpdatesLocked(true);
}

WindowUpdateLock::~WindowUpdateLock() {
    if (m_target != nullptr && !m_wasLocked) m_target->setUpdatesLocked(false);
}

}  // namespace verdane
