#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class TFrameNetMilk2;

// The widget of the farm's milk page: the report widget with the "Measure" and "Units" buttons
// beside the Print button, each opening its menu. The buttons are the model's own.
class FrameNetMilk2Widget : public FrameReportWidget {
public:
    // The view must be a TFrameNetMilk2.
    explicit FrameNetMilk2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameNetMilk2Widget() override;

    TFrameNetMilk2& NetMilk() const;
    PanelButtonWidget& btnMeasure() const { return *m_measure; }
    PanelButtonWidget& btnUnits() const { return *m_units; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    PanelButtonWidget* m_measure = nullptr;
    PanelButtonWidget* m_units = nullptr;
};

}  // namespace verdane
