#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class TFramePlotReport;

// The widget of both milk solids pages: the report widget, its sub-buttons captioned by the
// page's two groups, the plot and legend drawn by the page in the grid's plot cells.
class FrameMilkSolidsWidget : public FrameReportWidget {
public:
    // The view must be a TFrameMilkSolids or a TFrameCompareMilk.
    explicit FrameMilkSolidsWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameMilkSolidsWidget() override;

    TFramePlotReport& MilkSolids() const;
};

}  // namespace verdane
