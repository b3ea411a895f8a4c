#pragma once

#include "platform/canvas/Canvas.h"

namespace verdane {

// Where the value editors go on the screen. Rectangles are in virtual-desktop pixels; a form's
// rectangle is its outer frame (right and bottom exclusive).

// A monthly popup kept on the virtual screen: with right = the screen's right edge and bottom =
// its bottom edge less 40, a form sticking out on the right moves to right - width - 5, one
// starting left of the screen to its left + 5; the same vertically with bottom and top; a form
// that still sticks out shrinks to right - left - 5 wide and bottom - top - 5 high.
TRect KeepPopupOnScreen(const TRect& form, const TRect& virtualScreen);

// The expense timing popup at (x, y) of that size, kept on the virtual screen: past the right
// edge it moves to right - width - 5; past the bottom less 40 to bottom - height - 45; then a
// position left of (above) the screen becomes its left (top) + 5.
TPoint KeepTimingPopupOnScreen(TPoint at, int width, int height, const TRect& virtualScreen);

// The schedule editor 4 pixels right of and 24 below the clicked cell's top-left corner, moved
// back inside the work area where it would leave it.
TPoint ScheduleEditorPosition(TPoint cellCorner, int width, int height, const TRect& workArea);

}  // namespace verdane
