/*
 * Supplies the screen metrics in force and shifts popups that would overrun them. Guards nest
 * through g_override: each one remembers its predecessor and puts it back, so they have to end in
 * the reverse order of their creation.
 */
#include "controls/PopupScreen.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace verdane {

namespace {

const PopupScreen* g_override = nullptr;

}  // namespace

PopupScreen CurrentPopupScreen() {
    if (g_override != nullptr) return *g_override;
    PopupScreen screen;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QSize size = primary->virtualSize();
        screen.Width = size.width();
        screen.Height = size.height();
    }
    screen.ScrollBarWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return screen;
}

PopupScreenGuard::PopupScreenGuard(const PopupScreen& screen)
    : m_previous(g_override), m_screen(screen) {
    g_override = &m_screen;
}

PopupScreenGuard::~PopupScreenGuard() {
    g_override = m_previous;
}

TPoint FitPopupOnScreen(const TRect& popup, const PopupScreen& screen) {
    TPoint place{popup.Left, popup.Top};
    // On a screen 1000 wide, a popup 100 wide at 950 would end at 1050, so it moves to 850.
    if (popup.Left + popup.Width() > screen.Width) place.X -= popup.Width();
    if (popup.Top + popup.Height() > screen.Height - 30) place.Y -= popup.Height();
    return place;
}

}  // namespace verdane
