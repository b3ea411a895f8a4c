/*
 * Moves the host window with a left-button drag: the press records the window bounds and pointer,
 * and moves place the window relative to them.
 */
#include "controls/model/DragImage.h"

namespace verdane {

void TDragImage::MouseDown(const MouseEvent& event) {
    m_isMoved = false;
    if (event.Button != TMouseButton::mbLeft || host() == nullptr) return;
    const TRect window = host()->windowBounds();
    if (window.Width() <= 0 && window.Height() <= 0) return;
    m_startBounds = window;
    m_start = host()->clientToScreen({event.X, event.Y});
    m_isDragging = true;
    host()->captureMouse(true);
}

void TDragImage::MouseMove(const MouseEvent& event) {
    if (!m_isDragging || host() == nullptr) return;
    // Screen coordinates are needed because the window, and its client origin, move with the
    // pointer.
    const TPoint now = host()->clientToScreen({event.X, event.Y});
    // A pointer back at its starting point counts as unmoved again.
    m_isMoved = now != m_start;
    const int dx = now.X - m_start.X;
    const int dy = now.Y - m_start.Y;
    const TRect& start = m_startBounds;
    host()->setWindowBounds({start.Left + dx, start.Top + dy, start.Right + dx, start.Bottom + dy});
}

void TDragImage::MouseUp(const MouseEvent&) {
    // Cleared only after Click has read it; the other order would let a drag end as a click.
    m_isMoved = false;
    if (!m_isDragging) return;
    m_isDragging = false;
    if (host() != nullptr) host()->captureMouse(false);
}

void TDragImage::Click() {
    if (!m_isMoved && OnClick) OnClick(*this);
    m_isMoved = false;
}

void TDragImage::Paint(Canvas& canvas) {
    canvas.draw(0, 0, Picture);
}

}  // namespace verdane
