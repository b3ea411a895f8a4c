/*
 * Builds a fixed-size progress window over a state object and copies that state into the labels,
 * bar and button on each Refresh. Nothing here listens to the state, so a change shows only after
 * the next Refresh: from the constructor, a button click or the presenter's Follow.
 */
#include "cloud/forms/FrmCloudSyncDialogWidget.h"

#include "cloud/CloudError.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"

#include <QLabel>
#include <QProgressBar>

namespace verdane {

FrmCloudSyncDialogWidget::FrmCloudSyncDialogWidget(TfrmCloudSyncDialog& form, QWidget* parent)
    : QDialog(parent), m_form(form) {
    setObjectName("frmCloudSyncDialog");
    setWindowTitle(QString::fromStdString(TfrmCloudSyncDialog::Caption()));
    setFixedSize(420, 130);
    m_label1 = new QLabel(this);
    m_label1->setObjectName("Label1");
    m_label1->setGeometry(16, 12, 388, 20);
    m_label2 = new QLabel(this);
    m_label2->setObjectName("Label2");
    m_label2->setGeometry(16, 36, 388, 20);
    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName("ProgressBar1");
    m_progressBar1->setGeometry(16, 62, 388, 18);
    m_btnCancel = new PanelButtonWidget(this);
    m_btnCancel->setObjectName("btnCancel");
    m_btnCancel->Button().SetBounds(329, 90, 75, 28);
    // The state handles the click first, so the Refresh after it shows whatever caption and
    // enabled flag the click left.
    m_btnCancel->Button().OnClick = [this](TPanelButton&) {
        m_form.btnCancelClick();
        Refresh();
    };
    Refresh();
}

void FrmCloudSyncDialogWidget::Refresh() {
    m_label1->setText(QString::fromStdString(m_form.Text()));
    m_label2->setText(QString::fromStdString(m_form.SubText()));
    TPanelButton& button = m_btnCancel->Button();
    button.SetCaption(m_form.CancelCaption());
    button.SetEnabled(m_form.CancelEnabled());
    button.SetVisible(m_form.CancelVisible());
    // The range goes in before the position, because QProgressBar ignores a value outside its
    // current range.
    m_progressBar1->setRange(m_form.ProgressMin(), m_form.ProgressMax());
    m_progressBar1->setValue(m_form.ProgressPosition());
    m_progressBar1->setVisible(m_form.ProgressVisible());
}

void CloudSyncWindowPresenter::Follow(TfrmCloudSyncDialog* state) {
    if (!state || !state->Visible()) {
        m_window.reset();
        return;
    }
    // A window is bound to one state by reference, so a different state needs a new window.
    if (!m_window || &m_window->Form() != state) {
        m_window = std::make_unique<FrmCloudSyncDialogWidget>(*state, m_parent);
        m_window->show();
    }
    m_window->Refresh();
}

}  // namespace verdane
