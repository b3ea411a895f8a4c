#pragma once

#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

// The kinds of control a property card holds.
enum class PropertyFieldKind : std::uint8_t {
    // The card's bold heading.
    Heading,
    // A plain label.
    Note,
    CheckBox,
    // A captioned text field, optionally with next and previous arrow buttons.
    Text,
    // A captioned number field with its decimals and suffix.
    Number,
    // A captioned drop-down list.
    List,
    // A panel in a colour that shows a text in a font colour.
    Colour,
    // A small help image.
    HelpImage,
    // A panel that holds an embedded screen.
    Host,
};

// A control of a property card as the screen's refresh leaves it and its widget shows it. Bounds
// are in the card's coordinates; the caption width is that of a captioned field. Which members
// count depends on the kind.
struct PropertyField {
    PropertyField(PropertyFieldKind kind, std::string caption, TRect bounds, int captionWidth = 0)
        : Kind(kind), Caption(std::move(caption)), Bounds(bounds), CaptionWidth(captionWidth) {}

    PropertyFieldKind Kind;
    std::string Caption;
    TRect Bounds;
    int CaptionWidth = 0;
    bool Visible = true;
    bool Enabled = true;
    bool ReadOnly = false;
    // CheckBox.
    bool Checked = false;
    // Text, Note, Colour; a list's chosen item.
    std::string Text;
    // Text: the arrow buttons and whether they take clicks.
    bool HasArrows = false;
    bool ArrowsEnabled = true;
    // Number.
    float Value = 0;
    int Decimals = 0;
    std::string Suffix;
    // List; -1 chooses none.
    std::vector<std::string> Items;
    int ItemIndex = -1;
    // The rows the open list shows; 0 for the list's own.
    int DropDownCount = 0;
    // Colour: the panel's face and its text.
    TColor Color = clBtnFace;
    TColor FontColor = clBlack;

    // Moves the field to another top, keeping its height.
    void setTop(int top);
};

// The panel the cards of a property page are arranged on (its front panel); it keeps the bevels
// the card list gives it.
class PropertyCardHost : public CardHost {
public:
    void setBevels(TPanelBevel outer, TPanelBevel inner) override {
        m_outer = outer;
        m_inner = inner;
    }
    TPanelBevel BevelOuter() const { return m_outer; }
    TPanelBevel BevelInner() const { return m_inner; }

private:
    TPanelBevel m_outer = TPanelBevel::bvNone;
    TPanelBevel m_inner = TPanelBevel::bvNone;
};

// A card of a property page: a plain panel and the fields on it, which the card list sizes to
// the visible fields and places. The screen owns the card and its fields; the card only points
// at them, in the order they were added. The widget half shows the panel and a control per field.
class PropertyCard : public CardPanel {
public:
    explicit PropertyCard(std::string name);

    // The design name, such as "pnlSexAge".
    const std::string& Name() const { return m_name; }
    TCustomPanel& Panel() { return m_panel; }
    const TCustomPanel& Panel() const { return m_panel; }
    void addField(PropertyField& field) { m_fields.push_back(&field); }
    const std::vector<PropertyField*>& Fields() const { return m_fields; }
    void setVisible(bool visible) { m_panel.SetVisible(visible); }
    // The text of the card's heading field; empty without one.
    std::string Heading() const;

    bool isVisible() const override { return m_panel.Visible(); }
    TRect bounds() const override { return m_panel.BoundsRect(); }
    void SetBounds(const TRect& bounds) override;
    std::vector<TRect> visibleChildBounds() const override;
    void setColor(TColor color) override { m_panel.SetColor(color); }
    void setBevels(TPanelBevel outer, TPanelBevel inner) override;
    void detachFromAlignment() override { m_panel.SetAlign(PanelAlign::None); }
    void setParent(CardHost&) override {}

private:
    std::string m_name;
    TCustomPanel m_panel;
    std::vector<PropertyField*> m_fields;
};

}  // namespace verdane
