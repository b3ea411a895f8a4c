#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class HerdEventsPanelWidget;
class TFrameMobRec;

// The widget of the mob reconciliation page: the grid with its sub-buttons "Reconciliation" and
// "Numbers by Month", and below it the splitter and pnlEvents with the page's event list, shown
// for an enterprise only.
class FrameMobRecWidget : public FrameReportWidget {
public:
    // The view must be a TFrameMobRec.
    explicit FrameMobRecWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameMobRecWidget() override;

    TFrameMobRec& MobRec() const;
    HerdEventsPanelWidget& pnlEvents() const { return *m_events; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPanels();

    HerdEventsPanelWidget* m_events = nullptr;
};

}  // namespace verdane
