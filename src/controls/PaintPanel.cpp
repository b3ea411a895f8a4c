/*
 * Passes Qt's paint, mouse and wheel events to optional handlers, with input converted to the
 * program's own structs. A left press sets m_isClicked, and the next left release reads and clears
 * it to decide on a click.
 */
#include "controls/PaintPanel.h"

#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtInput.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QWheelEvent>

namespace verdane {

TPaintPanel::TPaintPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    // Moves reach OnMouseMove with no button held too.
    setMouseTracking(true);
    setColor(m_color);
}

// Qt fills the background from the palette's Window colour before paintEvent runs, so a panel
// without OnPaint still shows its colour.
void TPaintPanel::setColor(TColor color) {
    m_color = color;
    const TColor rgb = ColorToRGB(color);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    setPalette(palette);
    update();
}

void TPaintPanel::paintEvent(QPaintEvent*) {
    if (!OnPaint) return;
    QPainter painter(this);
    PainterCanvas canvas(painter);
    // Each paint has a new canvas, so font changes made by the handler do not last.
    canvas.font() = m_font;
    OnPaint(*this, canvas);
}

void TPaintPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_isClicked = true;
    if (OnMouseDown) OnMouseDown(*this, MouseEventFromQt(*event));
}

void TPaintPanel::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(*this, MouseEventFromQt(*event));
}

void TPaintPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool isClick = event->button() == Qt::LeftButton && m_isClicked &&
                         rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) m_isClicked = false;
    // The click comes before the release, as on the platform the controls were designed on.
    if (isClick && OnClick) OnClick(*this);
    if (OnMouseUp) OnMouseUp(*this, MouseEventFromQt(*event));
}

// Does not set m_isClicked, which the first release has already cleared, so the second release
// raises OnMouseUp alone.
void TPaintPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(*this);
    if (OnMouseDown) OnMouseDown(*this, MouseEventFromQt(*event, true));
}

void TPaintPanel::wheelEvent(QWheelEvent* event) {
    if (OnMouseWheel && OnMouseWheel(*this, WheelEventFromQt(*event))) {
        event->accept();
        return;
    }
    // An ignored wheel event goes on to the parent widget, which may scroll instead.
    event->ignore();
}

}  // namespace verdane
