#pragma once

#include "platform/canvas/Canvas.h"

namespace verdane {

// The greenhouse gas pages' pictures, 24 by 24 on white, pictures of our own: 0 a grey cloud
// marked "CO2", 1 marked "CH4", 2 marked "N2O", 3 a tuft of grass, 4 weighing scales, 5 a bar
// chart with a rising arrow. Any other index gives an empty picture.
class GHGSummaryImages : public TImageList {
public:
    static constexpr int ImageCount = 6;
    static constexpr int ImageSize = 24;
    Bitmap GetBitmap(int index) const override;
};

// The process's one set.
const GHGSummaryImages& GHGImageList();

}  // namespace verdane
