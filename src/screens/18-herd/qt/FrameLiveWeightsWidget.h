#pragma once

#include "shell/qt/FrameReportWidget.h"

class QResizeEvent;

namespace verdane {

class HerdEventsPanelWidget;
class PanelWidget;
class TDragPanel;
class TFrameLiveWeights;
class TLegendPanel;

// The widget of the live weights page: the grid with its sub-buttons "Plot" and "Table", on its
// right pnlRight with the drag plot pltLwt over the legend panel, and the weighing events in the
// events panel below. The drag panel's frame, handles and legend are bound to the page.
class FrameLiveWeightsWidget : public FrameReportWidget {
public:
    // The view must be a TFrameLiveWeights.
    explicit FrameLiveWeightsWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameLiveWeightsWidget() override;

    TFrameLiveWeights& LiveWeights() const;
    TDragPanel& pltLwt() const { return *m_plot; }
    PanelWidget& pnlRight() const { return *m_right; }
    TLegendPanel& LegendPanelLwt() const { return *m_legend; }
    HerdEventsPanelWidget& pnlEvents() const { return *m_events; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPanels();

    HerdEventsPanelWidget* m_events = nullptr;
    PanelWidget* m_right = nullptr;
    TDragPanel* m_plot = nullptr;
    TLegendPanel* m_legend = nullptr;
};

}  // namespace verdane
