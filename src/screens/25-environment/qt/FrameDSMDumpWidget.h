#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <array>

namespace verdane {

class PanelButtonWidget;
class TFrameDSMDump;

// The DSM report page: the report widget whose sub-tool bar holds the eight group buttons
// ("Header" and "Milking Cows" on the inherited Plot and Table buttons).
class FrameDSMDumpWidget : public FrameReportWidget {
public:
    // The view must be a TFrameDSMDump.
    explicit FrameDSMDumpWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDSMDumpWidget() override;

    TFrameDSMDump& Page() const;
    PanelButtonWidget& btnPlot() const { return *m_buttons[0]; }
    PanelButtonWidget& btnTable() const { return *m_buttons[1]; }
    PanelButtonWidget& btnDryCows() const { return *m_buttons[2]; }
    PanelButtonWidget& btnYearlings() const { return *m_buttons[3]; }
    PanelButtonWidget& btnCalves() const { return *m_buttons[4]; }
    PanelButtonWidget& btnPasture() const { return *m_buttons[5]; }
    PanelButtonWidget& btnFarm() const { return *m_buttons[6]; }
    PanelButtonWidget& btnGeneral() const { return *m_buttons[7]; }
    // The button of a group, 0 to 7.
    PanelButtonWidget& GroupButton(int group) const;

    void applyColors(const TVerdanePalette& palette) override;
    void subButtonsChanged() override;

private:
    std::array<PanelButtonWidget*, 8> m_buttons{};
    bool m_isSyncingGroups = false;
};

}  // namespace verdane
