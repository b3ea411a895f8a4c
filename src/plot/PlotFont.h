#pragma once

#include "platform/canvas/Color.h"

#include <string>

namespace verdane {

class Canvas;

// A plot font as the plots keep it: its size in points, applied to each canvas drawn on, so that
// one plot lays out alike on the screen, a printer and a bitmap.
struct PlotFont {
    std::string Name = "Arial";
    int Size = 8;  // points
    TColor Color = clBlack;
    bool Bold = false;
    bool operator==(const PlotFont&) const = default;
};

// Sets the canvas font to the plot font at `points` (upright).
void ApplyPlotFont(Canvas& canvas, const PlotFont& font, int points);
// Plain Arial of that size (black, upright).
void ApplyArial(Canvas& canvas, int points);

}  // namespace verdane
