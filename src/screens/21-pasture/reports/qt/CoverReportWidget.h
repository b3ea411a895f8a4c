#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class TFrameCoverReport;

// The cover report's widget: after the Print button the drop-down "Smooth Minimum" of the
// minimum line's smoothing.
class CoverReportWidget : public FrameReportWidget {
public:
    // The view must be a TFrameCoverReport.
    explicit CoverReportWidget(HeldView view, QWidget* parent = nullptr);
    ~CoverReportWidget() override;

    TFrameCoverReport& CoverReport() const;
    PanelButtonWidget& btnSmooth() const { return *m_smooth; }

private:
    PanelButtonWidget* m_smooth = nullptr;
};

}  // namespace verdane
