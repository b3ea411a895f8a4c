#pragma once

#include "platform/canvas/Canvas.h"

#include <string_view>

namespace verdane {

class RAdudIvaruv;

// One side of a cell frame, or the single corner point inside its bottom-right corner. Colours
// are drawn through the grid's ProcessColor; without a grid they are drawn unchanged.
class TFrameSide {
public:
    // ACode: 'L', 'T', 'R', 'B' or 'X' (the corner point).
    TFrameSide(RAdudIvaruv* AReport, char ACode);

    TColor Color = RGB(192, 192, 192);
    bool Visible = true;
    char Code() const { return FCode; }
    // Pixels on screen; printed sides are always one pixel wide.
    int Width = 1;

    // Silver, visible, one pixel.
    void Reset();
    void Pencil();
    // Black, visible, one pixel.
    void Show();
    // Black, visible, two pixels.
    void Shadow();
    // Invisible; colour and width stay.
    void Hide();

    // The line on Outer (excluding its end point), with a bevel line just inside Inner when
    // ABevel; APreview is true on screen.
    void Draw(Canvas& ACanvas, const TRect& Outer, const TRect& Inner, bool ABevel,
              bool APreview) const;

private:
    char FCode;
    RAdudIvaruv* FReport;
};

// The five sides of a cell: the four edges and the corner point. After Reset the edges are
// silver one-pixel lines and the corner point is hidden.
class TCellFrame {
public:
    explicit TCellFrame(RAdudIvaruv* AReport);

    TFrameSide Top;
    TFrameSide Bottom;
    TFrameSide Left;
    TFrameSide Right;
    TFrameSide BottomRight;

    // 0 Left, 1 Top, 2 Right, 3 Bottom, 4 BottomRight; any other index gives null.
    TFrameSide* GetByIndex(int AIndex);
    const TFrameSide* GetByIndex(int AIndex) const;

    void Reset();
    // The four edges black and one pixel wide; the corner point stays as it is.
    void Show();
    // The four edges invisible.
    void Hide();
    // Shows the sides whose code letters occur in ACodes and hides the others (all five).
    void Show(std::string_view ACodes);
    // Hides the sides whose code letters occur in ACodes and shows the others (all five).
    void Hide(std::string_view ACodes);

    // Write-only properties: Visible covers the four edges, Color and Width all five sides.
    void SetVisible(bool AValue);
    void SetColor(TColor AValue);
    void SetWidth(int AValue);

    // The five sides in index order.
    void Draw(Canvas& ACanvas, const TRect& Outer, const TRect& Inner, bool ABevel,
              bool APreview) const;
};

}  // namespace verdane
