/*
 * Draws a cell's border as four edges and a corner point, each with its own colour, width and
 * visibility. TCellFrame reaches its sides through GetByIndex, which puts the edges at 0 to 3 and
 * the corner point at 4: loops to 4 leave the corner alone, loops to 5 include it. Each side picks
 * its line by its code letter, and its colours go through the report, if there is one, before they
 * reach the pen.
 */
#include "grid/CellFrame.h"

#include "grid/cFairReport.h"

namespace verdane {

namespace {

TColor processed(const RAdudIvaruv* report, TColor color) {
    return report != nullptr ? report->ProcessColor(color) : color;
}

// The end point is not drawn, so the bevel lines in Draw aim one pixel past the last one they
// want.
void line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

}  // namespace

TFrameSide::TFrameSide(RAdudIvaruv* AReport, char ACode) : FCode(ACode), FReport(AReport) {}

void TFrameSide::Reset() {
    Color = clSilver;
    Visible = true;
    Width = 1;
}

void TFrameSide::Pencil() {
    Reset();
}

void TFrameSide::Show() {
    Color = clBlack;
    Visible = true;
    Width = 1;
}

void TFrameSide::Shadow() {
    Color = clBlack;
    Visible = true;
    Width = 2;
}

void TFrameSide::Hide() {
    Visible = false;
}

void TFrameSide::Draw(Canvas& ACanvas, const TRect& Outer, const TRect& Inner, bool ABevel,
                      bool APreview) const {
    if (!Visible) return;
    ACanvas.brush().Style = BrushStyle::Solid;
    // The bevel is always one pixel wide, whatever width the canvas's pen had before.
    ACanvas.pen().Width = 1;
    ACanvas.pen().Style = PenStyle::Solid;
    // Light at the left and top and dark at the right and bottom gives a raised look. With
    // Inner.Left 10, Top 5 and Bottom 20, the left bevel fills x 11 from y 20 up to y 5.
    if (ABevel) {
        switch (FCode) {
            case 'B':
                ACanvas.pen().Color = processed(FReport, clBtnShadow);
                line(ACanvas, Inner.Right, Inner.Bottom - 1, Inner.Left - 1, Inner.Bottom - 1);
                break;
            case 'L':
                ACanvas.pen().Color = processed(FReport, clBtnHighlight);
                line(ACanvas, Inner.Left + 1, Inner.Bottom, Inner.Left + 1, Inner.Top - 1);
                break;
            case 'R':
                ACanvas.pen().Color = processed(FReport, clBtnShadow);
                line(ACanvas, Inner.Right - 1, Inner.Top, Inner.Right - 1, Inner.Bottom + 1);
                break;
            case 'T':
                ACanvas.pen().Color = processed(FReport, clBtnHighlight);
                line(ACanvas, Inner.Left, Inner.Top + 1, Inner.Right + 1, Inner.Top + 1);
                break;
            // The corner point has no bevel.
            default:
                break;
        }
    }
    // The side itself comes after its bevel, so it lies on top where the two meet.
    ACanvas.pen().Color = processed(FReport, Color);
    ACanvas.pen().Width = APreview ? Width : 1;
    // The edges run clockwise, each starting at the corner that the one before leaves out. Turning
    // one round would leave a corner pixel undrawn and draw another twice.
    switch (FCode) {
        case 'B':
            line(ACanvas, Outer.Right, Outer.Bottom, Outer.Left, Outer.Bottom);
            break;
        case 'L':
            line(ACanvas, Outer.Left, Outer.Bottom, Outer.Left, Outer.Top);
            break;
        case 'R':
            line(ACanvas, Outer.Right, Outer.Top, Outer.Right, Outer.Bottom);
            break;
        case 'T':
            line(ACanvas, Outer.Left, Outer.Top, Outer.Right, Outer.Top);
            break;
        case 'X':
            // At width 1 this sets the single pixel at Right - 1, Bottom - 1, because the end
            // point is left out.
            line(ACanvas, Outer.Right - 1, Outer.Bottom - 1, Outer.Right, Outer.Bottom);
            break;
        default:
            break;
    }
    // The pen goes back to one pixel so that a wide side does not thicken what is drawn next; its
    // colour is not restored.
    ACanvas.pen().Width = 1;
}

TCellFrame::TCellFrame(RAdudIvaruv* AReport)
    : Top(AReport, 'T'),
      Bottom(AReport, 'B'),
      Left(AReport, 'L'),
      Right(AReport, 'R'),
      BottomRight(AReport, 'X') {
    // Needed for the corner point, which a new TFrameSide would otherwise leave visible.
    Reset();
}

TFrameSide* TCellFrame::GetByIndex(int AIndex) {
    switch (AIndex) {
        case 0:
            return &Left;
        case 1:
            return &Top;
        case 2:
            return &Right;
        case 3:
            return &Bottom;
        case 4:
            return &BottomRight;
        default:
            return nullptr;
    }
}

const TFrameSide* TCellFrame::GetByIndex(int AIndex) const {
    // The cast is sound because the other overload changes nothing; the result is const again for
    // the caller.
    return const_cast<TCellFrame*>(this)->GetByIndex(AIndex);
}

void TCellFrame::Reset() {
    for (int i = 0; i < 5; ++i) GetByIndex(i)->Reset();
    // Must follow the loop, since each side's Reset makes it visible.
    BottomRight.Hide();
}

void TCellFrame::Show() {
    for (int i = 0; i < 4; ++i) GetByIndex(i)->Show();
}

void TCellFrame::Hide() {
    for (int i = 0; i < 4; ++i) GetByIndex(i)->Hide();
}

// "LT" gives black one-pixel left and top edges and hides the other three sides; an empty string
// hides all five. The letters must be capitals.
void TCellFrame::Show(std::string_view ACodes) {
    for (int i = 0; i < 5; ++i) {
        TFrameSide& side = *GetByIndex(i);
        if (ACodes.find(side.Code()) != std::string_view::npos)
            side.Show();
        else
            side.Hide();
    }
}

// Sides not named are shown through Show, so they lose their colour and width and become black and
// one pixel wide.
void TCellFrame::Hide(std::string_view ACodes) {
    for (int i = 0; i < 5; ++i) {
        TFrameSide& side = *GetByIndex(i);
        if (ACodes.find(side.Code()) != std::string_view::npos)
            side.Hide();
        else
            side.Show();
    }
}

void TCellFrame::SetVisible(bool AValue) {
    // Sets only the flag, so unlike Show it keeps the colour and width of each edge.
    for (int i = 0; i < 4; ++i) GetByIndex(i)->Visible = AValue;
}

void TCellFrame::SetColor(TColor AValue) {
    // The corner point takes the colour even while hidden, and so matches the edges if it is made
    // visible directly.
    for (int i = 0; i < 5; ++i) GetByIndex(i)->Color = AValue;
}

void TCellFrame::SetWidth(int AValue) {
    for (int i = 0; i < 5; ++i) GetByIndex(i)->Width = AValue;
}

void TCellFrame::Draw(Canvas& ACanvas, const TRect& Outer, const TRect& Inner, bool ABevel,
                      bool APreview) const {
    // Where sides overlap, the later index covers the earlier, with the corner point on top.
    for (int i = 0; i < 5; ++i) GetByIndex(i)->Draw(ACanvas, Outer, Inner, ABevel, APreview);
}

}  // namespace verdane
