#pragma once

#include "Common/PanelAlign.h"
#include "platform/canvas/Canvas.h"

#include <vector>

namespace verdane {

class TControl;

// One child of an aligned parent.
struct AlignedChild {
    PanelAlign Align = PanelAlign::None;
    bool Visible = true;
    TRect Bounds;
};

// The toolkit's alignment of children in a client rectangle: visible children in their order,
// top ones stacked from the top and bottom ones from the bottom across the whole width, then left
// ones from the left and right ones from the right in the height that is left, and client ones
// taking the rest. Aligned children keep their height (top, bottom) or width (left, right);
// unaligned, custom and hidden children keep their bounds.
void AlignLayout(const TRect& client, std::vector<AlignedChild>& children);

// The same over plain controls, setting their bounds.
void AlignControls(const TRect& client, const std::vector<TControl*>& controls);

}  // namespace verdane
