#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QLabel;
class QSplitter;

namespace verdane {

class TFrameWedge;

// The widget of the main feed wedge page: the mob grid over the paddock name list at the left,
// the current and forecast charts in the centre, the paddock inspector at the right while
// paddocks are selected, and the hint strip at the bottom. Each hosted view shows in its own
// widget; the page's model gives the sizes.
class FrameWedgeWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameWedge.
    explicit FrameWedgeWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgeWidget() override;

    TFrameWedge& Page() const;
    void showModel();

    QSplitter* Splitter1;
    QSplitter* SplitterLeft;
    QWidget* pnlLeft;
    QWidget* pnlMobs;
    QWidget* pnlCentre;
    QWidget* pnlRight;
    QLabel* pnlHint;
    FrameDisplayWidget* FrameMobs;
    FrameDisplayWidget* FrameWedge1;
    FrameDisplayWidget* FrameWedge2;
    FrameDisplayWidget* FrameWedge3;
    FrameDisplayWidget* FramePaddock;
    FrameDisplayWidget* FrameMob;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace verdane
