/*
 * Draws a strip between controls and lets the user drag it to resize the sibling it touches.
 * MouseDown picks that neighbour and fixes the start point, start size and upper limit; MouseMove
 * computes each size from them; MouseUp clears the drag and reports it. The alignment decides the
 * axis and the side the neighbour is on.
 */
#include "controls/model/Splitter.h"

#include <algorithm>

namespace verdane {

TSplitter::TSplitter() {
    SetBounds(0, 0, 4, 100);
    // Also replaces the width of 4 with Thickness().
    SetAlign(PanelAlign::Left);
}

void TSplitter::SetFrame1(bool value) {
    if (value == m_frame1) return;
    m_frame1 = value;
    applyThickness();
    Invalidate();
}

void TSplitter::SetFrame2(bool value) {
    if (value == m_frame2) return;
    m_frame2 = value;
    applyThickness();
    Invalidate();
}

void TSplitter::SetAlign(PanelAlign value) {
    TControl::SetAlign(value);
    applyThickness();
}

// Tells the direction of the drag, not of the strip: a left- or right-aligned splitter is an
// upright strip dragged sideways.
bool TSplitter::isHorizontal() const {
    return Align() == PanelAlign::Left || Align() == PanelAlign::Right;
}

void TSplitter::applyThickness() {
    if (Align() == PanelAlign::Top || Align() == PanelAlign::Bottom) SetHeight(Thickness());
    if (isHorizontal()) SetWidth(Thickness());
}

void TSplitter::Paint(Canvas& canvas) {
    canvas.brush() = {clWhite, BrushStyle::Solid};
    canvas.fillRect(ClientRect());
    canvas.pen() = {0xCCCCCC, 1, PenStyle::Solid};
    const int t = Thickness();
    const auto line = [&](int x1, int y1, int x2, int y2) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    // Alignments other than these four get the white fill alone.
    if (Align() == PanelAlign::Top || Align() == PanelAlign::Bottom) {
        if (m_frame1) line(0, 0, Width() - 1, 0);
        if (m_frame2) line(0, t - 1, Width() - 1, t - 1);
    } else if (isHorizontal()) {
        if (m_frame1) line(0, 0, 0, Height() - 1);
        if (m_frame2) line(t - 1, 0, t - 1, Height() - 1);
    }
}

// The edges must meet exactly: a left-aligned splitter at Left 200 finds a sibling whose Right is
// 200, not 199. The result is null when none touches, and then no drag starts.
TControl* TSplitter::findNeighbour() const {
    if (host() == nullptr) return nullptr;
    for (TControl* sibling : host()->siblings()) {
        if (!sibling->Visible() || sibling->Align() != Align()) continue;
        const TRect& b = sibling->BoundsRect();
        switch (Align()) {
            case PanelAlign::Left:
                if (b.Right == Left()) return sibling;
                break;
            case PanelAlign::Right:
                if (b.Left == Left() + Width()) return sibling;
                break;
            case PanelAlign::Top:
                if (b.Bottom == Top()) return sibling;
                break;
            case PanelAlign::Bottom:
                if (b.Top == Top() + Height()) return sibling;
                break;
            default:
                break;
        }
    }
    return nullptr;
}

int TSplitter::travel(const MouseEvent& event) const {
    const TPoint now = host()->clientToScreen({event.X, event.Y});
    return isHorizontal() ? now.X - m_start.X : now.Y - m_start.Y;
}

void TSplitter::MouseDown(const MouseEvent& event) {
    if (event.Button != TMouseButton::mbLeft || host() == nullptr) return;
    m_neighbour = findNeighbour();
    if (m_neighbour == nullptr) return;
    m_start = host()->clientToScreen({event.X, event.Y});
    m_startSize = isHorizontal() ? m_neighbour->Width() : m_neighbour->Height();
    // The room the parent leaves beside the other controls aligned on the same axis.
    const TRect client = host()->parentClientRect();
    int room = isHorizontal() ? client.Width() : client.Height();
    // The neighbour is left out because its size is what the drag changes.
    for (TControl* sibling : host()->siblings()) {
        if (sibling == m_neighbour || !sibling->Visible()) continue;
        const PanelAlign align = sibling->Align();
        if (isHorizontal() && (align == PanelAlign::Left || align == PanelAlign::Right))
            room -= sibling->Width();
        if (!isHorizontal() && (align == PanelAlign::Top || align == PanelAlign::Bottom))
            room -= sibling->Height();
    }
    room -= isHorizontal() ? Width() : Height();
    // With 800 of client width, 150 taken by others, a splitter of 4 and a MinSize of 30, room is
    // 646 and the limit 616. The outer max keeps the limit from falling below MinSize, as
    // std::clamp requires.
    m_maxSize = std::max(room - MinSize, MinSize);
    m_isSizing = true;
    host()->captureMouse(true);
}

void TSplitter::MouseMove(const MouseEvent& event) {
    if (!m_isSizing || m_neighbour == nullptr) return;
    const bool isGrowing = Align() == PanelAlign::Left || Align() == PanelAlign::Top;
    // A right or bottom neighbour lies on the far side of the splitter, so its travel is negated:
    // from 200, a move of 30 to the left gives 230.
    const int size =
        std::clamp(m_startSize + (isGrowing ? travel(event) : -travel(event)), MinSize, m_maxSize);
    if (isHorizontal())
        m_neighbour->SetWidth(size);
    else
        m_neighbour->SetHeight(size);
    host()->realignParent();
}

void TSplitter::MouseUp(const MouseEvent&) {
    if (!m_isSizing) return;
    m_isSizing = false;
    m_neighbour = nullptr;
    if (host() != nullptr) host()->captureMouse(false);
    // Called last, with the drag state cleared and the capture released; it runs even if the
    // pointer never moved.
    if (OnMoved) OnMoved(*this);
}

}  // namespace verdane
