// The layout and the frame of the blocks the report views render for the print queue.

#include "shell/PrintRects.h"

#include "Common/DrawingHelpers.h"
#include "Common/ProductInfo.h"
#include "grid/PrintLogo.h"
#include "platform/canvas/Bitmap.h"
#include "platform/rtl/Rounding.h"
#include "shell/FrameDisplay.h"

namespace verdane {

namespace {

int roundedPixels(double value) {
    return static_cast<int>(Round(value));
}

// The rectangle's one-pixel outline in the brush colour.
void outlineRect(Canvas& canvas, const TRect& rect) {
    // Right and Bottom lie just outside the rectangle, hence the strips at Right - 1 and Bottom -
    // 1.
    canvas.fillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1});
    canvas.fillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
    canvas.fillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
    canvas.fillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
}

}  // namespace

void TFrameDisplay::LayoutPrintRects(int W, int H, int D, bool WithHeader, bool WithTopMargin,
                                     bool WithBottomMargin, bool WithLogo, bool ShowVersion,
                                     TPrintRects& ARects) const {
    // With D = 180 and ShowVersion, h is 50, m 20, both gaps 5 and v 10, which leaves a logo 30
    // high and 105 wide. Without ShowVersion the gaps grow to 10 each, so the logo keeps its size.
    int h = roundedPixels(D * 5.0 / 18.0);
    const int m = roundedPixels(D / 9.0);
    const int g1 = roundedPixels(h * (ShowVersion ? 0.1 : 0.2));
    const int v = ShowVersion ? roundedPixels(h * 0.2) : 0;
    const int g2 = roundedPixels(h * (ShowVersion ? 0.1 : 0.2));
    int i = 0;
    int l = 0;
    int w = 0;
    if (WithLogo && PrintWithLogo1) {
        i = roundedPixels(h * 0.2);
        l = h - g1 - v - g2;
        w = roundedPixels(l * 3.5);
    }
    const int t = WithTopMargin ? m : 0;
    const int b = WithBottomMargin ? m : 0;
    // Cleared only after the gaps and the logo size are derived from it. Header then becomes empty
    // and Client fills Frame, but Logo1 keeps its size, so drawing has to test for the header
    // separately.
    if (!WithHeader) h = 0;
    // The side margins are unconditional; only top and bottom depend on the flags. For D = 180, W
    // = 400, H = 200 with header and both margins, Bound is 440 by 290.
    ARects.Bound = {0, 0, m + W + m, t + h + H + b};
    ARects.Frame = {m, t, m + W, t + h + H};
    ARects.Header = {m, t, m + W, t + h};
    ARects.Client = {m, t + h, m + W, t + h + H};
    ARects.Logo1 = {m + i, t + g1, m + i + w, t + g1 + l};
    ARects.Version = {m + i, t + g1 + l, m + i + w, t + h - g2};
    ARects.Logo2 = {m + W, t + g1, m + W, t + g1};
}

void TFrameDisplay::DrawPrintFrame(Canvas& ACanvas, int D, bool ShowVersion,
                                   const TPrintRects& ARects) const {
    const CanvasStateGuard state(ACanvas);
    ACanvas.pen().Width = roundedPixels(D / 100.0);
    ACanvas.pen().Color = clBlack;
    ACanvas.pen().Style = PenStyle::Solid;
    ACanvas.brush().Color = clWhite;
    ACanvas.brush().Style = BrushStyle::Solid;

    const Bitmap* logo = PrintLogo();
    const TRect& logoRect = ARects.Logo1;
    // Logo1 is empty when the layout was made without a logo, and there is then no size to
    // resample to.
    if (PrintWithHeader && PrintWithLogo1 && logo != nullptr && logoRect.Width() > 0 &&
        logoRect.Height() > 0) {
        Bitmap stretched = *logo;
        ResampleBitmap(stretched, logoRect.Width(), logoRect.Height());
        ACanvas.draw(logoRect.Left, logoRect.Top, stretched);
    }

    if (ShowVersion && PrintWithHeader) {
        ACanvas.font() = Font{};
        ACanvas.font().Name = "Arial";
        ACanvas.font().Height = MulDiv(4, D, 72);
        ACanvas.font().Bold = true;
        ACanvas.font().Color = static_cast<TColor>(0x00676A63);
        const TRect& version = ARects.Version;
        ACanvas.textRect(version, version.Left, version.Top, "Dairy " + GetVersionString());
    }

    // outlineRect paints with the brush, so it turns black only now, after the version text has
    // been drawn with the white one.
    ACanvas.brush().Color = clBlack;
    outlineRect(ACanvas, ARects.Header);
    outlineRect(ACanvas, ARects.Frame);
    const TRect& frame = ARects.Frame;
    // One pixel larger on each side, which thickens the frame's outline outwards.
    outlineRect(ACanvas, {frame.Left - 1, frame.Top - 1, frame.Right + 1, frame.Bottom + 1});

    // Seven copies of the right and bottom edges, each shifted diagonally by k, build a thick
    // shadow-like border. Negative k falls inside the frame, positive k reaches into the margin.
    for (int k = -3; k <= 3; ++k) {
        ACanvas.moveTo(frame.Right + k, frame.Top + k);
        ACanvas.lineTo(frame.Right + k, frame.Bottom + k);
        ACanvas.lineTo(frame.Left + k, frame.Bottom + k);
    }
}

}  // namespace verdane
