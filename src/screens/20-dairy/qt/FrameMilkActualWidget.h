#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QLabel;

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class ReportGridWidget;
class TFrameMilkActual;
class TMilkMonthBar;

// The widget of the milk actuals editor: on the tool bar the previous arrow, the month and third
// drop-downs and the next arrow, and "Help" on the right; below, 15 pixels down, the farm grid;
// with two or more milking mobs the mob grid 20 pixels under it, 25 pixels in from each side;
// at the bottom the information label and "Done". The buttons are the editor's own.
class FrameMilkActualWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameMilkActual.
    explicit FrameMilkActualWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameMilkActualWidget() override;

    TFrameMilkActual& Editor() const;
    ReportGridWidget& FarmGrid() const { return *m_farmGrid; }
    ReportGridWidget& MobGrid() const { return *m_mobGrid; }
    PanelButtonWidget& btnDone() const { return *m_done; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    class Body;
    void layoutBody();

    Body* m_body = nullptr;
    ReportGridWidget* m_farmGrid = nullptr;
    ReportGridWidget* m_mobGrid = nullptr;
    QLabel* m_info = nullptr;
    PanelButtonWidget* m_done = nullptr;
};

// The period bar's four buttons on a tool bar frame, from its left edge: the previous arrow, the
// month and third drop-downs and the next arrow; answers the frame's width.
int AddMilkMonthButtons(PanelFrameWidget& frame, TMilkMonthBar& bar);

}  // namespace verdane
