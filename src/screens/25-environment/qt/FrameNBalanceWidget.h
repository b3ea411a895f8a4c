#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class TFrameNBalance;

// The nitrogen balance page: the report widget with the denominator button after the Print
// button and the sub-buttons captioned "N Balance" and "Diagnostic".
class FrameNBalanceWidget : public FrameReportWidget {
public:
    // The view must be a TFrameNBalance.
    explicit FrameNBalanceWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameNBalanceWidget() override;

    TFrameNBalance& Page() const;
    PanelButtonWidget& btnDenom() const { return *m_denom; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    PanelButtonWidget* m_denom = nullptr;
};

}  // namespace verdane
