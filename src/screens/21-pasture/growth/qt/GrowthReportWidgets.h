#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <array>

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class TFrameNetGrowth1;
class TFrameNetGrowth2;
class TFramePastureHistory;

// The net growth screen's widget: the "(/Graze Ha)" caption button after the Print button and
// the sub-tool bar's four radio buttons "Potential", "Losses", "Net" and "Table", which follow
// the view's group and choose it when pressed.
class FrameNetGrowth1Widget : public FrameReportWidget {
public:
    // The view must be a TFrameNetGrowth1.
    explicit FrameNetGrowth1Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameNetGrowth1Widget() override;

    TFrameNetGrowth1& NetGrowth() const;
    PanelButtonWidget& btnDenom() const { return *m_denom; }
    PanelButtonWidget& SubButton(int group) const {
        return *m_groups[static_cast<std::size_t>(group)];
    }

    void subButtonsChanged() override;

private:
    void applyButtonColors();

    PanelButtonWidget* m_denom = nullptr;
    std::array<PanelButtonWidget*, 4> m_groups{};
    bool m_isSyncingGroups = false;
};

// The PGR diagnostic's widget: after the Print button the drop-down button of the area basis,
// captioned as the view says.
class FrameNetGrowth2Widget : public FrameReportWidget {
public:
    // The view must be a TFrameNetGrowth2.
    explicit FrameNetGrowth2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameNetGrowth2Widget() override;

    TFrameNetGrowth2& Diagnostic() const;
    PanelButtonWidget& btnDenom() const { return *m_denom; }

private:
    PanelButtonWidget* m_denom = nullptr;
};

// The compare-growth screen's widget: "Add..." after the Print button opens the growth library.
class FramePastureHistoryWidget : public FrameReportWidget {
public:
    // The view must be a TFramePastureHistory.
    explicit FramePastureHistoryWidget(HeldView view, QWidget* parent = nullptr);
    ~FramePastureHistoryWidget() override;

    TFramePastureHistory& History() const;
    PanelButtonWidget& btnLibrary() const { return *m_library; }

private:
    PanelButtonWidget* m_library = nullptr;
};

}  // namespace verdane
