/*
 * Fits a frame around its aligned child panels by walking the host's children once and summing
 * widths and heights separately.
 */
#include "controls/model/PanelFrame.h"

namespace verdane {

void TPanelFrame::CalcSize() {
    const PanelAlign align = Align();
    if (align == PanelAlign::Top || align == PanelAlign::Bottom || align == PanelAlign::Client)
        return;
    if (host() == nullptr) return;
    int widths = 0;
    int heights = 0;
    for (TControl* child : host()->children()) {
        if (!child->Visible()) continue;
        // Must run before the child's size is read below, so that the sums use its new size.
        if (auto* frame = dynamic_cast<TPanelFrame*>(child)) frame->CalcSize();
        if (dynamic_cast<TCustomPanel*>(child) == nullptr) continue;
        switch (child->Align()) {
            case PanelAlign::Top:
            case PanelAlign::Bottom:
                heights += child->Height();
                break;
            case PanelAlign::Left:
            case PanelAlign::Right:
                widths += child->Width();
                break;
            default:
                break;
        }
    }
    const int b = BevelWidth() * ((BevelInner() != TPanelBevel::bvNone ? 1 : 0) +
                                  (BevelOuter() != TPanelBevel::bvNone ? 1 : 0));
    // A sum of zero leaves that dimension as it is. Children 40 and 25 wide inside two bevels of 1
    // give 65 + 2 * 2 = 69.
    if (widths > 0) SetWidth(widths + 2 * b);
    if (heights > 0) SetHeight(heights + 2 * b);
}

}  // namespace verdane
