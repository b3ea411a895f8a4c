#pragma once

#include "controls/model/Control.h"

#include <functional>

namespace verdane {

// A flat white splitter with optional grey edge lines, 4 pixels thick plus one for each line.
// Dragged, it resizes the neighbour aligned the same way whose edge touches it, keeping both
// sides at least MinSize pixels, and reports the end of the drag through OnMoved.
class TSplitter : public TControl {
public:
    TSplitter();

    bool Frame1() const { return m_frame1; }
    void SetFrame1(bool value);
    bool Frame2() const { return m_frame2; }
    void SetFrame2(bool value);
    // 4, plus 1 for each frame line.
    int Thickness() const { return 4 + (m_frame1 ? 1 : 0) + (m_frame2 ? 1 : 0); }
    // Also applies the thickness.
    void SetAlign(PanelAlign value) override;
    int MinSize = 30;

    void Paint(Canvas& canvas) override;
    void MouseDown(const MouseEvent& event) override;
    void MouseMove(const MouseEvent& event) override;
    void MouseUp(const MouseEvent& event) override;

    std::function<void(TSplitter& sender)> OnMoved;

private:
    void applyThickness();
    bool isHorizontal() const;
    TControl* findNeighbour() const;
    int travel(const MouseEvent& event) const;

    bool m_frame1 = false;
    bool m_frame2 = false;
    TControl* m_neighbour = nullptr;
    TPoint m_start;
    int m_startSize = 0;
    int m_maxSize = 0;
    bool m_isSizing = false;
};

}  // namespace verdane
