#pragma once

#include "shell/qt/FrameReportWidget.h"

class QCheckBox;

namespace verdane {

class ControlWidget;
class PanelButtonWidget;
class PanelFrameWidget;
class TDragPanel;
class TFrameDairyIntake;

// The widget of the feeding view: on the first tool bar, after the Print button, the "Lock Milk
// Production" check box and the "Feeding Out..." button, the milking state bar and the "Show"
// button with its menu; the report grid below, with the feeding plot's
// drag panel on the grid's paint panel where the plot cell places it. The panel's frame and
// handles are bound to the view, which paints and drags on them; the panel's mouse and drag
// events go to the view, and the view's changes come back through its hooks.
class FrameDairyIntakeWidget : public FrameReportWidget {
public:
    // The view must be a TFrameDairyIntake.
    explicit FrameDairyIntakeWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDairyIntakeWidget() override;

    TFrameDairyIntake& Intake() const;
    TDragPanel& pltIntake() const { return *m_plot; }
    ControlWidget& BarLactState() const { return *m_bar; }
    QCheckBox& chkLockMilkProd() const { return *m_lockMilkProd; }
    PanelButtonWidget& btnFeedingOut() const { return *m_feedingOut; }
    PanelButtonWidget& btnShow() const { return *m_show; }

private:
    void showToolBar();
    void placePlot();

    PanelFrameWidget* m_lockFrame = nullptr;
    QCheckBox* m_lockMilkProd = nullptr;
    PanelButtonWidget* m_feedingOut = nullptr;
    PanelFrameWidget* m_barFrame = nullptr;
    ControlWidget* m_bar = nullptr;
    PanelFrameWidget* m_showFrame = nullptr;
    PanelButtonWidget* m_show = nullptr;
    TDragPanel* m_plot = nullptr;
};

}  // namespace verdane
