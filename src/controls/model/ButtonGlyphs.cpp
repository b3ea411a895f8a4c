#include "controls/model/ButtonGlyphs.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"

namespace verdane {

namespace {

constexpr int GlyphSize = 16;

Bitmap blankGlyph() {
    Bitmap picture(GlyphSize, GlyphSize);
    BitmapCanvas canvas(picture);
    canvas.brush().Color = clWhite;
    canvas.fillRect({0, 0, GlyphSize, GlyphSize});
    return picture;
}

}  // namespace

const Bitmap& DeleteGlyph() {
    static const Bitmap glyph = [] {
        Bitmap picture = blankGlyph();
        BitmapCanvas canvas(picture);
        canvas.pen().Color = RGB(192, 0, 0);
        canvas.pen().Width = 2;
        canvas.moveTo(4, 4);
        canvas.lineTo(12, 12);
        canvas.moveTo(12, 4);
        canvas.lineTo(4, 12);
        return picture;
    }();
    return glyph;
}

const Bitmap& PropertiesGlyph() {
    static const Bitmap glyph = [] {
        Bitmap picture = blankGlyph();
        BitmapCanvas canvas(picture);
        canvas.brush().Color = RGB(255, 255, 240);
        canvas.pen().Color = RGB(64, 64, 64);
        canvas.pen().Width = 1;
        canvas.rectangle({3, 1, 13, 15});
        canvas.pen().Color = RGB(0, 64, 160);
        for (int y = 4; y <= 11; y += 3) {
            canvas.moveTo(5, y);
            canvas.lineTo(11, y);
        }
        return picture;
    }();
    return glyph;
}

}  // namespace verdane
