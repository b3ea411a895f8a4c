/*
 * Turns a drag on the panel's corner into new bounds for the host's window, and draws the grip
 * that marks the corner. MouseDown records the window's bounds and the pointer, MouseMove works
 * from those records, and MouseUp ends the drag.
 */
#include "controls/model/SizePanel.h"

namespace verdane {

void TSizePanel::MouseDown(const MouseEvent& event) {
    if (event.Button != TMouseButton::mbLeft || !InCornerZone(event.X, event.Y)) return;
    if (host() == nullptr) return;
    const TRect window = host()->windowBounds();
    if (window.Width() <= 0 && window.Height() <= 0) return;
    m_startBounds = window;
    // Kept in screen coordinates, because client coordinates can shift as the window resizes.
    m_start = host()->clientToScreen({event.X, event.Y});
    m_isDragging = true;
    host()->captureMouse(true);
    host()->setCursor(TCursor::crSizeNWSE);
}

void TSizePanel::MouseMove(const MouseEvent& event) {
    if (host() == nullptr) return;
    if (!m_isDragging) {
        host()->setCursor(InCornerZone(event.X, event.Y) ? TCursor::crSizeNWSE
                                                         : TCursor::crDefault);
        return;
    }
    const TPoint now = host()->clientToScreen({event.X, event.Y});
    const TRect& start = m_startBounds;
    // Left and Top stay put. A 400 by 300 window whose pointer has gone 30 right and 10 up becomes
    // 430 by 290.
    host()->setWindowBounds({start.Left, start.Top, start.Left + start.Width() + now.X - m_start.X,
                             start.Top + start.Height() + now.Y - m_start.Y});
}

void TSizePanel::MouseUp(const MouseEvent&) {
    if (!m_isDragging) return;
    // Cleared before the host check, so the drag ends even without a host.
    m_isDragging = false;
    if (host() == nullptr) return;
    host()->captureMouse(false);
    host()->setCursor(TCursor::crDefault);
}

void TSizePanel::Paint(Canvas& canvas) {
    TCustomPanel::Paint(canvas);
    const CanvasStateGuard state(canvas);
    const auto stroke = [&](TColor color, int x1, int y1, int x2, int y2) {
        canvas.pen() = {color, 1, PenStyle::Solid};
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    // The bound i + j <= 4 makes a triangle: three dots in the column nearest the right edge, then
    // two, then one.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; i + j <= 4; ++j) {
            const int x = Width() - 4 * i;
            const int y = Height() - 4 * j;
            stroke(clBtnShadow, x - 1, y, x + 1, y - 1);
            stroke(clBtnHighlight, x - 1, y - 1, x, y - 2);
            stroke(cl3DDkShadow, x, y, x, y + 1);
        }
}

}  // namespace verdane
