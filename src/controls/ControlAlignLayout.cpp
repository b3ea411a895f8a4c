/*
 * Arranges child widgets by their PanelAlign inside a Qt layout. setGeometry copies each widget's
 * alignment, visibility and present geometry, lets AlignLayout work out the rectangles within the
 * client area, and writes back those that alignment governs. A ControlWidget's alignment comes
 * from its control, any other widget's from m_aligns, which setAlign fills.
 */
#include "controls/ControlAlignLayout.h"

#include "controls/ControlWidget.h"
#include "controls/model/AlignLayout.h"
#include "controls/model/Control.h"
#include "controls/model/CustomPanel.h"

#include <QWidget>

namespace verdane {

ControlAlignLayout::ControlAlignLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

ControlAlignLayout::~ControlAlignLayout() {
    // A QLayout owns its items, but deleting a widget's item leaves the widget alive.
    for (QLayoutItem* item : m_items) delete item;
}

void ControlAlignLayout::setAlign(QWidget* widget, PanelAlign align) {
    m_aligns[widget] = align;
    invalidate();
}

PanelAlign ControlAlignLayout::align(const QWidget* widget) const {
    if (const auto* control = dynamic_cast<const ControlWidget*>(widget))
        return control->control().Align();
    const auto found = m_aligns.find(widget);
    return found != m_aligns.end() ? found->second : PanelAlign::None;
}

void ControlAlignLayout::addItem(QLayoutItem* item) {
    m_items.push_back(item);
    invalidate();
}

QLayoutItem* ControlAlignLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

// Ownership of the item passes to the caller. Null past the end is what ends Qt's loops that empty
// a layout.
QLayoutItem* ControlAlignLayout::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    // The map is keyed by address, so a stale entry could give its alignment to a later widget
    // allocated at the same place.
    if (item->widget() != nullptr) m_aligns.erase(item->widget());
    invalidate();
    return item;
}

void ControlAlignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    std::vector<AlignedChild> children;
    std::vector<QWidget*> widgets;
    for (QLayoutItem* item : m_items) {
        QWidget* widget = item->widget();
        if (widget == nullptr) continue;
        const QRect g = widget->geometry();
        children.push_back({align(widget),
                            !widget->isHidden(),
                            {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()}});
        // Grows in step with children, also skipping items without a widget, so that one index
        // serves both lists below.
        widgets.push_back(widget);
    }
    TRect client{rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
    // A panel keeps its border and bevels clear.
    if (const auto* owner = dynamic_cast<const ControlWidget*>(parentWidget()))
        if (const auto* panel = dynamic_cast<const TCustomPanel*>(&owner->control())) {
            // The insets of the panel's own border, applied to the widget's size: the control's
            // bounds may not have caught up with a resize yet.
            const TRect inner = panel->AlignRect();
            // With a control still 100 wide and an inner right edge of 98, the inset is 2; a
            // widget already 150 wide then gets a client right edge of 148.
            const int right = panel->Width() - inner.Right;
            const int bottom = panel->Height() - inner.Bottom;
            client = {client.Left + inner.Left, client.Top + inner.Top, client.Right - right,
                      client.Bottom - bottom};
        }
    AlignLayout(client, children);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const PanelAlign a = children[i].Align;
        // Unaligned, custom and hidden widgets keep the geometry they have.
        if (a == PanelAlign::None || a == PanelAlign::Custom || !children[i].Visible) continue;
        const TRect& b = children[i].Bounds;
        const QRect wanted(b.Left, b.Top, b.Width(), b.Height());
        if (widgets[i]->geometry() != wanted) widgets[i]->setGeometry(wanted);
    }
}

// The hint is the extent of the shown widgets where they now stand, not of their preferred sizes;
// with none shown it is 0 by 0.
QSize ControlAlignLayout::sizeHint() const {
    QRect united;
    for (QLayoutItem* item : m_items)
        if (item->widget() != nullptr && !item->widget()->isHidden())
            united = united.united(item->widget()->geometry());
    return united.size();
}

}  // namespace verdane
