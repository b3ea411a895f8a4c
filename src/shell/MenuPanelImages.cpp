/*
 * Draws the page menu's icons in code instead of loading them from pictures. GetBitmap fills a new
 * 16 by 16 bitmap with the key colour and then paints one shape over it through a BitmapCanvas: a
 * sheet, a bar chart or, for most indexes, a glyph worked out from the index. Nothing is cached,
 * so a call with a valid index draws its picture afresh.
 */
#include "shell/MenuPanelImages.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"

#include <array>

namespace verdane {

namespace {

// The shapes leave column 0 unpainted, so the bottom-left pixel keeps this colour. A shape that
// reached that pixel would change which colour is left out when the icon is drawn.
constexpr TColor menuIconKey = 0xFF00FF;
constexpr TColor menuIconOutline = 0x404040;

// The values are 0xBBGGRR, blue in the high byte: 0x3030C0 is the red one.
constexpr std::array<TColor, 8> menuIconColours = {
    0x2F8F2F,  // green
    0xB06020,  // blue
    0x2060C0,  // brown
    0x2090E0,  // orange
    0x8040A0,  // purple
    0x909020,  // teal
    0x3030C0,  // red
    0x707070,  // grey
};

void fillMenuIconRect(BitmapCanvas& canvas, const TRect& rect, TColor colour) {
    canvas.brush() = {colour, BrushStyle::Solid};
    canvas.fillRect(rect);
}

void outlineMenuIconRect(BitmapCanvas& canvas, const TRect& rect, TColor face) {
    canvas.pen() = {menuIconOutline, 1, PenStyle::Solid};
    canvas.brush() = {face, BrushStyle::Solid};
    canvas.rectangle(rect);
}

// A sheet of paper with a folded corner and ruled lines.
void drawMenuSheet(BitmapCanvas& canvas, int left, int top, TColor lines) {
    outlineMenuIconRect(canvas, {left, top, left + 10, top + 13}, clWhite);
    canvas.pen() = {lines, 1, PenStyle::Solid};
    for (int y = top + 3; y < top + 11; y += 2) {
        canvas.moveTo(left + 2, y);
        canvas.lineTo(left + 8, y);
    }
}

void drawMenuBarChart(BitmapCanvas& canvas) {
    canvas.pen() = {menuIconOutline, 1, PenStyle::Solid};
    canvas.moveTo(1, 1);
    canvas.lineTo(1, 14);
    canvas.lineTo(15, 14);
    fillMenuIconRect(canvas, {3, 8, 6, 14}, menuIconColours[1]);
    fillMenuIconRect(canvas, {7, 4, 10, 14}, menuIconColours[6]);
    fillMenuIconRect(canvas, {11, 6, 14, 14}, menuIconColours[0]);
}

// One of four shapes, chosen by the index, in the index's colour, with a mark that tells apart
// the icons sharing shape and colour.
void drawMenuGlyph(BitmapCanvas& canvas, int index) {
    // Colour repeats every 8 indexes and shape every 32. Index 17 gives colour 17 % 8 = 1 and
    // shape 17 / 8 = 2, a blue triangle.
    const TColor colour = menuIconColours[static_cast<std::size_t>(index) % menuIconColours.size()];
    switch ((index / static_cast<int>(menuIconColours.size())) % 4) {
        case 0:
            outlineMenuIconRect(canvas, {2, 2, 14, 14}, colour);
            break;
        case 1:
            canvas.pen() = {menuIconOutline, 1, PenStyle::Solid};
            canvas.brush() = {colour, BrushStyle::Solid};
            canvas.polygon({{8, 1}, {14, 8}, {8, 14}, {2, 8}});
            break;
        case 2:
            canvas.pen() = {menuIconOutline, 1, PenStyle::Solid};
            canvas.brush() = {colour, BrushStyle::Solid};
            canvas.polygon({{8, 2}, {14, 13}, {2, 13}});
            break;
        default:
            outlineMenuIconRect(canvas, {1, 4, 15, 12}, colour);
            break;
    }
    // The mark: a white dot whose place follows the index.
    const int spot = index % 5;
    // Indexes 32 apart share shape and colour but differ by 2 in index % 5, so their dots differ:
    // 5 has its dot at x 5, 37 at x 7.
    fillMenuIconRect(canvas, {6 + spot % 3 - 1, 6 + spot / 3, 8 + spot % 3 - 1, 8 + spot / 3},
                     clWhite);
}

}  // namespace

Bitmap MenuPanelImages::GetBitmap(int index) const {
    if (index < 0 || index >= IconCount) return {};
    Bitmap bitmap(IconSize, IconSize);
    BitmapCanvas canvas(bitmap);
    fillMenuIconRect(canvas, {0, 0, IconSize, IconSize}, menuIconKey);
    switch (index) {
        case 3:
            drawMenuSheet(canvas, 3, 1, menuIconColours[1]);
            break;
        case 38:
            drawMenuBarChart(canvas);
            break;
        case 47:
            // The back sheet comes first, so that the front one covers part of it.
            drawMenuSheet(canvas, 5, 1, menuIconColours[7]);
            drawMenuSheet(canvas, 1, 3, menuIconColours[3]);
            break;
        default:
            drawMenuGlyph(canvas, index);
            break;
    }
    return bitmap;
}

const MenuPanelImages& ImageListMenuPanel() {
    static const MenuPanelImages images;
    return images;
}

}  // namespace verdane
