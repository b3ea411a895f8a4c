#include "controls/model/BevelPanel.h"

namespace verdane {

TBevelPanel::TBevelPanel() {
    SetBounds(0, 0, 185, 41);
    SetBevelOuter(TPanelBevel::bvRaised);
    SetBevelWidth(1);
    SetColor(clBtnFace);
}

void TBevelPanel::SetBevelHighlightColor(TColor value) {
    if (value != face().HighlightColor) setBevelColors(value, face().ShadowColor);
    Invalidate();
}

void TBevelPanel::SetBevelShadowColor(TColor value) {
    if (value != face().ShadowColor) setBevelColors(face().HighlightColor, value);
    Invalidate();
}

}  // namespace verdane
