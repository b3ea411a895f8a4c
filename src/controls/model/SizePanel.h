#pragma once

#include "controls/model/CustomPanel.h"

namespace verdane {

// A panel that resizes its window from its bottom-right corner, where it draws a grip of six
// dots. A left press in the corner zone (width + height - x - y below 20) starts the resize when
// the panel sits on a window; the window then follows the pointer's travel until the release.
class TSizePanel : public TCustomPanel {
public:
    bool InCornerZone(int x, int y) const { return Width() + Height() - x - y < 20; }
    bool Dragging() const { return m_isDragging; }

    void MouseDown(const MouseEvent& event) override;
    void MouseMove(const MouseEvent& event) override;
    void MouseUp(const MouseEvent& event) override;
    // The panel's face, then the grip.
    void Paint(Canvas& canvas) override;

private:
    bool m_isDragging = false;
    TPoint m_start;
    TRect m_startBounds;
};

}  // namespace verdane
