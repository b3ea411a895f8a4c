/*
 * Lays out a legend box and paints it on a borrowed canvas. CalculateSizes lowers the font size
 * until the box fits and leaves row height, inner margin and frame size in the legend. Paint runs
 * that layout first, places the box by alignment, then has the items draw themselves row by row.
 * The items read the metrics back through their parent, so drawing one is meaningful only after a
 * layout. PrintToCanvas leaves its target set in the legend, while FillBitmap puts the earlier one
 * back.
 */
#include "plot/PlotLegend.h"

#include "platform/rtl/Rounding.h"
#include "plot/PlotFont.h"

#include <algorithm>

namespace verdane {

namespace {

// The one-pixel outline of (left, top, right, bottom), right and bottom exclusive.
void frameRect(Canvas& canvas, const TRect& rect, TColor color) {
    // The far edges are exclusive, hence the - 1: (0, 0, 10, 5) is traced through (9, 0), (9, 4)
    // and (0, 4). The pen stays one pixel wide and solid afterwards.
    canvas.pen() = Pen{color, 1, PenStyle::Solid};
    canvas.moveTo(rect.Left, rect.Top);
    canvas.lineTo(rect.Right - 1, rect.Top);
    canvas.lineTo(rect.Right - 1, rect.Bottom - 1);
    canvas.lineTo(rect.Left, rect.Bottom - 1);
    canvas.lineTo(rect.Left, rect.Top);
}

void fill(Canvas& canvas, const TRect& rect, TColor color) {
    canvas.brush() = Brush{color, BrushStyle::Solid};
    canvas.fillRect(rect);
}

// A zero-length line with a round pen of that width.
void disc(Canvas& canvas, int x, int y, int diameter, TColor color) {
    // The pen keeps the diameter as its width afterwards, which is why Draw saves and restores the
    // width.
    canvas.pen() = Pen{color, diameter, PenStyle::Solid};
    canvas.moveTo(x, y);
    canvas.lineTo(x, y);
}

bool isHatch(BrushStyle style) {
    return style != BrushStyle::Solid && style != BrushStyle::Clear;
}

// Copies the legend's canvas pointer and both rectangles, and writes them back on leaving the
// scope. Create it before changing any of them; the legend must outlive it.
class LegendTargetGuard {
public:
    explicit LegendTargetGuard(TPlotLegend& legend)
        : m_legend(legend),
          m_canvas(legend.Canvas()),
          m_paintRect(legend.PaintRect()),
          m_sourceRect(legend.SourceRect()) {}
    ~LegendTargetGuard() {
        m_legend.SetCanvas(m_canvas);
        m_legend.SetPaintRect(m_paintRect);
        m_legend.SetSourceRect(m_sourceRect);
    }
    LegendTargetGuard(const LegendTargetGuard&) = delete;
    LegendTargetGuard& operator=(const LegendTargetGuard&) = delete;

private:
    TPlotLegend& m_legend;
    Canvas* m_canvas;
    // Held by value, since PaintRect and SourceRect return references to the very members that get
    // overwritten.
    TRect m_paintRect;
    TRect m_sourceRect;
};

}  // namespace

void TPlotLegendItem::Draw(Canvas& ACanvas, const TRect& ARect) const {
    const int H = FParent->DrawHeight;
    const int M = FParent->DrawMargin;
    const int L = ARect.Left;
    const int T = ARect.Top;
    const int B = ARect.Bottom;
    // Saved here because the shapes below overwrite brush and pen; both are put back at the end,
    // though colours are not.
    const BrushStyle brushStyle = ACanvas.brush().Style;
    const int penWidth = ACanvas.pen().Width;
    switch (Shape) {
        case TLegendShape::lsSquare: {
            // With H = 12, M = 4 and a row from (0, 0) to bottom 12 this is (4, 1, 15, 12), a
            // square of 11 by 11.
            const TRect square{L + M, T + 1, L + M + H - 1, B};
            fill(ACanvas, square, Color);
            if (isHatch(Style)) {
                const BackgroundMode mode = ACanvas.backgroundMode();
                ACanvas.pen().Style = PenStyle::Clear;
                ACanvas.brush() = Brush{clGray, Style};
                // Transparent mode lets the item colour just filled show between the hatch
                // strokes; the former mode is put back at once.
                ACanvas.setBackgroundMode(BackgroundMode::Transparent);
                ACanvas.fillRect(square);
                ACanvas.setBackgroundMode(mode);
            }
            // Drawn last so that neither the fill nor the hatch covers the outline.
            frameRect(ACanvas, square, clBlack);
            break;
        }
        case TLegendShape::lsDashed:
            // Half a dash, a whole one and another half over the same 3 * M that lsLine fills:
            // with M = 4 they run 4-6, 8-12 and 14-16 from L.
            fill(ACanvas, {L + M, T + M, L + M + M / 2, B - M}, Color);
            fill(ACanvas, {L + 2 * M, T + M, L + 3 * M, B - M}, Color);
            fill(ACanvas, {L + 3 * M + M / 2, T + M, L + 4 * M, B - M}, Color);
            break;
        case TLegendShape::lsLine:
            fill(ACanvas, {L + M, T + M, L + 4 * M, B - M}, Color);
            break;
        case TLegendShape::lsCircle: {
            // Centred in the row's square symbol space, H wide from L + M.
            const int diameter = std::max(H - 2, 1);
            const int x = L + M + H / 2;
            const int y = T + H / 2;
            // The smaller coloured disc goes over the black one and leaves a black ring: H = 12
            // gives diameters 10 and 8.
            disc(ACanvas, x, y, diameter, clBlack);
            disc(ACanvas, x, y, static_cast<int>(Round(0.75 * diameter)), Color);
            break;
        }
        case TLegendShape::lsDot: {
            // Half the row height, rounded up. The black disc is two pixels wider, so a rim of one
            // pixel remains around the colour.
            const int e = (B - T + 1) / 2;
            disc(ACanvas, L + M + e, T + M + e / 2, e + 2, clBlack);
            disc(ACanvas, L + M + e, T + M + e / 2, e, Color);
            break;
        }
    }
    ACanvas.mark(CanvasMark::LegendKey, {L + M, T, L + M + H, B}, Color);
    // A hatched key shows its hatch's colour too.
    if (Shape == TLegendShape::lsSquare && isHatch(Style))
        ACanvas.mark(CanvasMark::LegendKey, {L + M, T, L + M + H, B}, clGray);
    ACanvas.pen().Width = penWidth;
    ACanvas.pen().Style = PenStyle::Solid;
    ACanvas.brush() = Brush{FParent->ColorBackground(), BrushStyle::Solid};
    ACanvas.setFontSize(FParent->DrawFontSize);
    // The caption starts after a margin, the symbol space of width H and a second margin.
    // CalculateSizes reserves H + 3 * M beside the widest caption, so a third margin remains on
    // the right.
    ACanvas.textOut(L + H + 2 * M, T, Caption);
    ACanvas.brush().Style = brushStyle;
}

// The pointer stays valid while further items are added, since the vector moves only its
// unique_ptrs; Clear or the legend's end invalidates it. OnChange is not called.
TPlotLegendItem* TPlotLegend::Add(const std::string& ACaption, TColor AColor) {
    FList.push_back(std::make_unique<TPlotLegendItem>(this));
    FList.back()->Caption = ACaption;
    FList.back()->Color = AColor;
    return FList.back().get();
}

void TPlotLegend::Clear() {
    while (!FList.empty()) FList.pop_back();
}

// Like the two colour setters, it notifies only on a real change, and only when a handler is set.
void TPlotLegend::SetMargin(int value) {
    if (FMargin == value) return;
    FMargin = value;
    if (OnChange) OnChange();
}

void TPlotLegend::SetColorFrame(TColor value) {
    if (FFrameCol == value) return;
    FFrameCol = value;
    if (OnChange) OnChange();
}

void TPlotLegend::SetColorBackground(TColor value) {
    if (FBackCol == value) return;
    FBackCol = value;
    if (OnChange) OnChange();
}

void TPlotLegend::CalculateSizes(verdane::Canvas* ACanvas, const TRect& ARect) {
    DrawFontSize = FMaxFontSize;
    // Without a canvas or items only the font size is reset; the other metrics keep their earlier
    // values.
    if (!ACanvas || FList.empty()) return;
    ApplyArial(*ACanvas, DrawFontSize);
    const int n = Count();
    bool fits = false;
    do {
        ACanvas->setFontSize(DrawFontSize);
        // The first caption's height serves for every row, while the width is taken from the
        // widest caption.
        DrawHeight = ACanvas->textHeight(FList.front()->Caption);
        DrawMargin = DrawHeight / 3;
        int widest = 0;
        for (const auto& item : FList) widest = std::max(widest, ACanvas->textWidth(item->Caption));
        // For a widest caption of 60, H = 12, M = 4 and three rows, the frame is 60 + 12 + 12 = 84
        // wide and 36 + 16 = 52 high.
        FDrawFrameX = widest + DrawHeight + 3 * DrawMargin;
        FDrawFrameY = n * DrawHeight + (n + 1) * DrawMargin;
        fits = ARect.Width() >= FDrawFrameX && ARect.Height() >= FDrawFrameY;
        // The search gives up below size 2, so in a very small rectangle the box can still be
        // larger than ARect.
        if (!fits) --DrawFontSize;
    } while (!fits && DrawFontSize >= 2);
}

void TPlotLegend::Paint() {
    if (FList.empty() || !FCanvas) return;
    verdane::Canvas& canvas = *FCanvas;
    CalculateSizes(FCanvas, FPaintRect);
    int x = FPaintRect.Left;
    int y = FPaintRect.Top;
    switch (FAlignment) {
        case TLegendAlign::laTopLeft:
            break;
        case TLegendAlign::laTopRight:
            x = FPaintRect.Right - FDrawFrameX;
            break;
        case TLegendAlign::laBottomLeft:
            y = FPaintRect.Bottom - FDrawFrameY;
            break;
        case TLegendAlign::laBottomRight:
            x = FPaintRect.Right - FDrawFrameX;
            y = FPaintRect.Bottom - FDrawFrameY;
            break;
        case TLegendAlign::laCenter:
            // A frame 84 wide in a rectangle from 0 to 200 starts at 58 and ends at 142.
            x = (FPaintRect.Left + FPaintRect.Right - FDrawFrameX) / 2;
            y = (FPaintRect.Top + FPaintRect.Bottom - FDrawFrameY) / 2;
            break;
    }
    const TRect box{x, y, x + FDrawFrameX, y + FDrawFrameY};
    fill(canvas, box, FBackCol);
    // A faded legend is only its background box, without rows or frame.
    if (FFaded) return;
    int rowTop = y + DrawMargin;
    for (const auto& item : FList) {
        item->Draw(canvas, {x, rowTop, x + FDrawFrameX, rowTop + DrawHeight});
        // With H = 12 and M = 4, three rows start 4, 20 and 36 below the top; the last ends at 48,
        // which leaves the final margin of a box 52 high.
        rowTop += DrawMargin + DrawHeight;
    }
    frameRect(canvas, box, FFrameCol);
}

void TPlotLegend::PrintToCanvas(verdane::Canvas& ACanvas, const TRect& ARect) {
    // The pointer is kept after the call, so the canvas must live until another one is set or the
    // legend is no longer painted.
    FCanvas = &ACanvas;
    FPaintRect = FSourceRect = ARect;
    Paint();
}

void TPlotLegend::FillBitmap(verdane::Canvas& ACanvas, int AWidth, int AHeight) {
    fill(ACanvas, {0, 0, AWidth, AHeight}, clWhite);
    // Must come before the assignments below, or it would save the new target instead of the old
    // one.
    LegendTargetGuard restore(*this);
    FCanvas = &ACanvas;
    FPaintRect = FSourceRect = {0, 0, AWidth - 1, AHeight - 1};
    Paint();
}

}  // namespace verdane
