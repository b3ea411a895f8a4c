#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace verdane {

class ReportGridWidget;
class TfrmPGRLibrary;
class TPlotPanel;

// The growth-rate library's window, 607 x 296 and fixed: the region and site lists, the table
// with the total under it, the plot over the comment, OK and Cancel. The plain half is not owned
// and must outlive the window.
class FrmPGRLibraryDialog : public QDialog {
public:
    explicit FrmPGRLibraryDialog(TfrmPGRLibrary& model, QWidget* parent = nullptr);
    ~FrmPGRLibraryDialog() override;

    QListWidget* edtRegion = nullptr;
    QListWidget* edtSite = nullptr;
    ReportGridWidget* FairReport1 = nullptr;
    QLabel* lblTotal = nullptr;
    TPlotPanel* PlotPanel1 = nullptr;
    QLabel* edtComment = nullptr;
    QPushButton* btnUse = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void showModel();

    TfrmPGRLibrary& m_model;
    bool m_isShowing = false;
};

}  // namespace verdane
