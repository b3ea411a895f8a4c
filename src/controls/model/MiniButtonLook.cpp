/*
 * Paints a field's small button from a MiniButtonLook alone and tells which faces act on a press.
 * PaintMiniButton fills the background, then draws either the caption or the face's glyph with its
 * separator lines. The glyphs are built from small filled rectangles placed around the button's
 * centre, so they keep their size when the button grows.
 */
#include "controls/model/MiniButtonLook.h"

namespace verdane {

namespace {

void fillGlyphRect(Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.fillRect({left, top, right, bottom});
}

void paintButtonGlyph(Canvas& canvas, const MiniButtonLook& look, TColor ink) {
    const int cx = look.Width / 2;
    const int cy = look.Height / 2;
    canvas.brush() = {ink, BrushStyle::Solid};
    switch (look.Face) {
        case TButtonFace::bfLeft:
            // Four one-pixel columns, 1, 3, 5 and 7 pixels high, make a triangle with its tip on
            // the left; bfRight mirrors them and bfDown stacks rows of 7, 5, 3 and 1.
            fillGlyphRect(canvas, cx - 2, cy, cx - 1, cy + 1);
            fillGlyphRect(canvas, cx - 1, cy - 1, cx, cy + 2);
            fillGlyphRect(canvas, cx, cy - 2, cx + 1, cy + 3);
            fillGlyphRect(canvas, cx + 1, cy - 3, cx + 2, cy + 4);
            break;
        case TButtonFace::bfRight:
            fillGlyphRect(canvas, cx - 2, cy - 3, cx - 1, cy + 4);
            fillGlyphRect(canvas, cx - 1, cy - 2, cx, cy + 3);
            fillGlyphRect(canvas, cx, cy - 1, cx + 1, cy + 2);
            fillGlyphRect(canvas, cx + 1, cy, cx + 2, cy + 1);
            break;
        case TButtonFace::bfDown:
            fillGlyphRect(canvas, cx - 3, cy - 1, cx + 4, cy);
            fillGlyphRect(canvas, cx - 2, cy, cx + 3, cy + 1);
            fillGlyphRect(canvas, cx - 1, cy + 1, cx + 2, cy + 2);
            fillGlyphRect(canvas, cx, cy + 2, cx + 1, cy + 3);
            break;
        case TButtonFace::bfEllipsis:
            fillGlyphRect(canvas, cx - 3, cy, cx - 1, cy + 2);
            fillGlyphRect(canvas, cx, cy, cx + 2, cy + 2);
            fillGlyphRect(canvas, cx + 3, cy, cx + 5, cy + 2);
            break;
        case TButtonFace::bfCheckBox: {
            // In the default 16 by 19 button the centre is (8, 9), so the box covers x 1 to 12,
            // just left of the separators that PaintMiniButton puts at 14 and 15.
            const TRect box{cx - 7, cy - 6, cx + 5, cy + 6};
            canvas.brush() = {clWhite, BrushStyle::Solid};
            canvas.pen() = {ink, 1, PenStyle::Solid};
            canvas.rectangle(box);
            if (look.IsChecked) {
                // Three copies of the tick, each one pixel higher, give it its thickness. In the
                // default button the first runs (3, 10), (5, 12), (10, 7).
                for (int i = 0; i < 3; ++i) {
                    canvas.moveTo(box.Left + 2, box.Bottom - i - 5);
                    canvas.lineTo(box.Left + 4, box.Bottom - i - 3);
                    canvas.lineTo(box.Left + 9, box.Bottom - i - 8);
                }
            }
            break;
        }
    }
}

void buttonSeparatorLine(Canvas& canvas, int x, int height, TColor color) {
    canvas.pen() = {color, 1, PenStyle::Solid};
    canvas.moveTo(x, 0);
    canvas.lineTo(x, height + 1);
}

}  // namespace

void PaintMiniButton(Canvas& canvas, const MiniButtonLook& look) {
    // Restores the canvas on both ways out, including the early return after a caption.
    CanvasStateGuard state(canvas);
    canvas.brush() = {look.Color, BrushStyle::Solid};
    canvas.fillRect({0, 0, look.Width, look.Height});
    if (!look.Caption.empty()) {
        canvas.font() = Font{};
        canvas.setFontSize(7);
        canvas.font().Bold = true;
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        // A caption wider than the button gives a negative x and overhangs both sides equally:
        // width 20 in 16 starts at -2.
        const int x = (look.Width - canvas.textWidth(look.Caption)) / 2;
        const int y = (look.Height - canvas.textHeight(look.Caption)) / 2;
        canvas.textOut(x, y, look.Caption);
        return;
    }
    paintButtonGlyph(canvas, look, look.IsEnabled ? clBlack : clBtnShadow);
    const bool isCheckBox = look.Face == TButtonFace::bfCheckBox;
    buttonSeparatorLine(canvas, isCheckBox ? 14 : 0, look.Height, clBtnShadow);
    buttonSeparatorLine(canvas, isCheckBox ? 15 : 1, look.Height, clBtnHighlight);
}

bool MiniButtonActsOnPress(TButtonFace face) {
    return face == TButtonFace::bfCheckBox || face == TButtonFace::bfLeft ||
           face == TButtonFace::bfRight;
}

}  // namespace verdane
