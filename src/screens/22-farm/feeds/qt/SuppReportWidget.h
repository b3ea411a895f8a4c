#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <vector>

namespace verdane {

class PanelButtonWidget;

// The widget of the supplement and intake tables (the inventory of one supplement, the summary,
// the feeding table and the allocation): the report widget with the view's drop-down buttons
// after the Print button. An edit in the grid gives the grid the focus again.
class SuppReportWidget : public FrameReportWidget {
public:
    // The view must be a report view with drop-down buttons (TDropDownButtons).
    explicit SuppReportWidget(HeldView view, QWidget* parent = nullptr);
    ~SuppReportWidget() override;

    const std::vector<PanelButtonWidget*>& DropDownButtons() const { return m_buttons; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    std::vector<PanelButtonWidget*> m_buttons;
};

}  // namespace verdane
