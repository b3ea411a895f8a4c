#pragma once

#include "screens/22-farm/feeds/qt/SuppReportWidget.h"

namespace verdane {

class ControlWidget;
class PanelFrameWidget;
class TFrameDemand;

// The demand per head page: the milking-state bar on the first tool bar, then the report widget
// with the "Units" drop-down button after the Print button.
class FrameDemandWidget : public SuppReportWidget {
public:
    explicit FrameDemandWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDemandWidget() override;

    TFrameDemand& Page() const;
    ControlWidget& BarLactState() const { return *m_bar; }

private:
    PanelFrameWidget* m_barFrame = nullptr;
    ControlWidget* m_bar = nullptr;
};

}  // namespace verdane
