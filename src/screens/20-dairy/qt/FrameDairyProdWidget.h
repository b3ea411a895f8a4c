#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <array>

namespace verdane {

class ControlWidget;
class PanelButtonWidget;
class PanelFrameWidget;
class TDragPanel;
class TFrameDairyProd;

// The widget of the production part: on the first tool bar, after the Print button, "Milk
// Actuals...", the milking-state bar and "Calibrate Milk...", and the "Show" button in a frame
// of its own; the report grid below, with the plot's drag panel and the view buttons "MS",
// "BCS", "Lwt" (and the hidden "Num") on the grid's paint panel where the plot cell places
// them. The panel's frame and handles are bound to the view, which paints on them. "Milk
// Actuals..." and "Calibrate Milk..." open the milk editors, enabled as the view says.
class FrameDairyProdWidget : public FrameReportWidget {
public:
    // The view must be a TFrameDairyProd.
    explicit FrameDairyProdWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDairyProdWidget() override;

    TFrameDairyProd& Prod() const;
    TDragPanel& pltLwt() const { return *m_plot; }
    ControlWidget& BarLactState() const { return *m_bar; }
    PanelButtonWidget& btnActuals() const { return *m_actuals; }
    PanelButtonWidget& btnCalibrate() const { return *m_calibrate; }
    PanelButtonWidget& btnShow() const { return *m_show; }
    // "MS", "BCS", "Lwt", "Num".
    PanelButtonWidget& ViewButton(int index) const {
        return *m_views[static_cast<std::size_t>(index)];
    }

private:
    void showToolBar();
    void placePlot();

    PanelFrameWidget* m_leftFrame = nullptr;
    PanelButtonWidget* m_actuals = nullptr;
    ControlWidget* m_bar = nullptr;
    PanelButtonWidget* m_calibrate = nullptr;
    PanelFrameWidget* m_showFrame = nullptr;
    PanelButtonWidget* m_show = nullptr;
    TDragPanel* m_plot = nullptr;
    std::array<PanelButtonWidget*, 4> m_views{};
};

}  // namespace verdane
