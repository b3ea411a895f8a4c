#pragma once

#include "controls/model/CustomPanel.h"

namespace verdane {

// A panel that sizes itself to its aligned child panels (panel buttons and button bars count):
// the summed widths of the visible left- and right-aligned ones, or the summed heights of the
// top- and bottom-aligned ones, plus its bevels. Its children come from its host. The window
// half runs CalcSize when children show, hide, resize or re-align, so no paint resizes.
class TPanelFrame : public TCustomPanel {
public:
    // Nothing while the frame is aligned top, bottom or client; visible child frames size
    // themselves first; the border width does not count.
    void CalcSize();
};

}  // namespace verdane
