#pragma once

#include "platform/canvas/Canvas.h"

namespace verdane {

// The rectangles of one printed block, in pixels of the canvas it is rendered on: the whole
// block (Bound), the framed part (Frame) made of the caption header (Header) and the content
// (Client), the logo (Logo1) and the version label (Version) in the header. Logo2 is always an
// empty rectangle at the header's right edge.
struct TPrintRects {
    TRect Bound;
    TRect Frame;
    TRect Header;
    TRect Logo1;
    TRect Logo2;
    TRect Client;
    TRect Version;

    int BoundWidth() const { return Bound.Right - Bound.Left; }
    int BoundHeight() const { return Bound.Bottom - Bound.Top; }
};

}  // namespace verdane
