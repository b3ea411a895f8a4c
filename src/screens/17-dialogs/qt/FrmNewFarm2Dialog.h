#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace verdane {

class TfrmHelpDialog;
class TfrmNewFarm2;
class TfrmNewFarmConfirmDlg;

// The new cloud farm dialog's window: the fields over "Create Farm" and "Cancel"; every change
// goes to the plain half, which it shows again. The plain half is not owned and must outlive
// the window. Without a help window of the caller's it makes its own for "Learn more...".
class FrmNewFarm2Dialog : public QDialog {
public:
    explicit FrmNewFarm2Dialog(TfrmNewFarm2& model, QWidget* parent = nullptr);
    ~FrmNewFarm2Dialog() override;

    QLineEdit* edtFarmName = nullptr;
    QComboBox* edtRegion = nullptr;
    QComboBox* edtDistrict = nullptr;
    QDoubleSpinBox* edtArea = nullptr;
    QCheckBox* edtIsReal = nullptr;
    QLineEdit* edtGSTNumber = nullptr;
    QLabel* lblLearnMore = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModel();

    TfrmNewFarm2& m_model;
    TfrmHelpDialog* m_help = nullptr;
    bool m_isShowing = false;
};

// The new cloud farm's confirmation window; the plain half is not owned.
class FrmNewFarmConfirmDialog : public QDialog {
public:
    explicit FrmNewFarmConfirmDialog(TfrmNewFarmConfirmDlg& model, QWidget* parent = nullptr);
    ~FrmNewFarmConfirmDialog() override;

    QLabel* lblName = nullptr;
    QLabel* lblArea = nullptr;
    QPushButton* btnContinue = nullptr;
    QPushButton* btnClose = nullptr;

private:
    TfrmNewFarmConfirmDlg& m_model;
};

}  // namespace verdane
