#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

class TfrmDLDialog;

// "New data is available": the message over "Add Now" and "Later". The plain half is not owned.
class FrmDLDialogDialog : public QDialog {
public:
    explicit FrmDLDialogDialog(TfrmDLDialog& model, QWidget* parent = nullptr);
    ~FrmDLDialogDialog() override;

    QLabel* lblText1 = nullptr;
    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;

private:
    TfrmDLDialog& m_model;
};

}  // namespace verdane
