#pragma once

#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPlotLegend;

enum class TLegendShape : std::uint8_t { lsSquare, lsDashed, lsLine, lsCircle, lsDot };
enum class TLegendAlign : std::uint8_t {
    laTopLeft,
    laTopRight,
    laBottomLeft,
    laBottomRight,
    laCenter
};

// One row of a legend: a symbol in the item colour and the caption. Owned by its legend.
class TPlotLegendItem {
public:
    explicit TPlotLegendItem(TPlotLegend* parent) : FParent(parent) {}
    std::string Caption;
    TColor Color = clBlack;
    TLegendShape Shape = TLegendShape::lsSquare;
    // For squares: the hatch laid over the colour.
    BrushStyle Style = BrushStyle::Solid;
    TPlotLegend* Parent() const { return FParent; }
    void Draw(Canvas& ACanvas, const TRect& ARect) const;

private:
    TPlotLegend* FParent;
};

// The framed box explaining a plot's series, one row per item; its font shrinks from
// MaxFontSize until the box fits the rectangle it is given. Draws on any canvas (not owned).
class TPlotLegend {
public:
    TPlotLegend() = default;
    virtual ~TPlotLegend() = default;
    TPlotLegend(const TPlotLegend&) = delete;
    TPlotLegend& operator=(const TPlotLegend&) = delete;

    TPlotLegendItem* Add(const std::string& ACaption, TColor AColor);
    // Frees the items, last first.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    TPlotLegendItem* GetItem(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }

    int Margin() const { return FMargin; }
    void SetMargin(int value);
    TColor ColorFrame() const { return FFrameCol; }
    void SetColorFrame(TColor value);
    TColor ColorBackground() const { return FBackCol; }
    void SetColorBackground(TColor value);
    verdane::Canvas* Canvas() const { return FCanvas; }
    void SetCanvas(verdane::Canvas* canvas) { FCanvas = canvas; }
    const TRect& PaintRect() const { return FPaintRect; }
    void SetPaintRect(const TRect& rect) { FPaintRect = rect; }
    const TRect& SourceRect() const { return FSourceRect; }
    void SetSourceRect(const TRect& rect) { FSourceRect = rect; }
    int MaxFontSize() const { return FMaxFontSize; }
    void SetMaxFontSize(int value) { FMaxFontSize = value; }
    float PixelScale() const { return FPixelScale; }
    void SetPixelScale(float value) { FPixelScale = value; }
    int DrawFrameX() const { return FDrawFrameX; }
    int DrawFrameY() const { return FDrawFrameY; }
    TLegendAlign Alignment() const { return FAlignment; }
    void SetAlignment(TLegendAlign value) { FAlignment = value; }
    bool Faded() const { return FFaded; }
    void SetFaded(bool value) { FFaded = value; }

    std::function<void()> OnChange;

    // Found by the last layout.
    int DrawFontSize = 10;
    int DrawHeight = 0;
    int DrawMargin = 0;

    void CalculateSizes(verdane::Canvas* ACanvas, const TRect& ARect);
    virtual void Paint();
    void PrintToCanvas(verdane::Canvas& ACanvas, const TRect& ARect);
    // The legend alone onto a canvas of that size, filled white; the legend's canvas and
    // rectangles are restored afterwards, also when painting raises.
    void FillBitmap(verdane::Canvas& ACanvas, int AWidth, int AHeight);

private:
    std::vector<std::unique_ptr<TPlotLegendItem>> FList;
    int FMargin = 10;
    TColor FFrameCol = clBlack;
    TColor FBackCol = clBlack;
    verdane::Canvas* FCanvas = nullptr;
    TRect FPaintRect;
    TRect FSourceRect;
    int FMaxFontSize = 10;
    float FPixelScale = 1.0f;
    int FDrawFrameX = 0;
    int FDrawFrameY = 0;
    TLegendAlign FAlignment = TLegendAlign::laTopLeft;
    bool FFaded = false;
};

}  // namespace verdane
