#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class TFrameColostrumReport;

// The widget of the colostrum report: the report widget over the page's one table.
class FrameColostrumReportWidget : public FrameReportWidget {
public:
    // The view must be a TFrameColostrumReport.
    explicit FrameColostrumReportWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameColostrumReportWidget() override;

    TFrameColostrumReport& ColostrumReport() const;
};

}  // namespace verdane
