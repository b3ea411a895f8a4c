#pragma once

#include "shell/qt/FrameDisplayWidget.h"

#include <memory>

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class PanelWidget;
class ReportGridWidget;
class TFrameReport;

// The widget of a report view, and of every report screen without one of its own. The display
// panel holds a frame with a 7-pixel gap at its top and the view's grid below it; the first tool
// bar shows the Print button, in a 313-pixel frame; the sub-tool bar holds the "Plot" and "Table"
// radio buttons, 88 by 22, which follow the view's state and tell it when pressed. It gives the
// view the expand icons of month headers.
class FrameReportWidget : public FrameDisplayWidget {
public:
    explicit FrameReportWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameReportWidget() override;

    TFrameReport& View() const;
    PanelFrameWidget& PanelFrame() const { return *m_panelFrame; }
    PanelWidget& pnlGapBelowToolBar() const { return *m_gap; }
    ReportGridWidget& FairReport() const { return *m_grid; }
    PanelButtonWidget& btnPlot() const { return *m_plot; }
    PanelButtonWidget& btnTable() const { return *m_table; }

    void applyColors(const TVerdanePalette& palette) override;
    void subButtonsChanged() override;

private:
    PanelFrameWidget* m_panelFrame = nullptr;
    PanelWidget* m_gap = nullptr;
    ReportGridWidget* m_grid = nullptr;
    PanelButtonWidget* m_plot = nullptr;
    PanelButtonWidget* m_table = nullptr;
    // While the buttons are set from the view, their clicks are not the user's.
    bool m_isSyncing = false;
};

}  // namespace verdane
