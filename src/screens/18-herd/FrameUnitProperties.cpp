/*
 * Two cards of fields, one for name and colour and one for areas, are filled from the farm unit
 * that the view's selection leads to. Refresh looks up the plan and unit again, then fills the
 * name card, the areas and the layout in that order. Edits go the other way: the name and colour
 * handlers write to the unit and then call Refresh, so the fields show what the unit holds rather
 * than what was entered.
 */
#include "screens/18-herd/FrameUnitProperties.h"

#include "Common/ProgramSwitches.h"
#include "Common/VerdanePalette.h"
#include "farm/Blocks.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cstdio>

namespace verdane {

const TFrameDisplayClass& TFrameUnitProperties::Class() {
    return DeclareFrameDisplayClass<TFrameUnitProperties>(
        "TFrameUnitProperties", TFrameProperties::Class(), {"Unit Properties", {}, 374});
}

namespace {

constexpr int UnitCardWidth = 216;
constexpr int UnitFieldLeft = 8;
// Leaves the same gap on both sides of the card: 216 - 2 * 8 = 200, so fields run from 8 to 208.
constexpr int UnitFieldWidth = UnitCardWidth - 2 * UnitFieldLeft;
constexpr int UnitCaptionWidth = 100;
constexpr int UnitFieldHeight = 21;
constexpr int UnitCardMargin = 10;
constexpr int HelpImageSize = 16;

constexpr const char* ColourPrompt = "Click here to edit colour...";

// Turns a top and a size into edges: unitRect(24) gives left 8, top 24, right 208, bottom 45.
TRect unitRect(int top, int height = UnitFieldHeight, int left = UnitFieldLeft,
               int width = UnitFieldWidth) {
    return {left, top, left + width, top + height};
}

PropertyField unitHeading(const char* text, int top) {
    PropertyField field(PropertyFieldKind::Heading, {}, unitRect(top, 16));
    field.Text = text;
    return field;
}

// Rows are 24 apart below the heading, so row 0 starts at 24 and row 3 at 96.
PropertyField areaField(const char* caption, int row) {
    PropertyField field(PropertyFieldKind::Number, caption, unitRect(24 + 24 * row),
                        UnitCaptionWidth);
    field.Decimals = 1;
    field.Suffix = "ha";
    field.ReadOnly = true;
    return field;
}

// Names typed by the user start with an upper-case letter.
std::string withCapital(std::string text) {
    // The empty test must come before text[0] is read. Just the ASCII letters a to z are raised; a
    // digit or an accented first letter stays as typed.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 32);
    return text;
}

std::string colourAsHex(TColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
    return text;
}

}  // namespace

// Tops are counted within a card, which is why both first headings sit at 4. The help image's left
// edge is 216 - 8 - 16 = 192, so it ends at 208, flush with the fields below it.
TFrameUnitProperties::TFrameUnitProperties()
    : m_nameHeading(unitHeading("Name", 4)),
      m_name(PropertyFieldKind::Text, "Name", unitRect(24), 40),
      m_colorHeading(unitHeading("Display Colour", 52)),
      m_color(PropertyFieldKind::Colour, {}, unitRect(72, 24)),
      m_areaHeading(unitHeading("Area", 4)),
      m_helpArea(
          PropertyFieldKind::HelpImage, {},
          unitRect(4, HelpImageSize, UnitCardWidth - UnitFieldLeft - HelpImageSize, HelpImageSize)),
      m_totalArea(areaField("Total Area", 0)),
      m_farmArea(areaField("Farm Area", 1)),
      m_effectiveArea(areaField("Effective Area", 2)),
      m_grazingArea(areaField("Grazing Area", 3)) {
    Editable = true;
    UnitAware = true;
    m_color.Text = "Click here to edit...";
    for (PropertyField* field : {&m_nameHeading, &m_name, &m_colorHeading, &m_color})
        m_nameCard.addField(*field);
    for (PropertyField* field :
         {&m_areaHeading, &m_helpArea, &m_totalArea, &m_farmArea, &m_effectiveArea, &m_grazingArea})
        m_areaCard.addField(*field);
}

void TFrameUnitProperties::Refresh() {
    TFrameProperties::Refresh();
    FPlan = dynamic_cast<TPlan*>(SelObject());
    // The unit is looked up on each refresh and is null when the selection is not a plan; the
    // handlers below test for that.
    FUnit = FPlan ? FPlan->Farmlets().GetUnit(SelUnit()) : nullptr;
    EnableOutputs(false, false);
    Title().SetPageName("Properties");
    // Without a unit the fields and cards keep their last contents, yet onContentChanged is still
    // called.
    if (FUnit) {
        fillName();
        fillAreas();
        layOut();
    }
    if (onContentChanged) onContentChanged();
}

void TFrameUnitProperties::fillName() {
    const TFarmlet& unit = *FUnit;
    m_name.Text = unit.Name();
    m_name.ReadOnly = Locked() || unit.IsWholeFarm();
    m_color.Color = unit.Color();
    m_color.FontColor = unit.TextColor();
    // The prompt is cleared under the same conditions that make pnlColorClick ignore a click. The
    // diagnostic text keeps the unit's own text colour, while the prompt is black.
    if (unit.IsWholeFarm() || Locked()) {
        m_color.Text.clear();
    } else if (DiagnosticReports()) {
        m_color.Text = colourAsHex(unit.Color());
    } else {
        m_color.Text = ColourPrompt;
        m_color.FontColor = clBlack;
    }
}

void TFrameUnitProperties::fillAreas() {
    const int unit = FUnit->SelfIndex();
    TBlocks& blocks = FPlan->Blocks();
    m_totalArea.Value = blocks.GetAreaTotal(unit);
    m_farmArea.Value = blocks.GetAreaFarm(unit);
    // These zeros remain when the plan has no land periods for the unit.
    m_effectiveArea.Value = 0;
    m_grazingArea.Value = 0;
    if (TLandPeriodList* land = FPlan->LandPeriods().GetByUnit(unit)) {
        const TAreaData& area = land->Display().Data().Area();
        m_effectiveArea.Value = area.Effective();
        m_grazingArea.Value = area.Pasture();
    }
}

void TFrameUnitProperties::layOut() {
    TCardList& cards = Cards();
    // Layout runs on each refresh with a unit, so the list is emptied before the two cards are
    // added again.
    cards.Clear();
    cards.Margin = UnitCardMargin;
    for (PropertyCard* card : CardsInOrder()) cards.Add(*card);
    cards.Arrange(m_front);
    cards.SetBorders(false);
    cards.SetColors(Palette().PropertiesSubPanel.Face());
    m_frontColor = Palette().Properties.Face();
    PanelBack().SetBounds(PanelBack().Left(), PanelBack().Top(), cards.RequiredWidth() + 2,
                          cards.RequiredHeight() + 2);
    FrameResize();
}

void TFrameUnitProperties::TidyUp() {
    TFrameProperties::TidyUp();
    // The name being typed obeys the field's rule: an empty one keeps the unit's name.
    if (m_typedName) edtNameValidate(*m_typedName);
}

void TFrameUnitProperties::edtNameChange(const std::string& text) {
    m_typedName = text;
}

void TFrameUnitProperties::edtNameValidate(const std::string& text) {
    m_typedName.reset();
    if (!FUnit) return;
    // The comparison uses the text as typed, before its first letter is raised.
    if (!text.empty() && text != FUnit->Name()) FUnit->SetName(withCapital(text));
    // Runs even when nothing was stored, which puts the unit's name back in the field after an
    // empty entry.
    Refresh();
}

void TFrameUnitProperties::pnlColorClick() {
    if (!FUnit || FUnit->IsWholeFarm() || Locked() || !OnChooseColor) return;
    const std::optional<TColor> chosen = OnChooseColor(FUnit->Color());
    if (!chosen) return;
    FUnit->SetColor(*chosen);
    // The header colour is read after SetColor, so it comes from the unit as it now stands.
    setHeaderColors(FUnit->HeaderColor(), HeaderText());
    Refresh();
}

void TFrameUnitProperties::imgHelpAreaClick() {
    if (OnHelp) OnHelp(*this, "Area");
}

}  // namespace verdane
