#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class TFrameZevareReport;

// The widget of the ten cow-model tables: the state and month buttons with their menus on the
// first tool bar after the Print button, and the grid. The buttons show the page's captions and
// hand their menus' choices to the page.
class FrameZevareReportWidget : public FrameReportWidget {
public:
    // The view must be a TFrameZevareReport.
    explicit FrameZevareReportWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameZevareReportWidget() override;

    TFrameZevareReport& Page() const;
    PanelButtonWidget& btnState() const { return *m_state; }
    PanelButtonWidget& btnMonth() const { return *m_month; }

private:
    void showBars();

    PanelButtonWidget* m_state = nullptr;
    PanelButtonWidget* m_month = nullptr;
};

}  // namespace verdane
