#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <array>

class QCheckBox;
class QLabel;

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class PanelWidget;
class ReportGridWidget;
class TFrameScheduleGroup;

// The widget of the schedule editor: on the first tool bar, after the Print button, "Long Term"
// and "Current", the date caption and the four navigation buttons; above the main grid the top
// panel with the check box "Use Long Term pricing only" and the indicator grid; below it the page
// buttons and the sample grid. The indicator menu opens on the indicator grid, the relativity
// menu on the main grid's "Relativities" page.
class FrameScheduleGroupWidget : public FrameReportWidget {
public:
    // The view must be a TFrameScheduleGroup.
    explicit FrameScheduleGroupWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameScheduleGroupWidget() override;

    TFrameScheduleGroup& Group() const;
    ReportGridWidget& grdIndicator() const { return *m_indicator; }
    ReportGridWidget& grdSample() const { return *m_sample; }
    QCheckBox& chkLongTermOnly() const { return *m_longTermOnly; }
    QLabel& pnlDate() const { return *m_date; }
    PanelButtonWidget& btnPage(int index) const {
        return *m_pages[static_cast<std::size_t>(index)];
    }

private:
    void showControls();

    PanelFrameWidget* m_timeFrame = nullptr;
    QLabel* m_date = nullptr;
    std::array<PanelButtonWidget*, 4> m_navigation{};
    QWidget* m_topPanel = nullptr;
    QCheckBox* m_longTermOnly = nullptr;
    ReportGridWidget* m_indicator = nullptr;
    PanelWidget* m_pageBar = nullptr;
    std::array<PanelButtonWidget*, 3> m_pages{};
    ReportGridWidget* m_sample = nullptr;
};

}  // namespace verdane
