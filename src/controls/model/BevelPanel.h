#pragma once

#include "controls/model/CustomPanel.h"

namespace verdane {

// A panel whose bevels are drawn in colours of its own: 185 x 41, raised, bevel width 1,
// clBtnFace. Each colour write stores a different colour and always repaints.
class TBevelPanel : public TCustomPanel {
public:
    TBevelPanel();
    TColor BevelHighlightColor() const { return face().HighlightColor; }
    void SetBevelHighlightColor(TColor value);
    TColor BevelShadowColor() const { return face().ShadowColor; }
    void SetBevelShadowColor(TColor value);
};

}  // namespace verdane
