/*
 * Shows a cloud error as a modal dialog that keeps its state in a TfrmCloudError and only draws
 * it. The constructor copies the form's texts and memo lines once, then lays out the buttons for
 * startup or normal use. Clicks go to the form first, and the window then closes or re-reads the
 * details state. Register installs the handler that opens such a window for a reported error.
 */
#include "cloud/forms/FrmCloudErrorWidget.h"

#include "cloud/CloudError.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include <string>

namespace verdane {

namespace {

// Reads the bytes as UTF-8, which is what fromStdString expects.
QString cloudErrorText(const std::string& text) {
    return QString::fromStdString(text);
}

// Converts points to pixels at 96 dpi, multiplying first so that the integer division loses less:
// 8 points give 768 / 72 = 10. The other font properties are kept.
void cloudErrorFontSize(TPanelButton& button, int points, bool bold) {
    Font font = button.Font();
    font.Height = points * 96 / 72;
    font.Bold = bold;
    button.SetFont(font);
}

}  // namespace

FrmCloudErrorWidget::FrmCloudErrorWidget(TfrmCloudError& form, QWidget* parent)
    : QDialog(parent), m_form(form) {
    setObjectName("frmCloudError");
    setWindowTitle(cloudErrorText(TfrmCloudError::Caption()));
    setModal(true);
    const int width = 580;
    setFixedWidth(width);

    auto* footer = new QWidget(this);
    footer->setObjectName("pnlFooter");
    auto* helpdesk = new QLabel(cloudErrorText(TfrmCloudError::pnlHelp()), footer);
    helpdesk->setObjectName("pnlHelp");
    helpdesk->setGeometry(10, 4, width - 20, 18);
    footer->setGeometry(0, 0, width, 24);
    footer->setVisible(TfrmCloudError::pnlFooterVisible());

    m_lblText1 = new QLabel(cloudErrorText(form.lblText1()), this);
    m_lblText1->setObjectName("lblText1");
    m_lblText1->setWordWrap(true);
    m_lblText1->setGeometry(80, 30, width - 90, 44);
    m_lblText2 = new QLabel(cloudErrorText(TfrmCloudError::lblText2()), this);
    m_lblText2->setObjectName("lblText2");
    m_lblText2->setWordWrap(true);
    m_lblText2->setGeometry(80, 76, width - 90, 48);

    m_btnDetails = new PanelButtonWidget(this);
    m_btnDetails->setObjectName("btnDetails");
    m_btnOK = new PanelButtonWidget(this);
    m_btnOK->setObjectName("btnOK");
    m_btnExit = new PanelButtonWidget(this);
    m_btnExit->setObjectName("btnExit");
    TPanelButton& details = m_btnDetails->Button();
    details.SetCaption("Details");
    details.SetArrow(true);
    TPanelButton& ok = m_btnOK->Button();
    ok.SetCaption(form.btnOKCaption());
    TPanelButton& exit = m_btnExit->Button();
    exit.SetCaption("Exit");
    // At startup three buttons share the row and Exit takes the right-hand place (465 to 565 of
    // 580). Otherwise Exit is hidden and OK moves there, in bold.
    if (form.StartupForm()) {
        details.SetBounds(233, 132, 100, 30);
        cloudErrorFontSize(details, 8, false);
        details.SetExtraShadow(false);
        ok.SetBounds(341, 132, 100, 30);
        cloudErrorFontSize(ok, 8, false);
        exit.SetBounds(465, 132, 100, 30);
        cloudErrorFontSize(exit, 8, false);
        exit.SetExtraShadow(false);
        exit.SetVisible(true);
    } else {
        details.SetBounds(360, 132, 100, 30);
        ok.SetBounds(465, 132, 100, 30);
        cloudErrorFontSize(ok, 8, true);
        exit.SetVisible(false);
    }

    m_mmoDetail = new QPlainTextEdit(this);
    m_mmoDetail->setObjectName("mmoDetail");
    m_mmoDetail->setReadOnly(true);
    m_mmoDetail->setGeometry(10, 172, width - 20, 118);
    QStringList lines;
    for (const std::string& line : form.MemoLines()) lines << cloudErrorText(line);
    m_mmoDetail->setPlainText(lines.join('\n'));

    // The form has to handle the click first, because applyDetails reads the state it leaves.
    details.OnClick = [this](TPanelButton&) {
        m_form.btnDetailsClick();
        applyDetails();
    };
    ok.OnClick = [this](TPanelButton&) {
        m_form.btnOKClick();
        accept();
    };
    // Closes with the same result as OK, so the choice is passed on through the form and not
    // through the dialog's result code.
    exit.OnClick = [this](TPanelButton&) {
        m_form.btnExitClick();
        accept();
    };
    // Needs the memo and the Details button to exist already, and sets the initial height.
    applyDetails();
}

void FrmCloudErrorWidget::applyDetails() {
    const bool shown = m_form.DetailsShown();
    m_mmoDetail->setVisible(shown);
    m_btnDetails->Button().SetArrowDir(shown ? TArrowDir::adUp : TArrowDir::adDown);
    setFixedHeight(m_form.FormHeight());
}

void FrmCloudErrorWidget::Register(QWidget* parent) {
    // Becomes null if the parent is destroyed before an error arrives; the dialog then opens
    // without a parent.
    QPointer<QWidget> owner(parent);
    SetCloudErrorHandler([owner](TfrmCloudError& form) {
        FrmCloudErrorWidget window(form, owner.data());
        // Blocks until the dialog closes, so the window's reference to the form ends before the
        // handler returns.
        window.exec();
    });
}

}  // namespace verdane
