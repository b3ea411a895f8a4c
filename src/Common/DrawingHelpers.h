#pragma once

#include "platform/canvas/Canvas.h"

#include <string>

namespace verdane {

class Bitmap;

// Draws from the pen position to (x, y) with the canvas's pen: solid, or when Dashed in dashes of
// three pen widths and gaps of two. The dash pattern runs on from one dashed line to the next
// (one phase for the process), so a polyline drawn point by point keeps one pattern across its
// joints. The pen ends at (x, y), except after a dashed line of length 0, which draws nothing and
// leaves the pen where it was. A pen narrower than 1 dashes as a pen of width 1.
void DashedLineTo(Canvas& canvas, int x, int y, bool Dashed);

// How far into its dash-and-gap period the last dashed line ended.
float DashPhase();

// Sets the dash phase for a scope (tests, a plot that starts its pattern afresh).
class DashPhaseGuard {
public:
    explicit DashPhaseGuard(float phase = 0.0f);
    ~DashPhaseGuard();
    DashPhaseGuard(const DashPhaseGuard&) = delete;
    DashPhaseGuard& operator=(const DashPhaseGuard&) = delete;

private:
    float m_previous;
};

// Hatches rect with "/" lines in HatchColour, without outline and over a transparent background,
// so that what was drawn before shows between the lines. BackColour is the canvas's background
// colour for the call. Afterwards the brush style, background colour and background mode are as
// before; the brush colour stays HatchColour and the pen stays without outline.
void HatchRect(Canvas& canvas, const TRect& rect, TColor HatchColour, TColor BackColour);

// What FitComboDropDown needs of a combo box.
class DropDownCombo {
public:
    virtual ~DropDownCombo() = default;
    virtual int width() const = 0;
    virtual Font font() const = 0;
    virtual int itemCount() const = 0;
    virtual std::string item(int index) const = 0;
    virtual void setDropDownWidth(int width) = 0;
    // A canvas to measure text on, or null when none can be had.
    virtual Canvas* measuringCanvas() = 0;
    // The system's vertical scroll bar width and the height of its thumb.
    virtual int verticalScrollBarWidth() const = 0;
    virtual int verticalScrollThumbHeight() const = 0;
};

// Sets the drop-down width to MinWidth or, when MinWidth is narrower than the combo box, to the
// widest item (at least MinWidth) plus room for a vertical scroll bar.
void FitComboDropDown(DropDownCombo& combo, int MinWidth);

// Replaces the picture by its bilinear resize to NewWidth x NewHeight (sizes below 1 give an
// empty picture). A source narrower or lower than 2 pixels repeats its last column or row; an
// empty source gives black.
void ResampleBitmap(Bitmap& bitmap, int NewWidth, int NewHeight);

// Picture Index of the image list, resized to rect and drawn at its top-left corner.
void DrawImageStretched(const TImageList& images, int Index, Canvas& canvas, const TRect& rect);

}  // namespace verdane
