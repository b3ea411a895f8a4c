/*
 * Draws the small pictures from code each time one is asked for, so nothing is loaded or cached.
 * GetBitmap makes a new white bitmap and hands its canvas to one drawing routine chosen by the
 * index. Those routines use fixed pixel coordinates in a 24 by 24 area and build most shapes from
 * filled rectangles, whose right and bottom edges are exclusive; slanted lines use the pen. The
 * canvas is all they share, and each sets the brush or pen it needs, so their order does not
 * matter.
 */
#include "screens/25-environment/GHGSummaryImages.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"

#include <array>
#include <cstdint>

namespace verdane {

namespace {

constexpr TColor ghgImageCloud = RGB(170, 170, 170);
constexpr TColor ghgImageInk = RGB(64, 64, 64);
constexpr TColor ghgImageGrass = RGB(60, 150, 50);
constexpr TColor ghgImageBar = RGB(78, 147, 208);
constexpr TColor ghgImageArrow = RGB(200, 40, 40);

void ghgImageFill(BitmapCanvas& canvas, const TRect& rect, TColor colour) {
    canvas.brush() = {colour, BrushStyle::Solid};
    canvas.fillRect(rect);
}

// A filled disc of radius r around (cx, cy), row by row.
void ghgImageDisc(BitmapCanvas& canvas, int cx, int cy, int r, TColor colour) {
    for (int dy = -r; dy <= r; ++dy) {
        // Grows to the widest half-row still inside the circle. For r = 5 the row dy = 3 stops at
        // half = 4, since 16 + 9 = 25, and is 9 pixels wide; the rows dy = -5 and dy = 5 are a
        // single pixel.
        int half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= r * r) ++half;
        ghgImageFill(canvas, {cx - half, cy + dy, cx + half + 1, cy + dy + 1}, colour);
    }
}

// Glyphs of 3 by 5 pixels, one row of bits a line, the high bit on the left.
using GHGGlyph = std::array<std::uint8_t, 5>;

GHGGlyph ghgImageGlyph(char letter) {
    switch (letter) {
        case 'C':
            return {0b111, 0b100, 0b100, 0b100, 0b111};
        case 'O':
            return {0b111, 0b101, 0b101, 0b101, 0b111};
        case 'H':
            return {0b101, 0b101, 0b111, 0b101, 0b101};
        case 'N':
            return {0b111, 0b101, 0b101, 0b101, 0b101};
        case '2':
            return {0b111, 0b001, 0b111, 0b100, 0b111};
        case '4':
            return {0b101, 0b101, 0b111, 0b001, 0b001};
        default:
            return {0, 0, 0, 0, 0};
    }
}

void ghgImageText(BitmapCanvas& canvas, int left, int top, const char* text) {
    for (int i = 0; text[i] != 0; ++i) {
        // Letters advance by 4 pixels, 3 for the glyph and 1 for the gap, and a character without
        // a glyph leaves a blank of that width. "CO2" from left = 6 starts at columns 6, 10 and
        // 14.
        const GHGGlyph glyph = ghgImageGlyph(text[i]);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if ((glyph[static_cast<std::size_t>(y)] >> (2 - x)) & 1)
                    ghgImageFill(canvas,
                                 {left + 4 * i + x, top + y, left + 4 * i + x + 1, top + y + 1},
                                 ghgImageInk);
    }
}

void ghgImageCloudWith(BitmapCanvas& canvas, const char* text) {
    ghgImageDisc(canvas, 7, 13, 5, ghgImageCloud);
    ghgImageDisc(canvas, 12, 9, 6, ghgImageCloud);
    ghgImageDisc(canvas, 17, 13, 5, ghgImageCloud);
    // Fills between the two outer discs down to row 18, their lowest, for a flat base. The text
    // must follow, or the grey would cover it.
    ghgImageFill(canvas, {7, 12, 18, 19}, ghgImageCloud);
    ghgImageText(canvas, 6, 11, text);
}

void ghgImageTuft(BitmapCanvas& canvas) {
    canvas.pen() = {ghgImageGrass, 1, PenStyle::Solid};
    const int tips[][2] = {{4, 8}, {8, 3}, {12, 1}, {16, 4}, {20, 9}, {10, 6}, {14, 6}};
    // Two lines one pixel apart make each blade two pixels wide; the soil drawn afterwards covers
    // their feet.
    for (const auto& tip : tips) {
        canvas.moveTo(12, 21);
        canvas.lineTo(tip[0], tip[1]);
        canvas.moveTo(13, 21);
        canvas.lineTo(tip[0] + 1, tip[1]);
    }
    ghgImageFill(canvas, {5, 21, 20, 23}, RGB(120, 80, 40));
}

void ghgImageScales(BitmapCanvas& canvas) {
    ghgImageFill(canvas, {11, 3, 13, 20}, ghgImageInk);
    ghgImageFill(canvas, {7, 20, 17, 22}, ghgImageInk);
    ghgImageFill(canvas, {3, 5, 21, 6}, ghgImageInk);
    canvas.pen() = {ghgImageInk, 1, PenStyle::Solid};
    for (int side : {5, 19}) {
        canvas.moveTo(side, 6);
        canvas.lineTo(side - 3, 13);
        canvas.moveTo(side, 6);
        canvas.lineTo(side + 3, 13);
        ghgImageFill(canvas, {side - 4, 13, side + 5, 15}, ghgImageInk);
    }
}

void ghgImageRisingBars(BitmapCanvas& canvas) {
    ghgImageFill(canvas, {2, 2, 3, 22}, ghgImageInk);
    ghgImageFill(canvas, {2, 21, 22, 22}, ghgImageInk);
    // The bars end just above the axis in row 21 and are 6, 10 and 14 pixels tall.
    ghgImageFill(canvas, {5, 15, 9, 21}, ghgImageBar);
    ghgImageFill(canvas, {11, 11, 15, 21}, ghgImageBar);
    ghgImageFill(canvas, {17, 7, 21, 21}, ghgImageBar);
    canvas.pen() = {ghgImageArrow, 1, PenStyle::Solid};
    canvas.moveTo(4, 13);
    canvas.lineTo(20, 3);
    canvas.moveTo(4, 14);
    canvas.lineTo(20, 4);
    ghgImageFill(canvas, {16, 2, 21, 4}, ghgImageArrow);
    ghgImageFill(canvas, {19, 2, 21, 7}, ghgImageArrow);
}

}  // namespace

Bitmap GHGSummaryImages::GetBitmap(int index) const {
    if (index < 0 || index >= ImageCount) return {};
    Bitmap bitmap(ImageSize, ImageSize);
    BitmapCanvas canvas(bitmap);
    ghgImageFill(canvas, {0, 0, ImageSize, ImageSize}, clWhite);
    switch (index) {
        case 0:
            ghgImageCloudWith(canvas, "CO2");
            break;
        case 1:
            ghgImageCloudWith(canvas, "CH4");
            break;
        case 2:
            ghgImageCloudWith(canvas, "N2O");
            break;
        case 3:
            ghgImageTuft(canvas);
            break;
        case 4:
            ghgImageScales(canvas);
            break;
        // Only index 5 gets here, because the range check has already returned for the rest.
        default:
            ghgImageRisingBars(canvas);
            break;
    }
    return bitmap;
}

const GHGSummaryImages& GHGImageList() {
    static const GHGSummaryImages images;
    return images;
}

}  // namespace verdane
