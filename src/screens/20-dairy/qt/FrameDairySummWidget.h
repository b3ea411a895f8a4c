#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class TPanelButton;

// The widget of both physical summary pages: the report widget with the feed measure button
// ("DM Offered" / "DM Eaten") and the denominator button beside the Print button. The buttons are
// the model's own.
class FrameDairySummWidget : public FrameReportWidget {
public:
    // The view must be a TFrameDairySumm or a TFrameCompareDairySumm.
    explicit FrameDairySummWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDairySummWidget() override;

    PanelButtonWidget& btnUnits() const { return *m_units; }
    PanelButtonWidget& btnDenom() const { return *m_denom; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    PanelButtonWidget* m_units = nullptr;
    PanelButtonWidget* m_denom = nullptr;
};

}  // namespace verdane
