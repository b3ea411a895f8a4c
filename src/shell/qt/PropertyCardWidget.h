#pragma once

#include "controls/PanelWidget.h"

#include <map>

class QCheckBox;
class QLabel;

namespace verdane {

class PropertyCard;
struct PropertyField;
class TEditPanel;
class TListPanel;
class TNumPanel;
class TStringPanel;

// The widget of a property card: a panel over the card's plain panel (which places it) and one
// control per field at the field's bounds: a bold label for a heading, a label for a note, a
// check box, a text, number or list field, a framed label for a colour panel, a help icon, or an
// empty panel that hosts an embedded screen. showFields copies the fields into the controls
// without firing their handlers. The card and its fields must outlive the widget.
class PropertyCardWidget : public PanelWidget {
public:
    PropertyCardWidget(PropertyCard& card, QWidget* parent);

    PropertyCard& Card() const { return m_card; }
    void showFields();
    // True while showFields runs: check boxes report their clicks, which the screen then ignores.
    bool isShowing() const { return m_isShowing; }

    // The control of a field of the card; null for a field of another card or of another kind.
    QWidget* widgetOf(const PropertyField& field) const;
    QCheckBox* checkBoxOf(const PropertyField& field) const;
    TEditPanel* editOf(const PropertyField& field) const;
    TStringPanel* textOf(const PropertyField& field) const;
    TNumPanel* numberOf(const PropertyField& field) const;
    TListPanel* listOf(const PropertyField& field) const;
    QLabel* labelOf(const PropertyField& field) const;

private:
    void showField(const PropertyField& field, QWidget& widget);

    PropertyCard& m_card;
    std::map<const PropertyField*, QWidget*> m_widgets;
    bool m_isShowing = false;
};

// Shows a field that sits outside the cards (a page's stability label) in a label.
void ShowPropertyLabel(QLabel& label, const PropertyField& field);

}  // namespace verdane
