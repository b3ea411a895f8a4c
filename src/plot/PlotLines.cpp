/*
 * Draws plot series through a frame whose axes turn values into pixel positions, and finds the
 * value ranges those axes need. TPlotLines clips to the plot, then each line draws itself as a
 * polyline or as markers. TPlotData draws joined segments on the frame's own canvas and sets no
 * clip itself. Both find extremes by scanning their items on each call, so nothing has to be
 * invalidated when points change.
 */
#include "plot/PlotLines.h"

#include "platform/canvas/Canvas.h"
#include "plot/PlotFrame.h"

#include <algorithm>

namespace verdane {

namespace {

// Clears the clip on leaving the scope. It is created only after the clip has been set, and holds
// references, so frame and canvas must outlive it.
class ClearClipGuard {
public:
    ClearClipGuard(TPlotFrame& frame, Canvas& canvas) : m_frame(frame), m_canvas(canvas) {}
    ~ClearClipGuard() { m_frame.ClearClippingRegion(m_canvas); }
    ClearClipGuard(const ClearClipGuard&) = delete;
    ClearClipGuard& operator=(const ClearClipGuard&) = delete;

private:
    TPlotFrame& m_frame;
    Canvas& m_canvas;
};

}  // namespace

TPlotPoint* TPlotLine::Add() {
    FList.push_back(std::make_unique<TPlotPoint>());
    return FList.back().get();
}

void TPlotLine::Assign(const TPlotLine& source) {
    // Without this test, Clear would empty the source before it is copied.
    if (&source == this) return;
    Clear();
    // Copies each point into a new one, so the two lines share nothing. Pointers to this line's
    // former points are no longer valid.
    for (const auto& point : source.FList) *Add() = *point;
    FColor = source.FColor;
    FStyle = source.FStyle;
}

void TPlotLine::Draw(Canvas& ACanvas, TPlotFrame& APlot) const {
    if (FStyle == TPlotLineStyle::plsLine)
        DrawLine(ACanvas, APlot);
    else
        DrawBlobs(ACanvas, APlot);
}

void TPlotLine::DrawLine(Canvas& ACanvas, TPlotFrame& APlot) const {
    ACanvas.pen() = Pen{FColor, 1, PenStyle::Solid};
    TPlotAxis& bottom = APlot.AxisBottom();
    TPlotAxis& left = APlot.AxisLeft();
    for (std::size_t i = 0; i < FList.size(); ++i) {
        const int x = bottom.Position(FList[i]->X());
        const int y = left.Position(FList[i]->Y());
        // The first point only positions the pen, so a series of one point draws no segment.
        if (i == 0)
            ACanvas.moveTo(x, y);
        else
            ACanvas.lineTo(x, y);
    }
}

void TPlotLine::DrawBlobs(Canvas&, TPlotFrame& APlot) const {
    for (const auto& point : FList)
        APlot.DrawMarker(point->X(), point->Y(), TMarkerStyle::msBlob, FColor);
}

TPlotLine* TPlotLines::Add() {
    FList.push_back(std::make_unique<TPlotLine>());
    return FList.back().get();
}

void TPlotLines::Draw(Canvas& ACanvas, TPlotFrame& APlot) const {
    APlot.SetClippingRegion(ACanvas);
    ClearClipGuard clear(APlot, ACanvas);
    for (const auto& line : FList) line->Draw(ACanvas, APlot);
}

float TPlotLines::Max() const {
    float result = 0;
    for (const auto& line : FList)
        for (int i = 0; i < line->Count(); ++i)
            result = std::max({result, line->Points(i).Y1, line->Points(i).Y2});
    return result;
}

float TPlotLines::Min() const {
    // Starts from the first point rather than 0, so a series lying wholly above 0 keeps its true
    // minimum.
    bool isFirst = true;
    float result = 0;
    for (const auto& line : FList)
        for (int i = 0; i < line->Count(); ++i) {
            if (isFirst) {
                result = line->Points(i).Y1;
                isFirst = false;
            }
            result = std::min({result, line->Points(i).Y1, line->Points(i).Y2});
        }
    return result;
}

float TPlotLines::AxisMax() const {
    const float max = Max();
    const float min = Min();
    // For values from 20 to 50 the axis runs 0 to 55 with the zero baseline and 17 to 53 without
    // it. A negative minimum switches to padding at both ends: -10 to 50 gives -16 to 56. AxisMin
    // must test the same condition, or the two ends would follow different rules.
    if (FZeroBaseline && min >= 0) return max * 1.1f;
    return max + (max - min) * 0.1f;
}

float TPlotLines::AxisMin() const {
    const float max = Max();
    const float min = Min();
    if (FZeroBaseline && min >= 0) return 0;
    return min - (max - min) * 0.1f;
}

TPlotDataItem* TPlotData::Add() {
    FList.push_back(std::make_unique<TPlotDataItem>());
    return FList.back().get();
}

void TPlotData::DrawLine(TPlotFrame& APlot, TColor AColor) const {
    Canvas* canvas = APlot.Canvas();
    if (!canvas || FList.empty()) return;
    canvas->pen().Color = AColor;
    TPlotAxis& bottom = APlot.AxisBottom();
    TPlotAxis& left = APlot.AxisLeft();
    for (std::size_t i = 0; i < FList.size(); ++i) {
        const int x = bottom.Position(FList[i]->X1);
        const int y = left.Position(FList[i]->Y1);
        if (i == 0)
            canvas->moveTo(x, y);
        else
            canvas->lineTo(x, y);
        // The next item's lineTo begins here, so a gap between items is bridged: an item ending at
        // (1, 2) is joined to one starting at (2, 3).
        canvas->lineTo(bottom.Position(FList[i]->X2), left.Position(FList[i]->Y2));
    }
}

float TPlotData::HighestValue() const {
    if (FList.empty()) return 0;
    // Starting from the first item lets an all-negative set return a negative maximum, unlike
    // TPlotLines::Max.
    float result = FList.front()->Y1;
    for (const auto& item : FList) result = std::max({result, item->Y1, item->Y2});
    return result;
}

float TPlotData::LowestValue(bool ExcludeZero) const {
    if (FList.empty()) return 0;
    float result = FList.front()->Y1;
    for (const auto& item : FList)
        for (const float value : {item->Y1, item->Y2})
            if ((result == 0 || result > value) && (!ExcludeZero || value > 0)) result = value;
    return result;
}

}  // namespace verdane
