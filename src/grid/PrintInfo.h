#pragma once

#include "grid/ReportTypes.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>

namespace verdane {
class PrinterDevice;
}

namespace verdane::grid {

// Where a grid is being drawn: the canvas, the kind of destination, the page and the running
// vertical position. The canvas is not owned. (The print queue has an unrelated class of the
// same name.)
class TPrintInfo {
public:
    verdane::Canvas* Canvas = nullptr;
    TPrintDestType DestType = TPrintDestType::dtScreen;
    // A dtPrinter destination starts its pages on this printer (not owned).
    PrinterDevice* Device = nullptr;
    // Measure only, draw nothing.
    bool DryRun = false;
    std::int32_t PageCount = 0;
    std::int32_t PageNum = 1;
    TRect PageRect{0, 0, 1, 1};
    // Next free pixel row on the page.
    std::int32_t YPos = 0;

    int Left() const { return PageRect.Left; }
    int Top() const { return PageRect.Top; }
    int Right() const { return PageRect.Right; }
    int Bottom() const { return PageRect.Bottom; }
    void SetLeft(int AValue) { PageRect.Left = AValue; }
    void SetTop(int AValue) { PageRect.Top = AValue; }
    void SetRight(int AValue) { PageRect.Right = AValue; }
    void SetBottom(int AValue) { PageRect.Bottom = AValue; }
    int Width() const { return PageRect.Right - PageRect.Left; }
    int Height() const { return PageRect.Bottom - PageRect.Top; }

    // The canvas's pixels per inch / 72, taken from the first canvas seen and kept; 0 while no
    // canvas was ever set.
    double PixelsPerPoint() const;
    // 250 points in pixels, rounded: the tallest a plot group is drawn.
    int MaxPlotHeight() const;

private:
    mutable double FPixelsPerPoint = 0;
};

}  // namespace verdane::grid
