/*
 * Keeps a moving line on a canvas and takes it off again by drawing the same segments twice with
 * an inverting pen. The owner fills one list and draws, while the other holds what is on screen.
 * Those segments must stay unchanged until the next draw or erase repeats them.
 */
#include "plot/XORLines.h"

#include "platform/canvas/Canvas.h"

namespace verdane {

TXORLineSegment& TXORLine::Add() {
    FList.push_back(std::make_unique<TXORLineSegment>());
    return *FList.back();
}

TXORLineSegment& TXORLine::Add(int AX1, int AY1, int AX2, int AY2, bool AAny, bool AAnyPrev) {
    TXORLineSegment& segment = Add();
    segment.X1 = AX1;
    segment.Y1 = AY1;
    segment.X2 = AX2;
    segment.Y2 = AY2;
    segment.Any = AAny;
    segment.AnyPrev = AAnyPrev;
    return segment;
}

void TXORLine::Clear() {
    FList.clear();
}

void TXORLine::Draw(Canvas& ACanvas) const {
    const Pen saved = ACanvas.pen();
    ACanvas.pen() = Pen{clBlack, 1, PenStyle::Solid, PenMode::Invert};
    for (std::size_t i = 0; i < FList.size(); ++i) {
        const TXORLineSegment& segment = *FList[i];
        if (i > 0 && segment.Any && segment.AnyPrev)
            ACanvas.lineTo(segment.X1, segment.Y1);
        else
            ACanvas.moveTo(segment.X1, segment.Y1);
        if (segment.Any)
            ACanvas.lineTo(segment.X2, segment.Y2);
        else
            ACanvas.moveTo(segment.X2, segment.Y2);
    }
    ACanvas.pen() = saved;
}

void TXORLines::Draw(Canvas& ACanvas) {
    Previous().Draw(ACanvas);
    Current().Draw(ACanvas);
    // Clearing comes before the toggle: the emptied list becomes Current, ready for the next
    // shape, while the line just drawn is kept for erasing.
    Previous().Clear();
    FToggle = !FToggle;
}

void TXORLines::Erase(Canvas& ACanvas) {
    Previous().Draw(ACanvas);
    Previous().Clear();
}

void TXORLines::Clear() {
    FLine1.Clear();
    FLine2.Clear();
}

}  // namespace verdane
