#pragma once

#include "screens/21-pasture/cover/FrameCover2.h"

namespace verdane {

// The window program's "Target Range..." dialog: the editor's widget in a modal host form of the
// given size, centred on the main window, in the palette's background face.
class CoverTargetsHostForm : public CoverTargetsDialog {
public:
    void ShowModal(TFrameTargetCover2& editor, const TVerdanePalette& palette, int width,
                   int height, const std::string& caption) override;
};

}  // namespace verdane
