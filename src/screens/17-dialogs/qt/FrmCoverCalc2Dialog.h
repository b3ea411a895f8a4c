#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QShowEvent;
class QSplitter;
class QWidget;

namespace verdane {

class TfrmCoverCalc2;
class TPlotPanel;

// The cover calculator's window over its plain half: the day's cover table (when one is
// registered) on the left, a splitter, and on the right the mean's header over the chart; along
// the bottom the note, OK and Cancel. The chart panel's width is kept under "CoverCalc2". The
// plain half is not owned and must outlive the window.
class FrmCoverCalc2Dialog : public QDialog {
public:
    explicit FrmCoverCalc2Dialog(TfrmCoverCalc2& model, QWidget* parent = nullptr);
    ~FrmCoverCalc2Dialog() override;

    QSplitter* Splitter1 = nullptr;
    QWidget* pnlCoverTable = nullptr;
    QWidget* pnlCoverPlot = nullptr;
    QLabel* Panel3 = nullptr;
    TPlotPanel* PlotPanel1 = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // Restores the chart panel's width from the layout.
    void LoadChartWidth();

protected:
    // The chart's width once the splitter is laid out.
    void showEvent(QShowEvent* event) override;

private:
    void showModel();

    TfrmCoverCalc2& m_model;
};

}  // namespace verdane
