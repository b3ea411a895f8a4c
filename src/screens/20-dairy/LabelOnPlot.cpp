/*
 * Gathers milk solids and head counts into one label per lactation and writes each on the plot.
 * TakePeriod hands every period to the last label in the list and, once that label has a total,
 * answers a zero amount by adding an empty label for what follows. Text and Draw work from the
 * gathered figures.
 */
#include "screens/20-dairy/LabelOnPlot.h"

#include "platform/canvas/Canvas.h"
#include "platform/rtl/FormatFloat.h"

#include <algorithm>

namespace verdane {

void TLabelOnPlot::Take(int x, int y, float amount, float heads) {
    const bool hadTotal = mstot > 0;
    mstot += amount;
    num = std::max(num, heads);
    // Pixel y grows downwards, so a smaller y is higher: after (40, 120), a period at (60, 90)
    // moves the label and one at (80, 100) does not.
    if (mstot > 0 && (!hadTotal || y < YPos)) {
        XPos = x;
        YPos = y;
    }
}

std::string TLabelOnPlot::Text() const {
    if (num == 0) return {};
    return FormatFloat("0", mstot / num) + " " + Units;
}

void TLabelOnPlot::Draw(Canvas& ACanvas) {
    if (num == 0) return;
    const TPoint pen = ACanvas.penPos();
    Font& font = ACanvas.font();
    font.Name = "Arial";
    font.Bold = false;
    font.Italic = false;
    font.Underline = false;
    font.Color = clBlack;
    ACanvas.setFontSize(8);
    ACanvas.brush() = Brush{clWhite, BrushStyle::Solid};
    ACanvas.setBackgroundMode(BackgroundMode::Opaque);
    ACanvas.setBackgroundColor(clWhite);
    const std::string text = Text();
    const int width = ACanvas.textWidth(text);
    // With PlotXMax 500 and a width of 60, an XPos of 450 becomes 438.
    if (XPos + width > PlotXMax) XPos = PlotXMax - width - 2;
    XPos = std::max(XPos, 2);
    ACanvas.textOut(XPos, YPos, text);
    ACanvas.moveTo(pen.X, pen.Y);
}

TLabelOnPlot& TLabelOnPlotList::Current() {
    if (FList.empty()) return Add(0, {});
    return *FList.back();
}

TLabelOnPlot& TLabelOnPlotList::Add(int plotXMax, const std::string& units) {
    FList.push_back(std::make_unique<TLabelOnPlot>());
    FList.back()->PlotXMax = plotXMax;
    FList.back()->Units = units;
    return *FList.back();
}

void TLabelOnPlotList::TakePeriod(int x, int y, float amount, float heads) {
    TLabelOnPlot& label = Current();
    label.Take(x, y, amount, heads);
    if (label.mstot > 0 && amount == 0) Add(label.PlotXMax, label.Units);
}

}  // namespace verdane
