#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <string>

namespace verdane {

class TVerdanePalette;

// Colour arithmetic. System colours are resolved first; percentages are 0 to 100.
TColor DarkenColor(TColor c, int pct);
// Moves each channel pct percent of the way to 255.
TColor LightenColor(TColor c, int pct);
TColor DimColor(TColor c);
// 0.299 red + 0.587 green + 0.114 blue below 140, computed exactly.
bool IsDarkColor(TColor c);
// The plot series colours; silver outside the table.
TColor SeriesColor(int i);
// The series colours without the pale ones, for comparisons; black outside the table.
TColor ComparisonColor(int i);
// The fill of shaded grid rows at the user's shading level for the screen (preview true) or
// for printing.
TColor GetRowShading(bool preview);

// A background colour with the text colour that reads on it. Owned by its palette.
class TColorPair {
public:
    explicit TColorPair(const TVerdanePalette* parent) : FParent(parent) {}
    TColorPair(const TColorPair&) = delete;
    TColorPair& operator=(const TColorPair&) = delete;

    // White while the palette prints.
    TColor Face() const;
    // Also sets the text to white on a dark face, to black otherwise.
    void SetFace(TColor value);
    // Black while the palette prints.
    TColor Text() const;
    // Forces the text colour, after the face has set it.
    void SetText(TColor value) { FText = value; }
    // "$" and the face as read in eight upper-case hexadecimal digits.
    std::string FaceAsString() const;

private:
    TColor FFace = clWhite;
    TColor FText = clBlack;
    const TVerdanePalette* FParent;
};

enum class TColorTheme : std::uint8_t { ctVerdane8 = 0, ctBrand = 1, ctGray = 2, ctCustom = 3 };

// The face and text colours the screens paint with, following the user's colour theme. One
// palette serves the process (VerdanePalette()); each screen keeps a copy made with Assign and
// switches it to printing colours while it renders pages.
class TVerdanePalette {
public:
    // White faces, black texts, then the ctVerdane8 colours.
    TVerdanePalette();
    TVerdanePalette(const TVerdanePalette&) = delete;
    TVerdanePalette& operator=(const TVerdanePalette&) = delete;

    TColor BaseColor() const { return FBaseColor; }
    // Derives the faces from the value when the theme is ctBrand or ctCustom; otherwise only
    // stores it.
    void SetBaseColor(TColor value);
    TColorTheme Theme() const { return FTheme; }
    // Applies the theme's colours, unless it is the current theme already.
    void SetTheme(TColorTheme value);

    // Loads the saved custom colour and theme from the settings store, and derives the custom
    // colours when the saved theme is ctCustom.
    void Initialise();
    // Saves the custom colour and theme.
    void Finalise();
    // Copies the fifteen pairs as they read now (a copy of a printing palette is white and black).
    void Assign(const TVerdanePalette& source);

    TColorPair Button{this};
    TColorPair ButtonDown{this};
    TColorPair ButtonPanel{this};
    TColorPair TreeView{this};
    TColorPair ListView{this};
    TColorPair MenuPanel{this};
    TColorPair MenuPanelInputs{this};
    TColorPair MenuPanelCompare{this};
    TColorPair MenuPanelCaption{this};
    TColorPair Properties{this};
    TColorPair PropertiesPanel{this};
    TColorPair PropertiesSubPanel{this};
    TColorPair Header{this};
    TColorPair Background{this};
    TColorPair Footnote{this};

    // While true every pair reads as a white face with black text, so printed pages ignore the
    // theme.
    bool Printing = false;

    // The brand colour the ctBrand theme derives from.
    static constexpr TColor BrandColor = 0xB18B53;

private:
    void applyVerdane8();
    void applyGray();

    TColor FBaseColor = 0;
    TColorTheme FTheme = TColorTheme::ctVerdane8;
};

// The process-wide palette, made with the ctVerdane8 colours on first use.
TVerdanePalette& VerdanePalette();

}  // namespace verdane
