#pragma once

#include "shell/qt/FramePropertiesWidget.h"

namespace verdane {

class RAdudIvaruv;
class ReportGridWidget;

// The widget of the report-exclusion screens: their grid filling the properties panel, which
// the view sizes to the grid.
class FrameExclusionsWidget : public FramePropertiesWidget {
public:
    // gridOf gives the view's grid.
    FrameExclusionsWidget(HeldView view, RAdudIvaruv& (*gridOf)(TViewFrame& view), QWidget* parent);

    ReportGridWidget& rptExclusions() const { return *m_grid; }

    // The farm's and the enterprise's.
    static FrameDisplayWidget* MakeFarm(HeldView view, QWidget* parent);
    static FrameDisplayWidget* MakeEnterprise(HeldView view, QWidget* parent);

private:
    ReportGridWidget* m_grid = nullptr;
};

}  // namespace verdane
