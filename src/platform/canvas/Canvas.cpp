#include "platform/canvas/Canvas.h"

#include "platform/rtl/Rounding.h"

namespace verdane {

void Canvas::lineTo(int x, int y) {
    drawLine(m_penPos, {x, y});
    m_penPos = {x, y};
}

void Canvas::setFontSize(int points) {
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

CanvasStateGuard::CanvasStateGuard(Canvas& canvas)
    : m_canvas(canvas),
      m_pen(canvas.pen()),
      m_brush(canvas.brush()),
      m_font(canvas.font()),
      m_backgroundColor(canvas.backgroundColor()),
      m_backgroundMode(canvas.backgroundMode()) {}

CanvasStateGuard::~CanvasStateGuard() {
    m_canvas.pen() = m_pen;
    m_canvas.brush() = m_brush;
    m_canvas.font() = m_font;
    m_canvas.setBackgroundColor(m_backgroundColor);
    m_canvas.setBackgroundMode(m_backgroundMode);
}

}  // namespace verdane
