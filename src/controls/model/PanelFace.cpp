/*
 * Paints a panel's bevels, border, inside and caption onto a canvas. PaintPanelFace works inwards:
 * each Frame3D call draws its rings and shrinks the rectangle they share, so the fill and the
 * caption get what is left. The caption is split at its tabs and measured first, then drawn piece
 * by piece.
 */
#include "controls/model/PanelFace.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace verdane {

namespace {

struct FaceTextPiece {
    int Offset = 0;
    std::string_view Text;
};

// The pieces of a text between tabs, each at its offset from the text's start; the total width
// goes to `width`.
std::vector<FaceTextPiece> faceTextPieces(const Canvas& canvas, std::string_view text, int& width) {
    // The pieces are views into `text`, so the caller's string must outlive them.
    std::vector<FaceTextPiece> pieces;
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    int tabStop = 0;
    int x = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find('\t', start);
        const std::string_view piece = text.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (!piece.empty()) {
            pieces.push_back({x, piece});
            x += canvas.textWidth(piece);
        }
        if (tab == std::string_view::npos) break;
        if (tabStop == 0) {
            // The 52 letters are measured together and the average rounded: 364 pixels give 364 /
            // 26 = 14, then (14 + 1) / 2 = 7, so a stop every 56 pixels. The lower bound of 1
            // below keeps the later division from dividing by zero.
            const int average = (canvas.textWidth(letters) / 26 + 1) / 2;
            tabStop = std::max(1, 8 * average);
        }
        // Moves on even when x is already on a stop: with stops of 56, both 56 and 60 go to 112.
        x = (x / tabStop + 1) * tabStop;
        start = tab + 1;
    }
    width = x;
    return pieces;
}

TColor faceBevelTopLeft(const PanelFace& face, TPanelBevel bevel) {
    return bevel == TPanelBevel::bvLowered ? face.ShadowColor : face.HighlightColor;
}

TColor faceBevelBottomRight(const PanelFace& face, TPanelBevel bevel) {
    return bevel == TPanelBevel::bvLowered ? face.HighlightColor : face.ShadowColor;
}

}  // namespace

void Frame3D(Canvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int rings) {
    canvas.pen().Width = 1;
    canvas.pen().Style = PenStyle::Solid;
    for (int ring = 0; ring < rings; ++ring) {
        const int right = rect.Right - 1;
        const int bottom = rect.Bottom - 1;
        canvas.pen().Color = topLeft;
        canvas.moveTo(rect.Left, bottom);
        canvas.lineTo(rect.Left, rect.Top);
        canvas.lineTo(right, rect.Top);
        canvas.pen().Color = bottomRight;
        canvas.lineTo(right, bottom);
        // Runs over the lower left pixel, so that corner ends up in `bottomRight`.
        canvas.lineTo(rect.Left - 1, bottom);
        rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
}

void PaintPanelFace(Canvas& canvas, const TRect& bounds, const PanelFace& face) {
    const CanvasStateGuard state(canvas);
    TRect inside = bounds;
    if (face.BevelOuter != TPanelBevel::bvNone)
        Frame3D(canvas, inside, faceBevelTopLeft(face, face.BevelOuter),
                faceBevelBottomRight(face, face.BevelOuter), face.BevelWidth);
    // The border is painted even when IsFilled is false. With both bevels, a BevelWidth of 1 and a
    // BorderWidth of 2, the inside starts 1 + 2 + 1 = 4 pixels in from each edge.
    Frame3D(canvas, inside, face.Color, face.Color, face.BorderWidth);
    if (face.BevelInner != TPanelBevel::bvNone)
        Frame3D(canvas, inside, faceBevelTopLeft(face, face.BevelInner),
                faceBevelBottomRight(face, face.BevelInner), face.BevelWidth);
    if (face.IsFilled) {
        canvas.brush() = {face.Color, BrushStyle::Solid};
        canvas.fillRect(inside);
    }
    if (face.Caption.empty() || inside.Width() <= 0 || inside.Height() <= 0) return;
    // Set before the height and the pieces are measured, so that the measurements match the drawn
    // text.
    canvas.font() = face.CaptionFont;
    canvas.brush().Style = BrushStyle::Clear;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    const int height = canvas.textHeight("W");
    const int top = (inside.Top + inside.Bottom - height) / 2;
    const TRect line{inside.Left, top, inside.Right, top + height};
    int width = 0;
    const std::vector<FaceTextPiece> pieces = faceTextPieces(canvas, face.Caption, width);
    int x = inside.Left;
    if (face.Alignment == TAlignment::taRightJustify)
        x = inside.Right - width;
    else if (face.Alignment == TAlignment::taCenter)
        x = inside.Left + (inside.Width() - width) / 2;
    for (const FaceTextPiece& piece : pieces)
        canvas.textRect(line, x + piece.Offset, top, piece.Text);
}

}  // namespace verdane
