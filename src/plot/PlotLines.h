#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class Canvas;
class TPlotFrame;

// A point that may carry a small interval; the series use its middle.
class TPlotPoint {
public:
    float X1 = 0;
    float X2 = 0;
    float Y1 = 0;
    float Y2 = 0;
    float X() const { return (X1 + X2) / 2; }
    void SetX(float value) { X1 = X2 = value; }
    float Y() const { return (Y1 + Y2) / 2; }
    void SetY(float value) { Y1 = Y2 = value; }
};

enum class TPlotLineStyle : std::uint8_t { plsLine, plsBlob };

// One series: owned points drawn as a polyline or as blobs.
class TPlotLine {
public:
    TPlotPoint* Add();
    void Clear() { FList.clear(); }
    void Assign(const TPlotLine& source);
    int Count() const { return static_cast<int>(FList.size()); }
    TPlotPoint& Points(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    TPlotLineStyle Style() const { return FStyle; }
    void SetStyle(TPlotLineStyle value) { FStyle = value; }

    void Draw(Canvas& ACanvas, TPlotFrame& APlot) const;
    // In the line colour, not faded.
    void DrawLine(Canvas& ACanvas, TPlotFrame& APlot) const;
    void DrawBlobs(Canvas& ACanvas, TPlotFrame& APlot) const;

private:
    std::vector<std::unique_ptr<TPlotPoint>> FList;
    TColor FColor = clBlack;
    TPlotLineStyle FStyle = TPlotLineStyle::plsLine;
};

// Line series with a common axis range that leaves 10 % head room. Refilled by screens on every
// refresh; nothing is stored.
class TPlotLines {
public:
    TPlotLine* Add();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TPlotLine& Lines(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    bool ZeroBaseline() const { return FZeroBaseline; }
    void SetZeroBaseline(bool value) { FZeroBaseline = value; }

    // Clipped to the plot area; the clip is cleared also when drawing raises.
    void Draw(Canvas& ACanvas, TPlotFrame& APlot) const;
    // The largest value, never below 0.
    float Max() const;
    // The smallest value, 0 when there is no point.
    float Min() const;
    float AxisMax() const;
    float AxisMin() const;

private:
    std::vector<std::unique_ptr<TPlotLine>> FList;
    bool FZeroBaseline = true;
};

// One segment from (X1, Y1) to (X2, Y2).
class TPlotDataItem {
public:
    float X1 = 0;
    float X2 = 0;
    float Y1 = 0;
    float Y2 = 0;
};

// Segments drawn as one connected line.
class TPlotData {
public:
    TPlotDataItem* Add();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    TPlotDataItem& Items(int i) const { return *FList.at(static_cast<std::size_t>(i)); }

    // In AColor, not faded; the pen width is left as it is.
    void DrawLine(TPlotFrame& APlot, TColor AColor) const;
    float HighestValue() const;
    // A result of 0 is always replaced by the next value considered; with ExcludeZero only
    // values above 0 are taken.
    float LowestValue(bool ExcludeZero) const;

private:
    std::vector<std::unique_ptr<TPlotDataItem>> FList;
};

}  // namespace verdane
