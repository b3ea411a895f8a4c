#pragma once

#include "controls/model/ControlTypes.h"
#include "platform/canvas/Canvas.h"

#include <string>

namespace verdane {

// The look of a toolkit panel.
struct PanelFace {
    TColor Color = clBtnFace;
    TPanelBevel BevelOuter = TPanelBevel::bvRaised;
    TPanelBevel BevelInner = TPanelBevel::bvNone;
    int BevelWidth = 1;
    // A ring in Color between the outer and the inner bevel.
    int BorderWidth = 0;
    TColor HighlightColor = clBtnHighlight;
    TColor ShadowColor = clBtnShadow;
    // False leaves the inside unpainted (the parent's background shows).
    bool IsFilled = true;
    std::string Caption;
    Font CaptionFont;
    TAlignment Alignment = TAlignment::taCenter;
};

// Paints the panel over `bounds`: the outer bevel BevelWidth rings thick, the border, the inner
// bevel, the inside in Color, then the caption on one line centred on the height of "W" and
// placed across by Alignment, tabs expanded to every eighth average character width, clipped to
// the inside. Leaves the canvas as it found it.
void PaintPanelFace(Canvas& canvas, const TRect& bounds, const PanelFace& face);

// Draws `rings` one-pixel rings inwards from the edge of rect, top and left in `topLeft`, bottom
// and right in `bottomRight`, and shrinks rect by them.
void Frame3D(Canvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int rings);

}  // namespace verdane
