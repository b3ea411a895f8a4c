#pragma once

#include "shell/qt/FrameReportWidget.h"

class QLabel;

namespace verdane {

class ControlWidget;
class HerdEventsPanelWidget;
class PanelFrameWidget;
class TFrameNumbers;

// The widget of a mob's numbers page: on the first tool bar the lactation-state bar and
// lblBobby; the grid; below it the splitter and pnlEvents, which shows the widget of what the
// page's events panel holds (its event list or a calving screen). The page's plain half decides
// what shows; the widget follows it after each change.
class FrameNumbersWidget : public FrameReportWidget {
public:
    // The view must be a TFrameNumbers.
    explicit FrameNumbersWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameNumbersWidget() override;

    TFrameNumbers& Numbers() const;
    ControlWidget& BarLactState() const { return *m_bar; }
    QLabel& lblBobby() const { return *m_bobby; }
    HerdEventsPanelWidget& pnlEvents() const { return *m_events; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPanels();

    PanelFrameWidget* m_barFrame = nullptr;
    ControlWidget* m_bar = nullptr;
    QLabel* m_bobby = nullptr;
    HerdEventsPanelWidget* m_events = nullptr;
};

}  // namespace verdane
