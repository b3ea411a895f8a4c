#pragma once

#include <QDialog>

class QCloseEvent;
class QLabel;
class QPushButton;
class QResizeEvent;

namespace verdane {

class MenuPanelWidget;
class ReportGridWidget;
class TfrmPastureGrowthLibrary;
class TPlotPanel;

// The pasture growth library's window over its plain half: the region list on the left quarter,
// the site list beside it, on the right half the site header, the note line, the plot and the
// table, and along the bottom the help line and the buttons. The plain half is not owned and
// must outlive the window.
class FrmPastureGrowthLibraryDialog : public QDialog {
public:
    explicit FrmPastureGrowthLibraryDialog(TfrmPastureGrowthLibrary& model,
                                           QWidget* parent = nullptr);
    ~FrmPastureGrowthLibraryDialog() override;

    MenuPanelWidget* MenuPanel1 = nullptr;
    MenuPanelWidget* MenuPanel2 = nullptr;
    QLabel* pnlSiteHeader = nullptr;
    QLabel* lblNote = nullptr;
    QLabel* lblTDM = nullptr;
    TPlotPanel* PlotPanel1 = nullptr;
    ReportGridWidget* FairReport1 = nullptr;
    QLabel* lblHelp = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnRemoveAll = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showModel();

    TfrmPastureGrowthLibrary& m_model;
};

}  // namespace verdane
