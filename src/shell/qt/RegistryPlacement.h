#pragma once

#include "shell/ViewPlacement.h"

namespace verdane {

// Where pop-outs go in the window program: floating forms of the form registry, side panels of
// the panel registry (none without a side pane).
class RegistryPlacement : public ViewPlacement {
public:
    PlacedView* AddPanel(const TFrameDisplayClass& viewClass) override;
    PlacedView& AddForm(const TFrameDisplayClass& viewClass) override;
};

}  // namespace verdane
