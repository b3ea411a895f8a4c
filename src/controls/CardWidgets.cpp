/*
 * Lets a card list arrange Qt panels by forwarding its calls to each panel's control model, and
 * goes to the QWidget itself only for child geometry and reparenting.
 */
#include "controls/CardWidgets.h"

#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"

#include <QWidget>

namespace verdane {

bool WidgetCard::isVisible() const {
    return m_panel.Panel().Visible();
}

TRect WidgetCard::bounds() const {
    return m_panel.Panel().BoundsRect();
}

void WidgetCard::SetBounds(const TRect& bounds) {
    m_panel.Panel().SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

std::vector<TRect> WidgetCard::visibleChildBounds() const {
    std::vector<TRect> found;
    for (QObject* child : m_panel.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // isHidden, unlike !isVisible, still counts children whose panel is itself off screen.
        if (widget == nullptr || widget->isWindow() || widget->isHidden()) continue;
        const QRect g = widget->geometry();
        // TRect edges are exclusive: x 10 and width 20 give a right edge of 30, where
        // QRect::right() would say 29.
        found.push_back({g.x(), g.y(), g.x() + g.width(), g.y() + g.height()});
    }
    return found;
}

void WidgetCard::setColor(TColor color) {
    m_panel.Panel().SetColor(color);
}

void WidgetCard::setBevels(TPanelBevel outer, TPanelBevel inner) {
    m_panel.Panel().SetBevelOuter(outer);
    m_panel.Panel().SetBevelInner(inner);
}

void WidgetCard::detachFromAlignment() {
    m_panel.Panel().SetAlign(PanelAlign::None);
}

void WidgetCard::setParent(CardHost& host) {
    auto* widgetHost = dynamic_cast<WidgetCardHost*>(&host);
    if (widgetHost == nullptr) return;
    QWidget* target = &widgetHost->panel();
    if (m_panel.parentWidget() == target) return;
    // QWidget::setParent hides the widget, so the visibility is read before the move and restored
    // after it.
    const bool isShown = m_panel.Panel().Visible();
    m_panel.setParent(target);
    if (isShown) m_panel.show();
}

void WidgetCardHost::setBevels(TPanelBevel outer, TPanelBevel inner) {
    m_panel.Panel().SetBevelOuter(outer);
    m_panel.Panel().SetBevelInner(inner);
}

}  // namespace verdane
