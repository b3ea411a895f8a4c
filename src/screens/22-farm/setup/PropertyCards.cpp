/*
 * Models the input fields and cards of a property screen without any widgets. User actions on a
 * field store the new value and then run its handler, returning false if the field refuses them,
 * while direct assignments to a field run no handler. Arrange passes the cards that are to be
 * shown to the screen's card list.
 */
#include "screens/22-farm/setup/PropertyCards.h"

#include "Common/VerdanePalette.h"
#include "controls/model/CardList.h"
#include "platform/rtl/Rounding.h"
#include "shell/FrameProperties.h"

namespace verdane {

bool TPropertyField::Enter(float value) {
    if (!TakesInput()) return false;
    Value = value;
    if (OnValidate) OnValidate(*this);
    return true;
}

bool TPropertyField::Enter(const std::string& text) {
    if (!TakesInput()) return false;
    Text = text;
    if (OnValidate) OnValidate(*this);
    return true;
}

bool TPropertyField::Choose(int index) {
    if (!TakesInput()) return false;
    ItemIndex = index;
    if (OnValidate) OnValidate(*this);
    return true;
}

bool TPropertyField::Click(bool checked) {
    if (!TakesInput()) return false;
    Checked = checked;
    if (OnValidate) OnValidate(*this);
    return true;
}

bool TPropertyField::Step(int direction) {
    if (!StepButtons || !Visible || !Enabled) return false;
    if (OnStep) OnStep(direction);
    return true;
}

// Typing runs OnChange only; the text is validated later, by Leave or Enter.
bool TPropertyField::Type(const std::string& text) {
    if (!TakesInput()) return false;
    Text = text;
    if (OnChange) OnChange(*this);
    return true;
}

bool TPropertyField::Leave() {
    if (!TakesInput()) return false;
    if (OnValidate) OnValidate(*this);
    return true;
}

// Asks for Clickable rather than TakesInput, and reports a press even when no handler is set.
bool TPropertyField::Press() {
    if (!Clickable || !Visible || !Enabled) return false;
    if (OnValidate) OnValidate(*this);
    return true;
}

// An index outside the items, such as -1, gives empty text.
std::string TPropertyField::ItemText() const {
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size())) return {};
    return Items[static_cast<std::size_t>(ItemIndex)];
}

std::vector<const TPropertyField*> TPropertyCard::VisibleFields() const {
    std::vector<const TPropertyField*> shown;
    for (const TPropertyField* field : Fields)
        if (field->Visible) shown.push_back(field);
    return shown;
}

// Leaves a fifth of the image's width free at the right, matching HelpImageTop: a 20 wide image on
// a 200 wide card goes to 200 - 24 = 176, with its top at 4.
int TPropertyCard::HelpImageLeft(int cardWidth, int imageWidth) {
    return cardWidth - static_cast<int>(Round(imageWidth * 1.2));
}

int TPropertyCard::HelpImageTop(int imageWidth) {
    return static_cast<int>(Round(imageWidth * 0.2));
}

std::vector<const TPropertyCard*> TPropertyCards::VisibleCards() const {
    std::vector<const TPropertyCard*> shown;
    for (const TPropertyCard* card : m_cards)
        if (card->Visible) shown.push_back(card);
    return shown;
}

std::vector<std::string> TPropertyCards::VisibleCaptions() const {
    std::vector<std::string> captions;
    for (const TPropertyCard* card : VisibleCards()) captions.push_back(card->Caption);
    return captions;
}

// OnShow runs first so that it can still change which cards are visible before they are collected.
// Cards without a panel are skipped.
void TPropertyCards::Arrange(TFrameProperties& view, int margin) const {
    if (OnShow) OnShow();
    TCardList& list = view.Cards();
    list.Clear();
    list.Margin = margin;
    for (TPropertyCard* card : m_cards)
        if (card->Visible && card->Panel) list.Add(*card->Panel);
    list.SetBorders(false);
    if (m_host) list.Arrange(*m_host);
    list.SetColors(view.Palette().PropertiesSubPanel.Face());
    if (OnArranged) OnArranged();
}

}  // namespace verdane
