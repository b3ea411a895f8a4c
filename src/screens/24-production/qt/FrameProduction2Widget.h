#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <vector>

namespace verdane {

class PanelButtonWidget;
class TFrameProduction2;

// The production page: the report widget with the Units, denominator, Location, Lact, Housing
// and Options drop-down buttons after the Print button, each opening its menu; the buttons the
// page hides are hidden after each refresh.
class FrameProduction2Widget : public FrameReportWidget {
public:
    explicit FrameProduction2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameProduction2Widget() override;

    TFrameProduction2& Page() const;
    // In the order of the page's DropDownButtons.
    const std::vector<PanelButtonWidget*>& DropDownButtons() const { return m_buttons; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    void showButtons();

    std::vector<PanelButtonWidget*> m_buttons;
};

}  // namespace verdane
