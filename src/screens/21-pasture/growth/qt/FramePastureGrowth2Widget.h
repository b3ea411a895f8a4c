#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class TDragPanel;
class TFramePastureGrowth2;

// The widget of the potential growth editor: after the Print button the "Smooth" drop-down and
// "Library" (blocks only), the hidden "Show"/"Hide" button at the right; a right press on the
// blank tool bar opens the diagnostic menu in diagnostic mode. The report grid below, with the
// live plot panel laid over the plot row where the view's cell drawing places it.
class FramePastureGrowth2Widget : public FrameReportWidget {
public:
    // The view must be a TFramePastureGrowth2.
    explicit FramePastureGrowth2Widget(HeldView view, QWidget* parent = nullptr);
    ~FramePastureGrowth2Widget() override;

    TFramePastureGrowth2& Growth() const;
    TDragPanel& pltGrowth() const { return *m_plot; }
    PanelButtonWidget& btnSmooth() const { return *m_smooth; }
    PanelButtonWidget& btnLibrary1() const { return *m_library; }
    PanelButtonWidget& btnShowHide() const { return *m_showHide; }
    PanelFrameWidget& pnlShowHide() const { return *m_showHideFrame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showToolBar();
    void placePlot();

    PanelFrameWidget* m_leftFrame = nullptr;
    PanelButtonWidget* m_smooth = nullptr;
    PanelButtonWidget* m_library = nullptr;
    PanelFrameWidget* m_showHideFrame = nullptr;
    PanelButtonWidget* m_showHide = nullptr;
    TDragPanel* m_plot = nullptr;
};

}  // namespace verdane
