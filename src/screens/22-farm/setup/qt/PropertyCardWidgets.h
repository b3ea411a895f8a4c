#pragma once

#include "controls/CardWidgets.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QToolButton;
class QWidget;

namespace verdane {

class PanelWidget;
class ReportGridWidget;
class TEditPanel;
struct TPropertyCard;
class TPropertyCards;
struct TPropertyField;

// The controls of a property screen's cards: a panel per card on the host panel, with its bold
// caption, its help image where it has one, and one control per field (a number, text or list
// field, a check box, a label or a report grid) top to bottom. It binds the card panels and the
// host to the cards for the screen's arrangement and unbinds them when it goes. An accepted
// edit goes into the field and to the screen's handler; a failure is shown as a message, since
// Qt cannot carry it through its event loop, and Edited runs after every edit.
class PropertyCardWidgets {
public:
    PropertyCardWidgets(TPropertyCards& cards, PanelWidget& host);
    ~PropertyCardWidgets();
    PropertyCardWidgets(const PropertyCardWidgets&) = delete;
    PropertyCardWidgets& operator=(const PropertyCardWidgets&) = delete;

    // Copies every field into its control with the control's handlers detached; the help images
    // hide until placed.
    void show();
    // Puts each card's help image at its top right, once the cards are arranged.
    void placeHelpImages();

    PanelWidget& cardPanel(const TPropertyCard& card) const;
    // The control of a field; null for a field of no card here.
    QWidget* control(const TPropertyField& field) const;
    QLabel* captionLabel(const TPropertyCard& card) const;

    // Runs a user's edit: a failure becomes a message; Edited follows.
    void runEdit(const std::function<void()>& edit);

    std::function<void()> Edited;
    std::function<void(const TPropertyCard& card)> HelpClicked;

    // A field row's place on its card.
    static constexpr int FieldLeft = 8;
    static constexpr int FieldTop = 24;
    static constexpr int FieldHeight = 22;
    static constexpr int FieldSpacing = 24;
    static constexpr int FieldWidth = 270;
    static constexpr int CaptionWidth = 130;

private:
    struct FieldControl {
        TPropertyField* Field = nullptr;
        QWidget* Widget = nullptr;
    };
    struct CardControls {
        TPropertyCard* Card = nullptr;
        PanelWidget* Panel = nullptr;
        QLabel* Caption = nullptr;
        QToolButton* Help = nullptr;
        std::unique_ptr<WidgetCard> Adapter;
        std::vector<FieldControl> Fields;
    };

    QWidget* makeControl(TPropertyField& field, QWidget* parent);
    void showField(const FieldControl& control, int top);

    TPropertyCards& m_cards;
    WidgetCardHost m_host;
    std::vector<CardControls> m_controls;
};

// A field shown by a control of its own outside the cards (a bottom strip's), wired as the
// cards' fields are.
QWidget* MakePropertyFieldControl(TPropertyField& field, QWidget* parent,
                                  PropertyCardWidgets& runner);
void ShowPropertyField(QWidget& control, const TPropertyField& field);

}  // namespace verdane
