#pragma once

#include <QDialog>

#include <memory>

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

    const TfrmCloudSyncDialog& Form() const { return m_form; }

private:
    TfrmCloudSyncDialog& m_form;
    QLabel* m_label1;
    QLabel* m_label2;
    QProgressBar* m_progressBar1;
    PanelButtonWidget* m_btnCancel;
};

// Shows the synchronisation's progress window while its state is shown: Follow, called between
// the synchronisation's steps, opens the window for a shown state, refreshes it, and closes it
// when the state is hidden or gone.
class CloudSyncWindowPresenter {
public:
    explicit CloudSyncWindowPresenter(QWidget* parent) : m_parent(parent) {}
    void Follow(TfrmCloudSyncDialog* state);
    FrmCloudSyncDialogWidget* Window() const { return m_window.get(); }

private:
    QWidget* m_parent;
    std::unique_ptr<FrmCloudSyncDialogWidget> m_window;
};

}  // namespace verdane
