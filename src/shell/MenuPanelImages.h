#pragma once

#include "platform/canvas/Canvas.h"

namespace verdane {

// The page menu's icons, 16 by 16 on a fuchsia key colour (the bottom-left pixel, left out when
// drawn): 0 to 47, each a small picture of our own in a colour of its index (38, the reports'
// icon, a bar chart; 47, the containers', two stacked sheets; 3, the properties', a sheet with
// lines). Any other index gives an empty picture.
class MenuPanelImages : public TImageList {
public:
    static constexpr int IconCount = 48;
    static constexpr int IconSize = 16;
    Bitmap GetBitmap(int index) const override;
};

// The process's one set.
const MenuPanelImages& ImageListMenuPanel();

}  // namespace verdane
