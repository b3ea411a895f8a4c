#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace verdane {

class TfrmNewModel;

// The "New File" window: farm, folder and name over OK and Cancel. The plain half is not owned
// and must outlive the window.
class FrmNewModelDialog : public QDialog {
public:
    explicit FrmNewModelDialog(TfrmNewModel& model, QWidget* parent = nullptr);
    ~FrmNewModelDialog() override;

    QComboBox* edtFarm = nullptr;
    QComboBox* edtFolder = nullptr;
    QLineEdit* edtName = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void showModel();

    TfrmNewModel& m_model;
};

}  // namespace verdane
