#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class TFrameStatement;

// The widget of every statement screen: the report widget with the sharing button, whose menu
// offers "Total", "Farm Share" and "Milker Share", and the denominator button where the screen
// has a selector, both beside the Print button. The buttons are the model's own; the widget lays
// them out and shows what the model sets.
class FrameStatementWidget : public FrameReportWidget {
public:
    // The view must be a TFrameStatement.
    explicit FrameStatementWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameStatementWidget() override;

    TFrameStatement& Statement() const;
    PanelButtonWidget& btnSharing() const { return *m_sharing; }
    // Null on screens without a denominator selector.
    PanelButtonWidget* btnDenom() const { return m_denom; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    PanelButtonWidget* m_sharing = nullptr;
    PanelButtonWidget* m_denom = nullptr;
};

}  // namespace verdane
