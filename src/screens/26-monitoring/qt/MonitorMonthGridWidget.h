#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class HerdEventsPanelWidget;
class MonitorMonthGrid;

// The widget of a month grid of the monitoring page: the report view's grid and, on the pages
// with an events pane, Splitter1 and pnlEvents below it with the widget of the page's events
// list. The page's plain half decides what shows; the widget follows it after each change.
class MonitorMonthGridWidget : public FrameReportWidget {
public:
    // The view must be a MonitorMonthGrid.
    explicit MonitorMonthGridWidget(HeldView view, QWidget* parent = nullptr);
    ~MonitorMonthGridWidget() override;

    MonitorMonthGrid& Grid() const;
    // Null on pages without an events pane.
    HerdEventsPanelWidget* pnlEvents() const { return m_events; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPanels();

    HerdEventsPanelWidget* m_events = nullptr;
};

}  // namespace verdane
