#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class TFrameCompareProduction;

// The widget of the production summary: the denominator button beside Print on the first tool
// bar, the report grid below.
class FrameCompareProductionWidget : public FrameReportWidget {
public:
    // The view must be a TFrameCompareProduction.
    explicit FrameCompareProductionWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCompareProductionWidget() override;

    TFrameCompareProduction& Production() const;
    PanelButtonWidget& btnDenom() const { return *m_denom; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    PanelButtonWidget* m_denom = nullptr;
};

}  // namespace verdane
