#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace verdane {

class TfrmCloudUpdateStatus;

// The update-status dialog over its model (not owned): the version's month and status labels,
// the updated and reviewed boxes, the month list, the e-mail box, OK and Cancel. Every edit goes
// to the model's handler and the controls are refilled from it.
class CloudUpdateStatusDialog : public QDialog {
public:
    explicit CloudUpdateStatusDialog(TfrmCloudUpdateStatus& model, QWidget* parent = nullptr);

    // Runs the model's FormShow, shows it modally and answers the model's result.
    bool Execute();
    // Copies the model's state into the controls.
    void Fill();

    QLabel& lblMonth() const { return *m_month; }
    QLabel& lblStatus() const { return *m_status; }
    QCheckBox& edtUpdated() const { return *m_updated; }
    QCheckBox& edtVerified() const { return *m_verified; }
    QComboBox& edtMonth() const { return *m_months; }
    QCheckBox& edtEmail() const { return *m_email; }
    QPushButton& btnOK() const { return *m_ok; }
    QPushButton& btnCancel() const { return *m_cancel; }

private:
    TfrmCloudUpdateStatus& m_model;
    QLabel* m_month;
    QLabel* m_status;
    QCheckBox* m_updated;
    QCheckBox* m_verified;
    QLabel* m_monthLabel;
    QComboBox* m_months;
    QCheckBox* m_email;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_isFilling = false;
};

}  // namespace verdane
