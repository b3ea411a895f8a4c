#pragma once

#include "shell/qt/FrameReportWidget.h"

class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace verdane {

class TDragPanel;
class TFrameCalvingSpread2;

// The widget of the calving spread editor: the report widget, whose grid the view draws with
// its plot, and in the first tool bar the in-calf label, the resolution and view buttons and
// "Load Calving Spread" with its menu; a horizontal scroll bar under the grid while the table is
// wider than the panel. The plot is a drag panel laid over the grid's plot cell: its handles are
// dragged with the mouse, the rubber band is drawn over its picture, and Escape cancels.
class FrameCalvingSpread2Widget : public FrameReportWidget {
public:
    // The view must be a TFrameCalvingSpread2.
    explicit FrameCalvingSpread2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameCalvingSpread2Widget() override;

    TFrameCalvingSpread2& Editor() const;
    void showModel();

    QLabel* lblInCalf;
    QPushButton* btn10Daily;
    QPushButton* btnWeekly;
    QPushButton* btnDaily;
    QPushButton* btnAtMating;
    QPushButton* btnAtCalving;
    QPushButton* btnLoad;
    QMenu* mnuLoad;
    QScrollBar* sbrHorizontal;
    TDragPanel* pltCalving;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Escape on the plot cancels a drag.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeGrid();
    void placePlot();
    bool m_isMoved = false;
};

}  // namespace verdane
