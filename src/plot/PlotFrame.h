#pragma once

#include "platform/canvas/Canvas.h"
#include "plot/PlotAxis.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace verdane {

class TPlotPanel;

enum class TMarkerStyle : std::uint8_t { msBullsEye, msDot, msBlob };

// The plot surface of a chart: owns its four axes, lays the plot area out inside the paint
// rectangle (margins scaled by PaintRect / SourceRect, axes' space, an optional aspect ratio),
// fills it, paints the axes and offers the primitives screens draw their series with. All
// colours pass through ProcessColor, so a faded frame draws everything 80 % of the way to white.
// The canvas is not owned; the layout of the last Paint stays valid until the next one.
class TPlotFrame {
public:
    using TPlotPaintEvent =
        std::function<void(TPlotFrame& Sender, Canvas& ACanvas, const TRect& ARect)>;

    TPlotFrame();
    virtual ~TPlotFrame();
    TPlotFrame(const TPlotFrame&) = delete;
    TPlotFrame& operator=(const TPlotFrame&) = delete;

    int Margin() const { return FMargin; }
    void SetMargin(int value);
    TColor ColorPlot() const { return FPlotCol; }
    void SetColorPlot(TColor value);
    TColor ColorFrame() const { return FFrameCol; }
    void SetColorFrame(TColor value);
    TColor ColorGrid() const { return FGridCol; }
    void SetColorGrid(TColor value);
    TColor ColorBackground() const { return FBackCol; }
    void SetColorBackground(TColor value);
    float AspectRatio() const { return FAspectRatio; }
    void SetAspectRatio(float value);
    bool SolidGrids() const { return FSolidGrids; }
    void SetSolidGrids(bool value);
    bool BoundRect() const { return FBoundRect; }
    void SetBoundRect(bool value);

    // Hand the frame's canvas and pixel scale to the axis first.
    TPlotAxis& AxisLeft();
    TPlotAxis& AxisRight();
    TPlotAxis& AxisTop();
    TPlotAxis& AxisBottom();
    void SetAxisLeft(const TPlotAxis& axis) { FAxisLeft->Assign(axis); }
    void SetAxisRight(const TPlotAxis& axis) { FAxisRight->Assign(axis); }
    void SetAxisTop(const TPlotAxis& axis) { FAxisTop->Assign(axis); }
    void SetAxisBottom(const TPlotAxis& axis) { FAxisBottom->Assign(axis); }

    verdane::Canvas* Canvas() const { return FCanvas; }
    void SetCanvas(verdane::Canvas* canvas) { FCanvas = canvas; }
    const TRect& PaintRect() const { return FPaintRect; }
    void SetPaintRect(const TRect& rect) { FPaintRect = rect; }
    const TRect& SourceRect() const { return FSourceRect; }
    void SetSourceRect(const TRect& rect) { FSourceRect = rect; }
    // The panel showing the frame, for paint handlers that need it; not owned.
    TPlotPanel* PlotPanel() const { return FPlotPanel; }
    void SetPlotPanel(TPlotPanel* panel) { FPlotPanel = panel; }
    float PixelScale() const { return FPixelScale; }
    bool TrialRun() const { return FTrialRun; }
    void SetTrialRun(bool value);
    bool Printing() const { return FPrinting; }
    void SetPrinting(bool value);
    bool Faded() const { return FFaded; }
    void SetFaded(bool value) { FFaded = value; }
    const TRect& PlotRect() const { return FPlotRect; }

    std::function<void()> OnChange;
    TPlotPaintEvent OnPaint;

    virtual void Paint();
    TColor ProcessColor(TColor color) const;
    void SetClippingRegion(verdane::Canvas& TheCanvas);
    void ClearClippingRegion(verdane::Canvas& TheCanvas);
    void RedrawFrame();
    void RedrawGrid();
    void ScaleFonts(int delta);
    float PixelsPerMm();

    void DrawMarker(float x, float y, TMarkerStyle AStyle, TColor AColor);
    void DrawBar1(float x1, float x2, float y, TColor AColor, TColor ALineColor, BrushStyle AStyle,
                  bool FirstTime, bool LastTime, int& YPrev);
    void DrawBar(float x1, float x2, float y, TColor AColor, BrushStyle AStyle, bool FirstTime,
                 bool LastTime, int& YPrev);
    void DrawPolyBar1(float x1, float y1, float x2, float y2, TColor ALineColor, TColor ABackColor,
                      BrushStyle AStyle, bool FirstTime, bool LastTime, bool Lines, int& YPrev);
    void DrawPolyBar(float x1, float y1, float x2, float y2, TColor AColor, BrushStyle AStyle,
                     bool FirstTime, bool LastTime, int& YPrev);
    void DrawPolyShape1(float x1, float y1Hi, float y1Lo, float x2, float y2Hi, float y2Lo,
                        TColor ALineColor, TColor ABackColor, BrushStyle AStyle, bool FirstTime,
                        bool LastTime, bool Lines, int& YPrev1, int& YPrev2);
    void DrawPolyShape(float x1, float y1Hi, float y1Lo, float x2, float y2Hi, float y2Lo,
                       TColor AColor, BrushStyle AStyle, bool FirstTime, bool LastTime, int& YPrev1,
                       int& YPrev2);

    // The frame alone onto a canvas of that size: filled white, painted into (0, 0, AWidth - 1,
    // AHeight - 1) with the frame's own OnPaint unclipped, axis lines again on top. The frame's
    // canvas and rectangles are restored afterwards, also when painting raises.
    void FillBitmap(verdane::Canvas& ACanvas, int AWidth, int AHeight);

protected:
    // Fires OnChange.
    void changed();
    // Hands the frame's canvas and pixel scale to all four axes.
    void prepareAxes();
    // Fills a polygon without outline as sloped bars and bands are filled.
    void fillShape(const std::vector<TPoint>& points, TColor ALineColor, TColor ABackColor,
                   BrushStyle AStyle);

private:
    void drawGridLine(bool Vertical, int Pos);
    void disc(int x, int y, int diameter, TColor color);

    int FMargin = 10;
    TColor FPlotCol = clBtnFace;
    TColor FFrameCol = clBlack;
    TColor FGridCol = clWhite;
    TColor FBackCol = clBlack;
    float FAspectRatio = 0;
    std::unique_ptr<TPlotAxis> FAxisLeft;
    std::unique_ptr<TPlotAxis> FAxisRight;
    std::unique_ptr<TPlotAxis> FAxisTop;
    std::unique_ptr<TPlotAxis> FAxisBottom;
    verdane::Canvas* FCanvas = nullptr;
    TRect FPaintRect;
    TRect FSourceRect;
    bool FSolidGrids = false;
    TPlotPanel* FPlotPanel = nullptr;
    bool FBoundRect = true;
    float FPixelScale = 1.0f;
    bool FTrialRun = false;
    bool FPrinting = false;
    bool FFaded = false;
    TRect FPlotRect;
};

// The picture a plot panel shows, on any canvas: the frame painted into paintRect (margins scaled
// from sourceRect), then clipped to the plot area for onPaint, unclipped for onDrawLabels, and
// with the axis lines again on top when axisLines. The clip is cleared also when onPaint raises.
// The panel's own paint, DrawToExternalCanvas, FillBitmap and Print all draw through it.
void PaintPlotPicture(TPlotFrame& frame, Canvas& canvas, const TRect& paintRect,
                      const TRect& sourceRect,
                      const std::function<void(Canvas&, const TRect&)>& onPaint,
                      const std::function<void(Canvas&, const TRect&)>& onDrawLabels,
                      bool axisLines);

}  // namespace verdane
