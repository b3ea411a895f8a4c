#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <array>

namespace verdane {

class PanelButtonWidget;
class TFrameGHG2;

// The greenhouse gas screen's widget: btnDenom and btnUnits (with the units menu) after the
// Print button, and the sub-tool bar's ten page buttons in place of Plot and Table, all over the
// view's own button models.
class FrameGHG2Widget : public FrameReportWidget {
public:
    // The view must be a TFrameGHG2.
    explicit FrameGHG2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameGHG2Widget() override;

    TFrameGHG2& GHG() const;
    PanelButtonWidget& btnDenom() const { return *m_denom; }
    PanelButtonWidget& btnUnits() const { return *m_units; }
    PanelButtonWidget& PageButton(int group) const {
        return *m_pages[static_cast<std::size_t>(group)];
    }

    void subButtonsChanged() override;
    void applyColors(const TVerdanePalette& palette) override;

private:
    PanelButtonWidget* m_denom = nullptr;
    PanelButtonWidget* m_units = nullptr;
    std::array<PanelButtonWidget*, 10> m_pages{};
};

}  // namespace verdane
