/*
 * Maps a lock to Qt's inverse switch: locked means updates are disabled.
 */
#include "shell/qt/WidgetUpdateLock.h"

#include <QWidget>

namespace verdane {

bool WidgetUpdateLock::updatesLocked() const {
    return !m_widget.updatesEnabled();
}

void WidgetUpdateLock::setUpdatesLocked(bool locked) {
    m_widget.setUpdatesEnabled(!locked);
}

}  // namespace verdane
