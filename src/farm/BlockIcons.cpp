/*
 * Draws the farm-tree icons from fixed tables of points, so one sequence of steps serves the four
 * shapes. RebuildBlockIcon replaces the bitmap, picks the colour and hands over to DrawBlockIcon,
 * which paints background, lines and fills in an order that matters: a fill spreads until it meets
 * black, so the outline must be complete before the first seed is used.
 */
#include "farm/BlockIcons.h"

#include "Common/VerdanePalette.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"

#include <vector>

namespace verdane {

namespace {

using Polyline = std::vector<TPoint>;

struct IconRecipe {
    TPoint size;
    Polyline outline;
    // These lines are drawn before the fills and so can also bound them, whereas strokesAfterFill
    // lie on top of the colour. The line between the two forestry trees belongs to the later set,
    // so that the single seed at (7, 7) can colour both trees.
    std::vector<Polyline> strokesBeforeFill;
    std::vector<TPoint> seeds;
    std::vector<Polyline> strokesAfterFill;
};

// The tables are built once and returned by reference, so the reference stays valid after the
// call. Each enclosed region needs its own seed: in the group shape (13, 2) is a single pixel shut
// in by black at (12, 2), (14, 2), (13, 1) and (13, 3), which the other two seeds cannot reach.
const IconRecipe& recipeOf(TBlockIconShape shape) {
    // clang-format off
    static const IconRecipe block{
        {15, 15},
        {{5, 0}, {10, 0}, {10, 1}, {14, 1}, {14, 4}, {13, 4}, {13, 14}, {7, 14}, {6, 13},
         {0, 13}, {0, 11}, {1, 10}, {1, 8}, {3, 6}, {4, 6}, {5, 5}, {5, 0}},
        {},
        {{7, 7}},
        {}};
    // Two block shapes, the second two pixels right and down.
    static const IconRecipe group{
        {17, 17},
        {{3, 13}, {0, 13}, {0, 11}, {1, 10}, {1, 8}, {3, 6}, {4, 6}, {5, 5}, {5, 0}, {10, 0},
         {10, 1}, {14, 1}, {14, 3}, {16, 3}, {16, 6}, {15, 6}, {15, 16}, {9, 16}, {8, 15}, {2, 15},
         {2, 13}, {3, 12}, {3, 10}, {5, 8}, {6, 8}, {7, 7}, {7, 2}, {12, 2}, {12, 3}, {14, 3}},
        {},
        {{5, 7}, {10, 10}, {13, 2}},
        {}};
    // A tree of three tiers on a two-row trunk.
    static const IconRecipe forestry{
        {15, 15},
        {{8, 0}, {12, 4}, {10, 4}, {10, 5}, {13, 8}, {11, 8}, {11, 9}, {14, 12}, {2, 12}, {5, 9},
         {5, 8}, {3, 8}, {6, 5}, {6, 4}, {4, 4}, {8, 0}},
        {{{7, 13}, {10, 13}}, {{7, 14}, {10, 14}}},
        {{7, 6}},
        {}};
    // Two overlapping trees; the line between them is drawn over the fill.
    static const IconRecipe forestryGroup{
        {16, 15},
        {{6, 0}, {8, 2}, {10, 0}, {14, 4}, {12, 4}, {12, 5}, {15, 8}, {13, 8}, {13, 9}, {16, 12},
         {0, 12}, {3, 9}, {3, 8}, {1, 8}, {4, 5}, {4, 4}, {2, 4}, {6, 0}},
        {{{5, 13}, {8, 13}}, {{9, 13}, {12, 13}}, {{5, 14}, {8, 14}}, {{9, 14}, {12, 14}}},
        {{7, 7}},
        {{{8, 3}, {6, 4}, {8, 4}, {8, 5}, {5, 8}, {7, 8}, {7, 9}, {3, 13}}}};
    // clang-format on
    switch (shape) {
        case TBlockIconShape::Block:
            return block;
        case TBlockIconShape::BlockGroup:
            return group;
        case TBlockIconShape::ForestryBlock:
            return forestry;
        case TBlockIconShape::ForestryGroup:
            return forestryGroup;
    }
    // Reached only by a value outside the enumeration, which is drawn as a plain block.
    return block;
}

void drawPolyline(Canvas& canvas, const Polyline& points) {
    if (points.empty()) return;
    canvas.moveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) canvas.lineTo(points[i].X, points[i].Y);
}

}  // namespace

TPoint BlockIconSize(TBlockIconShape shape) {
    return recipeOf(shape).size;
}

void DrawBlockIcon(Canvas& canvas, TBlockIconShape shape, TColor fillColor,
                   const IconFloodFill& floodFill) {
    const IconRecipe& recipe = recipeOf(shape);
    canvas.brush().Style = BrushStyle::Solid;
    canvas.brush().Color = VerdanePalette().ListView.Face();
    // Covers the whole icon, so the area outside the outline shows the list-view colour.
    canvas.fillRect({0, 0, recipe.size.X, recipe.size.Y});

    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Color = clBlack;
    canvas.pen().Width = 1;
    drawPolyline(canvas, recipe.outline);
    for (const Polyline& stroke : recipe.strokesBeforeFill) drawPolyline(canvas, stroke);

    canvas.brush().Color = fillColor;
    for (const TPoint seed : recipe.seeds) floodFill(seed, clBlack, fillColor);

    for (const Polyline& stroke : recipe.strokesAfterFill) drawPolyline(canvas, stroke);
}

void RebuildBlockIcon(Bitmap& bitmap, TBlockIconShape shape, TColor iconColor, bool planLocked) {
    const TPoint size = BlockIconSize(shape);
    // The canvas is made after this assignment, so that it draws on the new bitmap.
    bitmap = Bitmap(size.X, size.Y);
    BitmapCanvas canvas(bitmap);
    // The lambda holds the local canvas by reference, which is sound because DrawBlockIcon calls
    // it only while it runs.
    DrawBlockIcon(canvas, shape, planLocked ? LockedIconColor : iconColor,
                  [&canvas](TPoint seed, TColor border, TColor fill) {
                      canvas.brush().Color = fill;
                      canvas.floodFill(seed.X, seed.Y, border, FloodFillStyle::Border);
                  });
}

}  // namespace verdane
