#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class TFrameAllowancePlot;
class TPlotPanel;

// The widget of the allowance plot: a plot panel fills the display panel in place of the grid;
// the view sets its frame up and paints the points on it.
class FrameAllowancePlotWidget : public FrameReportWidget {
public:
    // The view must be a TFrameAllowancePlot.
    explicit FrameAllowancePlotWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameAllowancePlotWidget() override;

    TFrameAllowancePlot& AllowancePlot() const;
    TPlotPanel& PlotPanel() const { return *m_plot; }

private:
    TPlotPanel* m_plot;
};

}  // namespace verdane
