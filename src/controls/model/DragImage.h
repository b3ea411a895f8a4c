#pragma once

#include "controls/model/Control.h"
#include "platform/canvas/Bitmap.h"

#include <functional>

namespace verdane {

// A picture that moves its window (typically a borderless one) when dragged with the left
// button. A click reaches OnClick only when the press did not move the picture.
class TDragImage : public TControl {
public:
    Bitmap Picture;
    bool Moved() const { return m_isMoved; }
    bool Dragging() const { return m_isDragging; }

    void MouseDown(const MouseEvent& event) override;
    void MouseMove(const MouseEvent& event) override;
    void MouseUp(const MouseEvent& event) override;
    // Comes before the release's MouseUp.
    void Click() override;
    void Paint(Canvas& canvas) override;

    std::function<void(TDragImage& sender)> OnClick;

private:
    bool m_isDragging = false;
    bool m_isMoved = false;
    TPoint m_start;
    TRect m_startBounds;
};

}  // namespace verdane
