#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class TFrameQASummary;

// The widget of the QA summary: the report widget whose sub-tool bar holds four radio buttons,
// btnPlot, btnTable, btn2 and btn3, captioned with the summary's groups and shown only over all
// farms; a press shows that group.
class FrameQASummaryWidget : public FrameReportWidget {
public:
    // The view must be a TFrameQASummary.
    explicit FrameQASummaryWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameQASummaryWidget() override;

    TFrameQASummary& Summary() const;
    PanelButtonWidget& btn2() const { return *m_buttons[2]; }
    PanelButtonWidget& btn3() const { return *m_buttons[3]; }
    // Button 0 to 3.
    PanelButtonWidget& SubButton(int index) const { return *m_buttons[index]; }

    void applyColors(const TVerdanePalette& palette) override;
    void subButtonsChanged() override;

private:
    PanelButtonWidget* m_buttons[4] = {};
    bool m_isShowing = false;
};

}  // namespace verdane
