/*
 * Adapts Qt windows and splitters to the interfaces through which layouts are kept, and centres a
 * window on its screen. The adapters hold plain references, so the window or splitter must outlive
 * them.
 */
#include "screens/17-dialogs/qt/PersistedDialog.h"

#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

#include <algorithm>

namespace verdane {

WindowBounds PersistedDialog::bounds() const {
    // For a maximised window normalGeometry is the rectangle it returns to, so that is kept and
    // not the full-screen size.
    const QRect r =
        m_window.normalGeometry().isValid() ? m_window.normalGeometry() : m_window.geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

bool PersistedDialog::isMaximised() const {
    return m_window.isMaximized();
}

void PersistedDialog::SetBounds(const WindowBounds& bounds) {
    m_window.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void PersistedDialog::setMaximised(bool maximised) {
    // False changes nothing: a window that is already maximised stays so.
    if (maximised) m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

int PersistedSplitterPane::width() const {
    const QList<int> sizes = m_splitter.sizes();
    return sizes.isEmpty() ? 0 : sizes.back();
}

int PersistedSplitterPane::height() const {
    return m_splitter.height();
}

void PersistedSplitterPane::setWidth(int width) {
    QList<int> sizes = m_splitter.sizes();
    if (sizes.size() < 2) return;
    int total = 0;
    for (const int size : sizes) total += size;
    // Sizes that add up to zero give nothing to share out, so the splitter's own width stands in.
    if (total <= 0) total = m_splitter.width();
    // Holds back 20 of the total from the last pane. With sizes 300 and 100, a width of 150 gives
    // 250 and 150, and a width of 500 gives 20 and 380.
    const int last = std::min(width, std::max(total - 20, 0));
    sizes.back() = last;
    sizes.front() = std::max(total - last, 0);
    m_splitter.setSizes(sizes);
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    window.move(area.x() + (area.width() - window.width()) / 2,
                area.y() + (area.height() - window.height()) / 2);
}

}  // namespace verdane
