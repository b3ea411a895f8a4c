#pragma once

namespace verdane {

class Bitmap;

// What the farm's tree icon shows.
struct FarmIconState {
    bool LongTerm = false;  // the letters L and T, the house drawn two pixels higher
    bool Active = true;     // an inactive copy of a farm is drawn in white
    bool ReadOnly = false;  // drawn in silver and gray
    bool UK = false;        // a red frame instead of a black one
};

// Replaces the bitmap by the 16 x 16 farm icon: a house and a shed in a framed field under the
// sky, on the tree-view face colour of the palette.
void DrawFarmIcon(Bitmap& bitmap, const FarmIconState& state);

}  // namespace verdane
