#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

class TfrmNewPaddock;

// The "New Paddock" question's window: the label over the three buttons. The plain half is not
// owned and must outlive the window.
class FrmNewPaddockDialog : public QDialog {
public:
    explicit FrmNewPaddockDialog(TfrmNewPaddock& model, QWidget* parent = nullptr);
    ~FrmNewPaddockDialog() override;

    QLabel* Label1 = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnReassign = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    TfrmNewPaddock& m_model;
};

}  // namespace verdane
