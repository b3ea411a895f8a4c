/*
 * Calculates and holds the colours of the screens: a theme fills pairs of face and text colours,
 * either from fixed values or by lightening one base colour. SetTheme records the theme and then
 * applies it, while SetBaseColor derives pairs only under the brand and custom themes. Setting a
 * face also picks a readable text colour, and reading a pair while its palette is printing gives
 * black on white. Initialise loads the base colour and theme from the saved settings, and Finalise
 * puts them back.
 */
#include "Common/VerdanePalette.h"

#include "Common/VerdanePersist.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace verdane {

namespace {

template <typename Change>
TColor eachChannel(TColor c, Change change) {
    // A system colour such as clBtnFace is an index and not a mix of channels, so it must be
    // resolved before it is split.
    const TColor rgb = ColorToRGB(c);
    return RGB(change(GetRValue(rgb)), change(GetGValue(rgb)), change(GetBValue(rgb)));
}

constexpr std::array<TColor, 18> SeriesColors = {
    0x8080F0, 0x578B2E, 0xED9564, 0xDCF8FF, 0xEE82EE, 0xD4FF7F, 0x4763FF, 0x32CD32, 0xFACE87,
    0x00D7FF, 0xB469FF, 0xD1CE00, 0x2222B2, 0x228B22, 0x800000, 0x00FFFF, 0xFF00FF, 0xFFFF00};

// The same colours in the same order as SeriesColors, less 0xDCF8FF, 0xD4FF7F, 0x00D7FF and
// 0x00FFFF. From index 3 on, an index therefore means different colours in the two lists.
constexpr std::array<TColor, 14> ComparisonColors = {
    0x8080F0, 0x578B2E, 0xED9564, 0xEE82EE, 0x4763FF, 0x32CD32, 0xFACE87,
    0xB469FF, 0xD1CE00, 0x2222B2, 0x228B22, 0x800000, 0xFF00FF, 0xFFFF00};

// The fifteen pairs in their order.
template <typename Palette>
auto pairsOf(Palette& palette) {
    // Assign walks two of these arrays side by side, so the order must be the same for both
    // palettes, and a pair missing here would not be copied.
    return std::array{
        &palette.Button,          &palette.ButtonDown,       &palette.ButtonPanel,
        &palette.TreeView,        &palette.ListView,         &palette.MenuPanel,
        &palette.MenuPanelInputs, &palette.MenuPanelCompare, &palette.MenuPanelCaption,
        &palette.Properties,      &palette.PropertiesPanel,  &palette.PropertiesSubPanel,
        &palette.Header,          &palette.Background,       &palette.Footnote};
}

constexpr std::array<TColor, 4> RowShadings = {0xFFFFFF, 0xF8F8F8, 0xF4F4F4, 0xEEEEEE};

}  // namespace

TColor DarkenColor(TColor c, int pct) {
    return eachChannel(c, [pct](int ch) { return ch - MulDiv(ch, pct, 100); });
}

// Moves each channel by pct percent of its distance to white: 55 at 90 percent becomes 55 + 180 =
// 235. 0 leaves the colour as it is and 100 gives white.
TColor LightenColor(TColor c, int pct) {
    return eachChannel(c, [pct](int ch) { return ch + MulDiv(255 - ch, pct, 100); });
}

TColor DimColor(TColor c) {
    return DarkenColor(c, 50);
}

// The weights add up to 1000, with green counting most: pure green gives 587 * 255 = 149685 and is
// not dark, while pure red gives 76245 and is.
bool IsDarkColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    // In thousandths, so that a weighted sum of exactly 140 is not dark.
    return 299 * GetRValue(rgb) + 587 * GetGValue(rgb) + 114 * GetBValue(rgb) < 140000;
}

// An index outside the list, negative ones included, gives silver and does not start the list
// again.
TColor SeriesColor(int i) {
    return i >= 0 && i < static_cast<int>(SeriesColors.size()) ? SeriesColors[i] : clSilver;
}

TColor ComparisonColor(int i) {
    return i >= 0 && i < static_cast<int>(ComparisonColors.size()) ? ComparisonColors[i] : clBlack;
}

TColor GetRowShading(bool preview) {
    const std::int32_t level =
        VerdanePersist().GetAsInt(preview ? "RowShading" : "PrintRowShading");
    // Levels beyond the four defined ones take the nearest of them.
    return RowShadings[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

// Only the answer changes while Printing is set; the stored colours stay and show again once the
// flag is cleared.
TColor TColorPair::Face() const {
    return FParent->Printing ? clWhite : FFace;
}

// Replaces the text colour as well, so a text colour of one's own must be set after the face.
void TColorPair::SetFace(TColor value) {
    FFace = value;
    FText = IsDarkColor(value) ? clWhite : clBlack;
}

TColor TColorPair::Text() const {
    return FParent->Printing ? clBlack : FText;
}

std::string TColorPair::FaceAsString() const {
    // Room for "$", eight digits and the terminator. The text follows Face, so it is white's while
    // printing.
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(Face()));
    return text;
}

TVerdanePalette::TVerdanePalette() {
    applyVerdane8();
}

void TVerdanePalette::SetBaseColor(TColor value) {
    FBaseColor = value;
    // Under the other themes the base colour is only remembered, and their fixed colours stay.
    if (FTheme != TColorTheme::ctBrand && FTheme != TColorTheme::ctCustom) return;
    const auto lighten = [value](int pct) { return LightenColor(value, pct); };
    Button.SetFace(lighten(90));
    ButtonDown.SetFace(lighten(80));
    ButtonPanel.SetFace(lighten(90));
    TreeView.SetFace(lighten(80));
    ListView.SetFace(lighten(80));
    MenuPanel.SetFace(lighten(70));
    MenuPanelInputs.SetFace(lighten(70));
    MenuPanelCompare.SetFace(lighten(70));
    MenuPanelCaption.SetFace(lighten(10));
    Properties.SetFace(lighten(50));
    PropertiesPanel.SetFace(lighten(80));
    PropertiesSubPanel.SetFace(lighten(90));
    Header.SetFace(lighten(10));
    Background.SetFace(lighten(50));
    Footnote.SetFace(lighten(70));
}

void TVerdanePalette::SetTheme(TColorTheme value) {
    if (value == FTheme) return;
    // Must be stored before the switch, because SetBaseColor looks at FTheme to decide whether to
    // derive the pairs.
    FTheme = value;
    switch (value) {
        case TColorTheme::ctVerdane8:
            applyVerdane8();
            break;
        case TColorTheme::ctBrand:
            SetBaseColor(BrandColor);
            break;
        case TColorTheme::ctGray:
            applyGray();
            break;
        case TColorTheme::ctCustom:
            // The saved custom colour, not the current base colour.
            SetBaseColor(static_cast<TColor>(VerdanePersist().GetAsInt("CustomColour")));
            break;
        default:
            break;
    }
}

// Some pairs copy a face set earlier in this method, so the order counts: Button before
// ButtonPanel, Background before Properties, PropertiesPanel before Footnote.
void TVerdanePalette::applyVerdane8() {
    Button.SetFace(LightenColor(0xE3E3EC, 90));
    ButtonDown.SetFace(0xE3E3EC);
    ButtonPanel.SetFace(Button.Face());
    TreeView.SetFace(0xE3E3EC);
    ListView.SetFace(TreeView.Face());
    MenuPanel.SetFace(0xC5C5CF);
    MenuPanelInputs.SetFace(MenuPanel.Face());
    MenuPanelCompare.SetFace(MenuPanel.Face());
    MenuPanelCaption.SetFace(0x4F4D57);
    PropertiesPanel.SetFace(0xE3E3EC);
    PropertiesSubPanel.SetFace(clWhite);
    Header.SetFace(LightenColor(0x946E32, 10));
    Header.SetText(clWhite);
    Background.SetFace(0x93939D);
    Properties.SetFace(Background.Face());
    Footnote.SetFace(PropertiesPanel.Face());
}

void TVerdanePalette::applyGray() {
    // The system colour itself is stored, while its text colour is chosen from the shade it has at
    // this moment.
    Button.SetFace(clBtnFace);
    ButtonDown.SetFace(0xE0E0E0);
    ButtonPanel.SetFace(clBtnFace);
    TreeView.SetFace(0xD7C9BF);
    ListView.SetFace(0xF0FBFF);
    MenuPanel.SetFace(0xE2D7D1);
    MenuPanelInputs.SetFace(0xB9D7C5);
    MenuPanelCompare.SetFace(0x98BCF8);
    MenuPanelCaption.SetFace(0x808000);
    MenuPanelCaption.SetText(clWhite);
    Properties.SetFace(0xB19583);
    PropertiesPanel.SetFace(clBtnFace);
    PropertiesSubPanel.SetFace(clWhite);
    Header.SetFace(0xDBCDBF);
    Header.SetText(clBlack);
    Background.SetFace(clBtnFace);
    Footnote.SetFace(clBtnFace);
}

void TVerdanePalette::Initialise() {
    TVerdanePersist& settings = VerdanePersist();
    SetBaseColor(static_cast<TColor>(settings.GetAsInt("CustomColour")));
    // Set directly, without applying anything, so that any other saved theme differs from FTheme
    // and gets past the early return in SetTheme, even if it was the theme held before.
    FTheme = TColorTheme::ctCustom;
    SetTheme(static_cast<TColorTheme>(settings.GetAsInt("ColourTheme") & 0xFF));
    // Writing ctCustom over ctCustom applies nothing; derive the saved custom colours here so
    // that the screens do not start in ctVerdane8 colours under a ctCustom theme.
    if (FTheme == TColorTheme::ctCustom) SetBaseColor(FBaseColor);
}

void TVerdanePalette::Finalise() {
    TVerdanePersist& settings = VerdanePersist();
    settings.SetAsInt("CustomColour", static_cast<std::int32_t>(FBaseColor));
    settings.SetAsInt("ColourTheme", static_cast<std::int32_t>(FTheme));
}

// Copies the colours as the source's getters answer them, so a printing source hands over white
// and black. The target keeps its own theme, base colour and Printing flag.
void TVerdanePalette::Assign(const TVerdanePalette& source) {
    const auto targets = pairsOf(*this);
    const auto sources = pairsOf(source);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i]->SetFace(sources[i]->Face());
        targets[i]->SetText(sources[i]->Text());
    }
}

TVerdanePalette& VerdanePalette() {
    static TVerdanePalette instance;
    return instance;
}

}  // namespace verdane
