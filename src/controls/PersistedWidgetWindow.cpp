/*
 * Translates between a widget's geometry and stored bounds, so that a maximised window is saved
 * with the size it returns to.
 */
#include "controls/PersistedWidgetWindow.h"

#include <QWidget>

namespace verdane {

WindowBounds PersistedWidgetWindow::bounds() const {
    const QRect r =
        m_window.normalGeometry().isValid() ? m_window.normalGeometry() : m_window.geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

bool PersistedWidgetWindow::isMaximised() const {
    return m_window.isMaximized();
}

void PersistedWidgetWindow::SetBounds(const WindowBounds& bounds) {
    m_window.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

// Adds the flag to the current state, keeping the others; false does nothing.
void PersistedWidgetWindow::setMaximised(bool maximised) {
    if (maximised) m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

}  // namespace verdane
