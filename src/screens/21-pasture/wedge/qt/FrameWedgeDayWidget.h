#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace verdane {

class ReportGridWidget;
class TFrameWedgeDay;
class TPaintPanel;
class TPlotPanel;

// The widget of a day view: the tool bar with the "Show" button and the date navigator or the
// days-ahead editor, the plot panel inside a 20-pixel border with the information table at the
// top right of the plot area, and the hidden edit that takes the focus after clicks so that the
// arrow keys reach the view; the list variant shows a white scroll box of rows instead. Clicks,
// moves and keys go to the model as event structs; the widget shows what the model holds.
class FrameWedgeDayWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameWedgeDay.
    explicit FrameWedgeDayWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgeDayWidget() override;

    TFrameWedgeDay& Day() const;
    void showModel();

    QWidget* pnlToolBar;
    QPushButton* btnShow;
    QWidget* pnlDate;
    QPushButton* btnDate[4];
    QLabel* lblDate;
    QWidget* pnlDays;
    QPushButton* btnDaysBack;
    QPushButton* btnDaysForward;
    QLineEdit* edtDays;
    QLabel* lblDaysSuffix;
    QWidget* pnlPlotBack;
    TPlotPanel* PlotPanel1;
    ReportGridWidget* FairReport1;
    QLineEdit* Edit1;
    QScrollArea* ScrollBox1;
    TPaintPanel* PaintPanel1;

private:
    void placeTable();
    void showPaddockMenu(int x, int y);
};

}  // namespace verdane
