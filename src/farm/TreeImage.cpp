/*
 * Redraws a stale picture on a fresh bitmap when it is next read.
 */
#include "farm/TreeImage.h"

namespace verdane {

const Bitmap& TTreeImage::GetBitmap() {
    if (!FIntact) {
        FBitmap = Bitmap();
        if (FOnRebuild) FOnRebuild(FBitmap);
        FIntact = true;
    }
    return FBitmap;
}

}  // namespace verdane
