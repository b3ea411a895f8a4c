#pragma once

#include "shell/qt/FrameDisplayWidget.h"

#include <vector>

class QSplitter;
class QWidget;

namespace verdane {

class TFrameWedgeGrazing;
class TFrameWedgeMob;

// The grazing group's detail: the day grid at the left, the day pane in pnlRight at the right,
// half the width.
class FrameWedgeGrazingWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameWedgeGrazing.
    explicit FrameWedgeGrazingWidget(HeldView view, QWidget* parent = nullptr);

    TFrameWedgeGrazing& Page() const;

    QSplitter* Splitter1;
    QWidget* PanelFrame;
    QWidget* pnlRight;
    FrameDisplayWidget* FrameMob;
    FrameDisplayWidget* FrameDay;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The wedge mob's detail: the feeding view in pnlTopRight over the cover view in
// pnlBottomRight, whose height the splitter keeps in the page's layout.
class FrameWedgeMobWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameWedgeMob.
    explicit FrameWedgeMobWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgeMobWidget() override;

    TFrameWedgeMob& Page() const;
    void showModel();

    QSplitter* Splitter2;
    QWidget* pnlTopRight;
    QWidget* pnlBottomRight;
    FrameDisplayWidget* FrameIntake;
    FrameDisplayWidget* FrameCover;

protected:
    // pnlBottomRight takes the page's height for it (BottomHeightIn) whenever the splitter's
    // own height changes, which its layout sets after the widget's; pnlTopRight the rest.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The hosted views' grids and the widgets they paint through.
    std::vector<QWidget*> m_grids;
};

}  // namespace verdane
