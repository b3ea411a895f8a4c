/*
 * Lays out and paints a chart's plot area with its four axes, and draws markers, bars and bands
 * given in data values. Paint comes first: it measures the pixel scale, derives the plot rectangle
 * and gives the axes their positions, which the grid lines, clip and series methods then rely on.
 * Series methods turn values into pixels through the bottom and left axes, and carry the previous
 * segment's pixel level in a reference argument that the caller keeps between calls.
 * PaintPlotPicture runs the sequence from frame to series, labels and axis lines.
 */
#include "plot/PlotFrame.h"

#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cstdlib>

namespace verdane {

namespace {

// Restores the frame's canvas and rectangles when a scope ends.
class FrameTargetGuard {
public:
    // Construct it before the frame is pointed at another canvas. The plot rectangle and pixel
    // scale are not saved, so they stay as a Paint inside the scope left them.
    explicit FrameTargetGuard(TPlotFrame& frame)
        : m_frame(frame),
          m_canvas(frame.Canvas()),
          m_paintRect(frame.PaintRect()),
          m_sourceRect(frame.SourceRect()) {}
    ~FrameTargetGuard() {
        m_frame.SetCanvas(m_canvas);
        m_frame.SetPaintRect(m_paintRect);
        m_frame.SetSourceRect(m_sourceRect);
    }
    FrameTargetGuard(const FrameTargetGuard&) = delete;
    FrameTargetGuard& operator=(const FrameTargetGuard&) = delete;

private:
    TPlotFrame& m_frame;
    Canvas* m_canvas;
    // Held by value, because PaintRect() and SourceRect() return references to the frame's own
    // fields, which change while the guard lives.
    TRect m_paintRect;
    TRect m_sourceRect;
};

// Clears the clip when a scope ends, so that every set is followed by a clear.
class ClipGuard {
public:
    // The region comes from the frame's current plot rectangle, so Paint has to run before this is
    // constructed.
    ClipGuard(TPlotFrame& frame, Canvas& canvas) : m_frame(frame), m_canvas(canvas) {
        m_frame.SetClippingRegion(m_canvas);
    }
    ~ClipGuard() { m_frame.ClearClippingRegion(m_canvas); }
    ClipGuard(const ClipGuard&) = delete;
    ClipGuard& operator=(const ClipGuard&) = delete;

private:
    TPlotFrame& m_frame;
    Canvas& m_canvas;
};

// Keeps the canvas's background colour and mode for a scope.
class BackgroundGuard {
public:
    // Only these two settings are kept; brush and pen changes made within the scope outlast it.
    explicit BackgroundGuard(Canvas& canvas)
        : m_canvas(canvas), m_color(canvas.backgroundColor()), m_mode(canvas.backgroundMode()) {}
    ~BackgroundGuard() {
        m_canvas.setBackgroundColor(m_color);
        m_canvas.setBackgroundMode(m_mode);
    }
    BackgroundGuard(const BackgroundGuard&) = delete;
    BackgroundGuard& operator=(const BackgroundGuard&) = delete;

private:
    Canvas& m_canvas;
    TColor m_color;
    BackgroundMode m_mode;
};

int roundToInt(double value) {
    return static_cast<int>(Round(value));
}

}  // namespace

TPlotFrame::TPlotFrame()
    : FAxisLeft(std::make_unique<TPlotAxis>()),
      FAxisRight(std::make_unique<TPlotAxis>()),
      FAxisTop(std::make_unique<TPlotAxis>()),
      FAxisBottom(std::make_unique<TPlotAxis>()) {
    FAxisBottom->SetAxisOrientation(TAxisOrient::aoBottom);
    FAxisLeft->SetAxisOrientation(TAxisOrient::aoLeft);
    FAxisRight->SetAxisOrientation(TAxisOrient::aoRight);
    FAxisTop->SetAxisOrientation(TAxisOrient::aoTop);
    for (TPlotAxis* axis : {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()})
        axis->SetShowGrid(false);
    // Top and right start without labels and tick marks; captions are switched off here only on
    // the right.
    FAxisTop->SetShowLabels(false);
    FAxisTop->SetShowTickMarks(false);
    FAxisRight->SetShowLabels(false);
    FAxisRight->SetShowTickMarks(false);
    FAxisRight->SetShowCaptions(false);
    for (TPlotAxis* axis : {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()}) {
        // Both callbacks capture this, so the frame must stay at its address; the deleted copy
        // operations keep it there.
        axis->OnChange = [this] { changed(); };
        axis->OnDrawGrid = [this](TPlotAxis&, bool vertical, int pos) {
            drawGridLine(vertical, pos);
        };
    }
}

TPlotFrame::~TPlotFrame() = default;

void TPlotFrame::changed() {
    if (OnChange) OnChange();
}

void TPlotFrame::SetMargin(int value) {
    // An equal value returns before changed(), so setting the same margin again raises no
    // OnChange.
    if (FMargin == value) return;
    FMargin = value;
    changed();
}

void TPlotFrame::SetColorPlot(TColor value) {
    if (FPlotCol == value) return;
    FPlotCol = value;
    changed();
}

void TPlotFrame::SetColorGrid(TColor value) {
    if (FGridCol == value) return;
    FGridCol = value;
    changed();
}

void TPlotFrame::SetSolidGrids(bool value) {
    if (FSolidGrids == value) return;
    FSolidGrids = value;
    changed();
}

void TPlotFrame::SetAspectRatio(float value) {
    // Width divided by height; 0 leaves the plot area in whatever shape the layout gives it.
    if (FAspectRatio == value) return;
    FAspectRatio = value;
    changed();
}

void TPlotFrame::SetBoundRect(bool value) {
    if (FBoundRect == value) return;
    FBoundRect = value;
    changed();
}

void TPlotFrame::SetColorFrame(TColor value) {
    // The field keeps the unfaded colour and the axes get the processed one, so Paint can process
    // it afresh. There is no early return here: an equal value still updates the axes and fires
    // OnChange.
    FFrameCol = value;
    for (TPlotAxis* axis : {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()})
        axis->SetAxisColor(ProcessColor(value));
    changed();
}

void TPlotFrame::SetColorBackground(TColor value) {
    FBackCol = value;
    for (TPlotAxis* axis : {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()})
        axis->SetBackgroundColor(ProcessColor(value));
    changed();
}

// Passes the mode on to the axes at once but, unlike the colour setters, does not call changed().
void TPlotFrame::SetTrialRun(bool value) {
    FTrialRun = value;
    for (TPlotAxis* axis : {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()})
        axis->SetTrialRun(value);
}

void TPlotFrame::SetPrinting(bool value) {
    FPrinting = value;
    for (TPlotAxis* axis : {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()})
        axis->SetPrinting(value);
}

void TPlotFrame::prepareAxes() {
    for (TPlotAxis* axis : {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()}) {
        axis->SetCanvas(FCanvas);
        axis->SetPixelScale(FPixelScale);
    }
}

// The accessors hand over canvas and scale on each call, so a Position lookup works with the
// frame's present canvas even when SetCanvas was called after the last Paint.
TPlotAxis& TPlotFrame::AxisLeft() {
    prepareAxes();
    return *FAxisLeft;
}
TPlotAxis& TPlotFrame::AxisRight() {
    prepareAxes();
    return *FAxisRight;
}
TPlotAxis& TPlotFrame::AxisTop() {
    prepareAxes();
    return *FAxisTop;
}
TPlotAxis& TPlotFrame::AxisBottom() {
    prepareAxes();
    return *FAxisBottom;
}

// Moves each channel 80 % of its distance to 255: 0 becomes 204, 100 becomes 224, 255 stays. Apply
// it once per colour, since a second pass would turn that 204 into 245. Methods here that take a
// colour process it themselves, so callers pass it raw.
TColor TPlotFrame::ProcessColor(TColor color) const {
    if (!FFaded) return color;
    const TColor rgb = ColorToRGB(color);
    auto fade = [](int channel) { return channel + MulDiv(255 - channel, 80, 100); };
    return RGB(fade(GetRValue(rgb)), fade(GetGValue(rgb)), fade(GetBValue(rgb)));
}

void TPlotFrame::Paint() {
    // Without a canvas nothing is laid out, and the plot rectangle and pixel scale keep their
    // earlier values.
    if (!FCanvas) return;
    verdane::Canvas& canvas = *FCanvas;
    ApplyArial(canvas, 9);
    // Relates the canvas's text height to 15 pixels, so a height of 30 gives a scale of 2. The
    // font has to be set first, as the measurement depends on it.
    FPixelScale = static_cast<float>(canvas.textHeight("A")) / 15.0f;

    float sx = 1;
    float sy = 1;
    // A source rectangle with Left and Right both 0 counts as unset and leaves the factors at 1.
    // The inner checks keep an empty width or height from dividing by zero.
    if (FSourceRect.Left != 0 || FSourceRect.Right != 0) {
        if (FSourceRect.Width() > 0)
            sx = static_cast<float>(FPaintRect.Width()) / static_cast<float>(FSourceRect.Width());
        if (FSourceRect.Height() > 0)
            sy = static_cast<float>(FPaintRect.Height()) / static_cast<float>(FSourceRect.Height());
    }
    // Has to follow the measurement and precede the AxisSpace calls, so that the axes work out
    // their space with this canvas and scale.
    prepareAxes();

    if (FBoundRect) {
        // With a paint width of 800 and a source width of 400, sx is 2 and a margin of 10 becomes
        // 20. If the left axis then needs 30, the plot area starts 51 pixels in from the paint
        // rectangle's left edge.
        const int marginX = roundToInt(sx * static_cast<float>(FMargin));
        const int marginY = roundToInt(sy * static_cast<float>(FMargin));
        FPlotRect = {FPaintRect.Left + marginX + FAxisLeft->AxisSpace() + 1,
                     FPaintRect.Top + marginY + FAxisTop->AxisSpace() + 1,
                     FPaintRect.Right - marginX - FAxisRight->AxisSpace() - 1,
                     FPaintRect.Bottom - marginY - FAxisBottom->AxisSpace() - 1};
    } else {
        FPlotRect = FPaintRect;
    }

    const int w = std::abs(FPlotRect.Right - FPlotRect.Left);
    const int h = std::abs(FPlotRect.Bottom - FPlotRect.Top);
    // A zero ratio means free shape, and a zero width or height is skipped because f and the
    // results could not be computed from it.
    if (FAspectRatio != 0 && w != 0 && h != 0) {
        const float f = static_cast<float>(w) / static_cast<float>(h);
        if (FAspectRatio < f) {
            // Too wide: the height stays and the width shrinks about the centre. For 0 to 400 by
            // 200 high and a ratio of 1, g is 200, giving Left 100 and Right 300.
            const int g = roundToInt(FAspectRatio * static_cast<float>(h));
            FPlotRect.Left = (FPlotRect.Left + FPlotRect.Right) / 2 - g / 2;
            FPlotRect.Right = FPlotRect.Left + g;
        } else if (FAspectRatio > f) {
            // Too tall: the width stays and only the bottom moves up. A width of 400 and a ratio
            // of 4 give a height of 100 below the unchanged top.
            FPlotRect.Bottom = FPlotRect.Top + roundToInt(static_cast<float>(w) / FAspectRatio);
        }
    }

    // Filled before the axes are painted, since a later fill would cover what they draw inside the
    // plot area.
    canvas.brush() = Brush{ProcessColor(FPlotCol), BrushStyle::Solid};
    canvas.fillRect(FPlotRect);
    canvas.mark(CanvasMark::PlotArea, FPlotRect, ProcessColor(FPlotCol));

    const TColor frameColor = ProcessColor(FFrameCol);
    auto paintAxis = [&](TPlotAxis& axis, int minPosition, int maxPosition, int location) {
        // Set again at each Paint because SetFaded only stores its flag; this brings the axis
        // colour in line with it.
        axis.SetAxisColor(frameColor);
        axis.SetMinPosition(minPosition);
        axis.SetMaxPosition(maxPosition);
        axis.SetLocation(location);
        axis.Paint();
    };
    paintAxis(*FAxisBottom, FPlotRect.Left, FPlotRect.Right, FPlotRect.Bottom);
    paintAxis(*FAxisTop, FPlotRect.Left, FPlotRect.Right, FPlotRect.Top);
    paintAxis(*FAxisLeft, FPlotRect.Top, FPlotRect.Bottom, FPlotRect.Left);
    paintAxis(*FAxisRight, FPlotRect.Top, FPlotRect.Bottom, FPlotRect.Right);

    // The handler receives the whole paint rectangle, not the plot area, and runs after the axes
    // with no clip set here.
    if (OnPaint) OnPaint(*this, canvas, FPaintRect);
}

// Called back by the axes through OnDrawGrid. Pos is the fixed pixel coordinate, x for a vertical
// line and y for a horizontal one, and the line spans the current plot rectangle.
void TPlotFrame::drawGridLine(bool Vertical, int Pos) {
    if (!FCanvas) return;
    verdane::Canvas& canvas = *FCanvas;
    canvas.pen() = Pen{ProcessColor(FGridCol), 1, PenStyle::Solid};
    const int first = Vertical ? FPlotRect.Top : FPlotRect.Left;
    const int last = Vertical ? FPlotRect.Bottom : FPlotRect.Right;
    auto point = [&](int along) { return Vertical ? TPoint{Pos, along} : TPoint{along, Pos}; };
    if (FSolidGrids) {
        canvas.moveTo(point(first).X, point(first).Y);
        canvas.lineTo(point(last).X, point(last).Y);
        return;
    }
    for (int along = first; along <= last; ++along) {
        // Only odd pixels start a dash, so a line from 10 draws 11 to 12, then 13 to 14. Parity
        // follows the canvas coordinate and not the line's start, which keeps parallel lines in
        // step.
        if (along % 2 == 0) continue;
        const TPoint from = point(along);
        const TPoint to = point(along + 1);
        canvas.moveTo(from.X, from.Y);
        canvas.lineTo(to.X, to.Y);
    }
}

// Left and top move in by one pixel, leaving the axis lines on those two edges outside the clip.
// It acts on the canvas passed in, which need not be the frame's own.
void TPlotFrame::SetClippingRegion(verdane::Canvas& TheCanvas) {
    TheCanvas.setClipRect(
        {FPlotRect.Left + 1, FPlotRect.Top + 1, FPlotRect.Right, FPlotRect.Bottom});
}

void TPlotFrame::ClearClippingRegion(verdane::Canvas& TheCanvas) {
    TheCanvas.clearClip();
}

// Paint must have run before, as it is what gives the axes their range and location in pixels.
void TPlotFrame::RedrawFrame() {
    prepareAxes();
    for (TPlotAxis* axis : {FAxisBottom.get(), FAxisLeft.get(), FAxisTop.get(), FAxisRight.get()})
        axis->RedrawFrame();
}

void TPlotFrame::RedrawGrid() {
    prepareAxes();
    for (TPlotAxis* axis : {FAxisBottom.get(), FAxisLeft.get(), FAxisTop.get(), FAxisRight.get()})
        axis->RedrawGrid();
}

void TPlotFrame::ScaleFonts(int delta) {
    for (TPlotAxis* axis : {FAxisLeft.get(), FAxisRight.get(), FAxisTop.get(), FAxisBottom.get()})
        axis->ScaleFonts(delta);
}

// Measures a digit at 100 points and divides by 37, so a height of 370 gives 10. It returns 0
// without a canvas, and otherwise leaves the canvas font at 100 points, so set the font again
// before drawing text.
float TPlotFrame::PixelsPerMm() {
    if (!FCanvas) return 0;
    ApplyArial(*FCanvas, 100);
    return static_cast<float>(FCanvas->textHeight("0")) / 37.0f;
}

// Draws a zero-length line, so the dot's size comes from the pen width alone. Callers must have
// checked FCanvas, and the changed pen is left for them to restore.
void TPlotFrame::disc(int x, int y, int diameter, TColor color) {
    verdane::Canvas& canvas = *FCanvas;
    canvas.pen().Color = ProcessColor(color);
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Width = diameter;
    canvas.moveTo(x, y);
    canvas.lineTo(x, y);
}

void TPlotFrame::DrawMarker(float x, float y, TMarkerStyle AStyle, TColor AColor) {
    if (!FCanvas) return;
    verdane::Canvas& canvas = *FCanvas;
    const int px = AxisBottom().Position(x);
    const int py = AxisLeft().Position(y);
    ApplyArial(canvas, 9);
    // Marker sizes follow the text height, so they grow with the canvas resolution. A height of 16
    // gives r = 8, and the bull's eye gets diameters 12, 10 and 4.
    const double r = canvas.textHeight("A") / 2.0;
    const int width = canvas.pen().Width;
    switch (AStyle) {
        case TMarkerStyle::msBullsEye:
            // Discs go from largest to smallest, because each one paints over the middle of the
            // one before.
            disc(px, py, roundToInt(1.5 * r), clBlack);
            disc(px, py, roundToInt(1.25 * r), AColor);
            disc(px, py, roundToInt(r / 2), clBlack);
            break;
        case TMarkerStyle::msDot:
            disc(px, py, roundToInt(r), clBlack);
            disc(px, py, roundToInt(0.75 * r), AColor);
            break;
        case TMarkerStyle::msBlob:
            disc(px, py, roundToInt(r), AColor);
            disc(px, py, roundToInt(0.75 * r), AColor);
            break;
    }
    // Only the width is put back; the pen keeps the colour and style of the last disc.
    canvas.pen().Width = width;
}

// Draws one bar of a histogram whose outline runs on from bar to bar. Call it in x order with the
// same YPrev; the value is read only when FirstTime is false and is left untouched when there is
// no canvas.
void TPlotFrame::DrawBar1(float x1, float x2, float y, TColor AColor, TColor ALineColor,
                          BrushStyle AStyle, bool FirstTime, bool LastTime, int& YPrev) {
    if (!FCanvas) return;
    verdane::Canvas& canvas = *FCanvas;
    const int X1 = AxisBottom().Position(x1);
    const int X2 = AxisBottom().Position(x2);
    const int Y0 = AxisLeft().Position(0);
    const int Y = AxisLeft().Position(y);
    // Bars grow up or down from the zero line; the rectangle is taken corner to corner.
    const TRect bar{std::min(X1, X2), std::min(Y0, Y), std::max(X1, X2), std::max(Y0, Y)};
    {
        BackgroundGuard background(canvas);
        if (AStyle == BrushStyle::Clear) {
            canvas.brush() = Brush{ProcessColor(AColor), BrushStyle::Solid};
        } else {
            // A pattern is drawn in the line colour over an opaque background of the bar colour,
            // whereas Clear above means a plain fill in the bar colour.
            canvas.brush() = Brush{ProcessColor(ALineColor), AStyle};
            canvas.setBackgroundColor(ProcessColor(AColor));
            canvas.setBackgroundMode(BackgroundMode::Opaque);
        }
        canvas.fillRect(bar);
    }
    canvas.pen() = Pen{ProcessColor(ALineColor), 1, PenStyle::Solid};
    // Starts at the previous bar's level, so neighbours share one vertical step: after a top at
    // pixel 120, a bar with its top at 80 draws its left edge from 120 to 80. The first bar starts
    // from the zero line.
    canvas.moveTo(X1, FirstTime ? Y0 : YPrev);
    canvas.lineTo(X1, Y);
    canvas.lineTo(X2, Y);
    if (LastTime) canvas.lineTo(X2, Y0);
    YPrev = Y;
}

void TPlotFrame::DrawBar(float x1, float x2, float y, TColor AColor, BrushStyle AStyle,
                         bool FirstTime, bool LastTime, int& YPrev) {
    DrawBar1(x1, x2, y, AColor, clBlack, AStyle, FirstTime, LastTime, YPrev);
}

// Expects FCanvas to be checked by the caller. Brush changes remain on the canvas, while the pen
// and the background settings are put back.
void TPlotFrame::fillShape(const std::vector<TPoint>& points, TColor ALineColor, TColor ABackColor,
                           BrushStyle AStyle) {
    verdane::Canvas& canvas = *FCanvas;
    BackgroundGuard background(canvas);
    // The whole pen is copied, as the clear style set next would otherwise hide lines drawn later
    // with it.
    const Pen pen = canvas.pen();
    canvas.pen().Style = PenStyle::Clear;
    if (AStyle == BrushStyle::Clear) {
        canvas.brush() = Brush{ProcessColor(ABackColor), BrushStyle::Solid};
    } else {
        canvas.brush() = Brush{ProcessColor(ALineColor), AStyle};
        // The back colour with its red, green and blue bytes set to 255.
        canvas.setBackgroundColor(ProcessColor(ColorToRGB(ABackColor) | 0x00FFFFFF));
        canvas.setBackgroundMode(BackgroundMode::Opaque);
    }
    canvas.polygon(points);
    canvas.pen() = pen;
}

// Draws one sloped segment between the zero line and the values at x1 and x2. With Lines off only
// the fill is drawn, yet YPrev is still updated for the next call.
void TPlotFrame::DrawPolyBar1(float x1, float y1, float x2, float y2, TColor ALineColor,
                              TColor ABackColor, BrushStyle AStyle, bool FirstTime, bool LastTime,
                              bool Lines, int& YPrev) {
    if (!FCanvas) return;
    verdane::Canvas& canvas = *FCanvas;
    const int X1 = AxisBottom().Position(x1);
    const int X2 = AxisBottom().Position(x2);
    const int Y0 = AxisLeft().Position(0);
    const int Y1 = AxisLeft().Position(y1);
    const int Y2 = AxisLeft().Position(y2);
    fillShape({{X1, Y0}, {X1, Y1}, {X2, Y2}, {X2, Y0}}, ALineColor, ABackColor, AStyle);
    if (Lines) {
        canvas.pen() = Pen{ProcessColor(clBlack), 1, PenStyle::Solid};
        // Later segments continue from the canvas's current pen position, so nothing may move the
        // pen between the calls of one outline. The line first goes to the previous end level,
        // then to this segment's start.
        if (FirstTime)
            canvas.moveTo(X1, Y0);
        else
            canvas.lineTo(X1, YPrev);
        canvas.lineTo(X1, Y1);
        canvas.lineTo(X2, Y2);
        if (LastTime) canvas.lineTo(X2, Y0);
    }
    YPrev = Y2;
}

void TPlotFrame::DrawPolyBar(float x1, float y1, float x2, float y2, TColor AColor,
                             BrushStyle AStyle, bool FirstTime, bool LastTime, int& YPrev) {
    DrawPolyBar1(x1, y1, x2, y2, clBlack, AColor, AStyle, FirstTime, LastTime, true, YPrev);
}

// Fills the band between two curves for one x step. Each curve has its own previous level, so the
// caller keeps two variables for a series and passes both to each call.
void TPlotFrame::DrawPolyShape1(float x1, float y1Hi, float y1Lo, float x2, float y2Hi, float y2Lo,
                                TColor ALineColor, TColor ABackColor, BrushStyle AStyle,
                                bool FirstTime, bool LastTime, bool Lines, int& YPrev1,
                                int& YPrev2) {
    if (!FCanvas) return;
    verdane::Canvas& canvas = *FCanvas;
    const int X1 = AxisBottom().Position(x1);
    const int X2 = AxisBottom().Position(x2);
    const int Y1Hi = AxisLeft().Position(y1Hi);
    const int Y1Lo = AxisLeft().Position(y1Lo);
    const int Y2Hi = AxisLeft().Position(y2Hi);
    const int Y2Lo = AxisLeft().Position(y2Lo);
    fillShape({{X1, Y1Lo}, {X1, Y1Hi}, {X2, Y2Hi}, {X2, Y2Lo}}, ALineColor, ABackColor, AStyle);
    if (Lines) {
        canvas.pen() = Pen{ProcessColor(clBlack), 1, PenStyle::Solid};
        // Moves explicitly to the stored level, so unlike DrawPolyBar1 it does not depend on where
        // the pen was left. If the upper level was 90 and this step starts at 70, a vertical line
        // joins them.
        canvas.moveTo(X1, FirstTime ? Y1Hi : YPrev1);
        canvas.lineTo(X1, Y1Hi);
        canvas.lineTo(X2, Y2Hi);
        if (LastTime) canvas.lineTo(X2, Y2Lo);
        canvas.moveTo(X1, FirstTime ? Y1Lo : YPrev2);
        canvas.lineTo(X1, Y1Lo);
        canvas.lineTo(X2, Y2Lo);
    }
    YPrev1 = Y2Hi;
    YPrev2 = Y2Lo;
}

void TPlotFrame::DrawPolyShape(float x1, float y1Hi, float y1Lo, float x2, float y2Hi, float y2Lo,
                               TColor AColor, BrushStyle AStyle, bool FirstTime, bool LastTime,
                               int& YPrev1, int& YPrev2) {
    DrawPolyShape1(x1, y1Hi, y1Lo, x2, y2Hi, y2Lo, clBlack, AColor, AStyle, FirstTime, LastTime,
                   true, YPrev1, YPrev2);
}

void TPlotFrame::FillBitmap(verdane::Canvas& ACanvas, int AWidth, int AHeight) {
    ACanvas.brush() = Brush{clWhite, BrushStyle::Solid};
    ACanvas.fillRect({0, 0, AWidth, AHeight});
    // Must come before the assignments below, or it would save the bitmap's canvas and rectangles
    // instead of the frame's own.
    FrameTargetGuard restore(*this);
    FCanvas = &ACanvas;
    // Equal paint and source rectangles make both scale factors 1, so the margin is used in
    // unscaled pixels.
    FPaintRect = FSourceRect = {0, 0, AWidth - 1, AHeight - 1};
    Paint();
    RedrawFrame();
}

void PaintPlotPicture(TPlotFrame& frame, Canvas& canvas, const TRect& paintRect,
                      const TRect& sourceRect,
                      const std::function<void(Canvas&, const TRect&)>& onPaint,
                      const std::function<void(Canvas&, const TRect&)>& onDrawLabels,
                      bool axisLines) {
    // Canvas and rectangles stay set on the frame after the return; a caller drawing to a
    // temporary canvas has to restore them.
    frame.SetCanvas(&canvas);
    frame.SetPaintRect(paintRect);
    frame.SetSourceRect(sourceRect);
    frame.Paint();
    {
        // Follows Paint, which computes the plot rectangle used for the clip. The inner block ends
        // the guard before the labels are drawn, so they may reach outside the plot area.
        ClipGuard clip(frame, canvas);
        if (onPaint) onPaint(canvas, frame.PlotRect());
    }
    if (onDrawLabels) onDrawLabels(canvas, frame.PlotRect());
    // Comes last so that the axis lines cover any series or label pixels drawn over them.
    if (axisLines) frame.RedrawFrame();
}

}  // namespace verdane
