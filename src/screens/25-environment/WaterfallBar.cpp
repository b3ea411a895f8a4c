/*
 * Paints waterfall bars one after another from pixel positions already stored in each one; nothing
 * here scales values. The list makes a bar on the heap and hands back a reference for its fields
 * to be filled in, so that reference stays good while more bars are added, until the list is
 * cleared.
 */
#include "screens/25-environment/WaterfallBar.h"

#include "platform/canvas/Canvas.h"

#include <algorithm>

namespace verdane {

namespace {

constexpr TColor waterfallCaptionGrey = RGB(136, 136, 136);
// Tenths of a degree counter-clockwise: the caption reads downwards.
constexpr int waterfallCaptionTurn = 2700;

}  // namespace

void TWaterfallBar::Draw(Canvas& ACanvas, int Baseline) const {
    ACanvas.font().Name = "Arial";
    ACanvas.setFontSize(8);
    ACanvas.font().Bold = false;
    ACanvas.font().Italic = false;
    ACanvas.font().Underline = false;
    ACanvas.font().Color = waterfallCaptionGrey;
    ACanvas.brush() = {clWhite, BrushStyle::Solid};
    const int w = ACanvas.textWidth("i");
    const int h = ACanvas.textHeight("A");
    const int t = ACanvas.textWidth(FCaption + " ");

    // Text turned this way extends to the left of its anchor, so the anchor lies a text height
    // beyond FX2.
    const int x = FX2 + h + w / 2;
    int y = YMin() + 2 * w;
    if (y + t > Baseline) y = Baseline - t;
    ACanvas.font().Orientation = waterfallCaptionTurn;
    ACanvas.textOut(x, y, FCaption);
    // Turned back so that later text on this canvas is level.
    ACanvas.font().Orientation = 0;

    ACanvas.brush() = {FColor, BrushStyle::Solid};
    ACanvas.fillRect(
        {std::min(FX1, FX2), std::min(FY1, FY2), std::max(FX1, FX2), std::max(FY1, FY2)});
    ACanvas.pen() = {FColor, 1, PenStyle::Solid};
    ACanvas.moveTo(FX1, FY2);
    ACanvas.lineTo(FX3, FY2);
}

TWaterfallBar& TWaterfallBarList::Add() {
    FList.push_back(std::make_unique<TWaterfallBar>());
    return *FList.back();
}

void TWaterfallBarList::Draw(Canvas& ACanvas, int Baseline) const {
    for (const auto& bar : FList) bar->Draw(ACanvas, Baseline);
}

}  // namespace verdane
