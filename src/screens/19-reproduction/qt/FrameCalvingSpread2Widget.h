#pragma once

#include "shell/qt/FrameReportWidget.h"

class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace verdane {

class TFrameCalvingSpread2;

// The widget of the calving spread editor: the report widget, whose grid the view draws with
// its plot, and in the first tool bar the in-calf label, the resolution and view buttons and
// "Load Calving Spread" with its menu; a horizontal scroll bar under the grid while the table is
// wider than the panel.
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Presses on a handle, moves and releases on the grid drag it; Escape cancels.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeGrid();
    int m_dragPeriod = -1;
    bool m_isMoved = false;
};

}  // namespace verdane
