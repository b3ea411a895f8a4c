#pragma once

#include <memory>
#include <vector>

namespace verdane {

class Canvas;

// One segment of a rubber-band line, from (X1, Y1) to (X2, Y2) in pixels. Any: the segment is
// drawn; AnyPrev: so is the previous one, and the two are joined.
struct TXORLineSegment {
    int X1 = 0;
    int X2 = 0;
    int Y1 = 0;
    int Y2 = 0;
    bool Any = false;
    bool AnyPrev = false;
};

// A rubber-band polyline drawn by inverting pixels: drawing it twice restores the canvas. Owns
// its segments.
class TXORLine {
public:
    TXORLineSegment& Add();
    TXORLineSegment& Add(int AX1, int AY1, int AX2, int AY2, bool AAny, bool AAnyPrev);
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    TXORLineSegment& GetItem(int AIndex) const { return *FList[static_cast<std::size_t>(AIndex)]; }
    // A black pen in inverting mode (restored afterwards): each segment's start is joined to
    // the previous segment's end when both are drawn, else the pen moves there; then a line to
    // its end when it is drawn.
    void Draw(Canvas& ACanvas) const;

private:
    std::vector<std::unique_ptr<TXORLineSegment>> FList;
};

// Two rubber-band lines used in turn: the owner fills Current and draws, which erases the line
// drawn before, so only the newer shape shows.
class TXORLines {
public:
    TXORLine& Current() { return FToggle ? FLine1 : FLine2; }
    TXORLine& Previous() { return FToggle ? FLine2 : FLine1; }
    bool Toggle() const { return FToggle; }
    // Draws Previous (erasing it) and Current, clears Previous and toggles, so that the line just
    // drawn becomes Previous.
    void Draw(Canvas& ACanvas);
    // Draws Previous once more (erasing it) and clears it.
    void Erase(Canvas& ACanvas);
    // Clears both lines without drawing.
    void Clear();

private:
    TXORLine FLine1;
    TXORLine FLine2;
    bool FToggle = false;
};

}  // namespace verdane
