#pragma once

#include "platform/canvas/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace verdane {

class CardHost;
class CardPanel;
class RAdudIvaruv;
class TFrameProperties;

// What a field of a property card shows: a number, a text, a drop-down list, a check box, a
// plain label, a report grid hosted on the card, or a box of several lines of text.
enum class TPropertyFieldKind : unsigned char { Number, Text, List, Check, Label, Grid, Memo };

// One field of a property card as its screen fills it in Refresh and its widget shows it. The
// widget writes what the user accepted into the field and calls the screen's handler; Enter,
// Choose and Click do the same headless. A field that is read-only, disabled or hidden takes
// no input.
struct TPropertyField {
    TPropertyField(TPropertyFieldKind kind, std::string caption)
        : Kind(kind), Caption(std::move(caption)) {}

    TPropertyFieldKind Kind;
    std::string Caption;
    // Text and label fields: the text; number fields: the suffix after the number.
    std::string Text;
    std::string Suffix;
    float Value = 0.0f;
    int Decimals = 0;
    // False shows a blank for 0.
    bool DisplayZero = true;
    float RangeMax = 1.0E20f;
    std::vector<std::string> Items;
    int ItemIndex = -1;
    bool Checked = false;
    bool ReadOnly = false;
    bool Enabled = true;
    bool Visible = true;
    TColor CaptionColor = clBlack;
    // Points; 0 for the card's own size.
    int FontSize = 0;
    // The next and previous mini buttons.
    bool StepButtons = false;
    // A grid field: the grid (the screen's) and the height of its host panel in pixels; a memo
    // field: the height of its box.
    RAdudIvaruv* Grid = nullptr;
    int GridHeight = 0;
    // A label that takes clicks.
    bool Clickable = false;

    // The accepted value is in the field when they run; a memo's runs when the box is left, a
    // clickable label's when it is clicked.
    std::function<void(TPropertyField& field)> OnValidate;
    // A memo's text was typed (in the field when it runs).
    std::function<void(TPropertyField& field)> OnChange;
    // +1 for the next button, -1 for the previous one.
    std::function<void(int direction)> OnStep;

    bool TakesInput() const { return Visible && Enabled && !ReadOnly; }
    // The value, text, entry or state accepted; each runs OnValidate when the field takes input
    // and answers whether it did.
    bool Enter(float value);
    bool Enter(const std::string& text);
    bool Choose(int index);
    bool Click(bool checked);
    bool Step(int direction);
    // A memo's keystrokes: the text and OnChange, when the field takes input.
    bool Type(const std::string& text);
    // Leaving a memo: OnValidate, when the field takes input.
    bool Leave();
    // A click on a clickable label.
    bool Press();
    // The entry shown; empty without one.
    std::string ItemText() const;
};

// A card of a property screen: a caption over its fields in order. Shown only while Visible;
// Panel is the widget's card panel, bound while a widget shows the screen (null headless).
struct TPropertyCard {
    explicit TPropertyCard(std::string caption) : Caption(std::move(caption)) {}

    std::string Caption;
    std::vector<TPropertyField*> Fields;
    bool Visible = true;
    // A help image at the card's top right, which raises the view's help request for HelpPage.
    bool HasHelpImage = false;
    std::string HelpPage;
    CardPanel* Panel = nullptr;

    // The visible fields in order.
    std::vector<const TPropertyField*> VisibleFields() const;
    // Where the help image of that width goes on a card of that width.
    static int HelpImageLeft(int cardWidth, int imageWidth);
    static int HelpImageTop(int imageWidth);
};

// The cards of a property screen in their fixed order (not owned: the screen's members). The
// screen fills the fields, then Arrange has the widget show them and lays the visible cards out
// on the host through the view's card list.
class TPropertyCards {
public:
    void Add(TPropertyCard& card) { m_cards.push_back(&card); }
    const std::vector<TPropertyCard*>& Items() const { return m_cards; }
    std::vector<const TPropertyCard*> VisibleCards() const;
    // The captions of the visible cards, in order.
    std::vector<std::string> VisibleCaptions() const;

    CardHost* Host() const { return m_host; }
    void BindHost(CardHost* host) { m_host = host; }
    // The widget copies the fields into its controls (their handlers detached).
    std::function<void()> OnShow;
    // The cards have their places.
    std::function<void()> OnArranged;

    // OnShow, then the view's card list cleared and given the visible bound cards in order with
    // the margin, arranged on the host without borders and coloured in the palette's property
    // sub-panel face, then OnArranged.
    void Arrange(TFrameProperties& view, int margin) const;

private:
    std::vector<TPropertyCard*> m_cards;
    CardHost* m_host = nullptr;
};

}  // namespace verdane
