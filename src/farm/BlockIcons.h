#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"

#include <cstdint>
#include <functional>

namespace verdane {

class Bitmap;

// The four farm-tree drawings of blocks and block groups: one recipe (background, black
// outline, flood fill, extra strokes) in different sizes, outlines and fill colours.
enum class TBlockIconShape : std::uint8_t {
    Block,          // pastoral and other blocks, 15 x 15
    BlockGroup,     // pastoral and other groups, 17 x 17
    ForestryBlock,  // forestry blocks, 15 x 15
    ForestryGroup   // the forestry group, 16 x 15
};

// The icon colours the blocks and groups pass in.
inline constexpr TColor PastoralIconColor = 0x0080A080;
inline constexpr TColor OtherIconColor = 0x0054A6E5;
inline constexpr TColor ForestryIconColor = 0x00008000;
// Every block and group icon of a locked plan is filled with it.
inline constexpr TColor LockedIconColor = clSilver;

// Width and height of the shape's bitmap.
TPoint BlockIconSize(TBlockIconShape shape);

// Flood fill of the surface beneath a canvas, which the canvas interface does not offer.
using IconFloodFill = std::function<void(TPoint seed, TColor border, TColor fill)>;

// Steps 2 to 7 of the recipe on a canvas of the shape's size: the list-view background, the
// outline and strokes in a solid black pen of width 1, the fills from the seed points with
// fillColor (already silver when the plan is locked) through floodFill, then the strokes that
// come after the fill.
void DrawBlockIcon(Canvas& canvas, TBlockIconShape shape, TColor fillColor,
                   const IconFloodFill& floodFill);

// The whole recipe, as the RebuildImage of blocks and groups runs it for their tree image:
// replaces the bitmap by a new one of the shape's size and draws the icon in iconColor, or in
// silver when the owning plan is locked.
void RebuildBlockIcon(Bitmap& bitmap, TBlockIconShape shape, TColor iconColor, bool planLocked);

}  // namespace verdane
