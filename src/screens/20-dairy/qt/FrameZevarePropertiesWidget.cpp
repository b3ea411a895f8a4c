/*
 * Builds the two settings pages out of property cards and wires each page's fields to its
 * handlers. Both constructors follow the same order: make the cards, adjust single controls, bind
 * the handlers, hook the page's change callback, then show the model. User entries travel from a
 * control through its handler to the page, and the page's onContentChanged brings changed values
 * back through showModel.
 */
#include "screens/20-dairy/qt/FrameZevarePropertiesWidget.h"

#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/model/CustomPanel.h"
#include "screens/20-dairy/FrameZevareProperties.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PropertyCardWidget.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameZevarePropertiesWidget =
    RegisterFrameWidget<FrameZevarePropertiesWidget>(TFrameZevareProperties::Class());
[[maybe_unused]] const TFrameDisplayClass& frameOADPropertiesWidget =
    RegisterFrameWidget<FrameOADPropertiesWidget>(TFrameOADProperties::Class());

// The card widget that holds a field; null when none does.
PropertyCardWidget* zevareCardOf(const std::vector<PropertyCardWidget*>& cards,
                                 const PropertyField& field) {
    // A linear search: the first card with a widget for the field wins.
    for (PropertyCardWidget* card : cards)
        if (card->widgetOf(field) != nullptr) return card;
    return nullptr;
}

// Each control hands its entry to its handler, except while its card loads the fields.
void bindZevareFields(QObject& owner, const std::vector<PropertyCardWidget*>& cards,
                      const ZevareFieldBindings& bindings) {
    // A bound field that has no card, or whose control is of another kind, is passed over without
    // a message. The handler is copied into each closure, so the closure does not depend on the
    // bindings object after this function returns.
    for (const auto& [field, handler] : bindings.Numbers)
        if (PropertyCardWidget* card = zevareCardOf(cards, *field))
            if (TNumPanel* number = card->numberOf(*field))
                number->OnValidate = [number, handler = handler](TEditPanel&) {
                    handler(number->Value());
                };
    for (const auto& [field, handler] : bindings.Lists)
        if (PropertyCardWidget* card = zevareCardOf(cards, *field))
            if (TListPanel* list = card->listOf(*field))
                list->OnValidate = [list, handler = handler](TEditPanel&) {
                    // A list hands over the index of the chosen item, not its text.
                    handler(list->ItemIndex());
                };
    for (const auto& [field, handler] : bindings.CheckBoxes)
        if (PropertyCardWidget* card = zevareCardOf(cards, *field))
            if (QCheckBox* box = card->checkBoxOf(*field))
                QObject::connect(box, &QCheckBox::clicked, &owner,
                                 [card, handler = handler](bool checked) {
                                     // The card is asked at the moment of the click, so a change
                                     // made while it is filling its fields is not taken for an
                                     // entry by the user.
                                     if (!card->isShowing()) handler(checked);
                                 });
}

}  // namespace

FrameZevarePropertiesWidget::FrameZevarePropertiesWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    TFrameZevareProperties& page = Page();
    // The vector lists the cards for later lookups and refreshes without deleting them;
    // PanelFrame1 is their parent. It must be filled before any zevareCardOf call below.
    for (PropertyCard* card : page.CardsInOrder())
        m_cards.push_back(new PropertyCardWidget(*card, &PanelFrame1()));
    // These two number fields do not display a zero. This is set before the first showModel fills
    // them.
    for (const PropertyField* field : {&page.edtRuns(), &page.edtLactDayOverride()})
        if (PropertyCardWidget* card = zevareCardOf(m_cards, *field))
            if (TNumPanel* number = card->numberOf(*field)) number->SetDisplayZero(false);
    bindZevareFields(*this, m_cards, page.Bindings());
    page.onContentChanged = [this] { showModel(); };
    showModel();
}

FrameZevarePropertiesWidget::~FrameZevarePropertiesWidget() {
    // The callback captures this widget, so it is cleared before the widget goes; otherwise a
    // later change of the page would call into a destroyed object.
    Page().onContentChanged = nullptr;
}

TFrameZevareProperties& FrameZevarePropertiesWidget::Page() const {
    return static_cast<TFrameZevareProperties&>(View());
}

void FrameZevarePropertiesWidget::showModel() {
    for (PropertyCardWidget* card : m_cards) card->showFields();
    PanelFront().Panel().SetColor(Page().PanelFrontColor());
}

FrameOADPropertiesWidget::FrameOADPropertiesWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    TFrameOADProperties& page = Page();
    for (PropertyCard* card : page.CardsInOrder())
        m_cards.push_back(new PropertyCardWidget(*card, &PanelFrame1()));
    for (const PropertyField* note : page.ItalicNotes())
        if (PropertyCardWidget* card = zevareCardOf(m_cards, *note))
            if (QLabel* label = card->labelOf(*note)) {
                // The label's font is copied, changed and set back, so its family and size stay as
                // they were.
                QFont font = label->font();
                font.setItalic(true);
                label->setFont(font);
            }
    bindZevareFields(*this, m_cards, page.Bindings());
    page.onContentChanged = [this] { showModel(); };
    showModel();
}

FrameOADPropertiesWidget::~FrameOADPropertiesWidget() {
    Page().onContentChanged = nullptr;
}

TFrameOADProperties& FrameOADPropertiesWidget::Page() const {
    return static_cast<TFrameOADProperties&>(View());
}

// Runs once at construction and again on each content change, since the front panel's colour may
// change along with the fields.
void FrameOADPropertiesWidget::showModel() {
    for (PropertyCardWidget* card : m_cards) card->showFields();
    PanelFront().Panel().SetColor(Page().PanelFrontColor());
}

}  // namespace verdane
