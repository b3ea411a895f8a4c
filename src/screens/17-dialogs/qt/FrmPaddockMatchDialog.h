#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

class ReportGridWidget;
class TfrmPaddockMatch;

// The paddock-match window: the match grid over the hint and the Proceed and Later buttons, in
// the dialog's colour. The plain half is not owned and must outlive the window.
class FrmPaddockMatchDialog : public QDialog {
public:
    explicit FrmPaddockMatchDialog(TfrmPaddockMatch& model, QWidget* parent = nullptr);
    ~FrmPaddockMatchDialog() override;

    ReportGridWidget* FairReport = nullptr;
    QLabel* pnlHint = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void showButtons();

    TfrmPaddockMatch& m_model;
};

}  // namespace verdane
