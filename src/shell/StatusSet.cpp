/*
 * Paints the status box: the set splits its rectangle between farm and unit or gives it all to the
 * farm, and each item fills its part before writing.
 */
#include "shell/StatusSet.h"

#include <string>

namespace verdane {

void TStatusItem::Draw(Canvas& canvas, const TRect& R, bool single) const {
    canvas.brush().Color = FColor;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(R);
    canvas.font().Name = "Arial";
    canvas.setFontSize(8);
    canvas.font().Bold = false;
    std::string text;
    if (FIntact) {
        text = FFeasible ? "Feasible" : "Not Feasible";
        canvas.font().Color = FFeasible ? RGB(0, 0, 255) : RGB(255, 0, 0);
        canvas.font().Bold = single;
    } else {
        if (single) text = "Feasibility";
        canvas.font().Color = clGray;
    }
    // In the split box an item that is not intact ends here, with just its background painted.
    if (text.empty()) return;
    const int x = (R.Left + R.Right - canvas.textWidth(text)) / 2;
    const int y = (R.Top + R.Bottom - canvas.textHeight(text)) / 2;
    canvas.textOut(x, y, text);
}

void TStatusSet::Draw(Canvas& canvas, const TRect& R) const {
    if (FTheUnit.Active() && (FFarm.Intact() || FTheUnit.Intact())) {
        // With Top 0 and Bottom 40, m is 19: the farm gets 0 to 19 and the unit 19 to 40, with no
        // gap between.
        const int m = (R.Top + R.Bottom) / 2 - 1;
        FFarm.Draw(canvas, {R.Left, R.Top, R.Right, m}, false);
        FTheUnit.Draw(canvas, {R.Left, m, R.Right, R.Bottom}, false);
    } else {
        FFarm.Draw(canvas, R, true);
    }
}

}  // namespace verdane
