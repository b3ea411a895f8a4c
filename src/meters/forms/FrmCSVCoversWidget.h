#pragma once

#include "meters/CSVCovers.h"

#include <QDialog>

#include <memory>

class QFileDialog;
class QLabel;
class QPushButton;

namespace verdane {
class ReportGridWidget;
class TCoverPointB;
class TDatePanel;
class TListPanel;
class TPlan;
}  // namespace verdane

namespace verdane::meters {

// The window of the CSV cover import wizard, "CSV File Import", 529 by 553: the instruction, the
// introduction and the date controls in the top panel, the step-1 grid or the step-2 grid below,
// and Format, Next >/OK and Cancel at the bottom. Every user action goes to the model half and the
// window then shows what the model holds.
class FrmCSVCoversWidget : public QDialog {
public:
    explicit FrmCSVCoversWidget(TPlan& plan, QWidget* parent = nullptr);
    ~FrmCSVCoversWidget() override;

    TfrmCSVCovers& Model() { return *m_model; }

    // Asks for the file with OpenDialog1 and loads its lines; false when none was picked or the
    // file could not be read.
    bool LoadFile();

    QWidget* pnlTop;
    QLabel* lblSelect;
    QLabel* lblIntro;
    TListPanel* edtChooseDate;
    TDatePanel* edtDate;
    ReportGridWidget* rptFields;
    ReportGridWidget* rptRecords;
    QPushButton* btnFormat;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // Never shown.
    QLabel* pnlTest;
    QFileDialog* OpenDialog1;

    // Escape and the close box cancel as Cancel does.
    void reject() override;

protected:
    FrmCSVCoversWidget(std::unique_ptr<TfrmCSVCovers> model, TPlan& plan, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void btnOKClick();
    void showModel();
    void layOut();

    std::unique_ptr<TfrmCSVCovers> m_model;
};

// The same window over the import into one cover day.
class FrmCoverCSVWidget : public FrmCSVCoversWidget {
public:
    FrmCoverCSVWidget(TPlan& plan, TCoverPointB& event, QWidget* parent = nullptr);
    TfrmCoverCSV& CoverModel() { return static_cast<TfrmCoverCSV&>(Model()); }
};

}  // namespace verdane::meters
