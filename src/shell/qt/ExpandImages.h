#pragma once

#include "platform/canvas/Canvas.h"

namespace verdane {

// The expand icons of the report views' headers, 16 by 16 on a fuchsia key colour: 0 and 4 a
// plus box, 1 and 5 a minus box, 2 and 3 arrows that close and open sideways, 6 and 7 arrows
// that close and open upright. Any other index gives an empty picture.
class ExpandImages : public TImageList {
public:
    Bitmap GetBitmap(int index) const override;
};

// The process's one set.
const ExpandImages& ImageListExpand();

}  // namespace verdane
