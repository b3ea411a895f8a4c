#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QWidget;

namespace verdane {

class PanelButtonWidget;
class TfrmCloudSyncDialog;

// The synchronisation's progress window over its state (not owned): the two lines, the progress
// bar and the Later button. Refresh shows the state's texts and button.
class FrmCloudSyncDialogWidget : public QDialog {
public:
    explicit FrmCloudSyncDialogWidget(TfrmCloudSyncDialog& form, QWidget* parent = nullptr);

    QLabel& Label1() const { return *m_label1; }
    QLabel& Label2() const { return *m_label2; }
    QProgressBar& ProgressBar1() const { return *m_progressBar1; }
    PanelButtonWidget& CancelButton() const { return *m_btnCancel; }
    void Refresh();

private:
    TfrmCloudSyncDialog& m_form;
    QLabel* m_label1;
    QLabel* m_label2;
    QProgressBar* m_progressBar1;
    PanelButtonWidget* m_btnCancel;
};

}  // namespace verdane
