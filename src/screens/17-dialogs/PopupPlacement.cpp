/*
 * Each function corrects the right and bottom edges first and the left and top last, so a window
 * too large for the area keeps its top-left corner in view.
 */
#include "screens/17-dialogs/PopupPlacement.h"

namespace verdane {

TRect KeepPopupOnScreen(const TRect& form, const TRect& virtualScreen) {
    const int right = virtualScreen.Right;
    const int bottom = virtualScreen.Bottom - 40;
    int left = form.Left;
    int top = form.Top;
    int width = form.Width();
    int height = form.Height();
    // On a screen from 0 to 1000, a form 200 wide at 900 moves to 795.
    if (left + width > right) left = right - width - 5;
    if (left < virtualScreen.Left) left = virtualScreen.Left + 5;
    if (top + height > bottom) top = bottom - height - 5;
    if (top < virtualScreen.Top) top = virtualScreen.Top + 5;
    // Only an oversized form gets here still sticking out: 1200 wide on that screen, it was moved
    // to 5 and now shrinks to 990.
    if (left + width > right) width = right - left - 5;
    if (top + height > bottom) height = bottom - top - 5;
    return {left, top, left + width, top + height};
}

TPoint KeepTimingPopupOnScreen(TPoint at, int width, int height, const TRect& virtualScreen) {
    if (at.X + width > virtualScreen.Right) at.X = virtualScreen.Right - width - 5;
    // The 45 is the reserved 40 plus the 5 gap, matching the monthly popup's resting place.
    if (at.Y + height > virtualScreen.Bottom - 40) at.Y = virtualScreen.Bottom - height - 45;
    if (at.X < virtualScreen.Left) at.X = virtualScreen.Left + 5;
    if (at.Y < virtualScreen.Top) at.Y = virtualScreen.Top + 5;
    return at;
}

TPoint ScheduleEditorPosition(TPoint cellCorner, int width, int height, const TRect& workArea) {
    TPoint at{cellCorner.X + 4, cellCorner.Y + 24};
    if (at.X + width > workArea.Right) at.X = workArea.Right - width;
    if (at.Y + height > workArea.Bottom) at.Y = workArea.Bottom - height;
    if (at.X < workArea.Left) at.X = workArea.Left;
    if (at.Y < workArea.Top) at.Y = workArea.Top;
    return at;
}

}  // namespace verdane
