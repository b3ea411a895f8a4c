#pragma once

#include "platform/canvas/Bitmap.h"

#include <functional>

namespace verdane {

// The cached icon of a farm-tree node. Its owner creates and frees it and sets OnRebuild to its
// own drawing; the picture is drawn again on the first read after a Touch. Not part of the tree.
class TTreeImage {
public:
    using RebuildEvent = std::function<void(Bitmap& bitmap)>;

    void SetOnRebuild(RebuildEvent handler) { FOnRebuild = std::move(handler); }
    bool Intact() const { return FIntact; }
    void Touch() { FIntact = false; }
    // Draws the picture when it is not intact (an owner without a drawing leaves it empty).
    const Bitmap& GetBitmap();

private:
    RebuildEvent FOnRebuild;
    Bitmap FBitmap;
    bool FIntact = false;
};

}  // namespace verdane
