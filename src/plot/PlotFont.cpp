/*
 * Copies a plot font onto the canvas's own font object; the size comes from the points argument,
 * so font.Size is not read here.
 */
#include "plot/PlotFont.h"

#include "platform/canvas/Canvas.h"

namespace verdane {

void ApplyPlotFont(Canvas& canvas, const PlotFont& font, int points) {
    Font& target = canvas.font();
    target.Name = font.Name;
    target.Color = font.Color;
    target.Bold = font.Bold;
    target.Italic = false;
    target.Underline = false;
    target.Orientation = 0;
    canvas.setFontSize(points);
}

void ApplyArial(Canvas& canvas, int points) {
    ApplyPlotFont(canvas, PlotFont{}, points);
}

}  // namespace verdane
