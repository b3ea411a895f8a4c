#pragma once

#include "screens/17-dialogs/FDSMConfirm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace verdane {

// The data-export confirmation's window: the code, season and month fields with their captions,
// and OK and Cancel. The caller sets IncludeMonth, then the farm, runs it and, after OK, takes
// the plain half's FileName.
class FrmDSMConfirmDialog : public QDialog {
public:
    explicit FrmDSMConfirmDialog(QWidget* parent = nullptr);

    TfrmDSMConfirm& Model() { return m_model; }
    void SetIncludeMonth(bool on);
    void SetFarm(TFarm* farm);

    QLineEdit* edtBusinessCode = nullptr;
    QLineEdit* edtFarmCode = nullptr;
    QLineEdit* edtSeason = nullptr;
    QLineEdit* edtMonth = nullptr;
    QLabel* lblMonth = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void showFields();
    void btnOKClick();

    TfrmDSMConfirm m_model;
};

}  // namespace verdane
