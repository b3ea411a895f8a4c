#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class TDragPanel;
class TFrameCover2;

// The widget of the pasture cover screen and its two variants: after the Print button the
// "Smooth Minimum" drop-down and "Target Range..." (plans and farms), the "Show" button at the
// right in its own frame; the report grid below, with the live plot panel laid over the plot
// row where the view's cell drawing places it. The panel's frame is bound to the view, which
// paints on it.
class FrameCover2Widget : public FrameReportWidget {
public:
    // The view must be a TFrameCover2.
    explicit FrameCover2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameCover2Widget() override;

    TFrameCover2& Cover() const;
    TDragPanel& pltCover() const { return *m_plot; }
    PanelButtonWidget& btnSmooth() const { return *m_smooth; }
    PanelButtonWidget& btnTargets() const { return *m_targets; }
    PanelButtonWidget& btnShow() const { return *m_show; }
    PanelFrameWidget& pnlShow() const { return *m_showFrame; }

private:
    void showToolBar();
    void placePlot();

    PanelFrameWidget* m_leftFrame = nullptr;
    PanelButtonWidget* m_smooth = nullptr;
    PanelButtonWidget* m_targets = nullptr;
    PanelFrameWidget* m_showFrame = nullptr;
    PanelButtonWidget* m_show = nullptr;
    TDragPanel* m_plot = nullptr;
};

}  // namespace verdane
