#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;

// The widget of the milk payment pages with a tool-bar choice: the report widget with the
// monthly page's "Month" or the simple page's "Sharing" drop-down after the Print button.
class FrameMilkPaymentsWidget : public FrameReportWidget {
public:
    explicit FrameMilkPaymentsWidget(HeldView view, QWidget* parent = nullptr);

    // The drop-down button; null for a view without one.
    PanelButtonWidget* ChoiceButton() const { return m_button; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    PanelButtonWidget* m_button = nullptr;
};

}  // namespace verdane
