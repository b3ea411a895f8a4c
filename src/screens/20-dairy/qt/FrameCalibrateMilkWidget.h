#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QLabel;

namespace verdane {

class PanelButtonWidget;
class ReportGridWidget;
class TFrameCalibrateMilk;
class TPlotPanel;

// The widget of the milk calibration editor: on the tool bar the period bar and the "Mob"
// drop-down, "Help" on the right; inside a 20-pixel margin and a black border the header band
// ("Calibrate Milk for " and the mob), the plot with the legend on its right, the table with
// "Auto" and the progress label on its right, and the two hint lines; "OK" and "Cancel" at the
// bottom. Without milking mobs only "No Lactating Mobs" shows. The plot panel's frame is bound
// to the editor, which paints on it; between the steps of its search the editor lets the window
// repaint, user input held back.
class FrameCalibrateMilkWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameCalibrateMilk.
    explicit FrameCalibrateMilkWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCalibrateMilkWidget() override;

    TFrameCalibrateMilk& Editor() const;
    QLabel& HeaderBand() const { return *m_header; }
    QLabel& NoMobsLabel() const { return *m_noMobs; }
    QLabel& ProgressLabel() const { return *m_progress; }
    // The hint's lines, 0 and 1.
    QLabel& HintLine(int index) const { return index == 0 ? *m_hint1 : *m_hint2; }
    TPlotPanel& PlotPanel() const { return *m_plot; }
    ReportGridWidget& Table() const { return *m_table; }
    PanelButtonWidget& btnAuto() const { return *m_auto; }
    PanelButtonWidget& btnOK() const { return *m_ok; }
    PanelButtonWidget& btnCancel() const { return *m_cancel; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    class Body;
    void layoutBody();
    void showState();

    Body* m_body = nullptr;
    QLabel* m_header = nullptr;
    TPlotPanel* m_plot = nullptr;
    ReportGridWidget* m_legend = nullptr;
    ReportGridWidget* m_table = nullptr;
    PanelButtonWidget* m_auto = nullptr;
    QLabel* m_progress = nullptr;
    QLabel* m_hint1 = nullptr;
    QLabel* m_hint2 = nullptr;
    QLabel* m_noMobs = nullptr;
    PanelButtonWidget* m_mob = nullptr;
    PanelButtonWidget* m_ok = nullptr;
    PanelButtonWidget* m_cancel = nullptr;
};

}  // namespace verdane
