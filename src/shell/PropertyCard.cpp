/*
 * Lets a card list arrange a card: it reads the visible fields' bounds, then sets the panel's
 * bounds and bevels.
 */
#include "shell/PropertyCard.h"

#include <utility>

namespace verdane {

void PropertyField::setTop(int top) {
    // Read before Top changes, as the height depends on both edges: 10 to 30 moved to 50 ends at
    // 70.
    const int height = Bounds.Height();
    Bounds.Top = top;
    Bounds.Bottom = top + height;
}

PropertyCard::PropertyCard(std::string name) : m_name(std::move(name)) {
    m_panel.SetBevelOuter(TPanelBevel::bvNone);
}

std::string PropertyCard::Heading() const {
    // The first heading added wins, even a hidden one.
    for (const PropertyField* field : m_fields)
        if (field->Kind == PropertyFieldKind::Heading) return field->Text;
    return {};
}

void PropertyCard::SetBounds(const TRect& bounds) {
    m_panel.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

std::vector<TRect> PropertyCard::visibleChildBounds() const {
    std::vector<TRect> found;
    for (const PropertyField* field : m_fields)
        if (field->Visible) found.push_back(field->Bounds);
    return found;
}

void PropertyCard::setBevels(TPanelBevel outer, TPanelBevel inner) {
    m_panel.SetBevelOuter(outer);
    m_panel.SetBevelInner(inner);
}

}  // namespace verdane
