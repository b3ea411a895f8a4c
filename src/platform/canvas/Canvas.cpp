/*
 * Gives canvases their shared state and default shapes, built on the fillRect and drawLine that an
 * implementation supplies. lineTo joins the two kinds of state: it hands the kept pen position to
 * drawLine, then moves it to the end point.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/Bitmap.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"

namespace verdane {

void Canvas::rectangle(const TRect& rect) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    if (pen().Style == PenStyle::Clear) {
        // For 0, 0, 10, 10 this fills 0 to 8 both ways; with a pen the inside is 1 to 8 and the
        // outline lies on 0 and 9.
        fillRect({rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1});
        return;
    }
    fillRect({rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1});
    const TPoint saved = penPos();
    moveTo(rect.Left, rect.Top);
    // Lines leave out their end, so each of the four draws the corner it starts from and the
    // outline closes without a gap.
    lineTo(rect.Right - 1, rect.Top);
    lineTo(rect.Right - 1, rect.Bottom - 1);
    lineTo(rect.Left, rect.Bottom - 1);
    lineTo(rect.Left, rect.Top);
    moveTo(saved.X, saved.Y);
}

void Canvas::drawPicture(const TRect& rect, const Picture& picture) {
    (void)rect;
    (void)picture;
    throw Error("This canvas cannot draw pictures.");
}

void Canvas::mark(CanvasMark, const TRect&, TColor) {}

void Canvas::lineTo(int x, int y) {
    drawLine(m_penPos, {x, y});
    m_penPos = {x, y};
}

void Canvas::setFontSize(int points) {
    // MulDiv rounds to the nearest whole number: 10 points at 96 per inch give 13 pixels, and
    // fontSize turns 13 back into 10.
    m_font.Height = MulDiv(points, m_pixelsPerInch, 72);
}

int Canvas::fontSize() const {
    return MulDiv(m_font.Height, 72, m_pixelsPerInch);
}

void Canvas::setClipRect(const TRect& rect) {
    m_clipRect = rect;
    clipChanged();
}

void Canvas::clearClip() {
    m_clipRect.reset();
    clipChanged();
}

void Canvas::drawTransparent(int x, int y, const Bitmap& picture) {
    if (picture.Width() <= 0 || picture.Height() <= 0) return;
    const TColor transparent = picture.Pixel(0, picture.Height() - 1);
    const Brush kept = m_brush;
    // A hatched or clear brush would leave holes in the picture, so the fills need a solid one.
    m_brush.Style = BrushStyle::Solid;
    for (int row = 0; row < picture.Height(); ++row) {
        int column = 0;
        while (column < picture.Width()) {
            const TColor color = picture.Pixel(column, row);
            // Extends the run over neighbours of the same colour, so that one fillRect paints them
            // together.
            int end = column + 1;
            while (end < picture.Width() && picture.Pixel(end, row) == color) ++end;
            if (color != transparent) {
                m_brush.Color = color;
                fillRect({x + column, y + row, x + end, y + row + 1});
            }
            column = end;
        }
    }
    m_brush = kept;
}

CanvasStateGuard::CanvasStateGuard(Canvas& canvas)
    : m_canvas(canvas),
      m_pen(canvas.pen()),
      m_brush(canvas.brush()),
      m_font(canvas.font()),
      m_backgroundColor(canvas.backgroundColor()),
      m_backgroundMode(canvas.backgroundMode()) {}

// Clip, pen position and pixels per inch are not among what is restored; code that changes them
// must put them back itself.
CanvasStateGuard::~CanvasStateGuard() {
    m_canvas.pen() = m_pen;
    m_canvas.brush() = m_brush;
    m_canvas.font() = m_font;
    m_canvas.setBackgroundColor(m_backgroundColor);
    m_canvas.setBackgroundMode(m_backgroundMode);
}

}  // namespace verdane
