#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace verdane {

class PanelButtonWidget;
class TfrmCloudError;

// The cloud error form's window over its state (not owned): the two texts, the helpdesk footer,
// the Details, OK (Continue) and Exit buttons and the details memo.
class FrmCloudErrorWidget : public QDialog {
public:
    explicit FrmCloudErrorWidget(TfrmCloudError& form, QWidget* parent = nullptr);

    PanelButtonWidget& DetailsButton() const { return *m_btnDetails; }
    PanelButtonWidget& OKButton() const { return *m_btnOK; }
    PanelButtonWidget& ExitButton() const { return *m_btnExit; }
    QPlainTextEdit& Memo() const { return *m_mmoDetail; }
    QLabel& Text1() const { return *m_lblText1; }

    // Registers the window as the cloud error display for the process.
    static void Register(QWidget* parent);

private:
    void applyDetails();

    TfrmCloudError& m_form;
    QLabel* m_lblText1;
    QLabel* m_lblText2;
    PanelButtonWidget* m_btnDetails;
    PanelButtonWidget* m_btnOK;
    PanelButtonWidget* m_btnExit;
    QPlainTextEdit* m_mmoDetail;
};

}  // namespace verdane
